/*
 * Tests parsing a dotted version into major, minor and revision, and the splash and about-box
 * texts built from it. Parsing reads each part as a plain integer. Missing parts become 0, parts
 * past the third are dropped, and a part that is not a number becomes 0.
 */
#include "core/program/program_identity.h"

#include <gtest/gtest.h>

namespace rooftop {
namespace {

TEST(ProgramVersion, TextsOnTheSplashAndInTheAboutBox) {
    const ProgramVersion version = parseProgramVersion("1.3.32");
    EXPECT_EQ(version, (ProgramVersion{1, 3, 32}));
    EXPECT_EQ(splashVersionText(version), "Version 1.3.32");
    EXPECT_EQ(aboutVersionText(version), "Versione 1.3.32");
}

TEST(ProgramVersion, EachPartIsAPlainInteger) {
    struct Case {
        const char* text;
        ProgramVersion version;
    };
    const Case cases[] = {
        {"01.02.003", {1, 2, 3}},                         // leading zeros are not written
        {"2.5", {2, 5, 0}},                               // a build without a revision
        {"4", {4, 0, 0}},         {"1.2.3.4", {1, 2, 3}}, // a fourth part is not shown
        {"", {0, 0, 0}},          {"1.x.7", {1, 0, 7}},
    };
    // For example, "01.02.003" reads as 1, 2, 3, and "1.x.7" as 1, 0, 7, since each part is read
    // on its own.
    for (const Case& c : cases) {
        EXPECT_EQ(parseProgramVersion(c.text), c.version) << c.text;
    }
    EXPECT_EQ(splashVersionText({1, 0, 0}), "Version 1.0.0");
}

TEST(ProgramVersion, TheBuildsOwnVersionReadsBack) {
    // ROOFTOP_VERSION comes from the build. Re-joining the parsed parts must give a prefix of it,
    // so text after the three numbers is allowed.
    const ProgramVersion version = parseProgramVersion(ROOFTOP_VERSION);
    const std::string dotted = std::to_string(version.major) + "." + std::to_string(version.minor) +
                               "." + std::to_string(version.revision);
    EXPECT_EQ(std::string(ROOFTOP_VERSION).rfind(dotted, 0), 0u) << ROOFTOP_VERSION;
}

TEST(AboutBox, CaptionNamesTheApplication) {
    EXPECT_EQ(aboutCaption("Selezione Rooftop"), "Informazioni su Selezione Rooftop");
}

} // namespace
} // namespace rooftop
