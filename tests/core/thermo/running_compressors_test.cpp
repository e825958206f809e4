// Running fewer compressors: which slots stay, which counts a unit refuses, and
// what the balance says of a refused count.
#include "core/data/model_catalogue.h"
#include "core/strings/message_texts.h"
#include "core/thermo/cooling_balance.h"
#include "core/thermo/unit_compressors.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace rooftop {
namespace {

std::array<double, 4> flags(const ModelRecord& r) {
    return {r.compressor1Fitted, r.compressor2Fitted, r.compressor3Fitted, r.compressor4Fitted};
}

TEST(RunningCompressors, TheFirstFittedSlotsInSlotOrderKeepRunning) {
    struct Case {
        const char* model;
        int count;
        std::array<double, 4> fitted;
    };
    // clang-format off
    const Case cases[] = {
        {"Faroven 34",  1, {1, 0, 0, 0}},
        {"Faroven 34",  2, {1, 1, 0, 0}},
        // Two pairs: the first pair before the second.
        {"Faroven 137", 1, {1, 0, 0, 0}},
        {"Faroven 137", 2, {1, 1, 0, 0}},
        {"Faroven 137", 3, {1, 1, 1, 0}},
        {"Faroven 137", 4, {1, 1, 1, 1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.count));
        ModelRecord record;
        ASSERT_TRUE(lookupModel(c.model, Refrigerant::R407C, record));
        const ModelRecord before = record;
        ASSERT_TRUE(keepRunningCompressors(record, RunningCompressors::first(c.count)));
        EXPECT_EQ(flags(record), c.fitted);
        // Nothing but the flags changes: the codes stay for the slots kept.
        record.compressor1Fitted = before.compressor1Fitted;
        record.compressor2Fitted = before.compressor2Fitted;
        record.compressor3Fitted = before.compressor3Fitted;
        record.compressor4Fitted = before.compressor4Fitted;
        EXPECT_EQ(record, before);
    }
}

TEST(RunningCompressors, CountsTheUnitDoesNotHaveAreRefusedAndChangeNothing) {
    struct Case {
        const char* model;
        int count;
    };
    const Case cases[] = {{"Faroven 34", 0},  {"Faroven 34", 3},  {"Faroven 34", -1},
                          {"Corvalo 257", 5}, {"Corvalo 257", 0}, {"Nessuno 1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.count));
        ModelRecord record;
        lookupModel(c.model, Refrigerant::R407C, record);
        const ModelRecord before = record;
        EXPECT_FALSE(keepRunningCompressors(record, RunningCompressors::first(c.count)));
        EXPECT_EQ(record, before);
    }
}

TEST(RunningCompressors, ARefusedCountStopsTheBalanceWithTheCatalogueValuesWritten) {
    CoolingBalanceArgs args;
    args.Modello = "Faroven 78";
    args.T_ricircolo = 26;
    args.Umidita_ricircolo = 50;
    args.Portata_totale = 15800;
    args.T_aria_esterna = 35;
    args.Umidita_esterna = 50;
    args.distanza = 10;
    const BalanceOutcome outcome =
        runCoolingBalance(coolingConstants(Refrigerant::R407C), args, RunningCompressors::first(3));
    EXPECT_EQ(outcome.status, BalanceStatus::Stopped);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].key, "compressors_not_fitted");
    EXPECT_EQ(messageText(outcome.messages[0], MessageLanguage::English),
              "Number of running compressors not valid (3): the unit carries 2.");
    EXPECT_EQ(args.Resa_compressori, 0);
    EXPECT_EQ(args.Beta, 5.7);
}

TEST(RunningCompressors, OneCompressorOfAPairRunsColderCondensingAndWarmerEvaporating) {
    CoolingBalanceArgs every;
    every.Modello = "Faroven 78";
    every.T_ricircolo = 26;
    every.Umidita_ricircolo = 50;
    every.Portata_totale = 15800;
    every.Percentuale_esterna = 20;
    every.T_aria_esterna = 35;
    every.Umidita_esterna = 50;
    every.distanza = 10;
    CoolingBalanceArgs one = every;
    const CoolingConstants& k = coolingConstants(Refrigerant::R407C);
    ASSERT_EQ(runCoolingBalance(k, every).status, BalanceStatus::Converged);
    ASSERT_EQ(runCoolingBalance(k, one, RunningCompressors::first(1)).status,
              BalanceStatus::Converged);
    // The same coil and condenser for half the compressors.
    EXPECT_GT(one.e, every.e);
    EXPECT_LT(one.c, every.c);
    EXPECT_GT(one.Resa_compressori, 0.5 * every.Resa_compressori);
    EXPECT_LT(one.Resa_compressori, every.Resa_compressori);
    EXPECT_LT(one.Assorbimento_comp / one.Resa_compressori,
              every.Assorbimento_comp / every.Resa_compressori);
}

} // namespace
} // namespace rooftop
