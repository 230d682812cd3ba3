#include "core/rules/lookups.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "firm/map/rival_window.h"
#include "firm/windows/strategy_window.h"
#include "market/windows/market_window.h"
#include "market/windows/where_to_buy_window.h"
#include "measured_play.h"
#include "people/windows/person_window.h"
#include "player/player.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

/// Their budgets are their own: they list every slot or every person.
bool isExempt(std::string_view window) {
    return window == "FamilyTreeWindow" || window.find("SaveData") != std::string_view::npos ||
           window.find("LoadData") != std::string_view::npos;
}

/// What play would have chosen before opening these: the city where the caravan stands and all its goods, the head,
/// the first rival, the first good.
void giveContext(std::string_view window) {
    if (window == "cityWindow" || window == "SelfFirmWindow") {
        session().map.currentCityName = game().playerInCity;
    } else if (window == "FirmCelueWindow") {
        // Its arguments stay with the window for the openings that follow.
        FirmCelueWindowClass::open({.city = game().playerInCity, .IsAllCelue = true});
        closeButtonClass::closeButtonFuncStatic();
    } else if (window == "peopleDetailWindow" || window == "editNameWindow") {
        // Whose page it is stays with the window for the openings that follow.
        peopleDetailWindowClass::showPerson(dataToolClass::returnBossData());
        closeButtonClass::closeButtonFuncStatic();
    } else if (window == "meirenLevelWindow") {
        session().family.ChooseFamilyMarryMember = dataToolClass::returnBossData();
    } else if (window == "shichangBuyWindow" || window == "shichangSellWindow") {
        windowManagerClass::FindWindowByName(window).get<MarketWindow>().args = {game().playerInCity};
    } else if (window == "whereBuyWindow" && !game().unlockGoodsList.empty()) {
        // Its arguments stay with the window for the openings that follow.
        whereBuyWinClass::showWhereToBuy({game().unlockGoodsList.front()});
        closeButtonClass::closeButtonFuncStatic();
    } else if (window == "EnemyInfoWindow" && !game().EnemyData.empty()) {
        EnemyInfoWindowClass::open({game().EnemyData.begin()->first});
        closeButtonClass::closeButtonFuncStatic();
    }
}

struct Opening {
    std::string window;
    double milliseconds = 0;
};

/// Opens a window over the bare map, up to the end of its first frame, and closes it again. The fastest of a few
/// openings counts, so that a busy machine does not decide the figure.
double timeOpening(Player& player, engine::Object window) {
    constexpr int openings = 5;
    double fastest = 1e9;
    for (int i = 0; i < openings; ++i) {
        const auto start = std::chrono::steady_clock::now();
        windowManagerClass::onlyOpenNewWindow(window);
        player.frames();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, took.count());
        closeButtonClass::closeButtonFuncStatic();
        player.frames(2);
    }
    return fastest;
}

/// Every window of the window root, opened on the measured game, with the little context that `giveContext` gives. A
/// window that logs an error so is left out, and named. The budget is 16 ms, except for the slot lists and the
/// family tree. The slowest are printed.
void openEveryWindow(benchmark::State& state) {
    engine::setPrintedLogLevel(engine::LogLevel::error);
    Player player({.size = {1280, 720}});
    playMeasuredGame(player);
    std::vector<Opening> openings;
    std::vector<std::string> leftOut;
    for (auto _ : state) {
        for (const engine::Object window : windowManagerClass::windowFatherNode().children()) {
            if (window.tag() != "window" || isExempt(window.name()))
                continue;
            engine::clearLog();
            giveContext(window.name());
            const double milliseconds = timeOpening(player, window);
            if (engine::loggedErrorCount() > 0) {
                leftOut.push_back(window.name());
                continue;
            }
            openings.push_back({window.name(), milliseconds});
        }
    }
    std::ranges::sort(openings, std::ranges::greater{}, &Opening::milliseconds);
    for (std::size_t i = 0; i < std::min<std::size_t>(openings.size(), 8); ++i)
        fmt::print("  {:<28} {:6.2f} ms\n", openings[i].window, openings[i].milliseconds);
    state.counters["windows"] = static_cast<double>(openings.size());
    if (!leftOut.empty())
        fmt::print("  left out: {}\n", fmt::join(leftOut, ", "));
    state.counters["leftOut"] = static_cast<double>(leftOut.size());
    state.counters["slowestMs"] = openings.empty() ? 0 : openings.front().milliseconds;
}

BENCHMARK(openEveryWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
