#pragma once

#include <string_view>

// The paper every page of the program is printed and saved on, and where a
// page drawn in twips stands on it.

namespace rooftop {

enum class Paper { A4, Letter };

// Portrait, in twips.
struct PaperSize {
    double width;
    double height;
};

PaperSize paperSize(Paper paper);

// No page comes nearer the paper's edge than this: 10 mm.
inline constexpr double kLeastPaperMarginTwips = 567;

// The paper of a territory (ISO 3166 alpha-2, "US", "IT"): US Letter where
// it is the usual paper, A4 everywhere else, an unknown territory included.
Paper territoryPaper(std::string_view territory);

// Where a page of `width` x `height` twips stands on the paper: its top-left
// corner on the paper and the scale it is drawn at. `ownMargin` is the blank
// the page keeps at its edges; it counts towards the paper's margin. A page
// that fits is drawn at its own size, one that does not is made smaller
// (never larger) until its content keeps the margin on every side; it is
// centred across the paper and stands at the top margin.
struct PaperPlacement {
    double left;
    double top;
    double scale;
};

PaperPlacement placeOnPaper(double width, double height, double ownMargin, PaperSize paper);
PaperPlacement placeOnPaper(double width, double height, double ownMargin, Paper paper);

} // namespace rooftop
