#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rooftop {

// The width of a text as the device that will paint it measures it, in the
// device's units.
using TextWidth = std::function<double(std::string_view text)>;

// `text` (UTF-8) in lines no wider than `room`: broken after blanks and
// hyphens, and between characters where a word alone is wider than the room.
// Blanks at a break are dropped; a line keeps at least one character, so an
// empty text is one empty line.
std::vector<std::string> breakLines(std::string_view text, double room, const TextWidth& width);

} // namespace rooftop
