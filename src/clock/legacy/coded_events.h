#pragma once

#include "core/state/record.h"

#include <functional>
#include <optional>
#include <string>

namespace RandomEventClass {

/// Changes a person's value, which stays between 0 and what the mansion allows.
void childAblityAdd(const Record& randomChild, Key<int> ablityName, int changeValue);

} // namespace RandomEventClass

/// A city event of older versions, whose costs and gains grow with the player's title. Its texts are finished.
struct CodedEvent {
    struct Option {
        std::string button;
        std::string label;
        std::function<void()> take;
    };

    std::string question;
    Option a;
    Option b;
};

/// The event with a code from 0 to 13, for the head of the family in the city that is open.
std::optional<CodedEvent> codedEvent(int code);
