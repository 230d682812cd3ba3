/*
 * Turns the id of an item into its effect on a person, its description and its count in the bag.
 * An item's position in `DaojuEnum` tells whether it is a book, and of which subject and size;
 * gifts and medicines are told apart by their lists of names. Using an item applies the effect,
 * takes it from the bag, counts the use, and only then shows the alerts queued on the way.
 */
#include "people/rules/items.h"

#include "core/rules/list_tools.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/rules/random_picks.h"
#include "core/services/texts.h"
#include "core/state/enum_names.h"
#include "core/state/enums/items.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "people/rules/abilities.h"
#include "people/rules/experience.h"
#include "people/rules/health.h"
#include "people/rules/living_family.h"
#include "people/rules/person_actions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace DaojuWindowClass {
namespace {

struct Subject {
    std::string_view word;
    PeopleKeyEnum ability;
};

/// In the order of the books in `DaojuEnum`.
constexpr std::array<Subject, 7> subjects{{
    {"商学", PeopleKeyEnum::BaseShangxue},
    {"武艺", PeopleKeyEnum::BaseWuyi},
    {"机具", PeopleKeyEnum::BaseJiju},
    {"算术", PeopleKeyEnum::BaseSuanshu},
    {"厨艺", PeopleKeyEnum::BaseChuyi},
    {"地理", PeopleKeyEnum::BaseDili},
    {"谋略", PeopleKeyEnum::BaseMoulue},
}};

struct BookSize {
    float leastExperience;
    std::string_view effect;
};

constexpr std::array<BookSize, 3> bookSizes{{
    {20, "使用后，人物可以获得少量{Type}经验"},
    {40, "使用后，人物可以获得一定量{Type}经验"},
    {60, "使用后，人物可以获得大量{Type}经验"},
}};

/// The effects of the items that follow the books in `DaojuEnum`.
constexpr std::array otherEffects{"增加好感度(女性效果更好)", "增加好感度(孩童效果更好)", "增加好感度(男性效果更好)",
                                  "恢复20点健康值",           "恢复40点健康值",           "恢复全部健康值"};

constexpr std::size_t bookCount = subjects.size() * bookSizes.size();
// Stops the build when an item is added to the enum without a text here, as every lookup below
// relies on the positions matching.
static_assert(bookCount + otherEffects.size() == enumCount<DaojuEnum>);

std::size_t indexOf(DaojuEnum item) {
    return static_cast<std::size_t>(item);
}

// Each subject fills a run of three books, from small to large. The book at index 7 has subject 7
// / 3 = 2, 机具, and size 7 % 3 = 1, the middle one. Calling this for an item after the books
// throws, since index 21 gives subject 7.
const Subject& subjectOf(DaojuEnum book) {
    return subjects.at(indexOf(book) / bookSizes.size());
}

const BookSize& sizeOf(DaojuEnum book) {
    return bookSizes.at(indexOf(book) % bookSizes.size());
}

/// One draw serves the whole batch.
void study(const Record& PeopleData, DaojuEnum book, int count) {
    constexpr float spread = 19;
    constexpr float aptitudePerPoint = 5;
    const float least = sizeOf(book).leastExperience;
    // For a small book and a Wuxing of 50, one copy gives between 20 and 39 from the draw plus 50
    // / 5 = 10, so two copies give between 60 and 98.
    const float each = RandomClass::ReturnRangeRandomFloat(least, least + spread) +
                       static_cast<float>(GetPeopleData::Wuxing(PeopleData)) / aptitudePerPoint;
    const float experience = each * static_cast<float>(count);
    GetPeopleData::GetEXP(PeopleData, subjectOf(book).ability, experience);
    notices::queueAlert(trans("{PeopleName}获得了{Value}点{Type}经验", {{"PeopleName", GetPeopleData::Name(PeopleData)},
                                                                        {"Value", toInt(experience)},
                                                                        {"Type", trans(subjectOf(book).word)}}));
}

DaojuEnum favouriteGift(const Record& someone) {
    // Age is tested before sex, so a child of either sex likes Tangguo best.
    if (!isAdult(someone))
        return DaojuEnum::Tangguo;
    return isMale(someone) ? DaojuEnum::Wuju : DaojuEnum::Meiguihua;
}

void present(const Record& PeopleData, DaojuEnum gift, int count) {
    constexpr int delighted = 5;
    constexpr int pleased = 2;
    // Three Wuju raise the affinity of a grown man by 3 * 5 = 15, but that of a woman or a child
    // by 3 * 2 = 6.
    const int gain = count * (gift == favouriteGift(PeopleData) ? delighted : pleased);
    GlobalFamilyClass::ChangePersonAffinity(GetPeopleData::PeopleID(PeopleData), gain);
    notices::queueAlert(fmt::format("{0} + {1}", trans("好感度"), gain));
}

int healthRestoredBy(DaojuEnum medicine) {
    switch (medicine) {
    case DaojuEnum::Jinchuangyao:
        return 20;
    case DaojuEnum::Buzhongyiqitang:
        return 40;
    // Shiquandabuwan ends here: a single one fills any gap up to full health.
    default:
        return fullHealth;
    }
}

void dose(const Record& PeopleData, DaojuEnum medicine, int count) {
    const int before = PeopleData.get(person::healthy);
    // Capped at full health, and the alert reports the difference from `before`, so the player
    // reads what was really gained rather than the nominal strength.
    const int after = std::min(before + healthRestoredBy(medicine) * count, fullHealth);
    PeopleData.set(person::healthy, after);
    // Comes after the new health is stored, as in `HealthyChangeByData`. Death and grave illness
    // need no check when health is restored.
    GlobalFamilyClass::recalPeopleAblity(PeopleData);
    notices::queueAlert(trans("健康值恢复了{Value}点", {{"Value", after - before}}));
}

void takeEffect(const Record& PeopleData, DaojuEnum item, int count) {
    // Books must be sorted out first, because `study` may only get an index below `bookCount`. An
    // item that is in neither list of names has no effect.
    if (indexOf(item) < bookCount)
        study(PeopleData, item, count);
    else if (listToolClass::listContainString(HaoganduDaojuList, enumName(item)))
        present(PeopleData, item, count);
    else if (listToolClass::listContainString(JiankangDaojuList, enumName(item)))
        dose(PeopleData, item, count);
}

} // namespace

void ChangeDaojuData(std::string_view DaojuName, int ChangeNum) {
    int& held = game().DaojuDic[std::string(DaojuName)];
    // Taking 5 out of 3 leaves 0, and a very large addition stops at the limit of the type instead
    // of wrapping round.
    held = std::max(saturatingAdd(held, ChangeNum), 0);
}

std::string DaojuNameToEffect(std::string_view DaojuName) {
    const auto item = enumFromName<DaojuEnum>(DaojuName);
    if (!item)
        return {};
    if (indexOf(*item) < bookCount)
        return trans(sizeOf(*item).effect, {{"Type", trans(subjectOf(*item).word)}});
    return trans(otherEffects.at(indexOf(*item) - bookCount));
}

void DaojuUse(const Record& PeopleData, std::string_view DaojuName, int Num) {
    // Leaves before anything is taken, so a refused use costs no item.
    if (PeopleData.empty() || refusedAsGone(PeopleData))
        return;
    if (const auto item = enumFromName<DaojuEnum>(DaojuName))
        takeEffect(PeopleData, *item, Num);
    ChangeDaojuData(DaojuName, -Num);
    GetPeopleData::UseDaojuTimes(PeopleData, Num);
    notices::showAlerts();
    notices::awaitAnswer();
}

// With 5 held, "3" gives 3, "0" gives 1 and "7" gives 5. Empty text leaves `count` at its initial
// 1.
int typedCount(std::string_view text, int held) {
    int count = 1;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // Text that is not a number to its very end, such as "12a", counts as 1. The minus sign needs
    // its own test, because a huge negative number is also out of range and would otherwise be
    // taken for all that is held.
    if (stop != end || text.starts_with('-'))
        return 1;
    return error == std::errc::result_out_of_range ? held : std::min(std::max(count, 1), held);
}

} // namespace DaojuWindowClass
