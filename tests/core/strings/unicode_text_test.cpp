#include "core/strings/unicode_text.h"

#include <gtest/gtest.h>

#include <string>

namespace rooftop {
namespace {

std::string times(std::string_view text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += text;
    }
    return out;
}

// A quote is cut between characters, never inside one, and cannot carry
// what would break or turn round the message it stands in.
TEST(TextExcerpt, QuotesAFewDozenCharactersSafely) {
    // clang-format off
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"RTU-1",                          "RTU-1"},
        {times("à", 40),                   times("à", 40)},
        {times("à", 41),                   times("à", 40) + "…"},
        {times("€", 39) + "𝄞" + "x",       times("€", 39) + "𝄞" + "…"},
        {"a\nb\tc",                        "a\uFFFDb\uFFFDc"},
        {"RTU-\u202E1\u200D",              "RTU-\uFFFD1\uFFFD"},
        {"bad \xff\xfe bytes \xe2\x82",    "bad \uFFFD\uFFFD bytes \uFFFD\uFFFD"},
        {"\xc2\x85" "C1",                  "\uFFFDC1"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(textExcerpt(c.text), c.quoted) << c.text;
    }
    EXPECT_EQ(textExcerpt(std::string(1 << 20, 'k'), 3), "kkk…");
}

} // namespace
} // namespace rooftop
