// The part-load ratings of the whole catalogue: every model in every
// refrigerant, both standards, every capacity step at every rating point.
// Reports units rated per second and the balance calculations one unit takes.
#include "core/ratings/unit_ratings.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace rooftop;

struct Unit {
    std::string model;
    Refrigerant refrigerant;
};

std::vector<Unit> catalogue() {
    std::vector<Unit> out;
    for (const std::string_view series : kSeriesNames) {
        for (const int size : kSizes) {
            for (const Refrigerant refrigerant : kRefrigerants) {
                out.push_back({modelText(series, size), refrigerant});
            }
        }
    }
    return out;
}

long balancesOf(const StandardRating& rating) {
    long n = 0;
    for (const RatedPoint& point : rating.points) {
        n += static_cast<long>(point.steps.steps.size());
    }
    return n;
}

void BM_CatalogueRatings(benchmark::State& state) {
    const std::vector<Unit> units = catalogue();
    long rated = 0;
    long balances = 0;
    long withIeer = 0;
    for (auto _ : state) {
        for (const Unit& unit : units) {
            const std::optional<UnitRatings> ratings = rateUnit(unit.model, unit.refrigerant);
            benchmark::DoNotOptimize(ratings);
            ++rated;
            balances += balancesOf(ratings->ahri) + balancesOf(ratings->en14825);
            withIeer += ratings->ahri.value.has_value() ? 1 : 0;
        }
    }
    state.SetItemsProcessed(rated);
    state.counters["units"] = benchmark::Counter(double(rated), benchmark::Counter::kIsRate);
    state.counters["balancesPerUnit"] = double(balances) / double(rated);
    state.counters["withIeer"] = double(withIeer) / double(rated);
}
BENCHMARK(BM_CatalogueRatings)->Unit(benchmark::kMillisecond);

// One unit of two compressors and one of four, for the window's wait.
void BM_UnitRatings(benchmark::State& state, const char* model) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(rateUnit(model, Refrigerant::R407C));
    }
}
BENCHMARK_CAPTURE(BM_UnitRatings, two_compressors, "Faroven 78")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnitRatings, four_compressors, "Faroven 257")->Unit(benchmark::kMicrosecond);

// A change of the fan and control powers in the window: the same steps rated
// again on the new basis, without balancing them.
void BM_RateAgain(benchmark::State& state, const char* model) {
    const std::optional<UnitRatings> rated = rateUnit(model, Refrigerant::R407C);
    const RatingPowers powers{4.5, 1.6, 0.2};
    for (auto _ : state) {
        benchmark::DoNotOptimize(rateAgain(*rated, powers));
    }
}
BENCHMARK_CAPTURE(BM_RateAgain, two_compressors, "Faroven 78")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RateAgain, four_compressors, "Faroven 257")->Unit(benchmark::kMicrosecond);

} // namespace
