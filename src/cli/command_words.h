#pragma once

#include "core/texts/own_texts.h"

#include <initializer_list>
#include <string>
#include <string_view>

// The command line's own words (its tables' captions, its notices, what it
// finds wrong with its arguments) are English whatever --language asks, as
// its options and --help are; the program's messages follow --language.

namespace rooftop::cli {

inline constexpr MessageLanguage kCommandWordsLanguage = MessageLanguage::English;
// The same as a LanguageCode, for the core's functions that take one.
inline constexpr int kCommandWordsCode = languageCodeOf(kCommandWordsLanguage);

inline std::string_view commandWords(OwnTextKey key) {
    return ownText(key, kCommandWordsLanguage);
}

inline std::string commandWords(OwnTextKey key, std::initializer_list<std::string_view> arguments) {
    return ownText(key, kCommandWordsLanguage, arguments);
}

} // namespace rooftop::cli
