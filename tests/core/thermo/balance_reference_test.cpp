// The balance loops against a plain transcription of the iteration, one step at
// a time and without any of the loops' shortcuts: every converging calculation
// must come out bit for bit the same, and every calculation the plain iteration
// cannot finish must go to the second solve.
#include "core/data/model_catalogue.h"
#include "core/thermo/coil_model.h"
#include "core/thermo/cooling_balance.h"
#include "core/thermo/heat_pump_balance.h"
#include "core/thermo/psychrometrics.h"
#include "core/thermo/unit_compressors.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace rooftop {
namespace {

// Far beyond what any converging calculation needs: a plain iteration still
// running after these never ends.
constexpr int kStepLimit = 400;
constexpr int kPassLimit = 400;

struct Plain {
    bool finished = false;
    double e = 0, c = 0, capacity = 0, power = 0, coil = 0, condenser = 0, error = 0;
};

Plain plainCooling(const CoolingConstants& k, const CoolingBalanceArgs& in) {
    ModelRecord record;
    lookupModel(in.Modello, k.refrigerant, record);
    const UnitCompressors compressors(record);
    const MixedAir mixed =
        mixAirStreams(in.Portata_totale, in.Percentuale_esterna, in.T_ricircolo,
                      in.Umidita_ricircolo, in.T_aria_esterna, in.Umidita_esterna);
    const double f = in.Portata_totale / record.nominalAirFlow;
    const CoilCoefficients* coil = findCoil(record.coilCode);
    auto coilAt = [&](double e) {
        return coilTotalCapacity(coil, mixed.temperature, mixed.relativeHumidity, e, f);
    };
    Plain p;
    p.error = 10;
    for (int n = 1; !(p.error < 1e-7); ++n) {
        if (n > kPassLimit) {
            return {};
        }
        double low = k.eLow, high = k.eHigh;
        p.e = (high + low) / 2;
        if (n == 1) {
            p.c = 30;
        }
        p.power = compressors.absorbedPower(p.e, p.c);
        p.capacity = compressors.capacity(p.e, p.c);
        std::optional<double> q = coilAt(p.e);
        if (!q) {
            return {};
        }
        p.coil = k.firstCoilFactor * *q;
        for (int step = 0;; ++step) {
            const double d = p.capacity - p.coil;
            if (d * d < 1e-7) {
                break;
            }
            if (step > kStepLimit) {
                return {};
            }
            if (d > 0) {
                high = (high + low) / 2;
            } else {
                low = (high + low) / 2;
            }
            p.e = (high + low) / 2;
            q = coilAt(p.e);
            if (!q) {
                return {};
            }
            p.coil = k.bisectionCoilFactor * *q;
            p.capacity = compressors.capacity(p.e, p.c);
        }
        for (int pass = 0; pass < 4; ++pass) {
            p.power = compressors.absorbedPower(p.e, p.c);
            p.capacity = compressors.capacity(p.e, p.c);
            p.c = in.T_aria_esterna +
                  (p.power + p.capacity) / (k.condenserFactor * record.condenserCoefficient);
        }
        p.condenser =
            (k.condenserFactor * record.condenserCoefficient) * (p.c - in.T_aria_esterna) - p.power;
        const double m = ((p.condenser + p.capacity) + p.coil) / 3;
        p.error = ((p.condenser - m) * (p.condenser - m) + (p.capacity - m) * (p.capacity - m)) +
                  (p.coil - m) * (p.coil - m);
    }
    p.finished = true;
    return p;
}

Plain plainHeatPump(const HeatPumpConstants& k, const HeatPumpBalanceArgs& in) {
    ModelRecord record;
    lookupModel(in.Modello, k.refrigerant, record);
    const UnitCompressors compressors(record);
    const double outdoorCoil = 2 * record.heatPumpEvaporatorCoefficient;
    const double indoorCoil = record.heatPumpCondenserCoefficient;
    Plain p;
    p.error = 10;
    for (int n = 1; !(p.error < k.tolerance); ++n) {
        if (n > kPassLimit) {
            return {};
        }
        double low = k.eLow, high = k.eHigh;
        p.e = (high + low) / 2;
        if (n == 1) {
            p.c = k.cStart;
        }
        p.power = compressors.absorbedPower(p.e, p.c);
        p.capacity = compressors.capacity(p.e, p.c);
        p.coil = outdoorCoil * (in.T_aria_esterna - p.e);
        for (int step = 0;; ++step) {
            const double d = p.capacity - p.coil;
            if (d * d < k.tolerance) {
                break;
            }
            if (step > kStepLimit) {
                return {};
            }
            if (d > 0) {
                high = (high + low) / 2;
            } else {
                low = (high + low) / 2;
            }
            p.e = (high + low) / 2;
            p.coil = outdoorCoil * (in.T_aria_esterna - p.e);
            p.capacity = compressors.capacity(p.e, p.c);
        }
        for (int pass = 0; pass < 49; ++pass) {
            p.power = compressors.absorbedPower(p.e, p.c);
            p.capacity = compressors.capacity(p.e, p.c);
            p.c = in.T_ricircolo + (p.power + p.capacity) / indoorCoil;
        }
        p.condenser = indoorCoil * (p.c - in.T_ricircolo) - p.power;
        const double m = ((p.condenser + p.capacity) + p.coil) / 3;
        p.error = ((p.condenser - m) * (p.condenser - m) + (p.capacity - m) * (p.capacity - m)) +
                  (p.coil - m) * (p.coil - m);
    }
    p.finished = true;
    return p;
}

// Conditions drawn over what the screens accept.
struct Draw {
    std::string model;
    bool faroven;
    double tReturn, rhReturn, flow, share, tOutdoor, rhOutdoor;
};

std::vector<Draw> draws(bool heating, Refrigerant refrigerant, int count, unsigned seed) {
    std::mt19937_64 rng(seed);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution(a, b)(rng); };
    std::vector<Draw> out;
    for (int i = 0; i < count; ++i) {
        const std::string_view series = kSeriesNames[rng() % kSeriesNames.size()];
        const int size = kSizes[rng() % kSizes.size()];
        ModelRecord record;
        lookupModel(modelText(series, size), Refrigerant::R407C, record);
        Draw d{modelText(series, size),
               series == "Faroven",
               0,
               uniform(40, 70),
               uniform(0.6, 1.1) * record.nominalAirFlow,
               uniform(0, 100),
               0,
               uniform(40, 70)};
        d.tReturn = heating ? uniform(5, 35) : uniform(20, 35);
        d.tOutdoor =
            heating ? uniform(-5, 20) : uniform(20, refrigerant == Refrigerant::R134a ? 52 : 45);
        out.push_back(d);
    }
    return out;
}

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
        CoolingConstants sameFactor = k;
        sameFactor.firstCoilFactor = k.bisectionCoilFactor;
        int converged = 0, notConverged = 0, secondPasses = 0;
        for (const Draw& d : draws(false, refrigerant, 1500, 7 + int(refrigerant))) {
            auto args = argsFor<CoolingBalanceArgs>(d);
            const BalanceOutcome outcome = runCoolingBalance(k, args);
            if (outcome.status == BalanceStatus::Stopped) {
                continue;
            }
            const Plain plain = plainCooling(k, argsFor<CoolingBalanceArgs>(d));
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
        if (refrigerant == Refrigerant::R134a) {
            EXPECT_GT(secondPasses, 0);
        }
    }
}

TEST(BalanceReference, HeatPumpMatchesThePlainIterationBitForBit) {
    int notConverged = 0;
    for (Refrigerant refrigerant : kRefrigerants) {
        for (const Draw& d : draws(true, refrigerant, 1500, 70 + int(refrigerant))) {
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
                EXPECT_LT(args.errore_totale, k.tolerance) << d.model;
            } else {
                EXPECT_NE(outcome.noBalance.reason, NoBalanceReason::None) << d.model;
            }
        }
    }
    EXPECT_GT(notConverged, 0) << "the R22 cycles should turn up among the draws";
}

} // namespace
} // namespace rooftop
