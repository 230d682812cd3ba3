/*
 * Shows the family's heirlooms page by page, raises their level for rare treasures, and lets the
 * player take a new one. The page window writes the shown heirloom, its paired treasure and the
 * price into variables of the namespace, and the upgrade animation reads them from there, so a
 * page must be drawn before an upgrade starts. The selection window works on its own list of
 * heirlooms not yet owned. The animation and an empty selection both end through
 * `closeAndReturn()`.
 */
#include "family/windows/heirloom_window.h"

#include "core/rules/run_state.h"
#include "core/services/sound.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "family/rules/heirlooms.h"
#include "family/rules/rare_treasures.h"
#include "family/windows/closing.h"

#include <fmt/format.h>

#include <utility>

using engine::Object;
using LanguageData::blankTrans;

namespace {

/// The light behind a treasure on show.
class TurningRays : public engine::Component {
    static constexpr float degreesPerSecond = 6;

    // Scaled by the frame's length, so the speed does not depend on the frame rate: at 60 frames a
    // second it is 0.1 degrees a frame, and a full turn takes a minute.
    void onFrame() override { object().setRotation(object().rotation() + degreesPerSecond * engine::frameSeconds); }
};

const engine::Registration<TurningRays> raysRegistration{"turningRays"};

/// The page `step` away from `page`, going round.
int turned(int page, int step, std::ptrdiff_t pageCount) {
    // Adding `pageCount` keeps the sum from going negative on a step back: with 10 pages, page 0
    // and step -1 give 9 % 10 = 9, and page 9 and step 1 give 20 % 10 = 0. `pageCount` must not be
    // 0.
    return static_cast<int>((page + step + pageCount) % pageCount);
}

} // namespace

namespace HeirloomWindowClass {
namespace {

// These are views of names held elsewhere, so the lists behind them must outlive the windows.
std::string_view currentHeirloomName = HeirloomList.front();
std::string_view currentZhenbaoName = zhenBaoWindowClass::zhenBaoList.front();
/// The rare treasures that the shown heirloom's next level takes; 0 if it has none.
int needZhenbao = 0;

/// The ten heirlooms, a page each, with the way to raise those that the family owns.
class Window : public engine::Component {
public:
    void pageAdd() { turn(1); }
    void pageMinus() { turn(-1); }

    void upgradeButton() {
        // Compares with the price worked out when the page was drawn; having exactly that many is
        // enough.
        if (zhenBaoWindowClass::unitsAtHand(currentZhenbaoName) < needZhenbao)
            return showAlert(trans("{Something}不足", {{"Something", trans(currentZhenbaoName)}}));
        // The level goes up before the animation opens. `needZhenbao` still holds the price of the
        // step just taken, which is the number of treasures the animation drops.
        raiseHeirloom(currentHeirloomName);
        windowManagerClass::openNewWindow(object(), windowName::HeirloomUpgradeWindow);
    }

private:
    void turn(int step) {
        page = turned(page, step, std::ssize(HeirloomList));
        redraw();
    }

    void onOpen() override {
        find("titleBar/closeButton").setShown(!fromXingshang);
        // Clears the flag while reading it, so later openings keep the page the player was on. The
        // jump comes before the page number and the names are worked out, since they all follow
        // from `page`.
        if (std::exchange(game().firstHeirloomFinger, false))
            turnToFirstOwned();
        setText(find("page"), fmt::format("({0}/{1})", page + 1, HeirloomList.size()));
        currentHeirloomName = HeirloomList.at(static_cast<std::size_t>(page));
        currentZhenbaoName = pairedRareTreasure(currentHeirloomName);

        // For an heirloom that is not owned this value has no effect, because `raisable` and
        // `showOwned()` both depend on `owned`.
        const int level = game().heirLoomDic.get(currentHeirloomName);
        const bool owned = game().heirLoomDic.contains(currentHeirloomName);
        const bool raisable = owned && level < maxLv;
        // 0 when the heirloom is missing or at its top level, so no price is left over from the
        // page shown before.
        needZhenbao = raisable ? zhenBaoWindowClass::returnLevelUpNeedNum(level) : 0;
        find("lockLabel").setShown(!owned);
        find("splash").setShown(owned);
        find("upgradeButton").setShown(raisable);
        owned ? showOwned(level) : showLocked();
        if (raisable)
            showPrice();
    }

    void turnToFirstOwned() {
        const auto* first =
            std::ranges::find_if(HeirloomList, [](std::string_view name) { return game().heirLoomDic.contains(name); });
        // The distance from the start of the list is the page: the fourth heirloom gives page 3.
        // If none is owned, the page stays as it was.
        if (first != HeirloomList.end())
            page = static_cast<int>(first - HeirloomList.begin());
    }

    void showOwned(int level) const {
        setImage(find("heriloomImage"), ReturnResource::returnHeirloomIcon(currentHeirloomName));
        setText(find("info/name"), fmt::format("{0}({1} {2})", trans(currentHeirloomName), trans("等级"), level));
        setText(find("info/effect"), returnHrirloomEffect(currentHeirloomName, level));
        // The next level is looked up only below `maxLv`; at the top a fixed text takes its place.
        setText(find("info/nextEffect"),
                level < maxLv ? returnHrirloomEffect(currentHeirloomName, level + 1) : trans("已达最大等级"));
    }

    void showLocked() const {
        setText(find("lockLabel"), returnUnlockCondition(currentHeirloomName));
        setImage(find("heriloomImage"), ReturnResource::returnLockIcon());
        setTextTrans(find("info/name"), currentHeirloomName);
        setText(find("info/effect"), "---");
        setText(find("info/nextEffect"), "---");
    }

    void showPrice() const {
        const int ownZhenbao = zhenBaoWindowClass::unitsAtHand(currentZhenbaoName);
        const Object price = find("upgradeButton/zhenbaoBg");
        setImage(price["zhenbaoIcon"], ReturnResource::returnZhenbao(currentZhenbaoName));
        setText(price["zhenbaoNum"], fmt::format("{0}/{1}", ownZhenbao, needZhenbao));
        // The same comparison as in `upgradeButton()`, so a green number means that the upgrade
        // will not be refused.
        setTextColor(price["zhenbaoNum"], ownZhenbao < needZhenbao ? ColorClass::DeepRed : ColorClass::HealthyGreen);
    }

    int page = 0;
};

const engine::Registration<Window> registration{
    "HeirloomWindowClass",
    {{"pageAdd", &Window::pageAdd}, {"pageMinus", &Window::pageMinus}, {"upgradeButton", &Window::upgradeButton}}};

} // namespace
} // namespace HeirloomWindowClass

namespace HeirloomUpgradeWindowClass {
namespace {

using HeirloomWindowClass::currentHeirloomName;

/// The rare treasures sink into the heirloom, which shimmers.
class Window : public engine::Component {
    static constexpr float shineTime = 0.3f;

    void onOpen() override {
        EffectManagerClass::investEffect();
        setImage(heirloom, ReturnResource::returnHeirloomIcon(currentHeirloomName));
        // Back to full brightness, in case an earlier shimmer left the image dimmed.
        setImageColor(heirloom, 1);
        run(zhenbaoAni());
    }

    engine::Routine zhenbaoAni() {
        // Treasures leave 0.15 s apart and fly for 0.8 s, so several are in the air together: the
        // sixth leaves at 0.75 s, before the first has landed.
        for (int spent = 0; spent < HeirloomWindowClass::needZhenbao; ++spent) {
            dropRareTreasure();
            co_await engine::seconds(0.15f);
        }
        // With the 0.15 s that ends the loop, the last treasure has flown 0.75 of its 0.8 s when
        // the shimmer begins.
        co_await engine::seconds(0.6f);
        constexpr float dim = 0.2f;
        constexpr int fades = 4;
        engine::animate(heirloom, shineTime, [this](float t) {
            // `t` runs from 0 to 1, which takes the brightness from 1 down to 0.2; halfway it is
            // 0.6.
            setImageColor(heirloom, 1 - (1 - dim) * t);
        }).yoyo(fades);
        // Waits for the first fade and its 4 repeats: 5 times 0.3 s is 1.5 s. A change to `fades`
        // or `shineTime` carries over to this wait.
        co_await engine::seconds((fades + 1) * shineTime);
        // Closed before the message is raised, so that this window is not left lying under it.
        closeAndReturn(object());
        showAlert(trans(currentHeirloomName) + blankTrans() + trans("的等级提升了"));
    }

    void dropRareTreasure() const {
        const Object icon = zhenbaoIcon.instantiate(heirloom);
        setImage(icon, ReturnResource::returnZhenbao(HeirloomWindowClass::currentZhenbaoName));
        // The icon is a child of the heirloom, so the local position zero is the heirloom's own
        // origin. It is destroyed on landing, or the icons would pile up there.
        engine::moveLocalTo(icon, {}, 0.8f).ease(engine::Ease::linear).onComplete([icon] { icon.destroy(); });
    }

    Object heirloom = ref("heirloom");
    Object zhenbaoIcon = ref("zhenbaoIcon");
};

const engine::Registration<Window> registration{"HeirloomUpgradeWindowClass"};

} // namespace
} // namespace HeirloomUpgradeWindowClass

namespace HeirloomSelectWindowClass {
namespace {

/// Offers the heirlooms that the family lacks, a page each. The player must take one.
class Window : public engine::Component {
public:
    void pageAdd() { changeHeirloom(1); }
    void pageMinus() { changeHeirloom(-1); }

    void selectButton() {
        // A copy, because `currentHeirloomName()` returns a reference into a list that `onOpen()`
        // replaces.
        const std::string name = currentHeirloomName();
        // A new heirloom starts at level 1; the test keeps one that is already owned from falling
        // back to it.
        if (!game().heirLoomDic.contains(name))
            game().heirLoomDic[name] = 1;
        closeButtonClass::closeButtonFuncStatic();
        alertWindowClass::addNewAlert(trans("获得") + blankTrans() + trans(name));
        HeirloomWindowClass::heirloomUpdate(name);
        if (!game().firstGetHeirloom && game().openTutorial) {
            // `firstHeirloomFinger` makes the heirloom window turn to the first owned page at its
            // next opening. `firstGetHeirloom` keeps this branch from running again.
            game().firstGetHeirloom = game().firstHeirloomFinger = true;
            // Must be set before `openAlertWindow()` below, so that it is in place when the
            // message is dismissed.
            session().notices.alertWindow.afterAlert = AfterAlert::pointAtFamilyMenu;
        }
        alertWindowClass::openAlertWindow();
        page = 0;
    }

private:
    void onOpen() override {
        cloneHeirloomList = HeirloomWindowClass::heirloomsNotOwned();
        // With nothing left to offer the window closes at once. This comes before the pause, so
        // the game is not stopped for an empty choice, and before any page is worked out, which
        // would divide by the list's length of 0.
        if (cloneHeirloomList.empty())
            return closeAndReturn(object());
        controlButtonClass::pauseGame();
        // `page` outlives an opening while the list can shrink: page 6 with 6 heirlooms left would
        // lie past the end, so it goes back to 0.
        if (page >= std::ssize(cloneHeirloomList))
            page = 0;
        // A step of 0 draws the current page without turning it.
        changeHeirloom(0);
    }

    void changeHeirloom(int step) {
        page = turned(page, step, std::ssize(cloneHeirloomList));
        setText(find("page"), fmt::format("({0} / {1})", page + 1, cloneHeirloomList.size()));
        setImage(find("heriloomImage"), ReturnResource::returnHeirloomIcon(currentHeirloomName()));
        setTextTrans(find("name"), currentHeirloomName());
        // Level 1 is the level at which `selectButton()` adds the heirloom, so the player sees the
        // effect the choice will bring.
        setText(find("effect"), HeirloomWindowClass::returnHrirloomEffect(currentHeirloomName(), 1));
    }

    const std::string& currentHeirloomName() const { return cloneHeirloomList.at(static_cast<std::size_t>(page)); }

    StringList cloneHeirloomList;
    int page = 0;
};

const engine::Registration<Window> registration{
    "HeirloomSelectWindowClass",
    {{"pageAdd", &Window::pageAdd}, {"pageMinus", &Window::pageMinus}, {"selectButton", &Window::selectButton}}};

} // namespace
} // namespace HeirloomSelectWindowClass
