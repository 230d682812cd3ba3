/*
 * Times `firmTool::FirmsDataUpdate` on the late game, with money, one technology and a value of
 * every rival set beforehand. The markets are put back to the same starting point before each pass
 * while the clock is paused, so only the update is timed and no pass builds on the markets that
 * the last one left.
 */
#include "core/services/texts.h"
#include "core/state/records/city.h"
#include "core/state/records/rival.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/firm_month.h"
#include "firm/rules/techs.h"
#include "late_game.h"

#include <benchmark/benchmark.h>

namespace {

/// Every firm in every city, with all goods started and all markets still free.
void crowdTheMarkets() {
    for (const Record& place : game().cityData) {
        RecordList& firms = place.edit(city::FirmsData);
        // Replaces whatever list the town had, so firms do not pile up over the passes.
        firms = {firmTool::newCityFirm(firmTool::playerFirm)};
        for (const auto& [id, firm] : game().EnemyData)
            firms.push_back(firmTool::newCityFirm(id));
        for (const Record& entry : firms) {
            for (const Record& good : place.get(city::goods)) {
                entry.edit(cityFirm::StartZhangkong).push_back(good.get(cityGood::goodName));
                entry.edit(cityFirm::Zhangkong)[good.get(cityGood::goodName)] = 0;
            }
        }
    }
}

/// The firms' monthly step. The budget is 2 ms.
void firmsMonth(benchmark::State& state) {
    LanguageData::onCreate();
    // The towns and rivals changed below belong to this game, so it must be in place first.
    game() = lateGame();
    game().money = 1e9f;
    game().FirmTech["ZhangkongEDu"] = GetFirmTech::TechMaxLv(ShanghaoKejiEnum::ZhangkongEDu);
    for (const auto& [id, firm] : game().EnemyData)
        firm.set(rival::Zhangkongli, 2100);
    for (auto _ : state) {
        state.PauseTiming();
        crowdTheMarkets();
        state.ResumeTiming();
        firmTool::FirmsDataUpdate();
    }
}

BENCHMARK(firmsMonth)->Unit(benchmark::kMillisecond);

} // namespace
