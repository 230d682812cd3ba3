/*
 * Lists the possible successors with the figures that help to compare them, and hands the family
 * over to the one picked. A click on a row stores the record and reveals the two buttons that
 * depend on it. Confirming closes the windows, changes the head, and then opens the bedroom and
 * the waiting messages. If there is no window to go back to, the ways out are hidden.
 */
#include "core/rules/header.h"
#include "core/state/session.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "family/rules/hand_over.h"
#include "family/windows/name_label.h"
#include "people/windows/person_window.h"
#include "travel/map/caravan_marker.h"

namespace chooseNewBossWindowClass {
namespace {

void describe(engine::Object row, const Record& member) {
    DisplayProfile::display(row, member);
    showNameAndAge(row["name"], member);
    setText(row["relation"], member.get(person::relation));
    setTextTrans(row["post"], member.get(person::state));
    // Affinity is looked up by person ID, so this is the member's entry for the present head.
    setText(row["affinity"], member.edit(person::affinity)[game().bossID]);
    setText(row["koucai"], member.get(person::koucai));
    setText(row["guanli"], member.get(person::guanli));
    setText(row["meili"], GetPeopleData::Meili(member));
    setTextTrans(row["skill"], member.get(person::skill));
}

/// The list from which, in the bedroom, the head names a successor.
class Window : public engine::Component {
public:
    void back() { backButtonClass::backForbidWindow(object().name()); }
    void clickDetailButton() { peopleDetailWindowClass::showPerson(choosePeople); }

    void chooseButtonFunc() {
        // The order matters: the old windows close first, and the bedroom opens after the handover
        // because it reads the head's record when it opens. The messages are opened last, once the
        // bedroom is there.
        closeButtonClass::closeButtonFuncStatic();
        handOverTo(choosePeople);
        playerMoveClass::checkPeopleInitAnim();
        dateTextClass::updateDateText();
        windowManagerClass::onlyOpenNewWindow(windowName::bedroomWindow);
        alertWindowClass::openAlertWindow();
    }

private:
    void onOpen() override {
        // Both buttons act on `choosePeople`, so they stay hidden until a click on a row has set
        // it for this visit.
        chooseButton.hide();
        detailButton.hide();
        // With no window to return to, there is no way out but to choose.
        const bool canLeave = backButtonClass::windowList().size() >= 2;
        find("titleBar/backButton").setShown(canLeave);
        find("titleBar/closeButton").setShown(canLeave);
        if (!canLeave)
            session().map.touchMode = TouchMode::message;

        rebuildList(Content, returnPrefeb::linePrefeb("successorLine"), possibleSuccessors(),
                    [this](engine::Object row, const Record& member) {
                        describe(row, member);
                        // Copies the row and the record, because both references end when the row
                        // has been built.
                        onClick(row, [=, this] { clickBg(row, member); });
                    });
    }

    void clickBg(engine::Object row, const Record& member) {
        engine::selectRow(row);
        chooseButton.show();
        detailButton.show();
        choosePeople = member;
    }

    engine::Object Content = ref("Content");
    engine::Object chooseButton = ref("chooseButton");
    engine::Object detailButton = ref("detailButton");
    Record choosePeople;
};

const engine::Registration<Window> registration{"chooseNewBossWindowClass",
                                                {{"back", &Window::back},
                                                 {"clickDetailButton", &Window::clickDetailButton},
                                                 {"chooseButtonFunc", &Window::chooseButtonFunc}}};

} // namespace
} // namespace chooseNewBossWindowClass
