#pragma once

#include "core/state/record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the first option of a city event asks for: copper, days, or one of the head's attributes.
enum class ChooseEventCostType { none, Money, Day, Wuyi, Tige, Meili, Zhili };

/// What an option does.
enum class ChooseEventEffectType {
    none,
    Gongxian,
    RandomGood,
    BaseMeili,
    PilaoAdd,
    PilaoMinus,
    TeamHaoganAdd,
    MoveSpeedMinus,
    MoveSpeedAdd,
    MoneyMinus,
    HealthyMinus,
};

/// A short scene in a city that ends in a choice between the options A and B. Its texts are keys.
struct CityEventRecord {
    struct Outcome {
        ChooseEventEffectType EffectKey;
        int EffectValue;
        std::string_view AlertText;
    };

    std::vector<std::string_view> IntroSay; ///< What the mentor says first.
    std::string_view MainText;              ///< The question. "{Value}" is the attribute that is tested.
    ChooseEventCostType CostKey = ChooseEventCostType::none;
    int CostValue = 0;
    std::string_view ButtonTextA;
    Outcome A;
    std::optional<Outcome> A2; ///< In place of `A`, when the head's attribute is below `CostValue`.
    std::string_view ButtonTextB;
    Outcome B;
};

/// When a city event begins, and how it is told.
namespace cityRandomEventClass {

/// The events, by their ids.
extern const std::vector<CityEventRecord> ChooseEventDatas;
// The days on which chance has been asked since the last event are `session().run.CheckDateList`: not saved, and
// outliving a load.

/// For each opening of the panel of the city that the caravan is in. Chance is asked once a day.
void checkRandomEvent(const Record& cityData);
/// Tells a random event. The choice window follows its last page.
void eventHappen();

/// The short label of an effect.
std::string ChooseEffectToText(ChooseEventEffectType EffectKey);
/// How a save remembers that an option of the latest event has been taken: "5A".
std::string optionRecord(std::string_view Code);
/// Adds that to the list `taken`, once.
void rememberOption(StringList& taken, std::string_view Code);

/// For translators: looks up the texts of some or all events, so that the missing ones are reported.
void CopyEventData(bool IsAll, int minID, int MaxID);

} // namespace cityRandomEventClass
