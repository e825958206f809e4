#pragma once

#include <vector>

// Where the names of a drawing's points go, so each reads on its own: inside
// the drawing, off the curves, off the other names. Plain plane geometry with
// y growing downwards, as on a page.

namespace rooftop {

struct PlanePoint {
    double x = 0;
    double y = 0;
};

struct PlaneRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool contains(const PlanePoint& p) const;
    bool containsRect(const PlaneRect& r) const;
    bool intersects(const PlaneRect& r) const;
    double overlap(const PlaneRect& r) const; // the area both cover
};

struct LabelToPlace {
    PlanePoint anchor; // the point the label names
    double width = 0;
    double height = 0;
};

struct PlacedLabel {
    PlaneRect box;
    // Moved away from its point: a line joins the two.
    bool leader = false;
};

// What the labels keep clear of.
struct LabelField {
    PlaneRect bounds;               // labels stay inside
    std::vector<PlaneRect> taken;   // points, figures, legends
    std::vector<PlanePoint> curves; // samples along the curves no label may lie on
    // Samples along faint curves a label may lie on, with its halo, when
    // nothing near its point is clear of them.
    std::vector<PlanePoint> faintCurves;
};

// Places the labels in turn. Each takes the first place, nearest first, that
// lies inside the bounds and clear of the taken boxes, the curves and the
// labels placed before it: the eight places around its point `reach` away
// (right, left, the four diagonals, above, below), then the same further out,
// joined to the point by a leader. Where no place is clear, the one that
// covers least.
std::vector<PlacedLabel> placeLabels(const std::vector<LabelToPlace>& labels,
                                     const LabelField& field, double reach);

// Where a leader from `anchor` meets `box`: the box's point nearest to it.
PlanePoint leaderEnd(const PlaneRect& box, const PlanePoint& anchor);

// Points along the polyline no further than `step` apart, both ends included.
void samplePolyline(const std::vector<PlanePoint>& polyline, double step,
                    std::vector<PlanePoint>& samples);

} // namespace rooftop
