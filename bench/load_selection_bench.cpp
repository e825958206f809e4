// Selection by load over the whole catalogue: the four series' 56 models in
// the three refrigerants, one Calculate command each, ranked. Reports the time
// of one selection and the models it goes through per second.
#include "core/calculation/load_selection.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rooftop;

LoadSelectionRequest wholeCatalogue(const char* mode, double load, const char* outdoorShare) {
    LoadSelectionRequest r;
    r.requiredCapacity = load;
    r.conditions = selectionDefaults(mode, '.');
    r.conditions.conditions[Condition::OutdoorShare] = outdoorShare;
    r.decimalSeparator = '.';
    return r;
}

void runSelection(benchmark::State& state, const LoadSelectionRequest& request) {
    std::size_t calculated = 0;
    for (auto _ : state) {
        LoadSelection selection = selectByLoad(request);
        calculated += selection.ranked.size() + selection.rejected.size();
        benchmark::DoNotOptimize(selection);
    }
    state.counters["models"] =
        benchmark::Counter(static_cast<double>(calculated), benchmark::Counter::kAvgIterations);
    state.counters["models/s"] =
        benchmark::Counter(static_cast<double>(calculated), benchmark::Counter::kIsRate);
}

void BM_SelectCooling(benchmark::State& state) {
    runSelection(state, wholeCatalogue("Raffreddamento", 60, "0"));
}
BENCHMARK(BM_SelectCooling)->Unit(benchmark::kMillisecond);

// With outdoor air the Bristane models are left out uncalculated.
void BM_SelectCoolingOutdoorAir(benchmark::State& state) {
    runSelection(state, wholeCatalogue("Raffreddamento", 60, "20"));
}
BENCHMARK(BM_SelectCoolingOutdoorAir)->Unit(benchmark::kMillisecond);

void BM_SelectHeating(benchmark::State& state) {
    runSelection(state, wholeCatalogue("Riscaldamento", 60, "0"));
}
BENCHMARK(BM_SelectHeating)->Unit(benchmark::kMillisecond);

} // namespace
