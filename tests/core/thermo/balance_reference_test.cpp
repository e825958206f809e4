// The balance loops against a plain transcription of the iteration, one step at
// a time and without any of the loops' shortcuts: every converging calculation
// must come out bit for bit the same, and every calculation the plain iteration
// cannot finish must go to the second solve.
#include "plain_balance.h"

#include "core/data/model_catalogue.h"
#include "core/thermo/cooling_balance.h"
#include "core/thermo/heat_pump_balance.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace rooftop {
namespace {

using plain::Plain;
using plain::plainCooling;
using plain::plainHeatPump;

// Conditions drawn over what the screens accept.
struct Draw {
    // Built from a series name and a size; faroven marks the Faroven series, which selects its own
    // heat-pump constants.
    std::string model;
    bool faroven;
    // The humidities are drawn between 40 and 70, share between 0 and 100, and flow between 0.6
    // and 1.1 times the model's nominal air flow.
    double tReturn, rhReturn, flow, share, tOutdoor, rhOutdoor;
};

// Draws count conditions from a generator seeded with seed, so each test sees the same draws on
// every run; heating selects the heat-pump temperature ranges, and the cooling outdoor range
// reaches 52 for R134a and 45 otherwise.
std::vector<Draw> draws(bool heating, Refrigerant refrigerant, int count, unsigned seed) {
    std::mt19937_64 rng(seed);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution(a, b)(rng); };
    std::vector<Draw> out;
    for (int i = 0; i < count; ++i) {
        // Series and size are picked independently by reducing raw generator output modulo the
        // table sizes.
        const std::string_view series = kSeriesNames[rng() % kSeriesNames.size()];
        const int size = kSizes[rng() % kSizes.size()];
        ModelRecord record;
        // The record is read only for its nominal air flow, which scales the drawn flow.
        lookupModel(modelText(series, size), Refrigerant::R407C, record);
        // Elements of a braced list are evaluated in order, so humidity, flow, share and outdoor
        // humidity are drawn in a fixed sequence; the two temperatures, left at 0 here, are drawn
        // afterwards.
        Draw d{modelText(series, size),
               series == "Faroven",
               0,
               uniform(40, 70),
               uniform(0.6, 1.1) * record.nominalAirFlow,
               uniform(0, 100),
               0,
               uniform(40, 70)};
        // Each branch of the conditional draws once, so every condition takes the same number of
        // draws either way.
        d.tReturn = heating ? uniform(5, 35) : uniform(20, 35);
        d.tOutdoor =
            heating ? uniform(-5, 20) : uniform(20, refrigerant == Refrigerant::R134a ? 52 : 45);
        out.push_back(d);
    }
    return out;
}

// Fills the inputs common to the cooling and heat-pump argument types, with the same distance for
// every draw.
template <class Args> Args argsFor(const Draw& d) {
    Args args;
    args.Modello = d.model;
    args.T_ricircolo = d.tReturn;
    args.Umidita_ricircolo = d.rhReturn;
    args.Portata_totale = d.flow;
    args.Percentuale_esterna = d.share;
    args.T_aria_esterna = d.tOutdoor;
    args.Umidita_esterna = d.rhOutdoor;
    args.distanza = 10;
    return args;
}

// Exact equality on the outputs the plain iteration also produces, so any change in the order of
// floating-point operations shows up; the trace names the draw.
template <class Args> void expectSame(const Args& args, const Plain& plain, const Draw& d) {
    SCOPED_TRACE(d.model + " tReturn " + std::to_string(d.tReturn) + " tOutdoor " +
                 std::to_string(d.tOutdoor));
    EXPECT_EQ(args.e, plain.e);
    EXPECT_EQ(args.c, plain.c);
    EXPECT_EQ(args.Resa_compressori, plain.capacity);
    EXPECT_EQ(args.Assorbimento_comp, plain.power);
    EXPECT_EQ(args.Resa_batteria, plain.coil);
    EXPECT_EQ(args.Resa_condensante, plain.condenser);
    EXPECT_EQ(args.errore_totale, plain.error);
}

TEST(BalanceReference, CoolingMatchesThePlainIterationBitForBit) {
    for (Refrigerant refrigerant : kRefrigerants) {
        const CoolingConstants& k = coolingConstants(refrigerant);
        // A copy of the constants with the first coil factor set to the bisection's, which is what
        // the second solve runs first; the plain iteration on this copy is its reference.
        CoolingConstants sameFactor = k;
        sameFactor.firstCoilFactor = k.bisectionCoilFactor;
        int converged = 0, notConverged = 0, secondPasses = 0;
        // The seed differs per refrigerant, so each refrigerant gets its own 1500 draws.
        for (const Draw& d : draws(false, refrigerant, 1500, 7 + int(refrigerant))) {
            auto args = argsFor<CoolingBalanceArgs>(d);
            const BalanceOutcome outcome = runCoolingBalance(k, args);
            // Stopped draws are left out of the comparison and of the counts.
            if (outcome.status == BalanceStatus::Stopped) {
                continue;
            }
            const Plain plain = plainCooling(k, argsFor<CoolingBalanceArgs>(d));
            // Where the plain iteration finishes, the loops must converge by iteration alone and
            // match it bit for bit.
            if (plain.finished) {
                ++converged;
                ASSERT_EQ(outcome.status, BalanceStatus::Converged) << d.model;
                EXPECT_EQ(outcome.solvedBy, SolvedBy::Iteration) << d.model;
                expectSame(args, plain, d);
                continue;
            }
            ++notConverged;
            // The second solve: first the same passes with the bisection's
            // factor on every coil evaluation, bit for bit where they finish.
            ASSERT_FALSE(outcome.status == BalanceStatus::Converged &&
                         outcome.solvedBy == SolvedBy::Iteration)
                << d.model << " " << outcome.outerPasses << " " << args.e << " " << args.c;
            // A bit-for-bit match is required only when these passes finish and the routine
            // converged; otherwise a converged result is held to the tolerance, and a failed one
            // must carry a reason.
            const Plain again = plainCooling(sameFactor, argsFor<CoolingBalanceArgs>(d));
            if (again.finished && outcome.status == BalanceStatus::Converged) {
                ++secondPasses;
                expectSame(args, again, d);
            }
            if (outcome.status == BalanceStatus::Converged) {
                EXPECT_LT(args.errore_totale, 1e-7) << d.model;
            } else {
                EXPECT_NE(outcome.noBalance.reason, NoBalanceReason::None) << d.model;
            }
        }
        // The draws must exercise both endings.
        EXPECT_GT(converged, 100) << refrigerantText(refrigerant);
        EXPECT_GT(notConverged, 0) << refrigerantText(refrigerant);
        // The R134a draws must include at least one case that the second solve settles with the
        // bisection factor's passes.
        if (refrigerant == Refrigerant::R134a) {
            EXPECT_GT(secondPasses, 0);
        }
    }
}

// Every output the routine writes, to the last bit.
void expectSameOutputs(const CoolingBalanceArgs& a, const CoolingBalanceArgs& b) {
    // Pointers to members let one loop compare every output field, and EXPECT_EQ on doubles means
    // exact equality.
    const double CoolingBalanceArgs::*outputs[] = {
        &CoolingBalanceArgs::Potenza_max,
        &CoolingBalanceArgs::Corrente_max,
        &CoolingBalanceArgs::Corrente_spunto,
        &CoolingBalanceArgs::Lunghezza,
        &CoolingBalanceArgs::Larghezza,
        &CoolingBalanceArgs::Altezza,
        &CoolingBalanceArgs::Peso,
        &CoolingBalanceArgs::Potenza_sonora,
        &CoolingBalanceArgs::Potenza_sonora1,
        &CoolingBalanceArgs::Prezzo,
        &CoolingBalanceArgs::T_uscita_pompata,
        &CoolingBalanceArgs::Pompaggio,
        &CoolingBalanceArgs::Beta,
        &CoolingBalanceArgs::Resa_sensibile,
        &CoolingBalanceArgs::e,
        &CoolingBalanceArgs::c,
        &CoolingBalanceArgs::T_ingresso,
        &CoolingBalanceArgs::Umidita_ingresso,
        &CoolingBalanceArgs::Resa_compressori,
        &CoolingBalanceArgs::Assorbimento_comp,
        &CoolingBalanceArgs::T_uscita,
        &CoolingBalanceArgs::Resa_batteria,
        &CoolingBalanceArgs::Resa_condensante,
        &CoolingBalanceArgs::errore_totale,
        &CoolingBalanceArgs::Pressione_sonora,
    };
    for (const auto field : outputs) {
        EXPECT_EQ(a.*field, b.*field);
    }
}

// With fewer compressors the loops are held to the same plain iteration on the
// unit without the stopped ones; with every compressor named, the result is the
// routine's own without a count, to the last bit and with the same outcome.
TEST(BalanceReference, RunningCompressorsMatchThePlainIterationBitForBit) {
    for (Refrigerant refrigerant : kRefrigerants) {
        const CoolingConstants& k = coolingConstants(refrigerant);
        int converged = 0;
        for (const Draw& d : draws(false, refrigerant, 300, 17 + int(refrigerant))) {
            ModelRecord record;
            lookupModel(d.model, refrigerant, record);
            // Each drawn model must have 2 or 4 compressors, and every count from 1 up to that is
            // tried with the first count compressors running.
            const int fitted = fittedCompressorCount(record);
            ASSERT_TRUE(fitted == 2 || fitted == 4) << d.model;
            auto every = argsFor<CoolingBalanceArgs>(d);
            // The run without a compressor set is the reference for the full count.
            const BalanceOutcome everyOutcome = runCoolingBalance(k, every);
            for (int count = 1; count <= fitted; ++count) {
                SCOPED_TRACE(d.model + " with " + std::to_string(count));
                const RunningCompressors running = RunningCompressors::first(count);
                auto args = argsFor<CoolingBalanceArgs>(d);
                const BalanceOutcome outcome = runCoolingBalance(k, args, running);
                // Naming every fitted compressor must change nothing: outputs, status, how it was
                // solved, reason, messages and pass count all equal the run without a set.
                if (count == fitted) {
                    expectSameOutputs(args, every);
                    EXPECT_EQ(outcome.status, everyOutcome.status);
                    EXPECT_EQ(outcome.solvedBy, everyOutcome.solvedBy);
                    EXPECT_EQ(outcome.noBalance.reason, everyOutcome.noBalance.reason);
                    EXPECT_EQ(outcome.messages, everyOutcome.messages);
                    EXPECT_EQ(outcome.outerPasses, everyOutcome.outerPasses);
                }
                if (outcome.status == BalanceStatus::Stopped) {
                    continue;
                }
                // The plain iteration takes the same running set, so it models the unit without
                // the stopped compressors.
                const Plain plain = plainCooling(k, argsFor<CoolingBalanceArgs>(d), running);
                if (plain.finished) {
                    ++converged;
                    ASSERT_EQ(outcome.status, BalanceStatus::Converged);
                    EXPECT_EQ(outcome.solvedBy, SolvedBy::Iteration);
                    expectSame(args, plain, d);
                } else {
                    EXPECT_FALSE(outcome.status == BalanceStatus::Converged &&
                                 outcome.solvedBy == SolvedBy::Iteration);
                }
            }
        }
        EXPECT_GT(converged, 100) << refrigerantText(refrigerant);
    }
}

TEST(BalanceReference, HeatPumpMatchesThePlainIterationBitForBit) {
    int notConverged = 0;
    for (Refrigerant refrigerant : kRefrigerants) {
        for (const Draw& d : draws(true, refrigerant, 1500, 70 + int(refrigerant))) {
            // Heat-pump constants depend on both the refrigerant and whether the model is a
            // Faroven.
            const HeatPumpConstants& k = heatPumpConstants(refrigerant, d.faroven);
            auto args = argsFor<HeatPumpBalanceArgs>(d);
            const BalanceOutcome outcome = runHeatPumpBalance(k, args);
            if (outcome.status == BalanceStatus::Stopped) {
                continue;
            }
            const Plain plain = plainHeatPump(k, argsFor<HeatPumpBalanceArgs>(d));
            if (plain.finished) {
                ASSERT_EQ(outcome.status, BalanceStatus::Converged) << d.model;
                EXPECT_EQ(outcome.solvedBy, SolvedBy::Iteration) << d.model;
                expectSame(args, plain, d);
                continue;
            }
            ++notConverged;
            ASSERT_FALSE(outcome.status == BalanceStatus::Converged &&
                         outcome.solvedBy == SolvedBy::Iteration)
                << d.model;
            if (outcome.status == BalanceStatus::Converged) {
                // Here the tolerance comes from the heat-pump constants, unlike the fixed 1e-7 of
                // the cooling test.
                EXPECT_LT(args.errore_totale, k.tolerance) << d.model;
            } else {
                EXPECT_NE(outcome.noBalance.reason, NoBalanceReason::None) << d.model;
            }
        }
    }
    // Counted over all refrigerants at once, since the message expects the non-converging draws to
    // come from R22.
    EXPECT_GT(notConverged, 0) << "the R22 cycles should turn up among the draws";
}

} // namespace
} // namespace rooftop
