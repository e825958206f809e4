/*
 * Checks compressor absorbed power. findPowerRow resolves a code or alias to a row, and
 * absorbedPower evaluates that row in kW at an evaporating and a condensing temperature.
 * compressorAbsorbedPower combines both with a fitted flag and reports a fitted code that has no
 * row through codeMissing. missingCompressorMessage builds the message for such a code. The
 * reference cases cover the curve form below, between and above its nodes, and the other row forms
 * named in the case comments.
 */
#include "core/data/compressor_power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace rooftop {
namespace {

void expectRelativelyNear(double actual, double expected) {
    // A relative tolerance of 1e-12: for 4.9017 kW it allows about 4.9e-12 kW.
    EXPECT_NEAR(actual, expected, 1e-12 * std::abs(expected));
}

// Every code that a unit record puts in a compressor slot.
constexpr std::string_view kCatalogueCodes[] = {
    "MT64HM",      "MT80HP",      "MTZ80HP",     "MTE64HM",     "MTE80HP",     "SZ110-R407c",
    "SZ125-R407c", "SZ160-R407c", "SZ185-R407c", "SZ240-R407c", "SZ300-R407c", "SM110-R22",
    "SM125-R22",   "SM160-R22",   "SM185-R22",   "SY240-R22",   "SY300-R22",   "SZ115-R134a",
    "SZ125-R134a", "SZ160-R134a", "SZ185-R134a", "SZ240-R134a", "SZ300-R134a",
};

struct PowerCase {
    std::string_view code;
    double te;
    double tc;
    double kW;
};

// clang-format off
constexpr PowerCase kReferenceCases[] = {
    {"MT64HM",      0, 40, 4.3471757},
    {"MT64HM",      5, 45, 4.901667118750001},  // between nodes
    {"MT64HM",      5, 30, 3.8892780249999994}, // below the first node
    {"MT64HM",      5, 65, 6.122607998375},     // above the last node
    {"SZ125-R407c", 5, 45, 7.569354522750002},  // EN 12900
    {"SM110-R22",   5, 45, 6.4247747187264705}, // polynomial
    {"SM185-R22",   0, 40, 10.105298227790927}, // rational
    {"SM185-R22",   5, 45, 11.244519349521042},
    {"SZ240-R134a", 0, 50, 11.479451915583105},
};
// clang-format on

TEST(CompressorAbsorbedPower, MatchesReferenceValues) {
    for (const PowerCase& c : kReferenceCases) {
        SCOPED_TRACE(testing::Message() << c.code << " te " << c.te << " tc " << c.tc);
        // Every reference code has a row, so codeMissing must stay false.
        const AbsorbedPower power = compressorAbsorbedPower(c.code, 1, c.te, c.tc);
        EXPECT_FALSE(power.codeMissing);
        expectRelativelyNear(power.kW, c.kW);
        const PowerRow* row = findPowerRow(c.code);
        ASSERT_NE(row, nullptr);
        // Compared exactly, so the code path must give bit for bit the row path's result.
        EXPECT_EQ(absorbedPower(*row, c.te, c.tc), power.kW);
    }
}

TEST(CompressorAbsorbedPower, AliasesSelectTheRowOfTheirMainCode) {
    struct Alias {
        std::string_view alias;
        std::string_view code;
    };
    constexpr Alias aliases[] = {
        {"MT64HM4", "MT64HM"},     {"MT64HM4SR", "MT64HM"}, {"MT64NEW", "MT64HM"},
        {"MT80HP4", "MT80HP"},     {"MT80HP4SR", "MT80HP"}, {"MT80NEW", "MT80HP"},
        {"MTE64HM4SR", "MTE64HM"},
    };
    for (const Alias& a : aliases) {
        SCOPED_TRACE(a.alias);
        ASSERT_NE(findPowerRow(a.code), nullptr);
        // Alias and main code must yield the very same row pointer.
        EXPECT_EQ(findPowerRow(a.alias), findPowerRow(a.code));
        for (double tc : {30.0, 45.0, 65.0}) {
            const AbsorbedPower viaAlias = compressorAbsorbedPower(a.alias, 1, 5, tc);
            EXPECT_FALSE(viaAlias.codeMissing);
            EXPECT_EQ(viaAlias.kW, compressorAbsorbedPower(a.code, 1, 5, tc).kW);
        }
    }
}

TEST(CompressorAbsorbedPower, NotFittedGivesZeroWithoutLookingTheCodeUp) {
    for (double fitted : {0.0, 2.0, -1.0, 0.9999999999, std::nan("")}) {
        for (std::string_view code : {"MT64HM", "SZ240-R22"}) {
            SCOPED_TRACE(testing::Message() << code << " fitted " << fitted);
            const AbsorbedPower power = compressorAbsorbedPower(code, fitted, 5, 45);
            EXPECT_EQ(power.kW, 0);
            // SZ240-R22 has no row, yet codeMissing stays false here. When the slot is not fitted,
            // the result is zero without any lookup.
            EXPECT_FALSE(power.codeMissing);
        }
    }
}

TEST(CompressorAbsorbedPower, FittedCodeNotInTheTableIsReportedMissing) {
    // Exact, case-sensitive, untrimmed; rows that only have a name are not in the table.
    for (std::string_view code :
         {"SZ240-R22", "mt64hm", "", "MT64HM ", "SZ125-R407C", "MT18JA", "K1500CC"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(findPowerRow(code), nullptr);
        const AbsorbedPower power = compressorAbsorbedPower(code, 1, 5, 45);
        EXPECT_EQ(power.kW, 0);
        // A fitted code with no row gives zero kW with codeMissing set. That flag is what tells it
        // apart from a slot that is not fitted, which also gives zero kW.
        EXPECT_TRUE(power.codeMissing);
    }
}

TEST(CompressorAbsorbedPower, MissingCodeMessageNamesTheCode) {
    EXPECT_EQ(
        missingCompressorMessage("SZ240-R22"),
        (Message{MessageIcon::None,
                 "Il modello di compressore SZ240-R22 non è presente in archivio (P0compr)"}));
    // The code is inserted verbatim. An empty code leaves two blanks between the words around it.
    EXPECT_EQ(missingCompressorMessage("").text,
              "Il modello di compressore  non è presente in archivio (P0compr)");
}

struct CurveNode {
    double tc;
    double c0, c1, c2, c3;
};

// The "MT64HM" cubics (W), evaluated independently of the table.
// clang-format off
constexpr CurveNode kMt64hmNodes[] = {
    {40, 4347.1757,  51.87628, -1.56156,    -0.0265121},
    {50, 4901.6723,  74.6002,  -1.289171,   -0.026511},
    {60, 5353.32226, 99.36679, -0.78752756, -0.01882111},
};
// clang-format on

TEST(CompressorAbsorbedPower, CurveFormPassesThroughItsNodes) {
    const PowerRow* row = findPowerRow("MT64HM");
    ASSERT_NE(row, nullptr);
    for (const CurveNode& node : kMt64hmNodes) {
        for (double te : {-20.0, -2.5, 0.0, 7.0}) {
            SCOPED_TRACE(testing::Message() << "tc " << node.tc << " te " << te);
            const double cubic =
                (node.c0 + node.c1 * te + node.c2 * te * te + node.c3 * te * te * te) / 1000;
            // At exactly a node's tc, the result must be that node's cubic alone.
            expectRelativelyNear(absorbedPower(*row, te, node.tc), cubic);
        }
    }
}

TEST(CompressorAbsorbedPower, CurveFormIsContinuousAcrossItsNodes) {
    constexpr double step = 1e-7;
    for (std::string_view code : {"MT64HM", "MT80HP", "MTZ80HP", "MTE64HM", "MTE80HP"}) {
        const PowerRow* row = findPowerRow(code);
        ASSERT_NE(row, nullptr) << code;
        for (double tc : {40.0, 50.0, 60.0}) {
            SCOPED_TRACE(testing::Message() << code << " tc " << tc);
            const double below = absorbedPower(*row, 3, tc - step);
            const double above = absorbedPower(*row, 3, tc + step);
            // Values 1e-7 either side of each node must agree to 1e-8 relative, so the segments
            // meet without a jump.
            EXPECT_NEAR(below, above, 1e-8 * std::abs(above));
        }
    }
}

TEST(CompressorAbsorbedPower, CatalogueCodesArePositiveOverTheOperatingRange) {
    for (std::string_view code : kCatalogueCodes) {
        const PowerRow* row = findPowerRow(code);
        ASSERT_NE(row, nullptr) << code;
        for (double te = -30; te <= 20; te += 2.5) {
            for (double tc = 10; tc <= 80; tc += 2.5) {
                const double p = absorbedPower(*row, te, tc);
                // Unlike capacity, power must be finite and positive over the whole grid: te -30
                // to 20 and tc 10 to 80, in steps of 2.5.
                ASSERT_TRUE(std::isfinite(p) && p > 0)
                    << code << " te " << te << " tc " << tc << ": " << p;
            }
        }
    }
}

} // namespace
} // namespace rooftop
