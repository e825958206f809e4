#pragma once

// Pieces shared by the cooling and the heat-pump balance loops.

#include "core/data/model_catalogue.h"
#include "core/strings/message_texts.h"
#include "core/thermo/balance_outcome.h"
#include "core/thermo/psychrometrics.h"
#include "core/thermo/unit_compressors.h"

#include <cmath>

namespace rooftop::balance {

inline constexpr double kPompaggio = 0.94;
inline constexpr double kSoundPressureOffset = 8;
inline constexpr double kMinFlowRatio = 0.6;
inline constexpr double kMaxFlowRatio = 1.1;
inline constexpr double kMinReturnHumidity = 40;
inline constexpr double kStartError = 10;

// An outer pass depends only on the condensing temperature it starts from, so
// the passes of a calculation that never converges either repeat a starting
// value (a cycle, found with Brent's method without storing the history) or
// run into the pass limit. Converging calculations need far fewer passes.
class OuterPassGuard {
  public:
    static constexpr int kMaxPasses = 1000;

    // False when the pass starting at `c` cannot lead to convergence.
    bool admit(double c) {
        if (!std::isfinite(c) || ++passes_ > kMaxPasses) {
            return false;
        }
        if (hasSaved_ && c == saved_) {
            return false;
        }
        if (!hasSaved_ || length_ == power_) {
            saved_ = c;
            power_ = hasSaved_ ? power_ * 2 : 1;
            length_ = 0;
            hasSaved_ = true;
        }
        ++length_;
        return true;
    }

  private:
    int passes_ = 0;
    bool hasSaved_ = false;
    double saved_ = 0;
    int power_ = 1;
    int length_ = 0;
};

// Both sides of the balance at one evaporating temperature.
struct BalancePoint {
    double coil = 0;        // what the coil takes (scaled as the step requires)
    double compressors = 0; // sum of the compressor capacities
    bool valid = true;      // false where the coil model has no value
};

enum class BisectionEnd { Balanced, Stuck, NoValue };

struct Bisection {
    BisectionEnd end = BisectionEnd::Stuck;
    double e = 0;
    BalancePoint point;
};

// Halves [low, high] around e = (high + low) / 2 until the two capacities agree
// within `tolerance` (kW^2). `start` is the point at e. The bisection is one
// long chain of dependent evaluations: each round evaluates the next midpoint
// together with the midpoint after it on the side where a secant through the
// bounds puts the balance, so that two steps cost one evaluation latency when
// the guess holds. The sequence of points is exactly that of one step at a
// time; only the order of evaluation differs.
template <class Evaluate>
Bisection bisect(double low, double high, const BalancePoint& start, double tolerance, int& steps,
                 Evaluate&& evaluate) {
    double e = (high + low) / 2;
    BalancePoint point = start;
    // The capacity difference at each bound, once a midpoint has become it.
    double dLow = 0;
    double dHigh = 0;
    bool lowKnown = false;
    bool highKnown = false;
    auto moveBound = [&](double at, double d) {
        if (d > 0) {
            high = at;
            dHigh = d;
            highKnown = true;
        } else {
            low = at;
            dLow = d;
            lowKnown = true;
        }
    };
    for (;;) {
        if (!point.valid) {
            return {BisectionEnd::NoValue, e, point};
        }
        const double d = point.compressors - point.coil;
        if (d * d < tolerance) {
            return {BisectionEnd::Balanced, e, point};
        }
        // e is the midpoint of the bounds, so the halved bound is e itself.
        moveBound(e, d);
        const double e1 = (high + low) / 2;
        // Once the interval stops shrinking nothing changes any more.
        if (e1 == e) {
            return {BisectionEnd::Stuck, e, point};
        }
        ++steps;
        // Where the balance lies by the secant through the bounds; without
        // both, above (any guess is as good).
        const bool guessBelow =
            lowKnown && highKnown && low + (high - low) * (-dLow / (dHigh - dLow)) < e1;
        const double e2Guess = guessBelow ? (e1 + low) / 2 : (high + e1) / 2;
        const BalancePoint point1 = evaluate(e1);
        const BalancePoint point2Guess = evaluate(e2Guess);
        if (!point1.valid) {
            return {BisectionEnd::NoValue, e1, point1};
        }
        const double d1 = point1.compressors - point1.coil;
        if (d1 * d1 < tolerance) {
            return {BisectionEnd::Balanced, e1, point1};
        }
        moveBound(e1, d1);
        const double e2 = (high + low) / 2;
        if (e2 == e1) {
            return {BisectionEnd::Stuck, e1, point1};
        }
        ++steps;
        e = e2;
        point = e2 == e2Guess ? point2Guess : evaluate(e2);
    }
}

// What one condensing pass leaves behind.
struct CondensingState {
    double Assorbimento_comp = 0;
    double Resa_compressori = 0;
    double c = 0;
};

// Runs `count` condensing passes from cStart; `pass` maps a condensing
// temperature to the state after one pass. Each pass depends only on the
// temperature it starts from, so a fixed point or a two-pass cycle settles
// every remaining pass and the loop can stop with the state the last pass
// would leave.
template <class Pass>
CondensingState condensingPasses(int count, double cStart, int& passesRun, Pass&& pass) {
    CondensingState previous;
    CondensingState current;
    double startBefore = 0;
    double startNow = cStart;
    for (int i = 0; i < count; ++i) {
        ++passesRun;
        current = pass(startNow);
        if (current.c == startNow) {
            return current;
        }
        if (i > 0 && current.c == startBefore) {
            const int remaining = count - 1 - i;
            return remaining % 2 == 0 ? current : previous;
        }
        startBefore = startNow;
        previous = current;
        startNow = current.c;
    }
    return current;
}

template <class Args> void takeCondensed(Args& args, const CondensingState& state) {
    args.Assorbimento_comp = state.Assorbimento_comp;
    args.Resa_compressori = state.Resa_compressori;
    args.c = state.c;
}

// errore_totale: the squared spread of the three capacities about their mean.
inline double totalError(double condenser, double compressors, double coil) {
    const double mean = ((condenser + compressors) + coil) / 3;
    const double dCondenser = condenser - mean;
    const double dCompressors = compressors - mean;
    const double dCoil = coil - mean;
    return ((dCondenser * dCondenser) + (dCompressors * dCompressors)) + (dCoil * dCoil);
}

// The end of an outer pass: `count` condensing passes at the balanced e from
// the pass's c, then the condenser's balance value and the spread. The
// condenser rejects `condenser` kW per K above the air it works in, at
// `airTemperature` (the outdoor air in cooling, the return air in heating).
template <class Args>
void condenseAndMeasure(int count, const UnitCompressors& unitCompressors, double airTemperature,
                        double condenser, Args& args, BalanceOutcome& outcome) {
    const UnitCompressors::AtEvaporating compressors = unitCompressors.atEvaporating(args.e);
    const CondensingState condensed =
        condensingPasses(count, args.c, outcome.condensingPasses, [&](double cStart) {
            CondensingState state;
            state.Assorbimento_comp = compressors.absorbedPower(cStart);
            state.Resa_compressori = compressors.capacity(cStart);
            state.c =
                airTemperature + (state.Assorbimento_comp + state.Resa_compressori) / condenser;
            return state;
        });
    takeCondensed(args, condensed);
    args.Resa_condensante = condenser * (args.c - airTemperature) - args.Assorbimento_comp;
    args.errore_totale =
        totalError(args.Resa_condensante, args.Resa_compressori, args.Resa_batteria);
}

// Steps shared by both loops before the iteration: catalogue values, sound
// pressure, the air-flow and humidity checks and the mixing. Returns false
// after a stop, with its message added.
template <class Args>
bool prepare(Args& args, Refrigerant refrigerant, ModelRecord& record, BalanceOutcome& outcome) {
    lookupModel(args.Modello, refrigerant, record);
    args.Potenza_max = record.maxAbsorbedPower;
    args.Corrente_max = record.maxCurrent;
    args.Corrente_spunto = record.startingCurrent;
    args.Lunghezza = record.lengthMm;
    args.Larghezza = record.widthMm;
    args.Altezza = record.heightMm;
    args.Peso = record.weightKg;
    args.Potenza_sonora = record.soundPower;
    args.Potenza_sonora1 = record.soundPowerAlt;
    args.Prezzo = record.price;
    args.Beta = record.condenserCoefficient;
    if constexpr (requires { args.Beta_pompa_evap; }) {
        args.Beta_pompa_evap = record.heatPumpEvaporatorCoefficient;
        args.Beta_pompa_cond = record.heatPumpCondenserCoefficient;
    }
    args.Pompaggio = kPompaggio;
    args.Pressione_sonora =
        args.Potenza_sonora - 20 * std::log10(args.distanza) - kSoundPressureOffset;

    auto stop = [&](MessageKey key) {
        outcome.status = BalanceStatus::Stopped;
        outcome.messages.push_back(makeMessage(key));
        return false;
    };
    if (args.Portata_totale < kMinFlowRatio * record.nominalAirFlow) {
        return stop("flow_too_low");
    }
    if (args.Portata_totale > kMaxFlowRatio * record.nominalAirFlow) {
        return stop("flow_too_high");
    }
    if (args.Umidita_ricircolo < kMinReturnHumidity) {
        return stop("humidity_too_low");
    }
    const MixedAir mixed =
        mixAirStreams(args.Portata_totale, args.Percentuale_esterna, args.T_ricircolo,
                      args.Umidita_ricircolo, args.T_aria_esterna, args.Umidita_esterna);
    args.T_ingresso = mixed.temperature;
    args.Umidita_ingresso = mixed.relativeHumidity;
    return true;
}

// A calculation without balance point: the driver takes the zero capacity as
// no result and says why.
template <class Args>
void markNoBalance(Args& args, BalanceOutcome& outcome, const NoBalance& noBalance) {
    outcome.status = BalanceStatus::NotConverged;
    outcome.noBalance = noBalance;
    args.Resa_compressori = 0;
    args.Assorbimento_comp = 0;
}

} // namespace rooftop::balance
