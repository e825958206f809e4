#include "core/thermo/cooling_balance.h"

#include "core/thermo/balance_iteration.h"
#include "core/thermo/coil_model.h"
#include "core/thermo/psychrometrics.h"
#include "core/thermo/unit_compressors.h"

#include <optional>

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

BalanceOutcome runCoolingBalance(const CoolingConstants& k, CoolingBalanceArgs& args) {
    BalanceOutcome outcome;
    ModelRecord record;
    if (!balance::prepare(args, k.refrigerant, record, outcome)) {
        return outcome;
    }
    const double flowRatio = args.Portata_totale / record.nominalAirFlow;
    if (args.T_ingresso <= kMinCoilInletTemperature) {
        outcome.status = BalanceStatus::Stopped;
        outcome.messages.push_back(
            {MessageIcon::Error, "Temperatura aria di mandata troppo bassa"});
        return outcome;
    }

    const UnitCompressors compressors(record);
    const CoilAtInlet coil(findCoil(record.coilCode), args.T_ingresso, args.Umidita_ingresso,
                           flowRatio);
    compressors.reportMissingCodes(outcome.messages);
    const double condenser = k.condenserFactor * args.Beta;

    balance::OuterPassGuard guard;
    args.errore_totale = balance::kStartError;
    bool firstPass = true;
    while (!(args.errore_totale < kTolerance)) {
        double low = k.eLow;
        double high = k.eHigh;
        args.e = (high + low) / 2;
        if (firstPass) {
            args.c = kStartCondensing;
            firstPass = false;
        }
        if (!guard.admit(args.c)) {
            balance::markNotConverged(args, outcome);
            return outcome;
        }
        ++outcome.outerPasses;
        args.Assorbimento_comp = compressors.absorbedPower(args.e, args.c);
        const std::optional<double> firstCoil = coil.total(args.e);
        if (!firstCoil) {
            balance::markNotConverged(args, outcome);
            return outcome;
        }
        const balance::BalancePoint start{k.firstCoilFactor * *firstCoil,
                                          compressors.capacity(args.e, args.c)};
        const double c = args.c;
        const balance::Bisection found = balance::bisect(
            k.eLow, k.eHigh, start, kTolerance, outcome.bisectionSteps, [&](double e) {
                const std::optional<double> total = coil.total(e);
                return balance::BalancePoint{k.bisectionCoilFactor * total.value_or(0),
                                             compressors.capacity(e, c), total.has_value()};
            });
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
                state.c = args.T_aria_esterna +
                          (state.Assorbimento_comp + state.Resa_compressori) / condenser;
                return state;
            });
        balance::takeCondensed(args, condensed);

        args.Resa_condensante = condenser * (args.c - args.T_aria_esterna) - args.Assorbimento_comp;
        args.errore_totale =
            balance::totalError(args.Resa_condensante, args.Resa_compressori, args.Resa_batteria);
    }

    const std::optional<double> sensible = coil.sensible(args.e);
    if (!sensible) {
        balance::markNotConverged(args, outcome);
        return outcome;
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
        outcome.messages.push_back(
            {MessageIcon::Warning, "ATTENZIONE!!! Temperatura aria mandata troppo bassa"});
    }
    return outcome;
}

} // namespace rooftop
