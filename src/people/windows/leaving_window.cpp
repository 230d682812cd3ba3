/*
 * Asks the player to confirm a departure and carries it out on the click. open() writes the
 * question and hands the window its LeavingArgs, which say how the person leaves but not who.
 * clickButton() takes the person from the detail window, so that page must still hold the leaver.
 */
#include "people/windows/leaving_window.h"

#include "clock/rules/monthly_balance.h"
#include "core/state/records/person.h"
#include "core/windows/window.h"
#include "family/rules/leaving.h"
#include "people/rules/departures.h"
#include "people/rules/person_actions.h"
#include "people/windows/person_window.h"

namespace comfirmRemovePeopleWindowClass {
namespace {

/// Asks before someone is retired, expelled or dismissed.
class Window : public engine::Component {
public:
    LeavingArgs args;

    void clickButton() {
        const Record leaver = peopleDetailWindowClass::shownPerson();
        if (refusedAsGone(leaver))
            return;
        // Retirement is tested first, so removePeopleType counts only otherwise: "remove" with
        // "family" expels, while "remove" with "staff" falls to the last branch, which passes on
        // just the ID.
        if (args.RemoveOrRetire == "retire")
            retireMember(leaver);
        else if (args.removePeopleType == "family")
            expelMember(leaver);
        else
            dataToolClass::removePeopleData(leaver.get(person::ID));
        dailyCostClass::dailyCost();

        // The leaver's page goes with the question, and the list under it is redrawn.
        backButtonClass::backButtonStatic(false);
        backButtonClass::backButtonStatic();
        alertWindowClass::openAlertWindow();
    }
};

const engine::Registration<Window> registration{"comfirmRemovePeopleWindowClass",
                                                {{"clickButton", &Window::clickButton}}};

} // namespace

void open(const LeavingArgs& args, std::string_view question) {
    const engine::Object confirmation = windowManagerClass::FindWindowByName("comfirmRemovePeopleWindow");
    setTextTrans(confirmation["mainText"], question);
    windowManagerClass::openWith<Window>("comfirmRemovePeopleWindow", args);
}
} // namespace comfirmRemovePeopleWindowClass
