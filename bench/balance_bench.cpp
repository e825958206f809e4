// Whole balance calculations over the catalogue at the conditions a model
// choice fills in. Reports calculations per second and the formula
// evaluations one calculation needs.
#include "calc_screen/screen_defaults.h"
#include "data/model_catalogue.h"
#include "thermo/cooling_balance.h"
#include "thermo/heat_pump_balance.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace rooftop;

struct Case {
    std::string model;
    Refrigerant refrigerant;
    double nominalFlow;
    bool faroven;
};

const std::vector<Case>& catalogueCases() {
    static const std::vector<Case> cases = [] {
        std::vector<Case> out;
        for (std::string_view series : kSeriesNames) {
            for (int size : kSizes) {
                for (Refrigerant refrigerant : kRefrigerants) {
                    Case c{modelText(series, size), refrigerant, 0, series == "Faroven"};
                    ModelRecord record;
                    lookupModel(c.model, Refrigerant::R407C, record);
                    c.nominalFlow = record.nominalAirFlow;
                    out.push_back(std::move(c));
                }
            }
        }
        return out;
    }();
    return cases;
}

template <class Args>
Args argsFor(const Case& c, const DefaultConditions& d) {
    Args args;
    args.Modello = c.model;
    args.T_ricircolo = d.returnTemperature;
    args.Umidita_ricircolo = d.returnHumidity;
    args.Portata_totale = c.nominalFlow;
    args.Percentuale_esterna = d.outdoorShare;
    args.T_aria_esterna = d.outdoorTemperature;
    args.Umidita_esterna = d.outdoorHumidity;
    args.distanza = d.distance;
    return args;
}

// Evaluations of the compressor sums (capacity or absorbed power, four slots
// each) and of the coil correlation, per calculation.
void report(benchmark::State& state, long calculations, long compressorSums, long coilEvaluations) {
    state.SetItemsProcessed(calculations);
    state.counters["compressorSums/calc"] =
        benchmark::Counter(double(compressorSums) / double(calculations));
    state.counters["coilEvals/calc"] =
        benchmark::Counter(double(coilEvaluations) / double(calculations));
}

void BM_CoolingCatalogue(benchmark::State& state) {
    const auto& cases = catalogueCases();
    long calculations = 0, compressorSums = 0, coilEvaluations = 0;
    for (auto _ : state) {
        for (const Case& c : cases) {
            auto args = argsFor<CoolingBalanceArgs>(c, kCoolingDefaults);
            const BalanceOutcome outcome = runCoolingBalance(coolingConstants(c.refrigerant), args);
            benchmark::DoNotOptimize(args.Resa_compressori);
            ++calculations;
            compressorSums += 2L * outcome.outerPasses + outcome.bisectionSteps +
                              2L * outcome.condensingPasses;
            coilEvaluations += outcome.outerPasses + outcome.bisectionSteps +
                               (outcome.status == BalanceStatus::Converged ? 1 : 0);
        }
    }
    report(state, calculations, compressorSums, coilEvaluations);
}
BENCHMARK(BM_CoolingCatalogue);

void BM_HeatPumpCatalogue(benchmark::State& state) {
    const auto& cases = catalogueCases();
    long calculations = 0, compressorSums = 0;
    for (auto _ : state) {
        for (const Case& c : cases) {
            auto args = argsFor<HeatPumpBalanceArgs>(c, kHeatingDefaults);
            const BalanceOutcome outcome =
                runHeatPumpBalance(heatPumpConstants(c.refrigerant, c.faroven), args);
            benchmark::DoNotOptimize(args.Resa_compressori);
            ++calculations;
            compressorSums += 2L * outcome.outerPasses + outcome.bisectionSteps +
                              2L * outcome.condensingPasses;
        }
    }
    report(state, calculations, compressorSums, 0);
}
BENCHMARK(BM_HeatPumpCatalogue);

} // namespace
