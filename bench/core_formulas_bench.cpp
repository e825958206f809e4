// Formula evaluations the balance loops repeat: compressor capacity and absorbed
// power by form, and the coil correlations. "Resolved" keeps the table lookup out
// of the measured loop, as the loops do; "ByCode" pays it on every call.
#include "core/data/compressor_capacity.h"
#include "core/data/compressor_power.h"
#include "core/thermo/coil_model.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rooftop;

// One code per evaluation form.
constexpr const char* kCodes[] = {"MT64HM", "SZ125-R407c", "SZ110-R407c", "SM110-R22", "SM160-R22"};

// Resolves the row for the code once, outside the timed loop, so each iteration pays only the
// evaluation at an evaluating temperature of 5 and a condensing temperature of 45; the argument
// indexes the five codes, matching DenseRange(0, 4).
void BM_CapacityResolved(benchmark::State& state) {
    const CapacityRow* row = findCapacityRow(kCodes[state.range(0)]);
    double te = 5, tc = 45;
    for (auto _ : state) {
        // Passing te through DoNotOptimize on each pass keeps the compiler from treating the
        // inputs as constants and folding or hoisting the evaluation out of the loop.
        benchmark::DoNotOptimize(te);
        benchmark::DoNotOptimize(correctedCapacity(row, te, tc));
    }
    state.SetLabel(kCodes[state.range(0)]);
}
BENCHMARK(BM_CapacityResolved)->DenseRange(0, 4);

// Same inputs as the resolved form, but the code text is handed to the evaluation on every call,
// so the gap from BM_CapacityResolved is the cost of the lookup.
void BM_CapacityByCode(benchmark::State& state) {
    const char* code = kCodes[state.range(0)];
    double te = 5, tc = 45;
    for (auto _ : state) {
        benchmark::DoNotOptimize(te);
        benchmark::DoNotOptimize(compressorCapacity(code, 1, te, tc));
    }
    state.SetLabel(code);
}
BENCHMARK(BM_CapacityByCode)->DenseRange(0, 4);

// Power counterpart of the resolved capacity benchmark; the found row is dereferenced and passed
// by reference rather than by pointer.
void BM_PowerResolved(benchmark::State& state) {
    const PowerRow* row = findPowerRow(kCodes[state.range(0)]);
    double te = 5, tc = 45;
    for (auto _ : state) {
        benchmark::DoNotOptimize(te);
        benchmark::DoNotOptimize(absorbedPower(*row, te, tc));
    }
    state.SetLabel(kCodes[state.range(0)]);
}
BENCHMARK(BM_PowerResolved)->DenseRange(0, 4);

void BM_PowerByCode(benchmark::State& state) {
    const char* code = kCodes[state.range(0)];
    double te = 5, tc = 45;
    for (auto _ : state) {
        benchmark::DoNotOptimize(te);
        benchmark::DoNotOptimize(compressorAbsorbedPower(code, 1, te, tc));
    }
    state.SetLabel(code);
}
BENCHMARK(BM_PowerByCode)->DenseRange(0, 4);

// The coil is looked up once by its size text; the total and sensible correlations are then
// evaluated at fixed inputs, with only e passed through DoNotOptimize.
void BM_CoilTotalResolved(benchmark::State& state) {
    const CoilCoefficients* coil = findCoil("1700x1000");
    double e = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(coilTotalCapacity(coil, 27, 50, e, 1.0));
    }
}
BENCHMARK(BM_CoilTotalResolved);

void BM_CoilTotalByCode(benchmark::State& state) {
    double e = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(coilTotalCapacity("1700x1000", 27, 50, e, 1.0));
    }
}
BENCHMARK(BM_CoilTotalByCode);

void BM_CoilSensibleResolved(benchmark::State& state) {
    const CoilCoefficients* coil = findCoil("1700x1000");
    double e = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(coilSensibleCapacity(coil, 27, 50, e, 1.0));
    }
}
BENCHMARK(BM_CoilSensibleResolved);

} // namespace
