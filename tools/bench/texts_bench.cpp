#include "core/services/texts.h"
#include "core/state/settings.h"
#include "data/Language/text_table.h"

#include <benchmark/benchmark.h>

namespace {

/// One lookup, averaged over every key of the table. The budget is 100 ns.
void textLookup(benchmark::State& state, const char* language) {
    LanguageData::onCreate();
    CoverClass::sysData.language = language;
    const std::span<const TextTable::Entry> entries = LanguageData::builtInTables().SC.entries();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(trans(entries[next].key));
        next = next + 1 < entries.size() ? next + 1 : 0;
    }
}

BENCHMARK_CAPTURE(textLookup, simplified, "CN");
BENCHMARK_CAPTURE(textLookup, english, "EN");

} // namespace
