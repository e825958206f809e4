#include "core/geometry/paper.h"

#include "core/geometry/twips.h"

#include <algorithm>
#include <array>

namespace rooftop {

PaperSize paperSize(Paper paper) {
    switch (paper) {
    case Paper::Letter:
        return {8.5 * kTwipsPerInch, 11 * kTwipsPerInch};
    case Paper::A4:
        break;
    }
    return {kA4WidthTwips, kA4HeightTwips};
}

Paper territoryPaper(std::string_view territory) {
    // The territories whose usual paper is US Letter (Unicode CLDR).
    constexpr std::array<std::string_view, 15> kLetter{
        "BZ", "CA", "CL", "CO", "CR", "GT", "MX", "NI", "PA", "PE", "PH", "PR", "SV", "US", "VE"};
    return std::find(kLetter.begin(), kLetter.end(), territory) != kLetter.end() ? Paper::Letter
                                                                                 : Paper::A4;
}

PaperPlacement placeOnPaper(double width, double height, double ownMargin, Paper paper) {
    return placeOnPaper(width, height, ownMargin, paperSize(paper));
}

PaperPlacement placeOnPaper(double width, double height, double ownMargin, PaperSize size) {
    const double m = kLeastPaperMarginTwips;
    const double inside = std::max(0.0, ownMargin);
    // The content within the page's own blank keeps the paper's margin, and
    // the page as a whole stays on the paper.
    const double scale =
        std::min({1.0, (size.width - 2 * m) / std::max(1.0, width - 2 * inside),
                  (size.height - 2 * m) / std::max(1.0, height - 2 * inside),
                  size.width / std::max(1.0, width), size.height / std::max(1.0, height)});
    const double left = (size.width - width * scale) / 2;
    const double top = std::max(0.0, m - inside * scale);
    return {left, top, scale};
}

} // namespace rooftop
