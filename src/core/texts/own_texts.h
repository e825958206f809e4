#pragma once

#include "core/strings/text_table.h"
#include "core/texts/own_text_table.h"
#include "core/texts/text_language.h"

#include <initializer_list>
#include <string>
#include <string_view>

// The program's own words, by key: ownText("performance_map", language). Given
// a LanguageCode, the words are those of ownTextLanguage; a window of the
// original program that shows one of these words passes the language of its
// own rule.

namespace rooftop {

using OwnTextKey = TextKey<kOwnTexts>;
static_assert(keysAreUnique<kOwnTexts>());

constexpr std::string_view ownText(OwnTextKey key, MessageLanguage language) {
    return inLanguage(key.row(), language);
}

// The same with its %1, %2 ... filled in.
inline std::string ownText(OwnTextKey key, MessageLanguage language,
                           std::initializer_list<std::string_view> arguments) {
    return withArguments(ownText(key, language), arguments);
}

inline std::string_view ownText(OwnTextKey key, int languageCode) {
    return ownText(key, ownTextLanguage(languageCode));
}

inline std::string ownText(OwnTextKey key, int languageCode,
                           std::initializer_list<std::string_view> arguments) {
    return ownText(key, ownTextLanguage(languageCode), arguments);
}

} // namespace rooftop
