/*
 * Shows the clinic of the city being viewed and sells treatment there. Opening lists the patients
 * that this city can treat; clicking a row stores the person and a quote, and shows the price with
 * the chance of success. The treat button then works with that stored quote, after checking the
 * place, the patient and the money in turn. The selection and the quote are the only state that
 * passes from the click to the button.
 */
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/rules/rule_tables.h"
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/ui/widgets.h"
#include "people/rules/clinic.h"
#include "people/rules/health.h"

#include <fmt/format.h>

namespace yiguanWindowClass {
namespace {

using engine::Object;

void describePatient(Object row, const Record& patient) {
    DisplayProfile::display(row, patient);
    // The second argument is true for anyone who is not staff.
    setText(row["name/nameLabel"], GetPeopleData::NameWithColor(patient, !GetPeopleData::IsStaff(patient)));
    setTextTrans(row["relation/relationLabel"], patient.get(person::relation));
    setTextTrans(row["state/stateLabel"], patient.get(person::state));
    setText(row["healthy/healthyLabel"], HealthyClass::HealthyColor(patient.get(person::healthy)));
    setText(row["koucai/koucaiLabel"], patient.get(person::koucai));
    setText(row["guanli/guanliLabel"], patient.get(person::guanli));
    setText(row["meili/meiliLabel"], patient.get(person::meili));
}

/// Lists the sick whom this city can treat, and treats the one who is chosen.
class Window : public engine::Component {
public:
    void treatButtonFunc() {
        // The window can show a city other than the one the player is in, but treatment needs the
        // player to be there.
        if (game().playerInCity != session().map.currentCityName)
            return showAlert("请移动到当前城市");
        if (choosePeople.empty() || terms.treatCost < 1)
            return;
        // The clock may have run since the row was chosen.
        const Record patient = FindClass::FindPeopleWithID(choosePeople.get(person::ID));
        if (patient.empty() || patient.get(person::dead)) {
            // Forgetting the selection keeps the button from acting again on someone who is dead
            // or gone.
            choosePeople = {};
            return redraw();
        }
        // Checked before the attempt, so that a lack of money ends the matter without one.
        if (refusedForLackOfMoney(static_cast<float>(terms.treatCost)))
            return;
        // A failure leaves the list, the selection and the quote as they are, so the same patient
        // can be tried again at once.
        if (!attemptCure(patient, terms))
            return showAlert("治疗失败");
        redraw();
        showAlert("治疗成功");
    }

private:
    void onOpen() override {
        const RecordList patients = treatablePatients(session().map.currentCityName);
        rebuildList(Content, returnPrefeb::linePrefeb("illPeopleLine"), patients,
                    [this](Object row, const Record& patient) {
                        describePatient(row, patient);
                        // Row and patient are captured by value, because the click comes long
                        // after this callback and its parameters have ended.
                        onClick(row, [=, this] { clickBg(row, patient); });
                    });
        noneIll.setShown(patients.empty());
        hint.setShown(!patients.empty());
        // Hidden until a row is clicked, as there is no price to show before that. It also keeps a
        // selection left from an earlier opening out of reach.
        treatButton.hide();
        treatLabel.hide();
        const int lowest = lowestTreatableHealth(returnCityRankClass::returnCityRank(session().map.currentCityName));
        setText(find("reach"), trans("本城可医治健康值不低于{Value}的病人", {{"Value", lowest}}));

        // The exchange sets the flag and returns its old value, so the introduction appears on the
        // first opening only.
        if (!std::exchange(game().firstYiguanWindow, true)) {
            peopleWindowClass::addNewPeopleSay(
                "医馆可以医治家族成员的疾病，<color=#986A4F>城市级别越高，能医治的病越多</color>");
            peopleWindowClass::openPeopleWindow();
        }
    }

    void clickBg(Object thisObject, const Record& people) {
        engine::selectRow(thisObject);
        choosePeople = people;
        // Quoted once per click: the terms shown in the label are the same ones that the button
        // later charges and tries.
        terms = quoteTreatment(people);
        hint.hide();
        treatButton.show();
        treatLabel.show();
        // The first line holds the name and the fee, the second the chance of success, which is
        // already in percent and is printed as it stands.
        setText(treatLabel,
                fmt::format("{0}{1}{2}  <color=#986A4F>{3}{4}</color>\n{5}  <color=#289D50>{6}%</color>",
                            GetPeopleData::Name(people), LanguageData::blankTrans(), trans("治疗费用"),
                            toolClass::returnShortMoney(terms.treatCost), LanguageData::blankTrans() + trans("两"),
                            trans("治愈成功率"), terms.treatRate));
    }

    Object Content = ref("Content");
    Object noneIll = ref("noneIll");
    Object hint = ref("hint");
    Object treatButton = ref("treatButton");
    Object treatLabel = ref("treatLabel");
    Record choosePeople;
    Treatment terms;
};

const engine::Registration<Window> registration{"yiguanWindowClass", {{"treatButtonFunc", &Window::treatButtonFunc}}};

} // namespace
} // namespace yiguanWindowClass
