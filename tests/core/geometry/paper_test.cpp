/*
 * Tests the paper helpers. paperSize gives A4 and Letter in twips, and territoryPaper picks Letter
 * for a few upper-case territory codes and A4 for anything else. placeOnPaper scales and positions
 * a page of given size and own margin on a paper. The placement checks add the page's scaled own
 * margin to the placement offset. They then demand at least kLeastPaperMarginTwips of white on
 * every side, no enlargement, and equal left and right gaps.
 */
#include "core/geometry/paper.h"

#include <gtest/gtest.h>

#include <string>

namespace rooftop {
namespace {

TEST(Paper, SizesInTwips) {
    // Twips are 1440 to the inch and an inch is 25.4 mm, so width / 1440 * 25.4 gives millimetres;
    // 0.05 mm absorbs rounding to whole twips.
    EXPECT_NEAR(paperSize(Paper::A4).width / 1440 * 25.4, 210, 0.05);
    EXPECT_NEAR(paperSize(Paper::A4).height / 1440 * 25.4, 297, 0.05);
    // 12240 twips is 8.5 inches and 15840 is 11 inches.
    EXPECT_DOUBLE_EQ(paperSize(Paper::Letter).width, 12240);
    EXPECT_DOUBLE_EQ(paperSize(Paper::Letter).height, 15840);
    EXPECT_GE(kLeastPaperMarginTwips / 1440 * 25.4, 10);
}

TEST(Paper, LetterWhereItIsTheUsualPaperA4Elsewhere) {
    struct Case {
        const char* territory;
        Paper paper;
    };
    const Case cases[] =
        {
            {"US", Paper::Letter}, {"CA", Paper::Letter}, {"MX", Paper::Letter},
            {"PH", Paper::Letter}, {"IT", Paper::A4},     {"GB", Paper::A4},
            {"DE", Paper::A4},     {"RO", Paper::A4},     {"", Paper::A4},
            {"us", Paper::A4}, // codes are upper case; anything else is no territory
        };
    for (const Case& c : cases) {
        EXPECT_EQ(territoryPaper(c.territory), c.paper) << c.territory;
    }
}

// Every page the program makes, on both papers: the content keeps 10 mm from
// every edge, nothing leaves the paper, and a page is never enlarged.
TEST(Paper, EveryPageKeepsTheMarginAndStaysOnThePaper) {
    struct PageCase {
        const char* what;
        double width;
        double height;
        double ownMargin;
        bool fitsA4Unscaled;
    };
    const PageCase pages[] = {
        {"data sheet", 11730, 12200, 120, false},
        {"submittal page", 11730, 12700, 120, false},
        {"chart and map page", 11906, 16838, 720, true},
        {"small page", 4000, 3000, 0, true},
        {"tall page", 6000, 40000, 0, false},
    };
    for (const Paper paper : {Paper::A4, Paper::Letter}) {
        const PaperSize size = paperSize(paper);
        for (const PageCase& page : pages) {
            const std::string what =
                std::string(page.what) + (paper == Paper::A4 ? " on A4" : " on Letter");
            const PaperPlacement at = placeOnPaper(page.width, page.height, page.ownMargin, paper);
            // The page's own margin shrinks with the page, so it counts toward the paper margin
            // only at its scaled size.
            const double edge = page.ownMargin * at.scale;
            const double right = at.left + page.width * at.scale;
            const double bottom = at.top + page.height * at.scale;
            EXPECT_LE(at.scale, 1) << what;
            // The 1e-9 slack lets a placement landing exactly on the margin pass despite
            // floating-point rounding.
            EXPECT_GE(at.left + edge, kLeastPaperMarginTwips - 1e-9) << what;
            EXPECT_GE(at.top + edge, kLeastPaperMarginTwips - 1e-9) << what;
            EXPECT_LE(right - edge, size.width - kLeastPaperMarginTwips + 1e-9) << what;
            EXPECT_LE(bottom - edge, size.height - kLeastPaperMarginTwips + 1e-9) << what;
            EXPECT_GE(at.left, 0) << what;
            EXPECT_LE(right, size.width + 1e-9) << what;
            EXPECT_LE(bottom, size.height + 1e-9) << what;
            // Equal gaps on left and right mean the page is centred across the paper.
            EXPECT_NEAR(at.left, size.width - right, 1e-9) << what << ": centred across";
            if (paper == Paper::A4) {
                // Only A4 is checked against fitsA4Unscaled; whether Letter needs scaling is left
                // open.
                EXPECT_EQ(at.scale == 1, page.fitsA4Unscaled) << what;
            }
        }
    }
}

TEST(Paper, TheDataSheetLosesAsLittleAsTheMarginAsks) {
    // A4 is 11906 twips wide; less 2 × 567 leaves 10772. The frame without its two 120 margins is
    // 11730 − 240 = 11490, so the scale is 10772 / 11490, about 0.9375.
    const PaperPlacement at = placeOnPaper(11730, 12200, 120, Paper::A4);
    // 190 mm of paper for the 203 mm of the frame.
    EXPECT_NEAR(at.scale, (11906 - 2 * 567.0) / (11730 - 240.0), 1e-12);
    // At that scale the own margin ends exactly on the 567-twip line, so the top offset is 567 −
    // 120 × scale.
    EXPECT_NEAR(at.top + 120 * at.scale, 567, 1e-9);
}

} // namespace
} // namespace rooftop
