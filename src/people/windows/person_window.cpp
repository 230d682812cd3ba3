#include "people/windows/person_window.h"

#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/rules/talents.h"
#include "core/services/resources.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/platform/log.h"
#include "engine/ui/widgets.h"
#include "family/rules/face_change.h"
#include "people/rules/experience.h"
#include "people/rules/health.h"
#include "people/rules/items.h"
#include "people/rules/person_actions.h"
#include "people/rules/picker_state.h"
#include "people/rules/posts.h"
#include "people/rules/treasures.h"
#include "people/windows/leaving_window.h"
#include "people/windows/treasure_window.h"

#include <fmt/format.h>

namespace peopleDetailWindowClass {
namespace {

using engine::Object;
using GetPeopleData::IsStaff;
using windowManagerClass::onlyOpenNewWindow;
using windowManagerClass::openNewWindow;

std::string nameOr(Key<int> relative, std::string_view nobody) {
    const int id = peopleData.get(relative);
    return id == 0 ? std::string(nobody) : FindClass::returnPeopleNameWithID(id);
}

/// Also ends a pregnancy whose day has passed.
std::string headline() {
    const int due = peopleData.get(person::huaiyun);
    const bool isOverdue = due > 0 && due < game().date;
    if (isOverdue)
        peopleData.set(person::huaiyun, 0);
    std::string name = GetPeopleData::NameWithColor(peopleData, !isOverdue);
    if (due <= 0 || isOverdue)
        return name;
    return name + LanguageData::blankTrans() + trans("怀孕中，还有{Value}天", {{"Value", due - game().date}});
}

void askAboutLeaving(std::string_view how, std::string_view question) {
    comfirmRemovePeopleWindowClass::open({std::string(how), IsStaff(peopleData) ? "staff" : "family"}, question);
}

void removeButton() {
    if (refusedToSendAway(peopleData))
        return;
    askAboutLeaving("remove", IsStaff(peopleData)
                                  ? "解约后不可再找回*n确认吗？"
                                  : "逐出家门后该人物好感度会降低至-100，全家族人员好感度降低20，确认吗？");
}

void clickRetireButton() {
    if (!refusedToRetire(peopleData))
        askAboutLeaving("retire", "退休后不占用家族人数，但从此不可以再为家族效力，确认吗？");
}

void openEditNameWindow() {
    onlyOpenNewWindow("editNameWindow");
}

void switchShengyuToggle() {
    peopleData.set(person::autoShengyu, !peopleData.get(person::autoShengyu));
}

class Window : public engine::Component {
public:
    void openChangeFaceWindow() {
        if (refusedNewFace(peopleData))
            return;
        ChangeFaceWindowClass::peopleData = peopleData;
        openNewWindow(object(), "ChangeFaceWindow");
    }

    void OpenDaojuWindow() {
        if (refusedAsGone(peopleData))
            return;
        DaojuWindowClass::PeopleData = peopleData;
        DaojuWindowClass::View = false;
        openNewWindow(object(), windowName::DaojuWindow);
    }

    void grantTreasure() {
        if (refusedAsGone(peopleData))
            return;
        BaowuWindowClass::open(object(), {.IsViewMode = false, .GetBaowuPeople = peopleData});
    }

    void takeTreasureBack() {
        BaowuWindowClass::takeBack(BaowuWindowClass::GetPeopleBaowu(peopleData));
        redraw();
    }

    void clickWenhao(std::string type) { onlyOpenNewWindow(find(type == "haogandu" ? "affinityHelp" : "helpWindow")); }

private:
    void onOpen() override {
        engine::logInfo(fmt::format("peopleID {0}", peopleData.at(person::ID)));
        DisplayProfile::display(mainBg, peopleData);
        setText(mainBg["nameLabel"], headline());
        showStanding(mainBg["LeftInfo"]);
        showAbilities();
        showTreasure(mainBg["Prop"]);
        rebuildList(storyContents, ReturnResource::returnPrefeb("storyLabelLine"), peopleData.get(person::story),
                    [](Object row, const std::string& line) { setText(row, line); });
        showActions();
    }

    static void showStanding(Object info) {
        const bool isStaff = IsStaff(peopleData);
        const int generation = peopleData.get(person::genera);
        const int affinity = peopleData.edit(person::affinity)[game().bossID];
        setText(info["healthyLabel"], HealthyClass::HealthyColor(peopleData.get(person::healthy)));
        setTextTrans(info["salary"], generation < 1 ? "每月工钱" : "家族代数");
        setText(info["generaLabel"], generation < 1 ? toolClass::returnShortMoney(peopleData.get(person::salary)) +
                                                          LanguageData::blankTrans() + trans("两")
                                                    : std::to_string(generation));
        setTextTrans(info["relationLabel"], isStaff ? "雇工" : peopleData.get(person::relation));
        setText(info["stateLabel"], stateText(peopleData));
        setText(info["affinityLabel"], isStaff || peopleData.get(person::boss) ? "---" : std::to_string(affinity));
        info["coupleObj"].setShown(!isStaff);
        setText(info["coupleObj/coupleLabel"], nameOr(person::coupleID, trans("无")));
        setText(info["parentLabel"], nameOr(person::fatherID, "-") + "/" + nameOr(person::motherID, "-"));
        info["shengyuToggle"].get<engine::Toggle>().setOnSilently(peopleData.get(person::autoShengyu));
    }

    void showAbilities() const {
        setText(mainBg["WuxingLabel"], peopleData.get(person::Wuxing));
        for (const Key<int> ability : person::abilities)
            setText(mainBg[ability.name]["value"], peopleData.get(ability));
        const std::string& talent = peopleData.get(person::skill);
        setTextTrans(mainBg["skillLabel"], talent);
        setText(mainBg["skillEffectLabel"], returnSkillEffectClass::returnSkillEffect(talent, 1));
    }

    static void showTreasure(Object slot) {
        const StringList& held = GetPeopleData::Baowu(peopleData);
        const bool hasOne = !held.empty();
        setImage(slot["Bg"], engine::Sprite(hasOne ? "Kit/slot" : "Kit/slot-locked"));
        slot["Bg/Image"].setShown(hasOne);
        if (hasOne)
            setImage(slot["Bg/Image"], ReturnResource::returnImage("Baowu/" + held.front()));
        setText(slot["Name"], trans("宝物") + ": " + trans(hasOne ? held.front() : "无"));
        setText(slot["Effect"],
                trans("效果") + ": " + (hasOne ? BaowuWindowClass::ReturnBaowuEffectText(held.front()) : trans("无")));
    }

    /// Nothing can be done to a mere candidate, nor to anybody while an heir has to be chosen.
    void showActions() const {
        const bool canAct = choosePeopleWindowClass::CanBack && belongsToHouse(peopleData);
        const bool hasTreasure = !peopleData.get(person::Baowu).empty();
        const bool isStaff = IsStaff(peopleData);
        find("titleBar/closeButton").setShown(choosePeopleWindowClass::CanBack);
        mainBg["LeftInfo/shengyuToggle"].setShown(canAct && mayConceiveUnasked(peopleData));
        mainBg["Prop/BlueButton"].setShown(canAct && !hasTreasure);
        mainBg["Prop/RedButton"].setShown(canAct && hasTreasure);
        mainBg["Bottom"].setShown(canAct);
        mainBg["Bottom/retireButton"].setShown(!isStaff && peopleData.get(person::state) != "retire" &&
                                               !peopleData.get(person::dead));
        setTextTrans(mainBg["Bottom/removeButton/Text"], isStaff ? "解约" : "逐出家门");
    }

    Object mainBg = ref("mainBg");
    Object storyContents = ref("storyContents");
};

const engine::Registration<Window> registration{"peopleDetailWindowClass",
                                                {{"openEditNameWindow", openEditNameWindow},
                                                 {"removeButton", removeButton},
                                                 {"clickRetireButton", clickRetireButton},
                                                 {"switchShengyuToggle", switchShengyuToggle},
                                                 {"openChangeFaceWindow", &Window::openChangeFaceWindow},
                                                 {"OpenDaojuWindow", &Window::OpenDaojuWindow},
                                                 {"grantTreasure", &Window::grantTreasure},
                                                 {"takeTreasureBack", &Window::takeTreasureBack},
                                                 {"clickWenhao", &Window::clickWenhao}}};

/// How near the base ability named by `KeyName` is to its next point.
class ExperienceBar : public engine::Component {
    void onOpen() override {
        const auto ability = enumFromName<PeopleKeyEnum>(parameter("KeyName"));
        object().get<engine::Slider>().setValue(ability ? GetPeopleData::GetEXP(peopleData, *ability) / 100 : 0);
    }
};

const engine::Registration<ExperienceBar> barRegistration{"EXPDisplayClass"};

} // namespace

void showPerson(const Record& someone) {
    peopleData = someone;
    onlyOpenNewWindow(windowName::peopleDetailWindow);
}

} // namespace peopleDetailWindowClass
