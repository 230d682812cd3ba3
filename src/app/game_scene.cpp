/*
 * Starts the game scene and then drives the game's clock frame by frame. Once a save slot is read,
 * a callback either resumes the game or introduces a new one, then rebuilds derived data and
 * checks the result. Each frame lets the heir and recruit windows resume, notes what holds the
 * clock, runs the driver and shows arrivals, in that order. Changes of focus are measured so that
 * time away can be told from play time.
 */
#include "app/presenter.h"
#include "clock/rules/countdowns.h"
#include "clock/rules/festivals.h"
#include "clock/rules/frame_driver.h"
#include "clock/rules/market_refresh.h"
#include "clock/rules/monthly_balance.h"
#include "clock/rules/save_check.h"
#include "core/rules/header.h"
#include "core/rules/ledger.h"
#include "core/services/dialogue.h"
#include "core/services/side_messages.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "family/rules/mansion.h"
#include "family/windows/heir_choice.h"
#include "firm/rules/rival_setup.h"
#include "frontend/saves/load_game.h"
#include "hud/hud.h"
#include "market/rules/city_records.h"
#include "people/rules/kinship.h"
#include "people/rules/living_family.h"
#include "people/rules/older_records.h"
#include "people/windows/recruit_windows.h"
#include "tasks/rules/generator.h"
#include "tasks/windows/guide.h"
#include "travel/map/camera.h"
#include "travel/map/caravan_marker.h"
#include "travel/map/world_map.h"
#include "travel/rules/vehicles.h"

namespace timeAddOne {
namespace {

void resumeGameInProgress() {
    cameraControl::centreOnCaravan();
    // Queued rather than checked here, because rebuildWhatIsNotSaved runs after this function; the
    // presenter makes the check when it next takes up the queue.
    session().events.emplace_back(event::PromotionMayBeDue{});
    cityNodeData::cityNodeShowSmallIconCheck();
    firmTool::InitEnymyFirm();
}

void introduceNewGame() {
    peopleWindowClass::addNewPeopleSay({"终于见到你了，我已在这等你许久。",
                                        "我是谁？这不重要，但我知道你想成为一名旷古烁今的大商人。",
                                        "让我帮帮你吧，首先你得告诉我，你的名字......"});
    // Set before the window opens. Once the last page is turned, runAfterDialogue answers this
    // code by opening the naming window.
    session().notices.peopleWindow.afterPeopleSay = AfterDialogue::nameFounder;
    peopleWindowClass::openPeopleWindow();
    refreshCityInventory(1);
    GeneraRenwuClass2_0::generaNewRenwu();
}

/// Everything that is not saved, in the order in which one thing needs another.
void rebuildWhatIsNotSaved() {
    GlobalFamilyClass::initFamilyMemberID();
    GlobalFamilyClass::initAliveFamilyData();
    // Skipped for a new game, whose founder is named only after the introduction.
    if (game().initName)
        calRelationClass::calRelation();
    GlobalStuffClass::initStuffData();
    headerBottomClass::matchTitleBrand();
    PreSideWindowClass::generaSideMessageRecord();
    controlButtonClass::showBorders();
    ZaijuWindowClass::ZaijuDataInit();
    toolClass::addMoney(0, moneyType::buyGood);
    playerMoveClass::checkLvStateInit();
    JieRiClass::initCheckJieri();
    // Derived from homeLv, so the game starts with the scale its home level gives, whatever was
    // held before.
    game().homeMaxScale = returnFamilyMaxScaleClass::returnFamilyMaxScale(game().homeLv);
    PCSideWindowClass::initPCSideWindow();
    CountDaysClass::Refresh();
    RenwuZhiyinClass::Refresh();
    dailyCostClass::dailyCost();
}

/// The spine of the game scene: brings the world into being, and then drives it frame by frame.
class Clock : public engine::Component {
    void onSceneStart() override {
        heirChoice::unlockPicker();
        if (!loadGame::LoadGame())
            return;
        // Play time runs from here, once the slot is read.
        session().clock.gameTimeStart = engine::localTicks();
        session().clock.gameTimeNoCal = 0;
        // The function captures nothing and works through game() and session(), so it does not
        // depend on this component.
        loadGame::installed([] {
            dataToolClass::calAllCityGoods();
            if (!isMessageShowing())
                windowManagerClass::setWindowFatherNodeUnActive();
            dateTextClass::updateDateText();
            // initName tells a game whose founder has a name from a new one. Both branches run
            // before the rebuild and must not count on the data it sets up.
            game().initName ? resumeGameInProgress() : introduceNewGame();
            rebuildWhatIsNotSaved();
            // Comes last, so that the check sees the game as rebuilt.
            checkSavable(game());
        });
    }

    void onFrame() override {
        heirChoice::resumeIfLost();
        recrutingWindowClass::resumeIfLost();
        app::noteWhatHoldsTheClock();
        driver.onFrame();
        app::presentArrivals();
    }

    void onFocus(bool focused) override { onFocusChange(focused); }

    /// Time spent in another program is not play time.
    void onFocusChange(bool focused) {
        const engine::Ticks now = engine::localTicks();
        // Losing focus at 1000 and regaining it at 1600 adds 600 ticks. The exchange clears the
        // mark, so a second gain in a row adds nothing; nor does a return at which the local clock
        // reads earlier than the mark.
        if (!focused)
            exitGameTime = now;
        else if (exitGameTime != 0 && now > exitGameTime)
            session().clock.gameTimeNoCal += now - std::exchange(exitGameTime, 0);
    }

    FrameDriver driver;
    // 0 means that no absence is being measured.
    engine::Ticks exitGameTime = 0;
};

const engine::Registration<Clock> registration{"timeAddOne"};

} // namespace
} // namespace timeAddOne
