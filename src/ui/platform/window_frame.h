#pragma once

#include "ui/platform/twips.h"

#include <QPoint>
#include <QSize>

namespace rooftop {

// Controls are placed in the client area, and the desktop draws its own frame,
// so the client area is what we size.
inline QSize clientPixels(double outerWidthTwips, double outerHeightTwips) {
    return {twipsToPixels(outerWidthTwips - kWindowFrameWidth),
            twipsToPixels(outerHeightTwips - kWindowFrameHeight)};
}

// A size as it stands: a control, or a window without caption bar or border.
inline QSize sizePixels(double widthTwips, double heightTwips) {
    return {twipsToPixels(widthTwips), twipsToPixels(heightTwips)};
}

inline QPoint pointPixels(double leftTwips, double topTwips) {
    return {twipsToPixels(leftTwips), twipsToPixels(topTwips)};
}

} // namespace rooftop
