#pragma once

#include "clock/rules/city_events.h"

/// The latest city event, as it stands before the player in the city that is open.
class CityChoice {
public:
    CityChoice();

    const CityEventRecord& event() const { return *ChooseEventData; }
    /// The question, with the cost of option A or the attribute that it tests.
    std::string question() const;
    /// What option "A" or "B" does, if the player has ever taken it.
    std::string effectLabel(std::string_view Code) const;

    /// Pays for an option, applies it and queues its alerts. False if it was refused for lack of money.
    bool take(std::string_view Code) const;

private:
    const CityEventRecord::Outcome& outcomeOf(std::string_view Code) const;
    /// Returns the text that says what happened, if anything did.
    std::string apply(const CityEventRecord::Outcome& outcome, float experience) const;

    std::string CurrentCityName;
    Record BossData;
    const CityEventRecord* ChooseEventData;
    int testedAttribute;
};
