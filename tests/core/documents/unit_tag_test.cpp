/*
 * Tests the rules for unit tags: which strings `tagProblem` refuses, and with what fault,
 * character and position; how `tagMessage` words a refusal; when `normalisedTag` and `sameTag`
 * treat two spellings as one tag; and how `suggestTag` and `copyTag` pick a free tag. Small
 * projects are built from bare tag lists by `projectOf`. A sample project is used to check lookup,
 * replacement and a duplicate refused when a written file is read back.
 */
#include "core/documents/unit_tag.h"

#include "core/documents/project.h"
#include "core/documents/project_file.h"
#include "core/documents/project_messages.h"
#include "core/strings/unicode_text.h"
#include "project_samples.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rooftop {
namespace {

// Builds a project whose units are default units with only their tag set, in the order given, so
// tests can control exactly which tags are taken.
Project projectOf(const std::vector<std::string>& tags) {
    Project project;
    for (const std::string& tag : tags) {
        project.units.push_back(ProjectUnit{});
        project.units.back().tag = tag;
    }
    return project;
}

// One row of the table below; an empty `fault` means the tag must be accepted.
struct TagCase {
    const char* name;
    std::string tag;
    std::optional<TagFault> fault;
};

TEST(UnitTag, WhatATagMayHold) {
    // clang-format off
    const TagCase cases[] = {
        {"plain",                  "RTU-1",                  std::nullopt},
        {"words and a dash",       "Tetto est — RTU 1",      std::nullopt},
        {"accents",                "Unità nord è",           std::nullopt},
        {"empty",                  "",                       TagFault{TagProblem::Empty, 0, 0}},
        {"too long",               std::string(kMaxTagLength + 1, 'A'), TagFault{TagProblem::TooLong, 0, 0}},
        {"zero-width joiner",      "RTU\u200D1",             TagFault{TagProblem::Invisible, 0x200D, 4}},
        {"zero-width space",       "RTU-\u200B1",            TagFault{TagProblem::Invisible, 0x200B, 5}},
        {"soft hyphen",            "RTU\u00AD1",             TagFault{TagProblem::Invisible, 0xAD, 4}},
        {"variation selector",     "RTU\uFE0F1",             TagFault{TagProblem::Invisible, 0xFE0F, 4}},
        {"right-to-left override", "RTU-\u202E1",            TagFault{TagProblem::BidiControl, 0x202E, 5}},
        {"right-to-left isolate",  "\u2067RTU",              TagFault{TagProblem::BidiControl, 0x2067, 1}},
        {"tab",                    "RTU\t1",                 TagFault{TagProblem::WhiteSpace, 0x9, 4}},
        {"line break",             "RTU\n1",                 TagFault{TagProblem::WhiteSpace, 0xA, 4}},
        {"two blanks",             "Tetto  est",             TagFault{TagProblem::WhiteSpace, 0x20, 7}},
        {"blank before",           " RTU",                   TagFault{TagProblem::WhiteSpace, 0x20, 1}},
        {"no-break space",         "RTU\u00A01",             TagFault{TagProblem::WhiteSpace, 0xA0, 4}},
        {"ideographic space",      "RTU\u30001",             TagFault{TagProblem::WhiteSpace, 0x3000, 4}},
        {"control",                "RTU\x01" "1",            TagFault{TagProblem::ControlCharacter, 0x1, 4}},
        {"non-character",          "RTU\uFFFF",              TagFault{TagProblem::NotACharacter, 0xFFFF, 4}},
        {"non-character U+FDD0",   "\uFDD0RTU",              TagFault{TagProblem::NotACharacter, 0xFDD0, 1}},
        {"private use",            "RTU\uE0001",             TagFault{TagProblem::NotACharacter, 0xE000, 4}},
        {"unassigned",             "RTU\U000E0FFF",          TagFault{TagProblem::NotACharacter, 0xE0FFF, 4}},
        {"not UTF-8",              "RTU\xff",                TagFault{TagProblem::NotUtf8, 0, 0}},
    };
    // clang-format on
    for (const TagCase& c : cases) {
        EXPECT_EQ(tagProblem(c.tag), c.fault) << c.name;
        if (c.fault) {
            // Every refusal says why, and names the character that may not show.
            const Message message = tagMessage(*c.fault, 1);
            EXPECT_EQ(message.icon, MessageIcon::Error) << c.name;
            // Empty, TooLong and NotUtf8 faults carry character 0, so there is no character name
            // to look for in their text.
            if (c.fault->character != 0) {
                EXPECT_NE(message.text.find(codePointName(c.fault->character)), std::string::npos)
                    << c.name << ": " << message.text;
            }
        }
    }
    // Pins the exact wording: the kind of problem, then the code point in U+ form and its 1-based
    // position.
    EXPECT_EQ(tagMessage({TagProblem::BidiControl, 0x202E, 5}, 1).text,
              "The tag holds a text-direction control (U+202E, character 5)");
}

TEST(UnitTag, TagsAreKeptInNfcAndTagsThatReadAlikeAreOne) {
    const std::string composed = "Caf\u00E9 1";    // é as one character
    const std::string decomposed = "Cafe\u0301 1"; // e and a combining acute
    // The two leading blanks and the trailing tab are dropped, and e followed by U+0301 is
    // composed into the single U+00E9.
    EXPECT_EQ(normalisedTag("  " + decomposed + "\t"), composed);
    // The composed form of a decomposed tag is itself a valid tag.
    EXPECT_EQ(tagProblem(normalisedTag(decomposed)), std::nullopt);

    // clang-format off
    const struct {
        std::string a, b;
        bool same;
    } pairs[] = {
        {composed,          decomposed,  true},
        {"RTU-1",           "rtu-1",     true},
        {"\uFF32\uFF34\uFF35-\uFF11", "RTU-1", true}, // fullwidth, as an input method types it
        {"Straße",          "STRASSE",   true},
        {"RTU-1",           "RTU-2",     false},
        {"RTU-1",           "RTU-01",    false},
        {"RTU-1",           "RTU 1",     false},
    };
    // clang-format on
    for (const auto& p : pairs) {
        // Case, fullwidth forms and ß against SS do not tell tags apart. Digits as written do: "1"
        // and "01" differ. So does the separator: a dash and a blank differ.
        EXPECT_EQ(sameTag(p.a, p.b), p.same) << p.a << " / " << p.b;
    }

    // One unit a tag: found, replaced and refused in a file by the form it reads as.
    Project project = samples::sampleProject();
    // `unit` finds a unit by how its tag reads, so "rtu-2" reaches the unit stored as "RTU-2".
    ASSERT_NE(project.unit("rtu-2"), nullptr);
    EXPECT_EQ(project.unit("rtu-2")->tag, "RTU-2");
    ProjectUnit replacing = project.units[0];
    replacing.tag = "\uFF52\uFF54\uFF55-2";
    // The fullwidth "rtu-2" reads as "RTU-2", so `placeUnit` replaces the unit at index 1 and
    // returns that index instead of adding a fifth unit.
    EXPECT_EQ(placeUnit(project, replacing), 1u);
    EXPECT_EQ(project.units.size(), 4u);
    EXPECT_EQ(project.units[1].tag, "RTU-2") << "the tag stays as the project writes it";
    // Apart from the tag, the unit at index 1 now holds the data of the replacement, which was
    // copied from unit 0.
    EXPECT_EQ(project.units[1].model, project.units[0].model);

    // Units 1 and 2 now read alike. Writing still succeeds, but reading the file back refuses it
    // and blames the later unit's tag.
    project.units[2].tag = "rtu-2";
    const ProjectReading twice = readProjectFile(writeProjectFile(project));
    ASSERT_TRUE(twice.error);
    EXPECT_EQ(twice.error->problem, ProjectProblem::DuplicateTag);
    EXPECT_EQ(twice.error->path, "units[2].tag");
}

TEST(UnitTag, SuggestedTagsAreFreeWhateverTheNumbers) {
    struct Case {
        std::vector<std::string> tags;
        std::string expected;
    };
    // Twenty nines is larger than any 64-bit integer, so the next number must be worked out on the
    // digits, not through an integer type.
    const std::string nines20(20, '9');
    // clang-format off
    const Case cases[] = {
        {{},                                   "RTU-1"},
        {{"RTU-1", "RTU-2"},                   "RTU-3"},
        {{"RTU-7", "RTU-2"},                   "RTU-8"},
        {{"RTU-1", "AHU-1"},                   "AHU-2"},
        {{"RTU-4", "Tetto ovest"},             "RTU-5"},
        {{"UT09"},                             "UT10"},
        {{"RTU-1", "rtu-5", "RTU-2"},          "RTU-6"},
        {{"RTU-\uFF17", "RTU-2"},              "RTU-8"}, // a fullwidth 7 reads as 7
        {{"RTU-" + nines20},                   "RTU-1" + std::string(20, '0')},
        {{"RTU-999999999999", "RTU-1000000000000"}, "RTU-1000000000001"},
        // The next number would not fit in a tag: the smallest one free.
        {{"RTU-1", "RTU-" + std::string(36, '9')}, "RTU-2"},
        {{std::string(38, 'A') + "-9", std::string(38, 'A') + "-1"}, std::string(38, 'A') + "-2"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Every case must give a tag that is both unused and valid. The expected values show the
        // prefix of the last numbered tag, the highest number in that series plus one, and kept
        // leading zeros ("UT09" gives "UT10").
        const Project project = projectOf(c.tags);
        const std::string suggested = suggestTag(project);
        // The case is named by its last tag, the one whose prefix the suggestion normally follows.
        EXPECT_EQ(suggested, c.expected) << (c.tags.empty() ? "" : c.tags.back());
        EXPECT_EQ(project.unit(suggested), nullptr) << suggested;
        EXPECT_EQ(tagProblem(suggested), std::nullopt) << suggested;
    }

    // Every short number of a long prefix taken: the plain series.
    std::vector<std::string> full;
    // Nine tags of a 38-letter prefix with numbers 1 to 9 take every one-digit number. "-10" would
    // not fit, so the suggestion falls back to a new "RTU-1" series.
    for (int n = 1; n <= 9; ++n) {
        full.push_back(std::string(38, 'B') + "-" + std::to_string(n));
    }
    EXPECT_EQ(suggestTag(projectOf(full)), "RTU-1");
    // A copy of a tag of the longest length is still a tag.
    const Project longest = projectOf({std::string(kMaxTagLength, 'C')});
    // `copyTag` of a tag at the full length cannot just append to it. Its result must still be a
    // valid tag and differ from the original.
    const std::string copy = copyTag(longest, longest.units[0].tag);
    EXPECT_EQ(tagProblem(copy), std::nullopt) << copy;
    EXPECT_EQ(longest.unit(copy), nullptr);
}

} // namespace
} // namespace rooftop
