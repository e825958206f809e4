#include "core/thermo/heat_pump_balance.h"

#include "core/strings/message_texts.h"
#include "core/thermo/balance_fallback.h"
#include "core/thermo/balance_iteration.h"
#include "core/thermo/psychrometrics.h"
#include "core/thermo/unit_compressors.h"

namespace rooftop {

namespace {

constexpr double kOutdoorCoilMultiplier = 2;
constexpr int kCondensingPasses = 49;
constexpr double kMinCoilInletTemperature = -20;

// clang-format off
constexpr HeatPumpConstants kHeatPump[] = {
    // refrigerant         e low  e high  c start  tolerance
    {Refrigerant::R407C,   -30,   30,     50,      1e-7},
    {Refrigerant::R22,     -30,   30,     50,      1e-7},
    {Refrigerant::R134a,   -30,   30,     50,      1e-7},
};
constexpr HeatPumpConstants kFarovenR407C{Refrigerant::R407C, -30, 10, 30, 0.01};
// clang-format on

} // namespace

const HeatPumpConstants& heatPumpConstants(Refrigerant refrigerant, bool farovenScreen) {
    if (farovenScreen && refrigerant == Refrigerant::R407C) {
        return kFarovenR407C;
    }
    return kHeatPump[static_cast<int>(refrigerant)];
}

namespace {

// What the passes work with, set up once per calculation.
struct HeatPumpUnit {
    const HeatPumpConstants& k;
    const UnitCompressors& compressors;
    double outdoorCoil; // 2 x Beta_pompa_evap
};

// The bisection's point at e: what the outdoor coil takes and the compressors'
// capacity at the held condensing temperature.
balance::BalancePoint balanceAt(const HeatPumpUnit& unit, const HeatPumpBalanceArgs& args,
                                const UnitCompressors::AtCondensing& compressors, double e) {
    return {unit.outdoorCoil * (args.T_aria_esterna - e), compressors.capacity(e)};
}

// Steps (f) to (i) of a pass: the condensing passes at the balanced e from
// the pass's c, then the indoor coil's balance value and the spread.
void condenseAndMeasure(const HeatPumpUnit& unit, HeatPumpBalanceArgs& args,
                        BalanceOutcome& outcome) {
    balance::condenseAndMeasure(kCondensingPasses, unit.compressors, args.T_ricircolo,
                                args.Beta_pompa_cond, args, outcome);
}

// The routine's passes. True when they meet the convergence test.
bool iterate(const HeatPumpUnit& unit, HeatPumpBalanceArgs& args, BalanceOutcome& outcome) {
    const HeatPumpConstants& k = unit.k;
    balance::OuterPassGuard guard;
    args.errore_totale = balance::kStartError;
    bool firstPass = true;
    while (!(args.errore_totale < k.tolerance)) {
        double low = k.eLow;
        double high = k.eHigh;
        args.e = (high + low) / 2;
        if (firstPass) {
            args.c = k.cStart;
            firstPass = false;
        }
        if (!guard.admit(args.c)) {
            return false;
        }
        ++outcome.outerPasses;
        // Step (c)'s absorbed power is left out: the condensing passes
        // overwrite it before anything reads it.
        const UnitCompressors::AtCondensing compressors = unit.compressors.atCondensing(args.c);
        auto at = [&](double e) { return balanceAt(unit, args, compressors, e); };
        const balance::Bisection found =
            balance::bisect(k.eLow, k.eHigh, at(args.e), k.tolerance, outcome.bisectionSteps, at);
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

// The outer balance solved for the condensing temperature; passes as the
// routine's, from the root, must then meet the routine's own test.
NoBalanceReason solveDirectly(const HeatPumpUnit& unit, HeatPumpBalanceArgs& args,
                              BalanceOutcome& outcome) {
    const HeatPumpConstants& k = unit.k;
    auto evaporating = [&](double c) {
        const UnitCompressors::AtCondensing compressors = unit.compressors.atCondensing(c);
        return balance::balanceEvaporating(
            k.eLow, k.eHigh, k.eHigh, k.tolerance, outcome.bisectionSteps,
            [&](double e) { return balanceAt(unit, args, compressors, e); });
    };
    const balance::CondensingRoot root =
        balance::solveCondensing(args.T_ricircolo, evaporating, [&](double e, double c) {
            return args.T_ricircolo +
                   (unit.compressors.absorbedPower(e, c) + unit.compressors.capacity(e, c)) /
                       args.Beta_pompa_cond;
        });
    return balance::finishFromRoot(root, k.tolerance, args, outcome, evaporating,
                                   [&] { condenseAndMeasure(unit, args, outcome); });
}

} // namespace

BalanceOutcome runHeatPumpBalance(const HeatPumpConstants& k, HeatPumpBalanceArgs& args) {
    BalanceOutcome outcome;
    ModelRecord record;
    if (!balance::prepare(args, k.refrigerant, record, outcome)) {
        return outcome;
    }
    if (args.T_ingresso <= kMinCoilInletTemperature) {
        outcome.status = BalanceStatus::Stopped;
        outcome.messages.push_back(makeMessage("coil_inlet_too_cold"));
        return outcome;
    }

    const UnitCompressors compressors(record);
    compressors.reportMissingCodes(outcome.messages);
    const HeatPumpUnit unit{k, compressors, kOutdoorCoilMultiplier * args.Beta_pompa_evap};

    if (!iterate(unit, args, outcome)) {
        const NoBalanceReason reason = solveDirectly(unit, args, outcome);
        if (reason != NoBalanceReason::None) {
            balance::markNoBalance(args, outcome, {reason, k.eLow, k.eHigh});
            return outcome;
        }
        outcome.solvedBy = SolvedBy::Fallback;
    }

    args.T_uscita_pompata =
        args.T_ingresso +
        airTemperatureChange(args.Assorbimento_comp + args.Resa_compressori, args.Portata_totale);
    args.T_uscita = args.T_uscita_pompata;
    outcome.status = BalanceStatus::Converged;
    return outcome;
}

} // namespace rooftop
