#pragma once

#include "core/state/record.h"

#include <array>

/// A family member, an employee or a candidate for either.
namespace person {

inline constexpr Key<int> ID{"ID"};
inline constexpr Key<std::string> gender{"gender"}; ///< "male" or "female".
inline constexpr Key<std::string> nameA{"nameA"};   ///< Surname.
inline constexpr Key<std::string> nameB{"nameB"};   ///< Given name.
inline constexpr Key<int> born{"born"};             ///< Day number.
inline constexpr Key<bool> dead{"dead"};
inline constexpr Key<int> deadAge{"deadAge"};
inline constexpr Key<int> healthy{"healthy"}; ///< 0 to 100.
inline constexpr Key<std::string> location{"location"};
inline constexpr Key<std::string> state{"state"}; ///< The post held, or "free".
inline constexpr Key<int> salary{"salary"};       ///< An employee's monthly wage, or a candidate's betrothal gift.
inline constexpr Key<int> join{"join"};           ///< The day the record was made.
inline constexpr Key<bool> retire{"retire"};
inline constexpr Key<StringList> story{"story"};
inline constexpr Key<std::string> skill{"skill"}; ///< The talent.

// Family.
inline constexpr Key<bool> boss{"boss"};                ///< Head of the family.
inline constexpr Key<bool> BeBoss{"BeBoss"};            ///< Is or has been head.
inline constexpr Key<std::string> relation{"relation"}; ///< Kinship label to the head, or "staff".
inline constexpr Key<int> genera{"genera"};             ///< Generation, from 1; -1 outside the family.
inline constexpr Key<int> gDNA{"gDNA"};                 ///< The grandparents' line.
inline constexpr Key<int> pDNA{"pDNA"};                 ///< The parents' line.
inline constexpr Key<int> iDNA{"iDNA"};                 ///< The person's own line, which a spouse shares.
inline constexpr Key<int> coupleID{"coupleID"};
inline constexpr Key<int> fatherID{"fatherID"};
inline constexpr Key<int> motherID{"motherID"};
inline constexpr Key<IntIntMap> affinity{"affinity"};  ///< By the other member's ID.
inline constexpr Key<int> huaiyun{"huaiyun"};          ///< Due day of a pregnancy; 0 for none.
inline constexpr Key<bool> autoShengyu{"autoShengyu"}; ///< Tries for children unasked.
inline constexpr Key<bool> eduAlert{"eduAlert"};       ///< The player has been told that the child can be taught.

// Abilities, with bonuses.
inline constexpr Key<int> Wuxing{"Wuxing"};     ///< Aptitude, the ceiling of every ability.
inline constexpr Key<int> Tige{"Tige"};         ///< Fitness.
inline constexpr Key<int> Zhili{"Zhili"};       ///< Intelligence.
inline constexpr Key<int> Meili{"Meili"};       ///< Charm.
inline constexpr Key<int> Shangxue{"Shangxue"}; ///< Business.
inline constexpr Key<int> Wuyi{"Wuyi"};         ///< Martial arts.
inline constexpr Key<int> Jiju{"Jiju"};         ///< Machinery.
inline constexpr Key<int> Chuyi{"Chuyi"};       ///< Cooking.
inline constexpr Key<int> Suanshu{"Suanshu"};   ///< Arithmetic.
inline constexpr Key<int> Dili{"Dili"};         ///< Geography.
inline constexpr Key<int> Moulue{"Moulue"};     ///< Strategy.

// The same before bonuses.
inline constexpr Key<int> BaseTige{"BaseTige"};
inline constexpr Key<int> BaseZhili{"BaseZhili"};
inline constexpr Key<int> BaseMeili{"BaseMeili"};
inline constexpr Key<int> BaseShangxue{"BaseShangxue"};
inline constexpr Key<int> BaseWuyi{"BaseWuyi"};
inline constexpr Key<int> BaseJiju{"BaseJiju"};
inline constexpr Key<int> BaseChuyi{"BaseChuyi"};
inline constexpr Key<int> BaseSuanshu{"BaseSuanshu"};
inline constexpr Key<int> BaseDili{"BaseDili"};
inline constexpr Key<int> BaseMoulue{"BaseMoulue"};

/// The ten abilities, in the order of `PeopleKeyEnum`.
inline constexpr std::array abilities{Tige, Zhili, Meili, Shangxue, Wuyi, Jiju, Chuyi, Suanshu, Dili, Moulue};
inline constexpr std::array baseAbilities{BaseTige, BaseZhili, BaseMeili,   BaseShangxue, BaseWuyi,
                                          BaseJiju, BaseChuyi, BaseSuanshu, BaseDili,     BaseMoulue};

inline constexpr Key<StringList> GoodAt{"GoodAt"};              ///< Specialties, as ability key names.
inline constexpr Key<StringFloatMap> EXPDic{"EXPDic"};          ///< Experience toward the next point, by base ability.
inline constexpr Key<StringList> Baowu{"Baowu"};                ///< The treasure held, if any.
inline constexpr Key<IntIntMap> UseDaojuTimes{"UseDaojuTimes"}; ///< Items used, by year.

// The portrait: a sprite name for each part, or "blank".
inline constexpr Key<std::string> beardIndex{"beardIndex"};
inline constexpr Key<std::string> bodyIndex{"bodyIndex"};
inline constexpr Key<std::string> detailIndex{"detailIndex"};
inline constexpr Key<std::string> earringIndex{"earringIndex"};
inline constexpr Key<std::string> eyeIndex{"eyeIndex"};
inline constexpr Key<std::string> eyebrowIndex{"eyebrowIndex"};
inline constexpr Key<std::string> faceIndex{"faceIndex"};
inline constexpr Key<std::string> hairIndex{"hairIndex"};
inline constexpr Key<std::string> monthIndex{"monthIndex"}; ///< The mouth.
inline constexpr Key<std::string> noseIndex{"noseIndex"};
inline constexpr Key<std::string> scarIndex{"scarIndex"};
inline constexpr Key<std::string> topIndex{"topIndex"};
inline constexpr Key<std::string> blackText{"blackText"}; ///< "Black" for the darker skin, else empty.

// Keys of older records.
inline constexpr Key<int> koucai{"koucai"}; ///< Eloquence.
inline constexpr Key<int> guanli{"guanli"}; ///< Management.
inline constexpr Key<int> meili{"meili"};   ///< Charm.
inline constexpr Key<int> Lifa{"Lifa"};     ///< Etiquette.
inline constexpr Key<int> Guanli{"Guanli"};
inline constexpr Key<int> baseKoucai{"baseKoucai"};
inline constexpr Key<int> baseGuanli{"baseGuanli"};
inline constexpr Key<int> Basemeili{"Basemeili"};
inline constexpr Key<int> BaseLifa{"BaseLifa"};
inline constexpr Key<bool> firstLeader{"firstLeader"};
inline constexpr Key<bool> firstZhanggui{"firstZhanggui"};
inline constexpr Key<std::string> couple{"couple"}; ///< Full name; "none" for no spouse.
inline constexpr Key<std::string> father{"father"};
inline constexpr Key<std::string> mother{"mother"};

} // namespace person
