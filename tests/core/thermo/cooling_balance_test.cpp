/*
 * Checks the cooling balance on reference points. convergenza_totale runs the R407C case, and
 * runCoolingBalance takes explicit constants. Both fill the CoolingBalanceArgs outputs and return
 * a BalanceOutcome with status, how it was solved, messages and a no-balance reason. Checks on air
 * flow, return humidity and coil inlet temperature can stop a run; catalogue values are written
 * before they run. Points the plain passes cannot reach go to a second solve, whose results are
 * held to the physical balance conditions.
 */
#include "core/thermo/cooling_balance.h"

#include "core/data/model_catalogue.h"
#include "core/thermo/coil_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rooftop {
namespace {

// Half a unit in the last digit of `value` as it was written with `decimals`.
#define EXPECT_DIGITS(actual, value, decimals)                                                     \
    EXPECT_NEAR(actual, value, 0.5 * std::pow(10.0, -(decimals)))

// Faroven 78 at 26 return temperature and 50 humidity, with 20 % outdoor air at 35 and 50 and a
// distance of 10; only the flow varies between callers.
CoolingBalanceArgs farovenReference(double flow = 15800) {
    CoolingBalanceArgs args;
    args.Modello = "Faroven 78";
    args.T_ricircolo = 26;
    args.Umidita_ricircolo = 50;
    args.Portata_totale = flow;
    args.Percentuale_esterna = 20;
    args.T_aria_esterna = 35;
    args.Umidita_esterna = 50;
    args.distanza = 10;
    return args;
}

TEST(CoolingBalance, ReferencePointR407C) {
    CoolingBalanceArgs args = farovenReference();
    const BalanceOutcome outcome = convergenza_totale(args);
    ASSERT_EQ(outcome.status, BalanceStatus::Converged);
    EXPECT_TRUE(outcome.messages.empty());
    // The coil inlet mixes return and outdoor air by share: 0.8·26 + 0.2·35 = 27.8, within the few
    // units in the last place that EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(args.T_ingresso, 27.8);
    // With 4 decimals EXPECT_DIGITS allows 0.5·10⁻⁴ = 5e-5 either side of 6.4819.
    EXPECT_DIGITS(args.e, 6.4819, 4);
    EXPECT_DIGITS(args.c, 52.4751, 4);
    EXPECT_DIGITS(args.Resa_compressori, 76.2882, 4);
    EXPECT_DIGITS(args.Assorbimento_comp, 23.3199, 4);
    EXPECT_DIGITS(args.Resa_sensibile, 64.1918, 4);
    EXPECT_DIGITS(args.T_uscita, 15.8507, 4);
    EXPECT_DIGITS(args.T_uscita_pompata, 14.9442, 4);
    EXPECT_DIGITS(args.Pressione_sonora, 60.6, 1);
    EXPECT_LT(args.errore_totale, 1e-7);
    // Catalogue values are handed on.
    EXPECT_EQ(args.Beta, 5.7);
    EXPECT_EQ(args.Pompaggio, 0.94);
    EXPECT_EQ(args.Prezzo, 26830);
    EXPECT_EQ(args.Potenza_sonora, 88.6);
    EXPECT_EQ(args.Potenza_sonora1, 87.9);
    EXPECT_EQ(args.Lunghezza, 5800);
}

TEST(CoolingBalance, ReferencePointsOtherRefrigerants) {
    struct Case {
        Refrigerant refrigerant;
        double e, c, capacity, power, sensible;
    };
    // Same inputs as the R407C point; only the refrigerant's constants change.
    const Case cases[] = {
        {Refrigerant::R22, 6.8232, 51.6407, 77.6115, 21.9830, 63.1588},
        {Refrigerant::R134a, 9.1918, 49.6971, 59.1998, 14.5209, 55.6267},
    };
    for (const auto& c : cases) {
        CoolingBalanceArgs args = farovenReference();
        const BalanceOutcome outcome = runCoolingBalance(coolingConstants(c.refrigerant), args);
        ASSERT_EQ(outcome.status, BalanceStatus::Converged) << refrigerantText(c.refrigerant);
        EXPECT_DIGITS(args.e, c.e, 4);
        EXPECT_DIGITS(args.c, c.c, 4);
        EXPECT_DIGITS(args.Resa_compressori, c.capacity, 4);
        EXPECT_DIGITS(args.Assorbimento_comp, c.power, 4);
        EXPECT_DIGITS(args.Resa_sensibile, c.sensible, 4);
    }
}

TEST(CoolingBalance, AirFlowLimitsAreInclusive) {
    struct Case {
        double flow;
        BalanceStatus status;
        const char* message;
        MessageIcon icon;
    };
    // For Faroven 78 the flows 9480 and 17380 are themselves accepted, and one unit beyond either
    // stops with an error; the low end still converges but warns about a low supply temperature.
    const Case cases[] = {
        {9480, BalanceStatus::Converged, "ATTENZIONE!!! Temperatura aria mandata troppo bassa",
         MessageIcon::Warning},
        {9479, BalanceStatus::Stopped, "Portata aria troppo bassa", MessageIcon::Error},
        {17380, BalanceStatus::Converged, nullptr, MessageIcon::None},
        {17381, BalanceStatus::Stopped, "Portata aria troppo alta", MessageIcon::Error},
    };
    for (const auto& c : cases) {
        CoolingBalanceArgs args = farovenReference(c.flow);
        const BalanceOutcome outcome = convergenza_totale(args);
        EXPECT_EQ(outcome.status, c.status) << c.flow;
        if (c.message == nullptr) {
            EXPECT_TRUE(outcome.messages.empty()) << c.flow;
        } else {
            ASSERT_EQ(outcome.messages.size(), 1u) << c.flow;
            EXPECT_EQ(outcome.messages[0], (Message{c.icon, c.message})) << c.flow;
        }
        // After a stop the balance outputs stay at zero, while catalogue values such as Beta are
        // already filled.
        if (c.status == BalanceStatus::Stopped) {
            EXPECT_EQ(args.Resa_compressori, 0) << c.flow;
            EXPECT_EQ(args.T_ingresso, 0) << "a stop leaves later outputs untouched";
            EXPECT_EQ(args.Beta, 5.7) << "catalogue values come first";
        }
    }
    CoolingBalanceArgs low = farovenReference(9480);
    convergenza_totale(low);
    // At the lowest accepted flow the supply air leaves at about 11.26, the case behind the
    // warning.
    EXPECT_DIGITS(low.T_uscita, 11.26, 2);
}

TEST(CoolingBalance, StopsOnReturnHumidityAndCoilInletTemperature) {
    CoolingBalanceArgs dry = farovenReference();
    // Just below 40 return humidity stops the run, while 40 itself passes, so the limit is
    // inclusive.
    dry.Umidita_ricircolo = 39.9;
    EXPECT_EQ(convergenza_totale(dry).messages,
              (Messages{{MessageIcon::Error, "Umidità troppo bassa contattare azienda"}}));

    CoolingBalanceArgs limit = farovenReference();
    limit.Umidita_ricircolo = 40;
    EXPECT_NE(convergenza_totale(limit).status, BalanceStatus::Stopped);

    CoolingBalanceArgs cold = farovenReference();
    // With no outdoor air the coil inlet equals the return temperature, 21; that is too low and
    // stops the run after T_ingresso is written.
    cold.Percentuale_esterna = 0;
    cold.T_ricircolo = 21;
    const BalanceOutcome outcome = convergenza_totale(cold);
    EXPECT_EQ(outcome.status, BalanceStatus::Stopped);
    EXPECT_EQ(outcome.messages,
              (Messages{{MessageIcon::Error, "Temperatura aria di mandata troppo bassa"}}));
    EXPECT_EQ(cold.T_ingresso, 21) << "the mixed state is written before the check";
}

TEST(CoolingBalance, UnknownModelStopsOnTheAirFlowCheck) {
    CoolingBalanceArgs args = farovenReference();
    // An unlisted model leaves the catalogue values at zero, and the message shows the upper
    // air-flow limit fails first.
    args.Modello = "Faroven 79";
    const BalanceOutcome outcome = convergenza_totale(args);
    EXPECT_EQ(outcome.messages, (Messages{{MessageIcon::Error, "Portata aria troppo alta"}}));
    EXPECT_EQ(args.Beta, 0);
}

TEST(CoolingBalance, SoundPressureFallsWithDistance) {
    for (const double distance : {1.0, 10.0}) {
        CoolingBalanceArgs args = farovenReference();
        args.distanza = distance;
        convergenza_totale(args);
        // Sound pressure is the catalogue's 88.6 minus 8 minus 20·log10(distance): 80.6 at 1 and
        // 60.6 at 10, the reference value.
        EXPECT_NEAR(args.Pressione_sonora, 88.6 - 8 - 20 * std::log10(distance), 1e-12);
    }
}

// The args of a case: the reference point with other conditions.
struct Conditions {
    const char* model;
    Refrigerant refrigerant;
    double tReturn, rhReturn, flow, share, tOutdoor, rhOutdoor;

    // Starts from the reference args, so the distance stays as there, then applies every condition
    // but the refrigerant, which the caller uses to pick the constants.
    CoolingBalanceArgs args() const {
        CoolingBalanceArgs a = farovenReference(flow);
        a.Modello = model;
        a.T_ricircolo = tReturn;
        a.Umidita_ricircolo = rhReturn;
        a.Percentuale_esterna = share;
        a.T_aria_esterna = tOutdoor;
        a.Umidita_esterna = rhOutdoor;
        return a;
    }
};

// What makes a converged point an operating point: the three capacities agree,
// the condensing temperature rejects capacity plus power, and the coil works on
// the part of its correlation where it behaves as a coil.
void expectOperatingPoint(const CoolingBalanceArgs& a, Refrigerant refrigerant) {
    // Checks physical conditions instead of stored numbers, so it holds for a result from either
    // solve path.
    const CoolingConstants& k = coolingConstants(refrigerant);
    ModelRecord record;
    ASSERT_TRUE(lookupModel(a.Modello, refrigerant, record));
    EXPECT_LT(a.errore_totale, 1e-7);
    EXPECT_NEAR(a.Resa_compressori, a.Resa_batteria, 1e-3);
    // The heat rejected at the condenser sets c: outdoor temperature plus capacity and power over
    // the refrigerant's condenser factor times the model's coefficient.
    EXPECT_NEAR(a.c,
                a.T_aria_esterna + (a.Assorbimento_comp + a.Resa_compressori) /
                                       (k.condenserFactor * record.condenserCoefficient),
                1e-6);
    EXPECT_GE(a.e, k.eLow);
    EXPECT_LE(a.e, k.eHigh);
    // The coil is rebuilt at the converged inlet state, with flow over nominal flow as its factor,
    // to check that e lies below the coil's highestEvaporating.
    const CoilAtInlet coil(findCoil(record.coilCode), a.T_ingresso, a.Umidita_ingresso,
                           a.Portata_totale / record.nominalAirFlow);
    EXPECT_LT(a.e, coil.highestEvaporating());
    EXPECT_GT(a.Resa_sensibile, 0);
    EXPECT_LE(a.Resa_sensibile, a.Resa_batteria);
}

TEST(CoolingBalance, PassesThatFailAreSolvedAgain) {
    struct Case {
        const char* what;
        Conditions conditions;
        double e, c, capacity;
    };
    // Each case converges only by the fallback with no reason set, and its point must still pass
    // expectOperatingPoint.
    const Case cases[] = {
        // The first coil evaluation at 0.88 sends each pass into the lower half,
        // away from the balance just above 10 degC.
        {"R134a first decision",
         {"Faroven 78", Refrigerant::R134a, 26, 50, 15800, 20, 40, 50},
         10.3598,
         54.8384,
         58.2960},
        // The first decision at 12.5 degC keeps the upper half, where the coil
        // correlation runs to its pole; the balance is at the lower end.
        {"R407C pole",
         {"Faroven 78", Refrigerant::R407C, 21.01, 50, 15800, 0, 35, 50},
         1.4567,
         50.2449,
         64.6621},
        {"R22 pole",
         {"Faroven 34", Refrigerant::R22, 24, 55, 0.92 * 6500, 0, 35, 50},
         3.7966,
         44.3672,
         30.2894},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoolingBalanceArgs args = c.conditions.args();
        const Refrigerant refrigerant = c.conditions.refrigerant;
        const BalanceOutcome outcome = runCoolingBalance(coolingConstants(refrigerant), args);
        ASSERT_EQ(outcome.status, BalanceStatus::Converged);
        EXPECT_EQ(outcome.solvedBy, SolvedBy::Fallback);
        EXPECT_EQ(outcome.noBalance.reason, NoBalanceReason::None);
        EXPECT_DIGITS(args.e, c.e, 4);
        EXPECT_DIGITS(args.c, c.c, 4);
        EXPECT_DIGITS(args.Resa_compressori, c.capacity, 4);
        expectOperatingPoint(args, refrigerant);
    }
}

TEST(CoolingBalance, TheFirstSecondSolveIsThePassesWithTheBisectionsFactor) {
    // Where those passes converge, the point is theirs bit for bit.
    const Conditions conditions{"Faroven 78", Refrigerant::R134a, 26, 50, 15800, 20, 40, 50};
    CoolingBalanceArgs fallback = conditions.args();
    runCoolingBalance(coolingConstants(Refrigerant::R134a), fallback);
    CoolingConstants sameFactor = coolingConstants(Refrigerant::R134a);
    sameFactor.firstCoilFactor = sameFactor.bisectionCoilFactor;
    CoolingBalanceArgs passes = conditions.args();
    // With the first coil factor set to the bisection's, the plain passes converge by iteration,
    // and the fallback's outputs equal theirs exactly.
    const BalanceOutcome outcome = runCoolingBalance(sameFactor, passes);
    ASSERT_EQ(outcome.solvedBy, SolvedBy::Iteration);
    EXPECT_EQ(fallback.e, passes.e);
    EXPECT_EQ(fallback.c, passes.c);
    EXPECT_EQ(fallback.Resa_compressori, passes.Resa_compressori);
    EXPECT_EQ(fallback.Resa_batteria, passes.Resa_batteria);
    EXPECT_EQ(fallback.errore_totale, passes.errore_totale);
    EXPECT_EQ(fallback.T_uscita_pompata, passes.T_uscita_pompata);
}

TEST(CoolingBalance, NoBalancePointSaysWhy) {
    struct Case {
        const char* what;
        Conditions conditions;
        NoBalanceReason reason;
        double eLow, eHigh;
    };
    // Each case names the reason and the bracket of evaporating temperatures searched, 0 to 20 or
    // 0 to 30, which must be reported back exactly.
    const Case cases[] = {
        {"R134a, warm humid coil inlet, hot outdoor air",
         {"Faroven 78", Refrigerant::R134a, 35, 70, 15800, 50, 45, 70},
         NoBalanceReason::EvaporatingAboveRange,
         0,
         20},
        {"R22, big compressors, cool dry coil inlet",
         {"Bristane 40", Refrigerant::R22, 21.3, 62, 5031, 0, 20.9, 49},
         NoBalanceReason::EvaporatingBelowRange,
         0,
         30},
        // At 70 % the correlation turns towards its pole 16 K below the inlet
        // temperature; the balance would lie beyond.
        {"R134a, humid coil inlet",
         {"Faroven 78", Refrigerant::R134a, 30, 70, 15800, 0, 40, 50},
         NoBalanceReason::CoilWithoutValue,
         0,
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoolingBalanceArgs args = c.conditions.args();
        const BalanceOutcome outcome =
            runCoolingBalance(coolingConstants(c.conditions.refrigerant), args);
        EXPECT_EQ(outcome.status, BalanceStatus::NotConverged);
        EXPECT_EQ(outcome.noBalance.reason, c.reason);
        EXPECT_EQ(outcome.noBalance.eLow, c.eLow);
        EXPECT_EQ(outcome.noBalance.eHigh, c.eHigh);
        EXPECT_TRUE(outcome.messages.empty()) << "the driver words the reason";
        // Without a balance, capacity and power stay at zero.
        EXPECT_EQ(args.Resa_compressori, 0);
        EXPECT_EQ(args.Assorbimento_comp, 0);
    }
}

TEST(CoolingBalance, R407CConvergesWhereR22MeetsAPole) {
    // Same conditions as the R22 pole case above; with the R407C constants of convergenza_totale
    // the plain passes converge by iteration.
    CoolingBalanceArgs args = farovenReference(0.92 * 6500);
    args.Modello = "Faroven 34";
    args.Percentuale_esterna = 0;
    args.T_ricircolo = 24;
    args.Umidita_ricircolo = 55;
    const BalanceOutcome outcome = convergenza_totale(args);
    EXPECT_EQ(outcome.status, BalanceStatus::Converged);
    EXPECT_EQ(outcome.solvedBy, SolvedBy::Iteration);
}

} // namespace
} // namespace rooftop
