/*
 * Founds the mansion on an empty plot, shows it as it stands and raises it level by level. Both
 * building windows share the deposit and cost handling of BuildingSite and end in
 * homeDataClass::buildNextLevel, after which the founding window moves on to the mansion view and
 * the upgrade window to a short progress animation. The level is already raised when that
 * animation starts, so the animation changes nothing in the saved game. Texts and pictures are
 * drawn from game().homeLv in onOpen, which is why building has to come before the next window
 * opens.
 */
#include "core/services/pointers.h"
#include "core/services/sound.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "engine/ui/slider.h"
#include "family/rules/bedroom.h"
#include "family/rules/mansion.h"
#include "family/windows/building_site.h"
#include "family/windows/closing.h"
#include "people/rules/living_family.h"
#include "tasks/rules/tutorial.h"

#include <fmt/format.h>

using engine::Object;
using returnFamilyMaxScaleClass::returnBedroomRecover;
using returnFamilyMaxScaleClass::returnFamilyMaxScale;

namespace noneFamilyWindowClass {
namespace {

/// The empty plot in the residence city, on which the mansion is founded.
class Window : public BuildingSite {
public:
    void clickBuildButton() {
        // The tests run from the broadest to the narrowest: the right city, then whether building
        // is allowed, and only then which shortage to name. Money is named ahead of materials when
        // both are short.
        if (game().playerBase != game().playerInCity)
            return showAlert("您当前不在这座城市");
        if (!allowBuild)
            return showAlert(moneyIsShort() ? "银两不足" : shortMaterialText());
        // The level is settled first because zhaidiWindow reads game().homeLv as it opens. The
        // alert comes last, so that it is raised over the new window and not the one being
        // dismissed.
        homeDataClass::buildNextLevel();
        backButtonClass::dismissWindow(object());
        windowManagerClass::onlyOpenNewWindow("zhaidiWindow");
        showAlert("新建宅邸落成");
    }

private:
    void onOpen() override {
        showNeeds();
        // The pointer is put up only when the tutorial is on and the build can go ahead. Otherwise
        // it is removed, so that one left from an earlier opening does not urge a press that would
        // be refused.
        if (allowBuild && game().openTutorial)
            toolClass::addFinger(find("buildButton"));
        else
            toolClass::destoryFinger(find("buildButton"));
    }

    // Names one missing material, the first taking precedence. If 30 of material 1 and 10 of
    // material 2 are missing, material 1 is named; if material 1 is complete, material 2 is named
    // without being tested. Call it only after the build has been refused and a lack of money
    // ruled out.
    static std::string shortMaterialText() {
        const int index = homeDataClass::stillMissing(1) > 0 ? 1 : 2;
        return trans(homeDataClass::nextStep().material(index)) + trans("不足");
    }
};

// The last four entries are inherited from BuildingSite, not declared in this class, but they
// still have to be listed here to be reachable by name.
const engine::Registration<Window> registration{"noneFamilyWindowClass",
                                                {{"clickBuildButton", &Window::clickBuildButton},
                                                 {"openComfirmInputWindow", &Window::openComfirmInputWindow},
                                                 {"sliderChange", &Window::sliderChange},
                                                 {"okButton", &Window::okButton},
                                                 {"queryMaterial", &Window::queryMaterial}}};

} // namespace
} // namespace noneFamilyWindowClass

namespace zhaidiWindowClass {
namespace {

/// The mansion as it stands, with the ways to its rooms.
class Window : public engine::Component {
public:
    void openBuildFamilyWindow() { windowManagerClass::openNewWindow(object(), windowName::buildFamilyWindow); }
    void openWareHouseWindow() { windowManagerClass::openNewWindow(object(), windowName::WareHouseWindow); }

    void openBedroom() {
        // The flag is set before the bedroom window opens, so that it already holds while that
        // window is being set up.
        bedroomWindowClass::IsFromZhaidi = true;
        windowManagerClass::openNewWindow(object(), windowName::bedroomWindow);
    }

private:
    void onOpen() override {
        const int level = game().homeLv;
        setImage(find("houseIcon"), ReturnResource::returnHouseIcon(level));
        setTextTrans(find("cityName/Text"), game().playerBase);
        // One label carries all three lines, with the bold captions translated separately from the
        // numbers. At level 3 the first line ends in 3/homeLvMax, and the second sets the present
        // family size against the limit for that level.
        setText(find("levelLabel"),
                fmt::format("<b>{0}</b>  {1}/{2}  \n<b>{3}</b>  {4}/{5}\n<b>{6}</b>  {7}", trans("宅邸等级"), level,
                            homeDataClass::homeLvMax, trans("家族人数上限"), GlobalFamilyClass::calFamilyNowScale(),
                            returnFamilyMaxScale(level), trans("卧室恢复力"), returnBedroomRecover(level)));
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::Jianzhaidi);
    }
};

const engine::Registration<Window> registration{"zhaidiWindowClass",
                                                {{"openBuildFamilyWindow", &Window::openBuildFamilyWindow},
                                                 {"openBedroom", &Window::openBedroom},
                                                 {"openWareHouseWindow", &Window::openWareHouseWindow}}};

} // namespace
} // namespace zhaidiWindowClass

namespace buildFamilyWindowClass {
namespace {

/// Raises the mansion by a level.
class Window : public BuildingSite {
public:
    // Stands in front of the inherited openComfirmInputWindow and is registered under that same
    // name below, so a deposit asked for by name passes the browsing test first.
    void askForDeposit(int index) {
        if (!refusedWhileBrowsing())
            openComfirmInputWindow(index);
    }

    void clickBuildButton() {
        if (game().playerInCity != session().map.currentCityName)
            return showAlert("请先返回宅邸");
        if (!allowBuild)
            return showAlert(moneyIsShort() ? "银两不足" : "材料不足");
        // The upgrade is complete before the progress window opens, so that window can announce
        // the new level simply by reading homeLv.
        homeDataClass::buildNextLevel();
        windowManagerClass::openNewWindow(object(), windowName::buildingFamilyWindow);
    }

private:
    void onOpen() override {
        const int level = game().homeLv;
        const bool atTheTop = level >= homeDataClass::homeLvMax;
        topLevelPanel.setShown(atTheTop);
        upgradePanel.setShown(!atTheTop);
        // At the highest level there is no next step to price or preview, and everything below
        // asks about level + 1. Returning here keeps those lookups within the table of levels.
        // Below it, a level 4 mansion previews "4 → 5".
        if (atTheTop)
            return;
        showNeeds();
        setImage(upgradePanel["houseIcon"], ReturnResource::returnHouseIcon(level + 1));
        setText(upgradePanel["level/value"], fmt::format("{0} → {1}", level, level + 1));
        setText(upgradePanel["scale/value"],
                fmt::format("{0} → {1}", returnFamilyMaxScale(level), returnFamilyMaxScale(level + 1)));
        setText(upgradePanel["recover/value"],
                fmt::format("{0}  →  {1}", returnBedroomRecover(level), returnBedroomRecover(level + 1)));
    }

    Object topLevelPanel = ref("topLevelPanel");
    Object upgradePanel = ref("upgradePanel");
};

const engine::Registration<Window> registration{"buildFamilyWindowClass",
                                                {{"clickBuildButton", &Window::clickBuildButton},
                                                 {"openComfirmInputWindow", &Window::askForDeposit},
                                                 {"sliderChange", &Window::sliderChange},
                                                 {"okButton", &Window::okButton},
                                                 {"queryMaterial", &Window::queryMaterial}}};

} // namespace
} // namespace buildFamilyWindowClass

namespace buildingFamilyWindowClass {
namespace {

/// The builders at work, for a moment between the payment and its news.
class Window : public engine::Component {
    static constexpr float buildSeconds = 2.2f;

    void onOpen() override {
        EffectManagerClass::buildEffect();
        auto& progress = find("progress").get<engine::Slider>();
        progress.setValue(0);
        // The lambda outlives onOpen, but what it captures is the slider that `progress` refers
        // to, not a local copy, so the slider must exist until the animation ends. Linear easing
        // moves the bar evenly, putting it halfway after 1.1 of the 2.2 seconds.
        engine::animate(object(), buildSeconds, [&progress](float done) { progress.setValue(done); })
            .ease(engine::Ease::linear)
            .onComplete([this] { buildSuccess(); });
    }

    void buildSuccess() {
        // The window is closed before the alert is raised, so the news appears over the window the
        // player returns to. Going from level 3 to 4, the text names 4.
        closeAndReturn(object());
        showAlert(fmt::format("{0}\n{1}{2}", trans("扩建成功"), trans("宅邸等级提升至"), game().homeLv));
    }
};

const engine::Registration<Window> registration{"buildingFamilyWindowClass"};

} // namespace
} // namespace buildingFamilyWindowClass
