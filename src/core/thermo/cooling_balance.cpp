#include "core/thermo/cooling_balance.h"

#include "core/strings/message_texts.h"
#include "core/thermo/balance_fallback.h"
#include "core/thermo/balance_iteration.h"
#include "core/thermo/coil_model.h"
#include "core/thermo/psychrometrics.h"
#include "core/thermo/unit_compressors.h"

#include <algorithm>
#include <optional>
#include <string>

namespace rooftop {

namespace {

constexpr double kStartCondensing = 30;
constexpr double kTolerance = 1e-7;
constexpr int kCondensingPasses = 4;
constexpr double kMinCoilInletTemperature = 21;
constexpr double kSupplyWarningTemperature = 11.5;

// clang-format off
constexpr CoolingConstants kCooling[] = {
    // refrigerant         e low  e high  first coil  bisection coil  condenser
    {Refrigerant::R407C,   -5,    30,     1,          1,              1},
    {Refrigerant::R22,      0,    30,     1,          1.05,           1.05},
    {Refrigerant::R134a,    0,    20,     0.88,       1,              0.88},
};
// clang-format on

} // namespace

const CoolingConstants& coolingConstants(Refrigerant refrigerant) {
    return kCooling[static_cast<int>(refrigerant)];
}

namespace {

// What the passes work with, set up once per calculation.
struct CoolingUnit {
    const CoolingConstants& k;
    const UnitCompressors& compressors;
    const CoilAtInlet& coil;
    double condenser; // kC x Beta
};

// Steps (g) to (j) of a pass: the condensing passes at the balanced e from
// the pass's c, then the condenser's balance value and the spread.
void condenseAndMeasure(const CoolingUnit& unit, CoolingBalanceArgs& args,
                        BalanceOutcome& outcome) {
    balance::condenseAndMeasure(kCondensingPasses, unit.compressors, args.T_aria_esterna,
                                unit.condenser, args, outcome);
}

// The routine's passes, with `firstFactor` on the first coil evaluation of
// each. True when they meet the convergence test.
bool iterate(const CoolingUnit& unit, double firstFactor, CoolingBalanceArgs& args,
             BalanceOutcome& outcome) {
    const CoolingConstants& k = unit.k;
    balance::OuterPassGuard guard;
    // Every pass starts at the midpoint, where the coil rates the same.
    const double midpoint = (k.eHigh + k.eLow) / 2;
    const std::optional<double> firstCoil = unit.coil.total(midpoint);
    if (!firstCoil) {
        return false;
    }
    args.errore_totale = balance::kStartError;
    bool firstPass = true;
    while (!(args.errore_totale < kTolerance)) {
        args.e = midpoint;
        if (firstPass) {
            args.c = kStartCondensing;
            firstPass = false;
        }
        if (!guard.admit(args.c)) {
            return false;
        }
        ++outcome.outerPasses;
        // Step (c), the absorbed power at the midpoint, is left out: the
        // condensing passes overwrite it before anything reads it.
        const UnitCompressors::AtCondensing compressors = unit.compressors.atCondensing(args.c);
        const balance::BalancePoint start{firstFactor * *firstCoil, compressors.capacity(args.e)};
        const balance::Bisection found = balance::bisect(
            k.eLow, k.eHigh, start, kTolerance, outcome.bisectionSteps, [&](double e) {
                const std::optional<double> total = unit.coil.total(e);
                return balance::BalancePoint{k.bisectionCoilFactor * total.value_or(0),
                                             compressors.capacity(e), total.has_value()};
            });
        args.e = found.e;
        args.Resa_batteria = found.point.coil;
        args.Resa_compressori = found.point.compressors;
        if (found.end != balance::BisectionEnd::Balanced) {
            return false;
        }
        condenseAndMeasure(unit, args, outcome);
    }
    return true;
}

// The outer balance solved for the condensing temperature, the coil carrying
// the bisection's factor throughout and the evaporating temperature kept where
// the coil correlation holds. Passes as the routine's, from the root, must
// then meet the routine's own test.
NoBalanceReason solveDirectly(const CoolingUnit& unit, CoolingBalanceArgs& args,
                              BalanceOutcome& outcome) {
    const CoolingConstants& k = unit.k;
    const double top = std::min(k.eHigh, unit.coil.highestEvaporating());
    auto evaporating = [&](double c) {
        const UnitCompressors::AtCondensing compressors = unit.compressors.atCondensing(c);
        return balance::balanceEvaporating(
            k.eLow, k.eHigh, top, kTolerance, outcome.bisectionSteps, [&](double e) {
                const std::optional<double> total = unit.coil.total(e);
                return balance::BalancePoint{k.bisectionCoilFactor * total.value_or(0),
                                             compressors.capacity(e), total.has_value()};
            });
    };
    const balance::CondensingRoot root =
        balance::solveCondensing(args.T_aria_esterna, evaporating, [&](double e, double c) {
            return args.T_aria_esterna +
                   (unit.compressors.absorbedPower(e, c) + unit.compressors.capacity(e, c)) /
                       unit.condenser;
        });
    return balance::finishFromRoot(root, kTolerance, args, outcome, evaporating,
                                   [&] { condenseAndMeasure(unit, args, outcome); });
}

} // namespace

BalanceOutcome runCoolingBalance(const CoolingConstants& k, CoolingBalanceArgs& args,
                                 RunningCompressors running) {
    BalanceOutcome outcome;
    ModelRecord record;
    if (!balance::prepare(args, k.refrigerant, record, outcome)) {
        return outcome;
    }
    // Fewer compressors: the same coil and condenser with the rest stopped.
    if (!keepRunningCompressors(record, running)) {
        outcome.status = BalanceStatus::Stopped;
        outcome.messages.push_back(
            makeMessage("compressors_not_fitted", {std::to_string(running.count),
                                                   std::to_string(fittedCompressorCount(record))}));
        return outcome;
    }
    const double flowRatio = args.Portata_totale / record.nominalAirFlow;
    if (args.T_ingresso <= kMinCoilInletTemperature) {
        outcome.status = BalanceStatus::Stopped;
        outcome.messages.push_back(makeMessage("coil_inlet_too_cold"));
        return outcome;
    }

    const UnitCompressors compressors(record);
    const CoilAtInlet coil(findCoil(record.coilCode), args.T_ingresso, args.Umidita_ingresso,
                           flowRatio);
    compressors.reportMissingCodes(outcome.messages);
    const CoolingUnit unit{k, compressors, coil, k.condenserFactor * args.Beta};

    // The routine's passes; where they fail, the same passes with the
    // bisection's coil factor on the first evaluation too, then the direct
    // solve. A point must also have a sensible capacity.
    std::optional<double> sensible;
    auto finished = [&] {
        sensible = coil.sensible(args.e);
        return sensible.has_value();
    };
    if (!(iterate(unit, k.firstCoilFactor, args, outcome) && finished())) {
        const bool secondPasses = k.firstCoilFactor != k.bisectionCoilFactor &&
                                  iterate(unit, k.bisectionCoilFactor, args, outcome) && finished();
        if (!secondPasses) {
            NoBalanceReason reason = solveDirectly(unit, args, outcome);
            if (reason == NoBalanceReason::None && !finished()) {
                reason = NoBalanceReason::CoilWithoutValue;
            }
            if (reason != NoBalanceReason::None) {
                balance::markNoBalance(args, outcome, {reason, k.eLow, k.eHigh});
                return outcome;
            }
        }
        outcome.solvedBy = SolvedBy::Fallback;
    }

    args.Resa_sensibile = *sensible;
    const double latent = args.Resa_batteria - args.Resa_sensibile;
    args.T_uscita_pompata =
        args.T_ingresso -
        airTemperatureChange(args.Resa_batteria / args.Pompaggio - latent, args.Portata_totale);
    args.T_uscita =
        args.T_ingresso - airTemperatureChange(args.Resa_sensibile, args.Portata_totale);
    outcome.status = BalanceStatus::Converged;
    if (args.T_uscita < kSupplyWarningTemperature) {
        outcome.messages.push_back(makeMessage("supply_air_cold"));
    }
    return outcome;
}

} // namespace rooftop
