#include "core/services/window_stack.h"
#include "engine/scene/component.h"

namespace profileUIClass {
namespace {

/// A portrait of the head of the family, which opens their page.
class Button : public engine::Component {};

void clickProfile() {
    // TODO(wire): peopleDetailWindowClass::peopleData = FindClass::FindPeopleWithID(game().bossID)
    windowManagerClass::onlyOpenNewWindow(windowName::peopleDetailWindow);
}

const engine::Registration<Button> registration{"profileUIClass", {{"clickProfile", clickProfile}}};

} // namespace
} // namespace profileUIClass
