#include "core/rules/lookups.h"
#include "engine/scene/component.h"
#include "people/windows/person_window.h"

namespace profileUIClass {
namespace {

/// A portrait of the head of the family, which opens their page.
class Button : public engine::Component {};

void clickProfile() {
    peopleDetailWindowClass::showPerson(dataToolClass::returnBossData());
}

const engine::Registration<Button> registration{"profileUIClass", {{"clickProfile", clickProfile}}};

} // namespace
} // namespace profileUIClass
