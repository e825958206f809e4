// Whole balance calculations over the catalogue at the conditions a model
// choice fills in, against the plain transcription of the iteration, and
// calculations that need the fallback. Reports calculations per second and the
// formula evaluations one calculation needs.
#include "plain_balance.h"

#include "core/calculation/quantities.h"
#include "core/data/design_conditions.h"
#include "core/data/model_catalogue.h"
#include "core/thermo/cooling_balance.h"
#include "core/thermo/heat_pump_balance.h"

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

template <class Args> Args argsFor(const Case& c, bool heating) {
    Args args;
    fillBalanceInputs(defaultConditions(heating, c.nominalFlow), c.model, args);
    return args;
}

struct Tally {
    long calculations = 0;
    long outerPasses = 0;
    long bisectionSteps = 0;
    long condensingPasses = 0;
    long coilEvaluations = 0;

    void add(const BalanceOutcome& outcome, bool withCoil) {
        ++calculations;
        outerPasses += outcome.outerPasses;
        bisectionSteps += outcome.bisectionSteps;
        condensingPasses += outcome.condensingPasses;
        if (withCoil) {
            coilEvaluations += outcome.outerPasses + outcome.bisectionSteps +
                               (outcome.status == BalanceStatus::Converged ? 1 : 0);
        }
    }
};

// Per calculation: passes and steps of the iteration, evaluations of the
// compressor sums (the formulas of every fitted slot) and of the coil.
void report(benchmark::State& state, const Tally& t) {
    const auto perCalculation = [&](long n) {
        return benchmark::Counter(double(n) / double(t.calculations));
    };
    state.SetItemsProcessed(t.calculations);
    state.counters["passes"] = perCalculation(t.outerPasses);
    state.counters["bisection"] = perCalculation(t.bisectionSteps);
    state.counters["condensing"] = perCalculation(t.condensingPasses);
    state.counters["compressorSums"] =
        perCalculation(2 * t.outerPasses + t.bisectionSteps + 2 * t.condensingPasses);
    state.counters["coilEvals"] = perCalculation(t.coilEvaluations);
}

void BM_CoolingCatalogue(benchmark::State& state) {
    const auto& cases = catalogueCases();
    Tally tally;
    for (auto _ : state) {
        for (const Case& c : cases) {
            auto args = argsFor<CoolingBalanceArgs>(c, false);
            const BalanceOutcome outcome = runCoolingBalance(coolingConstants(c.refrigerant), args);
            benchmark::DoNotOptimize(args.Resa_compressori);
            tally.add(outcome, true);
        }
    }
    report(state, tally);
}
BENCHMARK(BM_CoolingCatalogue);

void BM_HeatPumpCatalogue(benchmark::State& state) {
    const auto& cases = catalogueCases();
    Tally tally;
    for (auto _ : state) {
        for (const Case& c : cases) {
            auto args = argsFor<HeatPumpBalanceArgs>(c, true);
            const BalanceOutcome outcome =
                runHeatPumpBalance(heatPumpConstants(c.refrigerant, c.faroven), args);
            benchmark::DoNotOptimize(args.Resa_compressori);
            tally.add(outcome, false);
        }
    }
    report(state, tally);
}
BENCHMARK(BM_HeatPumpCatalogue);

// The same calculations by the plain transcription of the iteration, the
// reference the loops' speed is held against. Calculations it cannot finish
// are counted apart.
void BM_CoolingCataloguePlain(benchmark::State& state) {
    const auto& cases = catalogueCases();
    long calculations = 0;
    long unfinished = 0;
    for (auto _ : state) {
        for (const Case& c : cases) {
            const plain::Plain p = plain::plainCooling(coolingConstants(c.refrigerant),
                                                       argsFor<CoolingBalanceArgs>(c, false));
            benchmark::DoNotOptimize(p.capacity);
            ++calculations;
            unfinished += p.finished ? 0 : 1;
        }
    }
    state.SetItemsProcessed(calculations);
    state.counters["unfinished"] = double(unfinished) / double(calculations);
}
BENCHMARK(BM_CoolingCataloguePlain);

void BM_HeatPumpCataloguePlain(benchmark::State& state) {
    const auto& cases = catalogueCases();
    long calculations = 0;
    long unfinished = 0;
    for (auto _ : state) {
        for (const Case& c : cases) {
            const plain::Plain p = plain::plainHeatPump(heatPumpConstants(c.refrigerant, c.faroven),
                                                        argsFor<HeatPumpBalanceArgs>(c, true));
            benchmark::DoNotOptimize(p.capacity);
            ++calculations;
            unfinished += p.finished ? 0 : 1;
        }
    }
    state.SetItemsProcessed(calculations);
    state.counters["unfinished"] = double(unfinished) / double(calculations);
}
BENCHMARK(BM_HeatPumpCataloguePlain);

// Calculations whose own passes fail, one per way the fallback goes: the
// passes again with the bisection's coil factor (R134a), the condensing
// temperature solved for directly (R407C at a pole, R22 heat pump cycling),
// and no point at all (R22 below its evaporating range). The heat-pump case
// is the slowest the balance survey finds.
struct FallbackCase {
    const char* model;
    Refrigerant refrigerant;
    bool heating;
    double tReturn, rhReturn, flow, share, tOutdoor, rhOutdoor;
};

constexpr FallbackCase kFallbackCases[] = {
    {"Faroven 78", Refrigerant::R134a, false, 26, 50, 15800, 20, 40, 50},
    {"Faroven 78", Refrigerant::R407C, false, 21.01, 50, 15800, 0, 35, 50},
    {"Bristane 40", Refrigerant::R22, false, 21.3, 62, 5031, 0, 20.9, 49},
    {"Bristane 91", Refrigerant::R22, true, 34.6, 54, 13619, 0, 17.7, 43},
};

template <class Args> Args argsFor(const FallbackCase& c) {
    Args args;
    args.Modello = c.model;
    args.T_ricircolo = c.tReturn;
    args.Umidita_ricircolo = c.rhReturn;
    args.Portata_totale = c.flow;
    args.Percentuale_esterna = c.share;
    args.T_aria_esterna = c.tOutdoor;
    args.Umidita_esterna = c.rhOutdoor;
    args.distanza = 10;
    return args;
}

void BM_Fallback(benchmark::State& state) {
    const FallbackCase& c = kFallbackCases[state.range(0)];
    Tally tally;
    for (auto _ : state) {
        if (c.heating) {
            auto args = argsFor<HeatPumpBalanceArgs>(c);
            const BalanceOutcome outcome =
                runHeatPumpBalance(heatPumpConstants(c.refrigerant, false), args);
            benchmark::DoNotOptimize(args.Resa_compressori);
            tally.add(outcome, false);
        } else {
            auto args = argsFor<CoolingBalanceArgs>(c);
            const BalanceOutcome outcome = runCoolingBalance(coolingConstants(c.refrigerant), args);
            benchmark::DoNotOptimize(args.Resa_compressori);
            tally.add(outcome, true);
        }
    }
    state.SetLabel(std::string(c.model) + " " + std::string(refrigerantText(c.refrigerant)) +
                   (c.heating ? " heat pump" : " cooling"));
    report(state, tally);
}
BENCHMARK(BM_Fallback)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace
