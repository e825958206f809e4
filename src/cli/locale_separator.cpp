/*
 * Tells a locale's decimal separator from the language at the front of its name, matched against
 * one fixed list of languages that write a point and one of languages that write a comma. The same
 * two lists, after "C" and "POSIX", give the names it knows.
 */
#include "cli/locale_separator.h"

#include <array>
#include <string>

namespace rooftop::cli {

namespace {

constexpr std::array<std::string_view, 8> kPoint{"en", "ja", "zh", "ko", "he", "th", "ga", "mt"};
constexpr std::array<std::string_view, 22> kComma{"it", "de", "fr", "es", "ro", "pt", "nl", "pl",
                                                  "ru", "cs", "sk", "sv", "da", "fi", "nb", "nn",
                                                  "tr", "el", "hu", "sl", "hr", "ca"};

} // namespace

std::vector<std::string> knownLocaleNames() {
    std::vector<std::string> names{"C", "POSIX"};
    names.insert(names.end(), kPoint.begin(), kPoint.end());
    names.insert(names.end(), kComma.begin(), kComma.end());
    return names;
}

std::optional<char> decimalSeparatorOf(std::string_view locale) {
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) {
        return '.';
    }
    // The language is the text before the first '_', '.', '@' or '-', so "it_IT.UTF-8" gives "it"
    // and then ','. A name with none of those marks is taken whole, and an empty name matches
    // neither list.
    const std::string language(locale.substr(0, locale.find_first_of("_.@-")));
    for (std::string_view l : kPoint) {
        if (l == language) {
            return '.';
        }
    }
    for (std::string_view l : kComma) {
        if (l == language) {
            return ',';
        }
    }
    return std::nullopt;
}

} // namespace rooftop::cli
