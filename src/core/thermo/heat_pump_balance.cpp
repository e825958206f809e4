#include "core/thermo/heat_pump_balance.h"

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

BalanceOutcome runHeatPumpBalance(const HeatPumpConstants& k, HeatPumpBalanceArgs& args) {
    BalanceOutcome outcome;
    ModelRecord record;
    if (!balance::prepare(args, k.refrigerant, record, outcome)) {
        return outcome;
    }
    if (args.T_ingresso <= kMinCoilInletTemperature) {
        outcome.status = BalanceStatus::Stopped;
        outcome.messages.push_back(
            {MessageIcon::Error, "Temperatura aria di mandata troppo bassa"});
        return outcome;
    }

    const UnitCompressors compressors(record);
    compressors.reportMissingCodes(outcome.messages);
    const double outdoorCoil = kOutdoorCoilMultiplier * args.Beta_pompa_evap;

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
            balance::markNotConverged(args, outcome);
            return outcome;
        }
        ++outcome.outerPasses;
        args.Assorbimento_comp = compressors.absorbedPower(args.e, args.c);
        const double c = args.c;
        auto balanceAt = [&](double e) {
            return balance::BalancePoint{outdoorCoil * (args.T_aria_esterna - e),
                                         compressors.capacity(e, c)};
        };
        const balance::Bisection found = balance::bisect(
            k.eLow, k.eHigh, balanceAt(args.e), k.tolerance, outcome.bisectionSteps, balanceAt);
        args.e = found.e;
        args.Resa_batteria = found.point.coil;
        args.Resa_compressori = found.point.compressors;
        if (found.end != balance::BisectionEnd::Balanced) {
            balance::markNotConverged(args, outcome);
            return outcome;
        }

        const balance::CondensingState condensed = balance::condensingPasses(
            kCondensingPasses, args.c, outcome.condensingPasses, [&](double cStart) {
                balance::CondensingState state;
                state.Assorbimento_comp = compressors.absorbedPower(args.e, cStart);
                state.Resa_compressori = compressors.capacity(args.e, cStart);
                state.c = args.T_ricircolo +
                          (state.Assorbimento_comp + state.Resa_compressori) / args.Beta_pompa_cond;
                return state;
            });
        balance::takeCondensed(args, condensed);

        args.Resa_condensante =
            args.Beta_pompa_cond * (args.c - args.T_ricircolo) - args.Assorbimento_comp;
        args.errore_totale =
            balance::totalError(args.Resa_condensante, args.Resa_compressori, args.Resa_batteria);
    }

    args.T_uscita_pompata =
        args.T_ingresso +
        airTemperatureChange(args.Assorbimento_comp + args.Resa_compressori, args.Portata_totale);
    args.T_uscita = args.T_uscita_pompata;
    outcome.status = BalanceStatus::Converged;
    return outcome;
}

} // namespace rooftop
