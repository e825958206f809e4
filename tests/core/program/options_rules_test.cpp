/*
 * Tests the rules behind the options screen. The series button is refused until a language is
 * picked, and going back clears series marks. The capitolato button opens a document chosen by
 * language, and series menu shortcuts must be distinct capitals. The texts shown per language are
 * also checked. Texts are lists of ControlText entries of control, property and text, looked up
 * with the local find helper.
 */
#include "core/program/options_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace rooftop {
namespace {

// The single refusal expected from both the series button and the capitolato button while no
// language is set.
const Message kRefusal{MessageIcon::Error, "Select linguage, scegliere la lingua"};

TEST(SeriesButton, RefusedOnlyBeforeALanguageIsChosen) {
    EXPECT_EQ(seriesButtonRefusal(kNoLanguage), kRefusal);
    // Steps through language codes as integers from kEnglish to kRomanian, relying on the codes
    // between them being consecutive languages.
    for (int code = kEnglish; code <= kRomanian; ++code) {
        EXPECT_FALSE(seriesButtonRefusal(code)) << code;
    }
}

TEST(SeriesMarks, BackKeepsOnlyTheFarovenMark) {
    // SeriesMarks compares as four flags. The first flag belongs to the series opened first and
    // survives every clearMarksOnBack, while the other three are cleared.
    SeriesMarks marks{};
    markSeriesOpened(marks, Series::Faroven);
    clearMarksOnBack(marks);
    markSeriesOpened(marks, Series::Corvalo);
    EXPECT_EQ(marks, (SeriesMarks{true, true, false, false}));
    clearMarksOnBack(marks);
    markSeriesOpened(marks, Series::Ustrane);
    EXPECT_EQ(marks, (SeriesMarks{true, false, true, false}));

    // Opening one series leaves the others' marks alone.
    markSeriesOpened(marks, Series::Bristane);
    EXPECT_EQ(marks, (SeriesMarks{true, false, true, true}));
    clearMarksOnBack(marks);
    EXPECT_EQ(marks, (SeriesMarks{true, false, false, false}));
}

TEST(CapitolatoButton, OpensByLanguage) {
    struct Case {
        int code;
        DocumentStep step;
    };
    // A default DocumentStep, with neither message nor document, is expected for the four
    // languages that open nothing.
    const Case cases[] = {
        {kNoLanguage, {kRefusal, std::nullopt}},
        {kEnglish, {std::nullopt, "Cond_ing"}},
        {kItalian, {std::nullopt, "Cond"}},
        {kGerman, {}},
        {kFrench, {}},
        {kSpanish, {}},
        {kRomanian, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(capitolatoButton(c.code), c.step) << c.code;
    }
    // The menu's document name matches the one the Italian button opens.
    EXPECT_EQ(kCapitolatoMenuDocument, "Cond");
}

TEST(SeriesMenu, ShortcutsAreFourLettersOfTheirOwn) {
    std::set<char> letters;
    for (const SeriesMenuItem& item : kSeriesMenuItems) {
        // The cast to unsigned char keeps isupper defined for characters with the high bit set.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(item.shortcutLetter)));
        // F and Q belong to the menu items named in the trailing comments, so series shortcuts
        // must avoid them.
        EXPECT_NE(item.shortcutLetter, 'F') << item.control; // mnuCapitolato
        EXPECT_NE(item.shortcutLetter, 'Q') << item.control; // mnuFileExit
        letters.insert(item.shortcutLetter);
    }
    // A set drops duplicates, so equal sizes mean every shortcut letter is distinct.
    EXPECT_EQ(letters.size(), kSeriesMenuItems.size());
}

// Returns a pointer to the first entry matching both control and property, or nullptr when none
// does.
const ControlText* find(const std::vector<ControlText>& texts, std::string_view control,
                        TextProperty property) {
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const ControlText& t) {
        return t.control == control && t.property == property;
    });
    return found == texts.end() ? nullptr : &*found;
}

TEST(OptionsTexts, DesignedScreenCarriesItsAccessKeysAndTooltips) {
    const std::vector<ControlText> design = optionsScreenDesignTexts();
    constexpr auto caption = TextProperty::Caption;
    constexpr auto tip = TextProperty::ToolTip;
    EXPECT_EQ(find(design, "Capitolato", tip)->text, "Vedi capitolato fornitura");
    EXPECT_EQ(find(design, "Label1", caption)->text, "Capitolato di fornitura");
    EXPECT_EQ(find(design, "Command1", tip)->text, "Uscita dal programma");
    EXPECT_EQ(find(design, "Label2", caption)->text, "Uscita dal programma");
    EXPECT_EQ(find(design, "mnuScelta", caption)->text, "&Dati");
    EXPECT_EQ(find(design, "mnuCapitolato", caption)->text, "&Capitolato di fornitura");
    EXPECT_EQ(find(design, "mnuCalcola", caption)->text, "&Calcola");
    EXPECT_EQ(find(design, "mnuUscita", caption)->text, "&Uscita");
    EXPECT_EQ(find(design, "mnuFileExit", caption)->text, "Es&ci");
}

TEST(OptionsTexts, ItalianPutsBackTheDesignedTooltips) {
    const std::vector<ControlText> italian = optionsScreenTexts(kItalian);
    EXPECT_EQ(find(italian, "Capitolato", TextProperty::ToolTip)->text,
              "Vedi capitolato fornitura");
    EXPECT_EQ(find(italian, "Command1", TextProperty::ToolTip)->text, "Uscita dal programma");
    // Everything else as the language table has it.
    for (const ControlText& assigned : optionsScreenAssignments(kItalian)) {
        EXPECT_NE(std::find(italian.begin(), italian.end(), assigned), italian.end())
            << assigned.control;
    }
    // The Italian list is its assignments plus exactly the two tooltips restored above.
    EXPECT_EQ(italian.size(), optionsScreenAssignments(kItalian).size() + 2);
    // Every other code, no language included, gets its assignments unchanged.
    for (const int code : {kNoLanguage, kEnglish, kGerman, kFrench, kSpanish, kRomanian}) {
        EXPECT_EQ(optionsScreenTexts(code), optionsScreenAssignments(code)) << code;
    }
}

TEST(Lingua, FirstSelectedButtonSetsTheCodeAndItsTexts) {
    // With no button selected there is no choice at all.
    EXPECT_FALSE(lingua({}));
    // Buttons five and six are both set; the first selected, at index 4, wins and gives kSpanish.
    const auto choice = lingua({false, false, false, false, true, true});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->languageCode, kSpanish);
    EXPECT_EQ(choice->texts, optionsScreenTexts(kSpanish));
    // Only the sixth button selected maps to kRomanian.
    const auto romanian = lingua({false, false, false, false, false, true}); // Russo
    ASSERT_TRUE(romanian);
    EXPECT_EQ(romanian->languageCode, kRomanian);
}

} // namespace
} // namespace rooftop
