#include "core/thermo/heat_pump_balance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rooftop {
namespace {

#define EXPECT_DIGITS(actual, value, decimals)                                                     \
    EXPECT_NEAR(actual, value, 0.5 * std::pow(10.0, -(decimals)))

HeatPumpBalanceArgs winterReference(const char* model) {
    HeatPumpBalanceArgs args;
    args.Modello = model;
    args.T_ricircolo = 20;
    args.Umidita_ricircolo = 50;
    args.Portata_totale = 15800;
    args.Percentuale_esterna = 20;
    args.T_aria_esterna = 5;
    args.Umidita_esterna = 80;
    args.distanza = 10;
    return args;
}

TEST(HeatPumpBalance, FarovenScreenR407CUsesItsOwnIterationConstants) {
    HeatPumpBalanceArgs args = winterReference("Faroven 78");
    const BalanceOutcome outcome = convergenza_pompa(args, true);
    ASSERT_EQ(outcome.status, BalanceStatus::Converged);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_DIGITS(args.e, -5.9375, 4);
    EXPECT_DIGITS(args.c, 44.3316, 4);
    EXPECT_DIGITS(args.Resa_compressori, 51.5044, 4);
    EXPECT_DIGITS(args.Assorbimento_comp, 19.5439, 4);
    EXPECT_DIGITS(args.Resa_batteria, 51.6250, 4);
    EXPECT_DIGITS(args.T_uscita, 30.2257, 4);
    EXPECT_EQ(args.T_uscita, args.T_uscita_pompata);
    EXPECT_EQ(args.Beta_pompa_evap, 2.36);
    EXPECT_EQ(args.Beta_pompa_cond, 2.92);
    EXPECT_EQ(args.Resa_sensibile, 0) << "not written in heating";
}

TEST(HeatPumpBalance, ReferencePointsOnTheOtherScreens) {
    struct Case {
        const char* model;
        Refrigerant refrigerant;
        double e, capacity, power;
    };
    // The R22 point belongs to a size-78 unit with SM160-R22 compressors;
    // Corvalo 78 carries SM125-R22 in R22.
    const Case cases[] = {
        {"Corvalo 78", Refrigerant::R407C, -5.9189, 51.5371, 19.5497},
        {"Ustrane 78", Refrigerant::R22, -5.9591, 51.7269, 18.6239},
        {"Corvalo 78", Refrigerant::R134a, -3.4872, 40.0598, 11.3159},
    };
    for (const auto& c : cases) {
        HeatPumpBalanceArgs args = winterReference(c.model);
        const BalanceOutcome outcome =
            runHeatPumpBalance(heatPumpConstants(c.refrigerant, false), args);
        ASSERT_EQ(outcome.status, BalanceStatus::Converged) << c.model;
        EXPECT_DIGITS(args.e, c.e, 4) << c.model;
        EXPECT_DIGITS(args.Resa_compressori, c.capacity, 4) << c.model;
        EXPECT_DIGITS(args.Assorbimento_comp, c.power, 4) << c.model;
        EXPECT_EQ(args.T_uscita, args.T_uscita_pompata);
    }
    HeatPumpBalanceArgs corvalo = winterReference("Corvalo 78");
    convergenza_pompa(corvalo, false);
    EXPECT_DIGITS(corvalo.c, 44.3448, 4);
    EXPECT_DIGITS(corvalo.T_uscita, 30.2328, 4);
}

TEST(HeatPumpBalance, CoilInletLimitIsMinusTwenty) {
    struct Case {
        double tReturn;
        BalanceStatus status;
    };
    for (const Case c :
         {Case{-20, BalanceStatus::Stopped}, Case{-19.9, BalanceStatus::Converged}}) {
        HeatPumpBalanceArgs args = winterReference("Corvalo 78");
        args.Percentuale_esterna = 0;
        args.T_ricircolo = c.tReturn;
        const BalanceOutcome outcome = convergenza_pompa(args, false);
        EXPECT_EQ(outcome.status, c.status) << c.tReturn;
        if (c.status == BalanceStatus::Stopped) {
            EXPECT_EQ(outcome.messages,
                      (Messages{{MessageIcon::Error, "Temperatura aria di mandata troppo bassa"}}));
        }
    }
}

TEST(HeatPumpBalance, OutdoorAirAboveTheSearchIntervalHasNoBalancePoint) {
    // On the Faroven screen e cannot rise above 10 degC.
    HeatPumpBalanceArgs args = winterReference("Faroven 78");
    args.T_aria_esterna = 40;
    const BalanceOutcome outcome = convergenza_pompa(args, true);
    EXPECT_EQ(outcome.status, BalanceStatus::NotConverged);
    EXPECT_EQ(outcome.noBalance.reason, NoBalanceReason::EvaporatingAboveRange);
    EXPECT_EQ(outcome.noBalance.eLow, -30);
    EXPECT_EQ(outcome.noBalance.eHigh, 10);
    EXPECT_TRUE(outcome.messages.empty()) << "the driver words the reason";
    EXPECT_EQ(args.Resa_compressori, 0);
}

TEST(HeatPumpBalance, OuterPassesCyclingJustAboveTheToleranceAreSolvedAgain) {
    // SM185-R22 at a warm return: the passes alternate between two condensing
    // temperatures whose error stays just above 1e-7 kW^2. Solved for the
    // condensing temperature directly, the point meets the test.
    HeatPumpBalanceArgs args = winterReference("Corvalo 91");
    args.Portata_totale = 19200;
    args.Percentuale_esterna = 0;
    args.T_ricircolo = 32;
    args.T_aria_esterna = 20;
    const BalanceOutcome outcome = convergenza_pompa1(args);
    ASSERT_EQ(outcome.status, BalanceStatus::Converged);
    EXPECT_EQ(outcome.solvedBy, SolvedBy::Fallback);
    EXPECT_GT(outcome.outerPasses, 2);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_LT(args.errore_totale, 1e-7);
    EXPECT_DIGITS(args.e, -2.5343, 4);
    EXPECT_DIGITS(args.c, 72.7086, 4);
    EXPECT_DIGITS(args.Resa_compressori, 106.3621, 4);
    EXPECT_DIGITS(args.Assorbimento_comp, 38.9677, 4);
    EXPECT_NEAR(args.Resa_batteria, args.Resa_compressori, 1e-3);
    EXPECT_NEAR(args.c,
                args.T_ricircolo +
                    (args.Assorbimento_comp + args.Resa_compressori) / args.Beta_pompa_cond,
                1e-6);
    EXPECT_EQ(args.T_uscita, args.T_uscita_pompata);

    // Two degrees cooler, the passes settle on their own.
    HeatPumpBalanceArgs cooler = args;
    cooler.T_ricircolo = 30;
    const BalanceOutcome settled = convergenza_pompa1(cooler);
    EXPECT_EQ(settled.status, BalanceStatus::Converged);
    EXPECT_EQ(settled.solvedBy, SolvedBy::Iteration);
    // Continuous with its neighbour: a few kW and a few K apart.
    EXPECT_NEAR(cooler.Resa_compressori, args.Resa_compressori, 5);
    EXPECT_NEAR(cooler.c, args.c, 5);
}

TEST(HeatPumpBalance, UnknownModelWithoutAirFlowEndsWithoutResult) {
    // Nominal flow 0 lets a zero flow through the checks; nothing may divide by it silently.
    HeatPumpBalanceArgs args = winterReference("Nessuno");
    args.Portata_totale = 0;
    const BalanceOutcome outcome = convergenza_pompa1(args);
    EXPECT_NE(outcome.status, BalanceStatus::Converged);
    EXPECT_EQ(args.Resa_compressori, 0);
}

} // namespace
} // namespace rooftop
