/*
 * Shows the head of the family, the mansion and the member totals when the screen opens, and turns
 * button presses into jumps to other windows. Plain jumps run through goTo and choices of a person
 * through openPicker, while the matchmaker and succession buttons first test whether the step is
 * possible and explain themselves if it is not. The figures are read from game() in onOpen alone,
 * so a change made while the screen stays open is not redrawn here.
 */
#include "core/rules/lookups.h"
#include "core/rules/map_nodes.h"
#include "core/rules/people_data.h"
#include "core/services/dialogue.h"
#include "core/services/pointers.h"
#include "core/state/records/person.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/ui/toggle.h"
#include "family/rules/matchmaking.h"
#include "family/windows/matchmaker_windows.h"
#include "people/rules/heirs.h"
#include "people/rules/living_family.h"
#include "people/windows/picker.h"
#include "people/windows/treasure_window.h"
#include "travel/map/camera.h"

#include <algorithm>
#include <fmt/format.h>

namespace familyIndexWindowClass {
namespace {

/// The family's home screen: the line and the mansion at a glance, and the way to every family window.
class Window : public engine::Component {
public:
    void openBedroomWindow() { goTo(windowName::bedroomWindow); }
    void openEduWindow() { goTo("eduWindow"); }
    void openWugongWindow() { goTo("wugongWindow"); }
    void openDashijiWindow() { goTo("dashijiWindow"); }
    void openSkillWindow() { goTo("skillWindow"); }
    void openMemberTable() { goTo(windowName::familyWindow); }
    void openMoveHouseWindow() { goTo(windowName::moveHouseWindow); }

    // The zupuListMode setting picks the form: the people picker when it is set, the tree window
    // otherwise.
    void openFamilyWindow() {
        game().zupuListMode ? openPicker(choosePeopleTypeEnum::Zupu) : goTo(windowName::FamilyTreeWindow);
    }

    void openHeirloomWindow() { BaowuWindowClass::open(object(), {.clearSelection = true}); }

    void openMeirenWindow() {
        // Rank is tested before a running betrothal, so a player whose title is below 0 hears the
        // matchmaker's refusal whatever else is going on. A title of 0 is enough to pass. The
        // lines have to be queued before the dialogue window is opened to speak them.
        if (game().title < 0) {
            peopleWindowClass::addNewPeopleSay({"你现在身份太磕碜了，老身都不好意思帮你寻亲。",
                                                "等你的<color=#986A4F>头衔达到小贩以上</color>之后，再来找我吧。"},
                                               speaker::matchmaker);
            return peopleWindowClass::openPeopleWindow();
        }
        if (isBetrothalUnderWay())
            return showAlert("有婚事正在送聘中*n请等待");
        openPicker(choosePeopleTypeEnum::ChooseMarry);
    }

    void openChooseNewBossWindow() {
        // An empty list would leave the picker with nobody to choose, so it is caught here. The
        // alert only words the conditions; possibleHeirs() applies them, and the two must be kept
        // in step.
        if (possibleHeirs().empty())
            return showAlert("没有合适人选可以接任(需在世且年龄16岁以上、没有担任过家主的家族成员)");
        openPicker(choosePeopleTypeEnum::Leader);
    }

    void clickBase() {
        // The windows are closed first so that the camera's 0.75-second glide to the home city is
        // seen on a clear map.
        closeButtonClass::closeButtonFuncStatic();
        const MapPoint home = mapNodePosition(game().playerBase);
        cameraControl::CameraTweenMove(home.x, home.y, 0.75f);
    }

    void switchNewMemberAutoHuaiyun() { game().NewMemberAutoHuaiyun = !game().NewMemberAutoHuaiyun; }

private:
    void goTo(WindowId window) { windowManagerClass::openNewWindow(object(), window); }

    void openPicker(choosePeopleTypeEnum mode) {
        // Only the marriage mode hands over a callback, beginMatchmaking, which carries the chosen
        // member on to the matchmakers. The other modes pass nullptr and leave the outcome to the
        // picker.
        choosePeopleWindowClass::open(
            object(), {.choosePeopleType = mode,
                       .onChosen = mode == choosePeopleTypeEnum::ChooseMarry ? beginMatchmaking : nullptr});
    }

    void onOpen() override {
        showLine();
        showMansion();
        showMembers();
        toolClass::destoryFinger(object());
        // The toggle is set silently because switchNewMemberAutoHuaiyun flips the saved flag
        // instead of copying the toggle's state: a change notice reaching it from here would
        // reverse the player's choice on opening.
        find("autoHuaiyunToggle").get<engine::Toggle>().setOnSilently(game().NewMemberAutoHuaiyun);
    }

    void showLine() {
        const Record head = dataToolClass::returnBossData();
        DisplayProfile::display(find("head"), head);
        setText(bossNameLabel, GetPeopleData::Name(head));
        setText(bossGeneraLabel, game().bossDaiShu);
        setText(familyGeneraLabel, game().familyGenera);
    }

    void showMansion() {
        setImage(find("mansion"), ReturnResource::returnHouseIcon(game().homeLv));
        setText(homeLvLabel, game().homeLv);
        setTextTrans(homeBaseLabel, game().playerBase);
        setText(familyScaleLabel, fmt::format("{0}/{1}", GlobalFamilyClass::calFamilyNowScale(), game().homeMaxScale));
    }

    void showMembers() {
        const RecordList& family = game().familyData;
        // familyData keeps the dead beside the living, so the living are found by subtraction: 12
        // records with 3 marked dead show 9 and 3.
        const auto dead = std::ranges::count_if(family, [](const Record& member) { return member.get(person::dead); });
        setText(liveLabel, static_cast<int>(std::ssize(family) - dead));
        setText(deadLabel, static_cast<int>(dead));

        // The three totals are bound by position, so their order must match what
        // calFamilyTotalAblity returns; a swap could still compile and put a figure under the
        // wrong label.
        const auto [eloquence, management, charm] = GlobalFamilyClass::calFamilyTotalAblity();
        setText(find("familyInfo/koucai/label"), eloquence);
        setText(find("familyInfo/guanli/label"), management);
        setText(find("familyInfo/meili/label"), charm);
    }

    engine::Object bossNameLabel = ref("bossNameLabel");
    engine::Object bossGeneraLabel = ref("bossGeneraLabel");
    engine::Object familyGeneraLabel = ref("familyGeneraLabel");
    engine::Object familyScaleLabel = ref("familyScaleLabel");
    engine::Object homeLvLabel = ref("homeLvLabel");
    engine::Object homeBaseLabel = ref("homeBaseLabel");
    engine::Object liveLabel = ref("liveLabel");
    engine::Object deadLabel = ref("deadLabel");
};

// The quoted names are how the engine finds these methods at run time. Renaming a method in C++
// means changing the pointer here, while changing a string breaks whatever refers to it by that
// name.
const engine::Registration<Window> registration{"familyIndexWindowClass",
                                                {{"openFamilyWindow", &Window::openFamilyWindow},
                                                 {"openBedroomWindow", &Window::openBedroomWindow},
                                                 {"openMeirenWindow", &Window::openMeirenWindow},
                                                 {"openEduWindow", &Window::openEduWindow},
                                                 {"openWugongWindow", &Window::openWugongWindow},
                                                 {"openDashijiWindow", &Window::openDashijiWindow},
                                                 {"openSkillWindow", &Window::openSkillWindow},
                                                 {"openHeirloomWindow", &Window::openHeirloomWindow},
                                                 {"openChooseNewBossWindow", &Window::openChooseNewBossWindow},
                                                 {"openMoveHouseWindow", &Window::openMoveHouseWindow},
                                                 {"openMemberTable", &Window::openMemberTable},
                                                 {"clickBase", &Window::clickBase},
                                                 {"switchNewMemberAutoHuaiyun", &Window::switchNewMemberAutoHuaiyun}}};

} // namespace
} // namespace familyIndexWindowClass
