/*
 * Tests breakLines, which splits text into lines that fit a room measured by a width function the
 * caller gives. It breaks at blanks, which are dropped at the break, and after hyphens, which stay
 * on the line. A word too long for the room is broken between characters, and a combining mark
 * stays with its letter. A character wider than the room still gets a line of its own.
 */
#include "core/strings/line_breaks.h"

#include "core/strings/character_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rooftop {
namespace {

// Ten units a character, combining marks included: a room of 60 holds six.
double tenEach(std::string_view text) {
    return 10.0 * static_cast<double>(characterCount(text));
}

// One text, the room for it in tenEach units, and the lines expected; "AB CDEFGHIJ" shows that a
// long word starts a new line rather than filling what is left after "AB".
struct BreakCase {
    const char* text;
    double room;
    std::vector<std::string> lines;
};

// clang-format off
const BreakCase kCases[] = {
    {"RTU-1",                60, {"RTU-1"}},
    {"",                     60, {""}},
    {"A  B",                 60, {"A  B"}},
    {"EAST ROOF UNIT",       60, {"EAST", "ROOF", "UNIT"}},
    {"EAST   ROOF",          60, {"EAST", "ROOF"}},
    {"RTU-EAST-ROOF",        60, {"RTU-", "EAST-", "ROOF"}},
    {"RTU- ROOF",            60, {"RTU-", "ROOF"}},
    {"ABCDEFGHIJKLMNO",      60, {"ABCDEF", "GHIJKL", "MNO"}},
    {"AB CDEFGHIJ",          60, {"AB", "CDEFGH", "IJ"}},
    {"ÀÉÌÒÙÀÉÌ",             60, {"ÀÉÌÒÙÀ", "ÉÌ"}},
    // A letter and its combining acute accent stay together.
    {"a\u0301a\u0301a\u0301a\u0301", 50, {"a\u0301a\u0301", "a\u0301a\u0301"}},
    // A room narrower than a character still gives a character a line.
    {"ABC",                   5, {"A", "B", "C"}},
};
// clang-format on

TEST(LineBreaks, BreaksAtBlanksAndHyphensElseBetweenCharacters) {
    for (const BreakCase& c : kCases) {
        const std::vector<std::string> lines = breakLines(c.text, c.room, tenEach);
        EXPECT_EQ(lines, c.lines) << c.text;
        for (const std::string& line : lines) {
            // Every line fits the room, except a line of one character, which is allowed to be
            // wider.
            EXPECT_TRUE(tenEach(line) <= c.room || characterCount(line) == 1) << line;
        }
    }
}

// Blanks at breaks are dropped, so the check on the joined lines ignores all blanks.
std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

TEST(LineBreaks, FortyCharacterTagKeepsEveryCharacterInOrder) {
    // One tag has blanks, hyphens and a slash to break at; the other has none, so it can only be
    // broken between characters.
    for (const std::string tag :
         {"RTU-12 Tetto est lato parcheggio-nord/B7", "RTU12TETTOESTLATOPARCHEGGIONORDB7XYZWQKJ"}) {
        ASSERT_EQ(characterCount(tag), 40u);
        // A room of 30 holds three characters a line; a room of 400 holds the whole 40-character
        // tag on one line.
        for (const double room : {30.0, 55.0, 70.0, 100.0, 400.0}) {
            std::string joined;
            for (const std::string& line : breakLines(tag, room, tenEach)) {
                EXPECT_LE(tenEach(line), room) << line;
                joined += line;
            }
            EXPECT_EQ(withoutBlanks(joined), withoutBlanks(tag)) << room;
        }
    }
}

} // namespace
} // namespace rooftop
