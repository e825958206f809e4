#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rooftop::cli {

// The decimal separator of a locale named like "it_IT.UTF-8", "de", "en_GB" or
// "C"; nothing for a language this program does not know.
std::optional<char> decimalSeparatorOf(std::string_view locale);

// The shortest names of the locales it knows: "C", "POSIX" and the languages.
std::vector<std::string> knownLocaleNames();

} // namespace rooftop::cli
