/*
 * Checks the compressor capacity lookups. polynomialCapacity gives the raw kW and a correction
 * family for a catalogue code or row, and correctedCapacity applies that family's correction.
 * compressorCapacity does both for a code and gives zero unless the compressor is fitted.
 * Reference values are compared at a relative tolerance of 1e-12, and independent cubics check the
 * curve-form codes at and between their condensing nodes. Codes are matched exactly, and aliases
 * resolve to their main code's row.
 */
#include "core/data/compressor_capacity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

namespace rooftop {
namespace {

void expectRelativelyNear(double actual, double expected) {
    // The tolerance scales with the expected value: for 13.6015 kW it is about 1.4e-11 kW, so only
    // rounding noise passes.
    EXPECT_NEAR(actual, expected, 1e-12 * std::abs(expected));
}

// Every code that a unit record puts in a compressor slot.
constexpr std::string_view kCatalogueCodes[] = {
    "MT64HM",      "MT80HP",      "MTZ80HP",     "MTE64HM",     "MTE80HP",     "SZ110-R407c",
    "SZ125-R407c", "SZ160-R407c", "SZ185-R407c", "SZ240-R407c", "SZ300-R407c", "SM110-R22",
    "SM125-R22",   "SM160-R22",   "SM185-R22",   "SY240-R22",   "SY300-R22",   "SZ115-R134a",
    "SZ125-R134a", "SZ160-R134a", "SZ185-R134a", "SZ240-R134a", "SZ300-R134a",
};

struct CapacityCase {
    std::string_view code;
    double te;
    double tc;
    double polynomialKw; // NaN where no reference value is known
    int family;
    double correctedKw;
};

// Marks cases without a polynomial reference. It is tested with isnan, since NaN never compares
// equal, not even to itself.
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// clang-format off
constexpr CapacityCase kReferenceCases[] = {
    {"MT64HM",      0, 40, 14.1252011,         1, 13.601502756167857},
    {"MT64HM",      5, 45, kUnknown,           1, 15.798008738729457}, // between nodes
    {"MT64HM",      5, 30, kUnknown,           1, 18.83824046729369},  // below the first node
    {"MT64HM",      5, 65, kUnknown,           1, 11.780117042263946}, // above the last node
    {"SZ125-R407c", 5, 45, 31.728695353625,    1, 30.55233934346894},
    {"SM110-R22",   5, 45, 25.963006493314225, 4, 25.963006493314225},
    {"SZ240-R134a", 0, 50, 28.826207505384044, 4, 28.826207505384044},
};
// clang-format on

TEST(CompressorCapacity, MatchesReferenceValues) {
    for (const CapacityCase& c : kReferenceCases) {
        SCOPED_TRACE(testing::Message() << c.code << " te " << c.te << " tc " << c.tc);
        const PolynomialCapacity polynomial = polynomialCapacity(c.code, c.te, c.tc);
        EXPECT_EQ(polynomial.correctionFamily, c.family);
        // Where the polynomial reference is unknown, only the family and the corrected value are
        // checked.
        if (!std::isnan(c.polynomialKw)) {
            expectRelativelyNear(polynomial.kW, c.polynomialKw);
        }
        expectRelativelyNear(compressorCapacity(c.code, 1, c.te, c.tc), c.correctedKw);
        // The code path and the row path must give the same corrected value.
        expectRelativelyNear(correctedCapacity(findCapacityRow(c.code), c.te, c.tc), c.correctedKw);
    }
}

TEST(CompressorCapacity, FamilyOneScalesByTheFixedFactorAndFamilyFourIsUnchanged) {
    for (std::string_view code : kCatalogueCodes) {
        SCOPED_TRACE(code);
        const CapacityRow* row = findCapacityRow(code);
        ASSERT_NE(row, nullptr);
        const PolynomialCapacity polynomial = polynomialCapacity(*row, 2, 47);
        const double corrected = correctedCapacity(row, 2, 47);
        if (polynomial.correctionFamily == 1) {
            // The family-one factor does not depend on te or tc. The MT64HM reference at te 0, tc
            // 40 gives 13.601502756167857 / 14.1252011 ≈ 0.96292, the same ratio expected here at
            // te 2, tc 47.
            expectRelativelyNear(corrected / polynomial.kW, 0.9629245389057051);
        } else {
            EXPECT_EQ(polynomial.correctionFamily, 4);
            // Compared exactly, so family four must return the polynomial value untouched.
            EXPECT_EQ(corrected, polynomial.kW);
        }
    }
}

TEST(CompressorCapacity, AliasesSelectTheRowOfTheirMainCode) {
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
        ASSERT_NE(findCapacityRow(a.code), nullptr);
        // Alias and main code must yield the very same row pointer, not just equal values.
        EXPECT_EQ(findCapacityRow(a.alias), findCapacityRow(a.code));
        for (double tc : {30.0, 45.0, 65.0}) {
            EXPECT_EQ(compressorCapacity(a.alias, 1, 5, tc), compressorCapacity(a.code, 1, 5, tc));
        }
    }
}

TEST(CompressorCapacity, GivesZeroUnlessFittedIsExactlyOne) {
    // 0.9999999999 shows there is no tolerance around one. NaN fails equality with one as well.
    for (double fitted : {0.0, 2.0, -1.0, 0.9999999999, std::nan("")}) {
        SCOPED_TRACE(fitted);
        EXPECT_EQ(compressorCapacity("MT64HM", fitted, 5, 45), 0);
        EXPECT_EQ(compressorCapacity("SZ240-R22", fitted, 5, 45), 0);
    }
}

TEST(CompressorCapacity, CodesNotInTheTableGiveZero) {
    // Exact, case-sensitive, untrimmed; rows that only have a name are not in the table.
    for (std::string_view code :
         {"mt64hm", "SZ240-R22", "", "MT64HM ", " MT64HM", "SZ125-R407C", "MT18JA", "ZR11R407c"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(findCapacityRow(code), nullptr);
        const PolynomialCapacity polynomial = polynomialCapacity(code, 5, 45);
        EXPECT_EQ(polynomial.kW, 0);
        EXPECT_EQ(polynomial.correctionFamily, 0);
        EXPECT_EQ(compressorCapacity(code, 1, 5, 45), 0);
    }
    // A null row gives zero rather than being dereferenced.
    EXPECT_EQ(correctedCapacity(nullptr, 5, 45), 0);
}

struct CurveNode {
    double tc;
    double c0, c1, c2, c3;
};

// The "MT64HM" cubics (W), evaluated independently of the table.
// clang-format off
constexpr CurveNode kMt64hmNodes[] = {
    {40, 14125.2011,  619.0302,  9.242214, 0.05841241},
    {50, 12340.14843, 558.90289, 8.49335,  0.05482057},
    {60, 10639.92871, 487.72525, 7.564547, 0.0485774},
};
// clang-format on

TEST(CompressorCapacity, CurveFormPassesThroughItsNodes) {
    for (const CurveNode& node : kMt64hmNodes) {
        for (double te : {-20.0, -2.5, 0.0, 7.0}) {
            SCOPED_TRACE(testing::Message() << "tc " << node.tc << " te " << te);
            const double cubic =
                0.86 * (node.c0 + node.c1 * te + node.c2 * te * te + node.c3 * te * te * te) / 860;
            // At exactly a node's tc, the result must be that node's cubic alone.
            expectRelativelyNear(polynomialCapacity("MT64HM", te, node.tc).kW, cubic);
        }
    }
}

TEST(CompressorCapacity, CurveFormIsContinuousAcrossItsNodes) {
    constexpr double step = 1e-7;
    for (std::string_view code : {"MT64HM", "MT80HP", "MTZ80HP", "MTE64HM", "MTE80HP"}) {
        for (double tc : {40.0, 50.0, 60.0}) {
            SCOPED_TRACE(testing::Message() << code << " tc " << tc);
            const double below = polynomialCapacity(code, 3, tc - step).kW;
            const double above = polynomialCapacity(code, 3, tc + step).kW;
            // Values 1e-7 either side of each node must agree to 1e-8 relative, so neighbouring
            // segments meet without a jump.
            EXPECT_NEAR(below, above, 1e-8 * std::abs(above));
        }
    }
}

// The fits are not clamped: below about -13 degC evaporating, several of them
// extrapolate to negative capacity at high condensing temperatures.
TEST(CompressorCapacity, CatalogueCodesAreFiniteEverywhereAndPositiveAboveMinusTen) {
    for (std::string_view code : kCatalogueCodes) {
        const CapacityRow* row = findCapacityRow(code);
        ASSERT_NE(row, nullptr) << code;
        for (double te = -30; te <= 20; te += 2.5) {
            for (double tc = 10; tc <= 80; tc += 2.5) {
                const double q = correctedCapacity(row, te, tc);
                ASSERT_TRUE(std::isfinite(q)) << code << " te " << te << " tc " << tc;
                if (te >= -10) {
                    // Finiteness is required on the whole grid, but positivity only from te -10
                    // up, as the comment above explains.
                    ASSERT_GT(q, 0) << code << " te " << te << " tc " << tc;
                }
            }
        }
    }
    // Pins the negative extrapolation at te -30, tc 80 so that any clamping added later shows up.
    EXPECT_LT(compressorCapacity("MTE64HM", 1, -30, 80), 0);
}

} // namespace
} // namespace rooftop
