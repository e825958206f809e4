#pragma once

#include "core/texts/own_texts.h"
#include "ui/platform/qt_text.h"

#include <QString>

#include <initializer_list>
#include <string_view>

namespace rooftop {

// One of the program's own words for a window, in the language of the user's
// LanguageCode (ownTextLanguage), with its %1, %2 ... filled in.
inline QString ownWords(OwnTextKey key, int languageCode,
                        std::initializer_list<std::string_view> arguments = {}) {
    return qtText(ownText(key, languageCode, arguments));
}

} // namespace rooftop
