#pragma once

#include <optional>
#include <string_view>

namespace rooftop::cli {

// The decimal separator of a locale named like "it_IT.UTF-8", "de", "en_GB" or
// "C"; nothing for a language this program does not know.
std::optional<char> decimalSeparatorOf(std::string_view locale);

} // namespace rooftop::cli
