#include "core/thermo/cooling_balance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rooftop {
namespace {

// Half a unit in the last digit of `value` as it was written with `decimals`.
#define EXPECT_DIGITS(actual, value, decimals)                                                     \
    EXPECT_NEAR(actual, value, 0.5 * std::pow(10.0, -(decimals)))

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
    EXPECT_DOUBLE_EQ(args.T_ingresso, 27.8);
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
        if (c.status == BalanceStatus::Stopped) {
            EXPECT_EQ(args.Resa_compressori, 0) << c.flow;
            EXPECT_EQ(args.T_ingresso, 0) << "a stop leaves later outputs untouched";
            EXPECT_EQ(args.Beta, 5.7) << "catalogue values come first";
        }
    }
    CoolingBalanceArgs low = farovenReference(9480);
    convergenza_totale(low);
    EXPECT_DIGITS(low.T_uscita, 11.26, 2);
}

TEST(CoolingBalance, StopsOnReturnHumidityAndCoilInletTemperature) {
    CoolingBalanceArgs dry = farovenReference();
    dry.Umidita_ricircolo = 39.9;
    EXPECT_EQ(convergenza_totale(dry).messages,
              (Messages{{MessageIcon::Error, "Umidità troppo bassa contattare azienda"}}));

    CoolingBalanceArgs limit = farovenReference();
    limit.Umidita_ricircolo = 40;
    EXPECT_NE(convergenza_totale(limit).status, BalanceStatus::Stopped);

    CoolingBalanceArgs cold = farovenReference();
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
        EXPECT_NEAR(args.Pressione_sonora, 88.6 - 8 - 20 * std::log10(distance), 1e-12);
    }
}

TEST(CoolingBalance, PolesAndUnreachableBalancesEndAsNotConverged) {
    struct Case {
        const char* model;
        Refrigerant refrigerant;
        double tIn, rh, flow;
    };
    const Case cases[] = {
        // A pole of the coil correlation inside the search interval.
        {"Faroven 78", Refrigerant::R407C, 21.01, 50, 15800},
        {"Faroven 34", Refrigerant::R22, 24, 55, 0.92 * 6500},
    };
    for (const auto& c : cases) {
        CoolingBalanceArgs args = farovenReference(c.flow);
        args.Modello = c.model;
        args.Percentuale_esterna = 0;
        args.T_ricircolo = c.tIn;
        args.Umidita_ricircolo = c.rh;
        const BalanceOutcome outcome = runCoolingBalance(coolingConstants(c.refrigerant), args);
        EXPECT_EQ(outcome.status, BalanceStatus::NotConverged) << c.model;
        EXPECT_EQ(outcome.messages, (Messages{notConvergedMessage()})) << c.model;
        EXPECT_EQ(args.Resa_compressori, 0) << c.model;
    }
}

TEST(CoolingBalance, R407CConvergesWhereR22MeetsAPole) {
    CoolingBalanceArgs args = farovenReference(0.92 * 6500);
    args.Modello = "Faroven 34";
    args.Percentuale_esterna = 0;
    args.T_ricircolo = 24;
    args.Umidita_ricircolo = 55;
    EXPECT_EQ(convergenza_totale(args).status, BalanceStatus::Converged);
}

} // namespace
} // namespace rooftop
