#include "core/strings/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rooftop {
namespace {

// The same text with the other decimal separator.
std::string withSeparator(std::string text, char separator) {
    for (char& ch : text) {
        if (ch == '.') {
            ch = separator;
        }
    }
    return text;
}

constexpr char kSeparators[] = {'.', ','};

TEST(NumberText, RoundHalfEvenSendsExactHalvesToTheEvenNeighbour) {
    struct Case {
        double x;
        int decimals;
        double expected;
    };
    // clang-format off
    const Case cases[] = {
        {2.5,      0, 2},     {3.5,   0, 4},     {-2.5,  0, -2},   {-3.5, 0, -4},
        {0.25,     1, 0.2},   {0.75,  1, 0.8},   {76.25, 1, 76.2}, {76.75, 1, 76.8},
        {-0.25,    1, -0.2},  {12.0,  1, 12},    {1.23456, 3, 1.235},
        {76.28823, 1, 76.3},  {81.15766, 1, 81.2}, {99.82, 1, 99.8}, {42, 0, 42},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Scaled back by division, so the result is the double nearest the
        // decimal, not an approximation of it.
        EXPECT_EQ(roundHalfEven(c.x, c.decimals), c.expected) << c.x << " to " << c.decimals;
    }
}

TEST(NumberText, ShortestTextDropsTrailingZerosAndKeepsFifteenDigits) {
    struct Case {
        double x;
        const char* text; // with '.' as separator
    };
    // clang-format off
    const Case cases[] = {
        {12.0,                  "12"},
        {88.6,                  "88.6"},
        {76.28,                 "76.28"},
        {15800,                 "15800"},
        {-5,                    "-5"},
        {0,                     "0"},
        {-0.0,                  "0"},
        {0.1,                   "0.1"},
        {0.1 + 0.2,             "0.3"},
        {2.0 / 3.0,             "0.666666666666667"},
        {-2.0 / 3.0,            "-0.666666666666667"},
        {1.5e-7,                "0.00000015"},
        {1e15,                  "1000000000000000"},
        {123456789012345678.0,  "123456789012346000"},
        {1234567.25,            "1234567.25"},
        {60.599999999999994,    "60.6"},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const char sep : kSeparators) {
            EXPECT_EQ(shortestText(c.x, sep), withSeparator(c.text, sep)) << c.x;
        }
    }
}

TEST(NumberText, RoundedTextRoundsThenWritesShortest) {
    struct Case {
        double x;
        int decimals;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {76.2882 / 0.94, 1, "81.2"},
        {23.3199,        1, "23.3"},
        {42.0,           1, "42"},
        {41.96,          1, "42"},
        {99.82,          1, "99.8"},
        {-0.04,          1, "0"},
        {-3.06,          1, "-3.1"},
        {76.25,          1, "76.2"},
        // Scaled by ten these are exact halves in double.
        {0.05,           1, "0"},
        {0.15,           1, "0.2"},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const char sep : kSeparators) {
            EXPECT_EQ(roundedText(c.x, c.decimals, sep), withSeparator(c.text, sep)) << c.x;
        }
    }
}

TEST(NumberText, FixedTextKeepsEveryPlaceOfItsDecimals) {
    struct Case {
        double x;
        int decimals;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {23,       1, "23.0"},
        {23.5,     1, "23.5"},
        {41.96,    1, "42.0"},
        {-0.04,    1, "0.0"},
        {-3.06,    1, "-3.1"},
        {0.15,     1, "0.2"},
        {3.4,      2, "3.40"},
        {15800,    0, "15800"},
        {34640.5,  0, "34640"}, // a half goes to the even neighbour
        {0.00001,  1, "0.0"},
        {1e-7,     3, "0.000"},
        {61.34,    1, "61.3"},
        {76.25,    1, "76.2"}, // halves to the even neighbour, as the screens round
        {12600.5,  0, "12600"},
        {3.14159,  2, "3.14"},
        {1e15,     1, "1000000000000000.0"},
        {26.0,     1, "26.0"},
        {10.4,     2, "10.40"},
        {0.005,    2, "0.00"},  // a half below, to the even neighbour
        {95.776,   0, "96"},
        {123456.7, 0, "123457"},
        {7.0,      3, "7.000"},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const char sep : kSeparators) {
            EXPECT_EQ(fixedText(c.x, c.decimals, sep), withSeparator(c.text, sep)) << c.x;
        }
    }
}

TEST(NumberText, NumberTextNWritesSevenSignificantDigitsOfASingle) {
    struct Case {
        float x;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {88.6f,          "88.6"},      // 88.59999847 as a single
        {0.94f,          "0.94"},
        {0.1f,           "0.1"},
        {15800.0f,       "15800"},
        {76.28823f,      "76.28823"},
        {1.0f / 3.0f,    "0.3333333"},
        {-2.5f,          "-2.5"},
        {-0.0f,          "0"},
        {123456789.0f,   "123456800"},  // the single is 123456792
        {0.000125f,      "0.000125"},
        {26830.0f,       "26830"},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const char sep : kSeparators) {
            EXPECT_EQ(numberTextN(c.x, sep), withSeparator(c.text, sep)) << c.x;
        }
    }
}

TEST(NumberText, NumberTextRRoundsToOneDecimalHalfToEven) {
    struct Case {
        float x;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {76.25f,  "76.2"},  // exact half
        {76.75f,  "76.8"},
        {76.35f,  "76.3"},  // the single lies below the half
        {99.82f,  "99.8"},
        {60.6f,   "60.6"},
        {12.0f,   "12"},
        {-0.04f,  "0"},
        {-4.96f,  "-5"},
        {30.2257f, "30.2"},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const char sep : kSeparators) {
            EXPECT_EQ(numberTextR(c.x, sep), withSeparator(c.text, sep)) << c.x;
        }
    }
}

TEST(NumberText, ParseNumberReadsSignDigitsAndOneSeparator) {
    struct Case {
        const char* text; // '.' stands for the locale separator
        double expected;
    };
    // clang-format off
    const Case cases[] = {
        {"26",        26},
        {"26.5",      26.5},
        {"-5",        -5},
        {"+5",        5},
        {".5",        0.5},
        {"-.5",       -0.5},
        {"5.",        5},
        {"007",       7},
        {"0.1",       0.1},
        {"15800",     15800},
        {"-0",        0},
        // Correctly rounded, not summed digit by digit.
        {"9007199254740993",                   9007199254740992.0},
        {"0.1000000000000000055511151231257827", 0.1},
        {"0.30000000000000000001",             0.3},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const char sep : kSeparators) {
            const std::string text = withSeparator(c.text, sep);
            const std::optional<double> value = parseNumber(text, sep);
            ASSERT_TRUE(value.has_value()) << text << " with '" << sep << "'";
            EXPECT_EQ(*value, c.expected) << text << " with '" << sep << "'";
        }
    }
}

TEST(NumberText, ParseNumberTakesTheCommaAndThePointWhateverTheLocale) {
    // A typed number holds no thousands group, so either is its decimal
    // separator: "7.5" is 7.5 in a German locale too, never 75.
    for (const char sep : {',', '.', '\''}) {
        EXPECT_EQ(parseNumber("1,5", sep), 1.5) << sep;
        EXPECT_EQ(parseNumber("1.5", sep), 1.5) << sep;
        EXPECT_EQ(parseNumber("-2.5", sep), -2.5) << sep;
        EXPECT_EQ(parseNumber("1.000", sep), 1.0) << sep;
    }
    EXPECT_EQ(parseNumber("1'5", '\''), 1.5);
    EXPECT_EQ(parseNumber("1'5", ','), std::nullopt);
}

TEST(NumberText, ParseNumberRefusesEverythingElse) {
    // clang-format off
    const char* const refused[] = {
        "", "-", "+", ",", "-,", "+,", "--5", "+-5", "5-", "2-3", "1,2,3", "1,,2",
        " 5", "5 ", "1 000", "1'000", "1e5", "1E5", "0x10", "inf", "nan", "abc", "12a",
        "5,-3", "\t5", "٣",
    };
    // clang-format on
    for (const char* text : refused) {
        for (const char sep : kSeparators) {
            EXPECT_EQ(parseNumber(text, sep), std::nullopt)
                << '"' << text << "\" with '" << sep << "'";
        }
    }
    // A comma and a point in one text are two separators, in any locale.
    for (const char sep : kSeparators) {
        EXPECT_EQ(parseNumber("1.2,3", sep), std::nullopt);
        EXPECT_EQ(parseNumber("1,2.3", sep), std::nullopt);
        EXPECT_EQ(parseNumber("1.2.3", sep), std::nullopt);
    }
    // Beyond double: no number rather than infinity.
    EXPECT_EQ(parseNumber("1" + std::string(400, '0'), ','), std::nullopt);
}

TEST(NumberText, ParsedTextsWriteBackAsTyped) {
    for (const char* text : {"26,5", "-5", "15800", "0,25", "99,8", "-12,125"}) {
        const std::optional<double> value = parseNumber(text, ',');
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(shortestText(*value, ','), text);
    }
}

TEST(NumberText, ExactTextReadsBackAsTheSameDouble) {
    // Typed values keep their text; values of more digits than a person types
    // still read back bit for bit.
    const double values[] = {26,   -5,    0.1,  15800, 99.82,    1.0 / 3,
                             1e-7, 1e300, -0.0, 2.5e6, 35.00001, 0.30000000000000004};
    for (const char separator : kSeparators) {
        EXPECT_EQ(exactText(26, separator), "26");
        EXPECT_EQ(exactText(-7.5, separator), withSeparator("-7.5", separator));
        for (const double x : values) {
            const std::string text = exactText(x, separator);
            EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
            const auto back = parseNumber(text, separator);
            ASSERT_TRUE(back) << text;
            EXPECT_EQ(*back, x) << text;
        }
    }
}

} // namespace
} // namespace rooftop
