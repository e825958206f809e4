/*
 * Chooses a box for each point's label and gives the geometry that choice needs. placeLabels walks
 * the labels in order and keeps every box it picks in `placed`, so each later label avoids the
 * earlier ones. For each ring it asks placesAround for eight candidates and accepts the first that
 * passes the bounds, taken-box and curve tests. When none passes, it scores each candidate with
 * cover and keeps the lowest. samplePolyline turns curves into the point samples that samplesIn
 * counts, and leaderEnd finds where a moved label's leader line stops.
 */
#include "core/geometry/label_placement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace rooftop {

namespace {

// How far out each ring of places lies, in reaches; beyond the first a leader
// joins label and point.
constexpr double kRings[] = {1, 2.5, 4.5, 7};
// Each diagonal place is shifted this share of the distance along both axes, so its corner lies
// about the full distance from the point: at distance 10 the up-right box starts 7 to the right
// and ends 7 above.
constexpr double kDiagonal = 0.7;
// In the last resort a sample on a curve weighs as a small square of cover.
constexpr double kSampleWeight = 40000;

std::vector<PlaneRect> placesAround(const LabelToPlace& label, double distance) {
    const double w = label.width;
    const double h = label.height;
    const double x = label.anchor.x;
    const double y = label.anchor.y;
    const double d = distance * kDiagonal;
    return {
        {x + distance, y - h / 2, w, h},     // right
        {x - distance - w, y - h / 2, w, h}, // left
        {x + d, y - d - h, w, h},            // up right
        {x + d, y + d, w, h},                // down right
        {x - d - w, y - d - h, w, h},        // up left
        {x - d - w, y + d, w, h},            // down left
        {x - w / 2, y - distance - h, w, h}, // above
        {x - w / 2, y + distance, w, h},     // below
    };
}

std::size_t samplesIn(const PlaneRect& box, const std::vector<PlanePoint>& samples) {
    return static_cast<std::size_t>(std::count_if(
        samples.begin(), samples.end(), [&](const PlanePoint& p) { return box.contains(p); }));
}

// Uses intersects, which is strict, so a box that only touches another still counts as clear.
bool clearOf(const PlaneRect& box, const std::vector<PlaneRect>& boxes) {
    return std::none_of(boxes.begin(), boxes.end(),
                        [&](const PlaneRect& other) { return box.intersects(other); });
}

// The score of a box when no place was clear. It adds the overlapped area of taken boxes and
// placed labels, 40000 for each curve sample inside, 10000 for each faint sample, and four times
// the area outside the bounds. A 100 by 20 box half outside adds 4000, less than one curve sample.
double cover(const PlaneRect& box, const LabelField& field, const std::vector<PlaneRect>& placed) {
    double covered = 0;
    for (const PlaneRect& other : field.taken) {
        covered += box.overlap(other);
    }
    for (const PlaneRect& other : placed) {
        covered += box.overlap(other);
    }
    covered += kSampleWeight * double(samplesIn(box, field.curves));
    covered += kSampleWeight / 4 * double(samplesIn(box, field.faintCurves));
    covered += 4 * (box.width * box.height - box.overlap(field.bounds));
    return covered;
}

} // namespace

bool PlaneRect::contains(const PlanePoint& p) const {
    // Edges count as inside, so a sample lying on a box's border blocks that place.
    return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom();
}

bool PlaneRect::containsRect(const PlaneRect& r) const {
    return r.left >= left && r.right() <= right() && r.top >= top && r.bottom() <= bottom();
}

bool PlaneRect::intersects(const PlaneRect& r) const {
    return left < r.right() && r.left < right() && top < r.bottom() && r.top < bottom();
}

double PlaneRect::overlap(const PlaneRect& r) const {
    const double w = std::min(right(), r.right()) - std::max(left, r.left);
    const double h = std::min(bottom(), r.bottom()) - std::max(top, r.top);
    // Boxes that only touch, or lie apart, give 0, never a negative area.
    return w > 0 && h > 0 ? w * h : 0;
}

std::vector<PlacedLabel> placeLabels(const std::vector<LabelToPlace>& labels,
                                     const LabelField& field, double reach) {
    std::vector<PlacedLabel> result;
    std::vector<PlaneRect> placed;
    for (const LabelToPlace& label : labels) {
        PlacedLabel chosen;
        bool found = false;
        // Carried across rings, so the fallback keeps the least-covering place of every ring tried
        // so far, not only of the last one.
        double least = -1;
        for (std::size_t ring = 0; ring < std::size(kRings) && !found; ++ring) {
            const std::vector<PlaneRect> places = placesAround(label, reach * kRings[ring]);
            // Off the faint curves if a place this near allows, else on them.
            for (const bool faintToo : {true, false}) {
                for (const PlaneRect& box : places) {
                    if (field.bounds.containsRect(box) && clearOf(box, field.taken) &&
                        clearOf(box, placed) && samplesIn(box, field.curves) == 0 &&
                        (!faintToo || samplesIn(box, field.faintCurves) == 0)) {
                        // A place from any ring after the first gets a leader, since it lies more
                        // than one reach from the point.
                        chosen = {box, ring > 0};
                        found = true;
                        break;
                    }
                }
                if (found) {
                    break;
                }
            }
            if (found) {
                break;
            }
            for (const PlaneRect& box : places) {
                const double covered = cover(box, field, placed);
                if (least < 0 || covered < least) {
                    least = covered;
                    chosen = {box, ring > 0};
                }
            }
        }
        // Added even when it is only the least-covering place, so later labels steer around it
        // too.
        placed.push_back(chosen.box);
        result.push_back(chosen);
    }
    return result;
}

PlanePoint leaderEnd(const PlaneRect& box, const PlanePoint& anchor) {
    return {std::clamp(anchor.x, box.left, box.right()),
            std::clamp(anchor.y, box.top, box.bottom())};
}

void samplePolyline(const std::vector<PlanePoint>& polyline, double step,
                    std::vector<PlanePoint>& samples) {
    if (polyline.empty()) {
        return;
    }
    samples.push_back(polyline.front());
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const PlanePoint& a = polyline[i - 1];
        const PlanePoint& b = polyline[i];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // Each segment gets at least one piece, so a zero-length segment still repeats its end
        // point. A segment 25 long at step 10 gives 3 pieces, with samples 8.33 apart.
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / step)));
        for (int k = 1; k <= pieces; ++k) {
            const double f = double(k) / pieces;
            samples.push_back({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
        }
    }
}

} // namespace rooftop
