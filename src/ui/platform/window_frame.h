#pragma once

#include "ui/platform/twips.h"

#include <QPoint>
#include <QSize>

namespace rooftop {

// Window sizes are given as outer sizes in twips, caption bar and fixed single
// border included, while the controls are placed in the client area. The
// desktop draws its own frame, so the client area is what we size.
inline constexpr double kBorderTwips = 60;   // each side
inline constexpr double kCaptionTwips = 345; // caption bar

inline QSize clientPixels(double outerWidthTwips, double outerHeightTwips) {
    return {twipsToPixels(outerWidthTwips - 2 * kBorderTwips),
            twipsToPixels(outerHeightTwips - 2 * kBorderTwips - kCaptionTwips)};
}

// A size as it stands: a control, or a window without caption bar or border.
inline QSize sizePixels(double widthTwips, double heightTwips) {
    return {twipsToPixels(widthTwips), twipsToPixels(heightTwips)};
}

inline QPoint pointPixels(double leftTwips, double topTwips) {
    return {twipsToPixels(leftTwips), twipsToPixels(topTwips)};
}

} // namespace rooftop
