/*
 * Shows the panel of the city chosen on the map and opens its services. On opening it takes the
 * current city's name and records from the session, shows the parts that suit a capital or a
 * market town, fills in the figures and marks, and may set off a random event. The button handlers
 * then work with the stored name and record. Some check a condition first and show an alert
 * instead of opening their window.
 */
#include "clock/rules/city_events.h"
#include "core/rules/caravan_data.h"
#include "core/rules/city_data.h"
#include "core/rules/lookups.h"
#include "core/rules/rule_tables.h"
#include "core/services/dialogue.h"
#include "core/state/records/city.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/founding.h"
#include "firm/rules/shares.h"
#include "market/windows/buy_window.h"
#include "tasks/rules/completion.h"
#include "travel/rules/deliveries.h"
#include "travel/rules/exploration.h"

#include <fmt/format.h>

using engine::Object;
using LanguageData::blankTrans;
using toolClass::returnShortMoney;

namespace cityWindowClass {
namespace {

// Shown everywhere but in the capital; `capitalParts` is the reverse. A part in neither list is
// left alone by the two loops in `onOpen`, so a new part that belongs to one kind of city must be
// listed.
constexpr std::array marketTownParts{"cityInfo/belong",      "cityInfo/state",          "cityInfo/scale",
                                     "cityInfo/gongxian",    "cityInfo/Fugongxian",     "cityInfo/chiefFirm",
                                     "cityInfo/TotalBuy",    "cityMenu/shichangButton", "cityMenu/firmButton",
                                     "cityMenu/renwuButton", "cityMenu/investButton",   "Tansuo"};
constexpr std::array capitalParts{"cityInfo/court", "cityMenu/zhenbaoButton", "cityMenu/rareTreasureButton",
                                  "cityMenu/JinGongButton"};

// Two states have a colour of their own, and whatever else comes in gets the third.
engine::Color stateColor(std::string_view state) {
    return engine::Color::hex(state == "hot" ? 0x951B1B : state == "cold" ? 0x486B91 : 0x986A4F);
}

std::string leadingFirm(const Record& market) {
    // Ranked, so the first firm is the one that leads. The list can be empty, and `front` may be
    // called only after that check.
    const StringList firms = firmTool::CityFirmsRank(market);
    if (firms.empty())
        return trans("无");
    return fmt::format("{0}({1}%)", firmTool::FirmNameTrans(firms.front()),
                       firmTool::ZhangkongRate(GetCityData::CityName(market), firms.front()));
}

// The order of the tests decides: an existing branch counts as established whatever the
// contribution is now. After that, contribution to the city's region is compared with the need for
// its rank, and an equal amount is enough: 500 where 500 is needed shows that a branch can be
// founded.
std::string branchStatus(const CityStaticRecord& place) {
    if (GetCityData::HaveFirmByName(place.cityName))
        return colored(trans("已建立"), "#289D50");
    const int needed = createFirmWindowClass::RankToFirmNeedGongxian(place.rank);
    if (GongxianDataClass::FuGongxian(place.belong) < needed)
        return colored(trans("未建立"), "#951B1B");
    return colored(trans("可建立"), "#2C98EC");
}

// The panel can show a city other than the one where the caravan stands, so services that need the
// caravan's presence ask this first.
bool caravanIsHere() {
    return game().playerInCity == session().map.currentCityName;
}

/// The panel of one city, from which its services open.
class Window : public engine::Component {
public:
    void openShiChangWindow() { shichangBuyWindowClass::open(object(), {cityName}); }
    void openCityRenwuIndexWindow() { goTo("cityRenwuIndexWindow"); }
    void openYizhanWindow() { goTo(windowName::YizhanWindow); }
    void OpenKezhanWindow() { goTo(windowName::KeZhanWindow); }
    void OpenJingongWindow() { goTo(windowName::JingongWindow); }
    void openZhenBaoWindow() { goTo(windowName::BaowuDuihuanWindow); }
    void openRareTreasureShop() { goTo(windowName::zhenbaoWindow); }
    void openYiguanWindow() { goTo("yiguanWindow"); }
    void openqianzhuangWindow() { goTo("qianzhuangWindow"); }

    // Three ways on: without a firm the player founds one, with a branch in this city the branch
    // opens, and otherwise a branch can be founded.
    void openFirmWindow() {
        if (game().firm.empty())
            return goTo("createFirmWindow");
        goTo(GetCityData::HaveFirmByName(cityName) ? "SelfFirmWindow" : "createSubFirmWindow");
    }

    void opeFamilyWindow() {
        // Level 0 means that no residence has been built yet.
        const bool built = game().homeLv > 0;
        // Away from the base both cases are refused, with a text that tells where the residence is
        // or where one may be built.
        if (cityName != game().playerBase)
            return showAlert(trans(built ? "你的宅邸在{PlayerBase}" : "只能在你的根据地{PlayerBase}建造宅邸",
                                   {{"PlayerBase", trans(game().playerBase)}}));
        goTo(built ? "zhaidiWindow" : "noneFamilyWindow");
    }

    // Only tests whether the player is rested enough. The cost is taken by the exploration window
    // once its bar is full, so opening and leaving it is free.
    void TansuoButton() {
        if (refusedWhileBrowsing())
            return;
        if (!GetMainData::GetPilaoRest(CityTansuoWindowClass::explorationFatigue))
            return showAlert("你太疲劳了，无法探索");
        goTo(windowName::CityTansuoWindow);
    }

    void openTeamWindow() {
        if (!caravanIsHere())
            return showAlert("您不在当前城市");
        goTo(windowName::teamWindow);
    }

    void openInvestWindow() {
        // The permit belongs to the city's record, so it is needed in each city separately.
        if (!currntCityData.get(city::allowBuy))
            return showAlert("投资需要经商许可文书(市场里购买)");
        goTo("investWindow");
    }

    void openXueTangWindow() {
        if (!caravanIsHere())
            return showAlert("不在当前城市*n请移动到当前城市");
        goTo("XueTangWindow");
    }

    void openGuoliWindow() {
        // Reaching the threshold exactly is enough. The alert is put together from translated
        // pieces around the same constant, so text and test stay in step.
        if (game().nationPower < GuoliRankClass::power1)
            return showAlert(fmt::format("{0}{1}{2}{3}{4}", trans("国力到达"), blankTrans(), GuoliRankClass::power1,
                                         blankTrans(), trans("开启该功能")));
        goTo("GuoliWindow");
    }

private:
    void goTo(WindowId service) { windowManagerClass::openNewWindow(object(), service); }

    void onOpen() override {
        // Name and record must be set before anything below, since the helpers and the button
        // handlers read them from the fields.
        cityName = session().map.currentCityName;
        currntCityData = dataToolClass::findCityData(cityName);
        const CityStaticRecord& place = dataToolClass::findCityDataStatic(cityName);
        // The capital has its own rank, and this one flag decides on the parts, the figures and
        // the random event.
        const bool capital = place.rank == "huang";

        setTextTrans(find("titleBar/windowTitle"), cityName);
        showPictures(place.rank);
        for (const char* part : marketTownParts)
            find(part).setShown(!capital);
        for (const char* part : capitalParts)
            find(part).setShown(capital);
        // The figures go into parts that are hidden in the capital, so there is nothing to fill in
        // there.
        if (!capital)
            showFigures(place);
        // The button appears only at the player's base, though `opeFamilyWindow` checks the city
        // again itself.
        homeButton.setShown(cityName == game().playerBase);
        checkFinishTask();

        // An event needs the caravan in the city, so looking at a distant city sets off none.
        // While one is already set, no other is looked for, and the capital has none from here.
        if (caravanIsHere() && !game().cityRandomEvent && !capital) {
            cityRandomEventClass::checkRandomEvent(currntCityData);
        }
    }

    // The rank is part of the picture's name: rank `huang` takes `city/cover/huang`. A new rank
    // needs a cover, a frame and a label under its own name.
    void showPictures(std::string_view rank) {
        setImage(cover, ReturnResource::returnImage(fmt::format("city/cover/{}", rank)));
        setImage(frame, ReturnResource::returnImage(fmt::format("city/frame/{}", rank)));
        setImage(levelLabelR, ReturnResource::letteredImage(fmt::format("city/rank/{}", rank)));
    }

    void showFigures(const CityStaticRecord& place) {
        const std::string& state = currntCityData.get(city::state);
        setTextTrans(find("cityInfo/belong/Text"), place.belong);
        setTextTrans(find("cityInfo/state/Text"), state);
        setTextColor(find("cityInfo/state/Text"), stateColor(state));
        // Contribution to this city; the two `Fugongxian` labels below show the one to its whole
        // region, which is what founding a branch depends on.
        setText(find("cityInfo/gongxian/Text"), returnShortMoney(currntCityData.get(city::GongXian)));
        setText(find("cityInfo/Fugongxian/Key"), LanguageData::joinWords({trans(place.belong), trans("贡献")}));
        setText(find("cityInfo/Fugongxian/Text"), GongxianDataClass::FuGongxian(place.belong));
        setText(find("cityInfo/scale/Text"),
                returnShortMoney(GetCityData::MarketScaleByData(currntCityData)) + blankTrans() + trans("两"));
        setText(find("cityInfo/chiefFirm/Text"), leadingFirm(currntCityData));
        setText(find("cityInfo/TotalBuy/Value"), returnShortMoney(GetCityData::TotalBuyNumByData(currntCityData)));
        // Clears what an earlier opening may have left under the arrow, as the window object can
        // show one city after another.
        toolClass::cleanAllChildren(shichangArrow);
        setText(find("cityMenu/firmButton/createLabel"), branchStatus(place));
    }

    // Each mark is set to shown or hidden every time, so none stays on from the city shown before.
    // The first stands for goods that a task here asks for, the other two for letters to the
    // postmaster and the innkeeper of this city.
    void checkFinishTask() {
        find("cityMenu/renwuButton/gantanhao").setShown(cityRenwuIndexWindowClass::carriesRequestedGoods(cityName));
        find("cityMenu/yizhanButton/gantanhao").setShown(!letterFor(speaker::postmaster, cityName).empty());
        find("cityMenu/KezhanButton/gantanhao").setShown(!letterFor(speaker::innkeeper, cityName).empty());
    }

    Object cover = ref("cover");
    Object frame = ref("frame");
    Object levelLabelR = ref("levelLabelR");
    Object homeButton = ref("homeButton");
    Object shichangArrow = ref("shichangArrow");
    // The city as of the last opening. Handlers use this name, while `caravanIsHere` reads the
    // session.
    std::string cityName;
    Record currntCityData;
};

// The registered names are plain strings, so renaming a method does not change the name by which
// it is called.
const engine::Registration<Window> registration{"cityWindowClass",
                                                {
                                                    {"openShiChangWindow", &Window::openShiChangWindow},
                                                    {"openFirmWindow", &Window::openFirmWindow},
                                                    {"openCityRenwuIndexWindow", &Window::openCityRenwuIndexWindow},
                                                    {"opeFamilyWindow", &Window::opeFamilyWindow},
                                                    {"openYizhanWindow", &Window::openYizhanWindow},
                                                    {"OpenKezhanWindow", &Window::OpenKezhanWindow},
                                                    {"OpenJingongWindow", &Window::OpenJingongWindow},
                                                    {"openZhenBaoWindow", &Window::openZhenBaoWindow},
                                                    {"openRareTreasureShop", &Window::openRareTreasureShop},
                                                    {"TansuoButton", &Window::TansuoButton},
                                                    {"openTeamWindow", &Window::openTeamWindow},
                                                    {"openInvestWindow", &Window::openInvestWindow},
                                                    {"openXueTangWindow", &Window::openXueTangWindow},
                                                    {"openYiguanWindow", &Window::openYiguanWindow},
                                                    {"openqianzhuangWindow", &Window::openqianzhuangWindow},
                                                    {"openGuoliWindow", &Window::openGuoliWindow},
                                                }};

} // namespace
} // namespace cityWindowClass
