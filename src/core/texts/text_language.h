#pragma once

#include "core/strings/text_table.h"

#include <string_view>

// Which language a LanguageCode reads: one rule for the program's own windows,
// messages and documents, and the rules of the original program's windows,
// each kept in one place. The calculation screens' captions, with their four
// languages, keep theirs beside their table (language_texts.h).

namespace rooftop {

// LanguageCode values; 0 until a language is chosen.
inline constexpr int kNoLanguage = 0;
inline constexpr int kEnglish = 1;
inline constexpr int kItalian = 2;
inline constexpr int kGerman = 3;
inline constexpr int kFrench = 4;
inline constexpr int kSpanish = 5;
inline constexpr int kRomanian = 6;

// The program's own windows (projects, the psychrometric chart, the
// performance map, the selection by load, the recovery questions) and the
// documents they make: English for every language but Italian (codes 1, 3, 4,
// 5 and 6), as a German user's calculation screens already are; Italian for
// Italian, before a language is chosen and for a code no button sets.
MessageLanguage ownTextLanguage(int languageCode);

// The original program's rule for the data sheet, the burner window and the
// messages it gives in English ("Select unit size", "Select rank", "Select gas
// burner"): English for code 1 only.
MessageLanguage originalTextLanguage(int languageCode);

// The original program's rule for the hot-water coil window's captions:
// English for codes 1 and 3.
MessageLanguage hotWaterCoilCaptionLanguage(int languageCode);

// The LanguageCode whose own texts are in `language`: 1 or 2.
constexpr int languageCodeOf(MessageLanguage language) {
    return language == MessageLanguage::English ? kEnglish : kItalian;
}

// A locale name ("it_IT.UTF-8", "it", "en_GB", "C", "POSIX"): Italian when its
// language is Italian, English for any other, C and POSIX included.
MessageLanguage localeLanguage(std::string_view localeName);

// The language code for the texts shown before the user could choose a
// language (the offer of recovery copies at start): the chosen one once there
// is one, otherwise the system's (`systemLocale`), Italian or English.
int languageBeforeChoice(int languageCode, std::string_view systemLocale);

// The language of the command line's messages when none is asked for: the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty (an unset
// variable is given as empty), read by localeLanguage; English when none is.
MessageLanguage environmentLanguage(std::string_view lcAll, std::string_view lcMessages,
                                    std::string_view lang);

} // namespace rooftop
