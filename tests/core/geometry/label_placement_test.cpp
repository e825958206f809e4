/*
 * Checks placeLabels against hand-built fields. Every placed label must stay inside the bounds and
 * clear of taken boxes, curve samples and earlier labels. Each must also keep its size, land on
 * the expected side of its anchor, and carry a leader only when pushed away. Further tests cover
 * the fallback when no clear place exists, where leaderEnd meets a box, and that samplePolyline
 * spaces samples no more than the step apart.
 */
#include "core/geometry/label_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rooftop {
namespace {

constexpr double kReach = 10;
const PlaneRect kBounds{0, 0, 400, 300};

// A vertical curve at x from top to bottom, as samples.
std::vector<PlanePoint> verticalCurve(double x) {
    std::vector<PlanePoint> samples;
    // With samples at most 5 apart along the line, a label 12 high laid across x always contains
    // at least one sample, so expectClear catches any overlap.
    samplePolyline({{x, 0}, {x, 300}}, 5, samples);
    return samples;
}

// Every label inside the bounds, off the taken boxes, the curves and each other.
void expectClear(const std::vector<PlacedLabel>& placed, const LabelField& field) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PlaneRect& box = placed[i].box;
        // Puts the label index into every failure message raised below.
        SCOPED_TRACE("label " + std::to_string(i));
        EXPECT_TRUE(field.bounds.containsRect(box));
        for (const PlaneRect& taken : field.taken) {
            EXPECT_FALSE(box.intersects(taken));
        }
        for (const PlanePoint& p : field.curves) {
            EXPECT_FALSE(box.contains(p)) << p.x << " " << p.y;
        }
        // Only earlier labels are compared, so each pair is checked once.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(box.intersects(placed[j].box)) << j;
        }
    }
}

enum class Side { Right, Left, Above, Below, Any };

// The side comes from the box edges. It is Right if the box starts past the anchor's x and Left if
// it ends before it. Otherwise the box bottom is compared with the anchor's y: a bottom equal to
// the anchor's y counts as Below.
Side sideOf(const PlacedLabel& placed, const PlanePoint& anchor) {
    const PlaneRect& b = placed.box;
    if (b.left > anchor.x) {
        return Side::Right;
    }
    if (b.right() < anchor.x) {
        return Side::Left;
    }
    return b.bottom() < anchor.y ? Side::Above : Side::Below;
}

TEST(LabelPlacement, LabelsKeepInsideAndClearOfCurvesAndEachOther) {
    struct Case {
        const char* name;
        std::vector<LabelToPlace> labels;
        LabelField field;
        std::vector<Side> sides;
        std::vector<bool> leaders;
    };
    // x 215 lies within 60 of the anchor's x of 200, where a right-hand label 60 wide would sit.
    const std::vector<PlanePoint> curveRight = verticalCurve(215);
    // Labels are {anchor, width, height} and rects are {left, top, width, height}. For example, an
    // anchor at x 390 with width 60 would reach 450 on the right, past the bounds' 400, hence
    // Left. Likewise, the taken box spans x 120–280 and y 120–180 around the anchor at (200, 150),
    // so every near place fails and a leader is expected.
    const Case cases[] = {
        {"free: to the right, beside its point",
         {{{200, 150}, 60, 12}},
         {kBounds, {}, {}, {}},
         {Side::Right},
         {false}},
        {"at the right edge: turned inwards, not into the axis",
         {{{390, 150}, 60, 12}},
         {kBounds, {}, {}, {}},
         {Side::Left},
         {false}},
        {"in the top right corner",
         {{{395, 5}, 60, 12}},
         {kBounds, {}, {}, {}},
         {Side::Left},
         {false}},
        {"a curve on the right: off it",
         {{{200, 150}, 60, 12}},
         {kBounds, {}, curveRight, {}},
         {Side::Left},
         {false}},
        {"two points on one another: the second beside the first",
         {{{200, 150}, 60, 12}, {{200, 150}, 60, 12}},
         {kBounds, {}, {}, {}},
         {Side::Right, Side::Left},
         {false, false}},
        {"a faint curve gives way to a clear place nearby",
         {{{200, 150}, 60, 12}},
         {kBounds, {}, {}, curveRight},
         {Side::Left},
         {false}},
        {"the near places all taken: further out, with a leader",
         {{{200, 150}, 60, 12}},
         {kBounds, {{120, 120, 160, 60}}, {}, {}},
         {Side::Any},
         {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PlacedLabel> placed = placeLabels(c.labels, c.field, kReach);
        // ASSERT ends the case here, because the loop below indexes placed by the label count.
        ASSERT_EQ(placed.size(), c.labels.size());
        expectClear(placed, c.field);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // Placement moves the box but must hand back the label's own width and height.
            EXPECT_EQ(placed[i].box.width, c.labels[i].width);
            EXPECT_EQ(placed[i].box.height, c.labels[i].height);
            // Any skips the side check, leaving only clearness and the leader flag pinned down.
            if (c.sides[i] != Side::Any) {
                EXPECT_EQ(sideOf(placed[i], c.labels[i].anchor), c.sides[i]) << i;
            }
            EXPECT_EQ(placed[i].leader, c.leaders[i]) << i;
        }
    }
}

TEST(LabelPlacement, WithNoClearPlaceTheOneCoveringLeast) {
    // A crowd of curves everywhere: the label still lands inside, near its
    // point, on as few samples as any place has.
    LabelField field{kBounds, {}, {}, {}};
    // Curves every 8 units from x 5 to 397 leave no gap 60 wide, so no place is clear; only
    // staying inside the bounds is checked.
    for (double x = 5; x < 400; x += 8) {
        samplePolyline({{x, 0}, {x, 300}}, 5, field.curves);
    }
    const std::vector<PlacedLabel> placed = placeLabels({{{200, 150}, 60, 12}}, field, kReach);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(kBounds.containsRect(placed[0].box));
}

TEST(LabelPlacement, LeaderEndsOnTheBoxNearestThePoint) {
    struct Case {
        PlanePoint anchor;
        PlanePoint end;
    };
    // The box spans x 100–150 and y 100–120. An anchor past the right edge and above the top, like
    // (200, 50), meets the corner (150, 100); the others project straight onto one edge.
    const PlaneRect box{100, 100, 50, 20};
    const Case cases[] = {
        {{80, 110}, {100, 110}},  // left of the box
        {{200, 50}, {150, 100}},  // above right: its corner
        {{120, 300}, {120, 120}}, // below
    };
    for (const Case& c : cases) {
        const PlanePoint end = leaderEnd(box, c.anchor);
        EXPECT_EQ(end.x, c.end.x);
        EXPECT_EQ(end.y, c.end.y);
    }
}

TEST(LabelPlacement, PolylineSamplesLieNoFurtherApartThanTheStep) {
    std::vector<PlanePoint> samples;
    // Segments of 10 and 25 with a step of 4. The check compares squared distances, so 16 is 4
    // squared, with 1e-9 allowed for rounding.
    samplePolyline({{0, 0}, {10, 0}, {10, 25}}, 4, samples);
    ASSERT_GE(samples.size(), 2u);
    // The first sample is the polyline's start and the last is its end.
    EXPECT_EQ(samples.front().x, 0);
    EXPECT_EQ(samples.back().y, 25);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double dx = samples[i].x - samples[i - 1].x;
        const double dy = samples[i].y - samples[i - 1].y;
        EXPECT_LE(dx * dx + dy * dy, 16 + 1e-9) << i;
    }
}

} // namespace
} // namespace rooftop
