#pragma once

// Window and page geometry is kept in twips (1/1440 inch), as the windows and
// the data sheet were drawn, so it can be checked against their drawings.

namespace rooftop {

inline constexpr int kTwipsPerInch = 1440;
// The screen, and the pictures drawn for it.
inline constexpr int kPixelsPerInch = 96;
inline constexpr int kTwipsPerPixel = kTwipsPerInch / kPixelsPerInch;
inline constexpr int kTwipsPerPoint = kTwipsPerInch / 72;

// A4 portrait.
inline constexpr int kA4WidthTwips = 11906;
inline constexpr int kA4HeightTwips = 16838;

// Outer window sizes include a fixed single border on each side and a caption
// bar; the desktop draws its own frame around the inner area.
inline constexpr int kWindowBorderTwips = 60;
inline constexpr int kWindowCaptionTwips = 345;
inline constexpr int kWindowFrameWidth = 2 * kWindowBorderTwips;
inline constexpr int kWindowFrameHeight = 2 * kWindowBorderTwips + kWindowCaptionTwips;

} // namespace rooftop
