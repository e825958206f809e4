// The performance map over the whole catalogue: every model of every series
// in every refrigerant, cooling over outdoor temperature at the conditions a
// model choice fills in. One iteration is the whole catalogue; the window
// needs one model's map before it paints.
#include "core/calculation/performance_map.h"
#include "core/calculation/quantities.h"
#include "core/data/design_conditions.h"
#include "core/data/model_catalogue.h"
#include "core/strings/number_text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using namespace rooftop;

// Builds the request a calculation screen would send for one model: the model and refrigerant as
// text, the mode by its Italian name, and the conditions a model choice fills in, each written as
// the shortest text with a comma as decimal separator.
CalculationRequest screenRequest(Series series, std::string_view seriesName, int size,
                                 Refrigerant refrigerant, bool heating) {
    const char sep = ',';
    CalculationRequest q;
    q.series = series;
    q.model = modelText(seriesName, size);
    q.refrigerant = std::string(refrigerantText(refrigerant));
    q.mode = heating ? "Riscaldamento" : "Raffreddamento";
    // The nominal air flow comes from the model's R407C record whatever refrigerant is asked for,
    // so all three refrigerants of a model get the same default conditions.
    ModelRecord record;
    lookupModel(q.model, Refrigerant::R407C, record);
    const DesignConditions d = defaultConditions(heating, record.nominalAirFlow);
    // Only the conditions the series has are written; each is read from the design conditions
    // through its member pointer, and the separator used here must match q.decimalSeparator below.
    for (const ConditionInfo& info : kConditions) {
        if (hasCondition(series, info.condition)) {
            q.conditions[info.condition] = shortestText(d.*info.value, sep);
        }
    }
    q.languageCode = 2;
    q.decimalSeparator = sep;
    return q;
}

std::vector<CalculationRequest> catalogue(bool heating) {
    std::vector<CalculationRequest> requests;
    // The series index is cast to Series, so the enum's order is taken to follow kSeriesNames;
    // every size and refrigerant of each series gives one request.
    for (std::size_t s = 0; s < kSeriesNames.size(); ++s) {
        for (const int size : kSizes) {
            for (const Refrigerant refrigerant : kRefrigerants) {
                requests.push_back(screenRequest(static_cast<Series>(s), kSeriesNames[s], size,
                                                 refrigerant, heating));
            }
        }
    }
    return requests;
}

void runCatalogue(benchmark::State& state, MapVariable variable, bool heating) {
    // The requests are built before the timed loop; only the map computation and the counting of
    // points run inside it.
    const std::vector<CalculationRequest> requests = catalogue(heating);
    long maps = 0;
    long points = 0;
    long withResult = 0;
    for (auto _ : state) {
        for (const CalculationRequest& q : requests) {
            auto map = computePerformanceMap(q, variable);
            // std::get throws std::bad_variant_access if the map call returns its other
            // alternative, which ends the benchmark run.
            const auto& m = std::get<PerformanceMap>(map);
            ++maps;
            points += static_cast<long>(m.points.size());
            for (const MapPoint& p : m.points) {
                withResult += p.hasResult() ? 1 : 0;
            }
            benchmark::DoNotOptimize(m.points.data());
        }
    }
    // The totals are divided by the iteration count, so maps, points and withResult read per whole
    // catalogue; points/s is the rate over the measured time.
    state.counters["maps"] = benchmark::Counter(double(maps) / double(state.iterations()));
    state.counters["points"] = benchmark::Counter(double(points) / double(state.iterations()));
    state.counters["withResult"] =
        benchmark::Counter(double(withResult) / double(state.iterations()));
    state.counters["points/s"] = benchmark::Counter(double(points), benchmark::Counter::kIsRate);
}

void BM_CatalogueCoolingOutdoorMap(benchmark::State& state) {
    runCatalogue(state, MapVariable::OutdoorTemperature, false);
}
BENCHMARK(BM_CatalogueCoolingOutdoorMap)->Unit(benchmark::kMillisecond);

void BM_CatalogueHeatingOutdoorMap(benchmark::State& state) {
    runCatalogue(state, MapVariable::OutdoorTemperature, true);
}
BENCHMARK(BM_CatalogueHeatingOutdoorMap)->Unit(benchmark::kMillisecond);

void BM_CatalogueCoolingFlowMap(benchmark::State& state) {
    runCatalogue(state, MapVariable::AirFlow, false);
}
BENCHMARK(BM_CatalogueCoolingFlowMap)->Unit(benchmark::kMillisecond);

// What the window waits for: one model's map.
void BM_OneModelCoolingOutdoorMap(benchmark::State& state) {
    const CalculationRequest q =
        screenRequest(Series::Faroven, "Faroven", 78, Refrigerant::R407C, false);
    for (auto _ : state) {
        auto map = computePerformanceMap(q, MapVariable::OutdoorTemperature);
        benchmark::DoNotOptimize(std::get<PerformanceMap>(map).points.data());
    }
}
BENCHMARK(BM_OneModelCoolingOutdoorMap)->Unit(benchmark::kMicrosecond);

} // namespace
