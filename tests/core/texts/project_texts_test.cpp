/*
 * Checks languageBeforeChoice: while no language is chosen (code 0) the system locale decides,
 * giving Italian only when its language part is it and English for any other locale, including C
 * and empty. A chosen code comes back unchanged whatever the locale.
 */
#include "core/texts/project_texts.h"

#include "core/texts/language_texts.h"

#include <gtest/gtest.h>

namespace rooftop {
namespace {

struct LanguageCase {
    int chosen;
    const char* systemLocale;
    int languageCode;
};

// clang-format off
const LanguageCase kLanguageCases[] = {
    {0, "it_IT",       kItalian},
    {0, "it_CH",       kItalian},
    {0, "it",          kItalian},
    {0, "it_IT.UTF-8", kItalian},
    {0, "en_US",       kEnglish},
    {0, "de_DE",       kEnglish},
    {0, "ita",         kEnglish},
    {0, "C",           kEnglish},
    {0, "",            kEnglish},
    {kEnglish, "it_IT", kEnglish},
    {kItalian, "en_GB", kItalian},
    {3,        "it_IT", 3}, // German, which projects speak in Italian
};
// clang-format on

TEST(ProjectTexts, BeforeALanguageIsChosenTheSystemsDecides) {
    for (const LanguageCase& c : kLanguageCases) {
        EXPECT_EQ(languageBeforeChoice(c.chosen, c.systemLocale), c.languageCode)
            << c.chosen << " " << c.systemLocale;
    }
    // The decision then feeds projectText: a French locale falls to English, so the later answer
    // reads "Later".
    EXPECT_EQ(projectText(ProjectText::LaterAnswer, languageBeforeChoice(0, "fr_FR")), "Later");
    EXPECT_EQ(projectText(ProjectText::LaterAnswer, languageBeforeChoice(0, "it_IT")),
              "Più tardi");
}

} // namespace
} // namespace rooftop
