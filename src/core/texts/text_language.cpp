/*
 * Maps LanguageCode values and locale names onto the two MessageLanguage values, with a different
 * rule for each family of texts. The program's own texts are English for five codes, the original
 * texts only for kEnglish, and the hot-water coil caption for kEnglish and kGerman.
 */
#include "core/texts/text_language.h"

namespace rooftop {

MessageLanguage ownTextLanguage(int languageCode) {
    switch (languageCode) {
    case kEnglish:
    case kGerman:
    case kFrench:
    case kSpanish:
    case kRomanian:
        return MessageLanguage::English;
    default:
        return MessageLanguage::Italian; // Italian, none chosen yet, or no code Lingua sets
    }
}

MessageLanguage originalTextLanguage(int languageCode) {
    return languageCode == kEnglish ? MessageLanguage::English : MessageLanguage::Italian;
}

MessageLanguage hotWaterCoilCaptionLanguage(int languageCode) {
    const bool english = languageCode == kEnglish || languageCode == kGerman;
    return english ? MessageLanguage::English : MessageLanguage::Italian;
}

MessageLanguage localeLanguage(std::string_view localeName) {
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_-.@"));
    return language == "it" ? MessageLanguage::Italian : MessageLanguage::English;
}

int languageBeforeChoice(int languageCode, std::string_view systemLocale) {
    if (languageCode != kNoLanguage) {
        return languageCode;
    }
    return languageCodeOf(localeLanguage(systemLocale));
}

// The first non-empty value among LC_ALL, LC_MESSAGES and LANG decides, in that order of
// precedence as in POSIX. When all three are empty, the answer is English.
MessageLanguage environmentLanguage(std::string_view lcAll, std::string_view lcMessages,
                                    std::string_view lang) {
    for (const std::string_view name : {lcAll, lcMessages, lang}) {
        if (!name.empty()) {
            return localeLanguage(name);
        }
    }
    return MessageLanguage::English;
}

} // namespace rooftop
