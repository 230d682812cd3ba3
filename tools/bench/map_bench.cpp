/*
 * Times `cityNodeData::calPath` between two fixed places, with both `nodePosition` lookups counted
 * in each pass.
 */
#include "travel/rules/journey.h"

#include <benchmark/benchmark.h>

namespace {

void routeAcrossTheCountry(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            cityNodeData::calPath(nodePosition("gongyuecheng"), nodePosition("fuzhou"), false, true));
}
BENCHMARK(routeAcrossTheCountry)->Unit(benchmark::kMicrosecond);

} // namespace
