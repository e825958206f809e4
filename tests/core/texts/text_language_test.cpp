/*
 * Checks how a stored language code or a locale becomes the language that texts are shown in.
 * Three rules map a code to Italian or English for different windows. localeLanguage reads a
 * locale name, and environmentLanguage takes the first set variable of LC_ALL, LC_MESSAGES and
 * LANG. languageBeforeChoice lets the system locale stand in while no language is chosen.
 */
#include "core/texts/text_language.h"

#include "core/texts/own_texts.h"

#include <gtest/gtest.h>

namespace rooftop {
namespace {

constexpr auto kIt = MessageLanguage::Italian;
constexpr auto kEn = MessageLanguage::English;

TEST(TextLanguage, EachRuleReadsTheCodesItsWindowsRead) {
    // One row per stored code with the language each rule must give: French, Spanish and Romanian
    // are English only in the program's own windows, and German is English there and in the
    // hot-water coil captions; unknown codes such as 7 or -1 act like no language.
    struct Case {
        int code;
        MessageLanguage own;          // the program's own windows
        MessageLanguage original;     // data sheet, burner, "Select unit size"
        MessageLanguage hotWaterCoil; // the hot-water coil window's captions
    };
    // clang-format off
    const Case cases[] = {
        {kNoLanguage, kIt, kIt, kIt},
        {kEnglish,    kEn, kEn, kEn},
        {kItalian,    kIt, kIt, kIt},
        {kGerman,     kEn, kIt, kEn},
        {kFrench,     kEn, kIt, kIt},
        {kSpanish,    kEn, kIt, kIt},
        {kRomanian,   kEn, kIt, kIt},
        {7,           kIt, kIt, kIt}, // no button sets it
        {-1,          kIt, kIt, kIt},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(ownTextLanguage(c.code), c.own) << c.code;
        EXPECT_EQ(originalTextLanguage(c.code), c.original) << c.code;
        EXPECT_EQ(hotWaterCoilCaptionLanguage(c.code), c.hotWaterCoil) << c.code;
    }
    // Round trip: languageCodeOf gives a code that ownTextLanguage maps back to the same language,
    // for both languages.
    for (const MessageLanguage language : {kIt, kEn}) {
        EXPECT_EQ(ownTextLanguage(languageCodeOf(language)), language);
    }
}

TEST(TextLanguage, ALocaleIsItalianWhenItsLanguageIs) {
    // Only a language part of exactly it counts as Italian, whether it is followed by _, -, ., @
    // or nothing; ita and iu_CA show that a name merely starting with i or it is not enough.
    const std::pair<const char*, MessageLanguage> cases[] = {
        {"it_IT.UTF-8", kIt}, {"it_CH", kIt}, {"it", kIt},  {"it@euro", kIt}, {"it-IT", kIt},
        {"en_US", kEn},       {"de_DE", kEn}, {"ita", kEn}, {"iu_CA", kEn},   {"C", kEn},
        {"C.UTF-8", kEn},     {"POSIX", kEn}, {"", kEn},
    };
    for (const auto& [name, language] : cases) {
        EXPECT_EQ(localeLanguage(name), language) << name;
    }
}

TEST(TextLanguage, TheEnvironmentsFirstSetVariableDecides) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        MessageLanguage language;
    };
    // clang-format off
    const Case cases[] = {
        {"",            "",            "it_IT.UTF-8", kIt},
        {"",            "",            "en_US.UTF-8", kEn},
        {"en_GB.UTF-8", "",            "it_IT.UTF-8", kEn}, // LC_ALL over LANG
        {"it_IT.UTF-8", "en_US.UTF-8", "en_US.UTF-8", kIt},
        {"",            "it_IT.UTF-8", "en_US.UTF-8", kIt}, // LC_MESSAGES over LANG
        {"",            "C",           "it_IT.UTF-8", kEn},
        {"",            "",            "C.UTF-8",     kEn}, // CI's containers
        {"",            "",            "",            kEn}, // nothing set
    };
    // clang-format on
    for (const Case& c : cases) {
        // An empty variable is skipped, but a set one wins even when it names C, which gives
        // English over an Italian LANG.
        EXPECT_EQ(environmentLanguage(c.lcAll, c.lcMessages, c.lang), c.language)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
    }
}

TEST(TextLanguage, BeforeALanguageIsChosenTheSystemsDecides) {
    struct Case {
        int chosen;
        const char* systemLocale;
        int languageCode;
    };
    // clang-format off
    const Case cases[] = {
        {0,        "it_IT",       kItalian},
        {0,        "it_IT.UTF-8", kItalian},
        {0,        "en_US",       kEnglish},
        {0,        "de_DE",       kEnglish},
        {0,        "C",           kEnglish},
        {kEnglish, "it_IT",       kEnglish},
        {kItalian, "en_GB",       kItalian},
        {kGerman,  "it_IT",       kGerman},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(languageBeforeChoice(c.chosen, c.systemLocale), c.languageCode)
            << c.chosen << " " << c.systemLocale;
    }
    // ownText follows the decided language, so a chosen German code gets the English text even
    // with an Italian locale.
    EXPECT_EQ(ownText("later", languageBeforeChoice(0, "fr_FR")), "Later");
    EXPECT_EQ(ownText("later", languageBeforeChoice(0, "it_IT")), "Più tardi");
    EXPECT_EQ(ownText("later", languageBeforeChoice(kGerman, "it_IT")), "Later");
}

} // namespace
} // namespace rooftop
