#pragma once

#include "core/data/series.h"
#include "core/strings/message.h"
#include "core/texts/language_texts.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// What the options screen decides: when a series or the supply documents may
// open, which document opens, the series-in-use marks and the texts it shows.
// The window only applies these answers.

namespace rooftop {

inline constexpr std::string_view kSelectLanguage = "Select linguage, scegliere la lingua";

// Series-in-use marks, in the order Faroven, Corvalo, Ustrane, Bristane.
using SeriesMarks = std::array<bool, 4>;

struct SeriesMenuItem {
    Series series;
    std::string_view control; // object name of the item
    std::string_view caption;
    char shortcutLetter; // with Ctrl
};

// The items of mnuCalcola. F and Q belong to mnuCapitolato and mnuFileExit.
// clang-format off
inline constexpr std::array<SeriesMenuItem, 4> kSeriesMenuItems{{
    {Series::Faroven,  "mnuFaroven",  "&Faroven",  'R'},
    {Series::Corvalo,  "mnuCorvalo",  "&Corvalo",  'C'},
    {Series::Ustrane,  "mnuUstrane",  "&Ustrane",  'U'},
    {Series::Bristane, "mnuBristane", "&Bristane", 'B'},
}};
// clang-format on

// A series button before any language is chosen is refused with this message;
// nullopt lets the series open. The series menu items never ask.
std::optional<Message> seriesButtonRefusal(int languageCode);

// Opening a series sets its own mark and leaves the others.
void markSeriesOpened(SeriesMarks& marks, Series series);
// Back from any calculation screen: only the Faroven mark survives, since the
// data sheet reads an unset Corvalo, Ustrane and Bristane as Faroven.
void clearMarksOnBack(SeriesMarks& marks);

// Where the Capitolato button leads for a language.
struct DocumentStep {
    std::optional<Message> refusal;
    // The viewer window to show (the options screen hides first); nullopt with
    // no refusal: the button does nothing for that language.
    std::optional<std::string_view> document;

    friend bool operator==(const DocumentStep&, const DocumentStep&) = default;
};
DocumentStep capitolatoButton(int languageCode);

// mnuCapitolato opens the Italian document whatever the language.
inline constexpr std::string_view kCapitolatoMenuDocument = "Cond";

// The options screen as designed: its Italian texts before a language is
// chosen, including the menu captions with their access keys.
std::vector<ControlText> optionsScreenDesignTexts();

// What Lingua writes for a language. Italian also puts back the designed
// tooltips, so that they never stay in the language chosen before.
std::vector<ControlText> optionsScreenTexts(int languageCode);

// Lingua: the language of the first selected button and what it writes;
// nullopt when no button is selected (nothing changes).
struct LanguageChoice {
    int languageCode;
    std::vector<ControlText> texts;
};
std::optional<LanguageChoice> lingua(const std::array<bool, 6>& selected);

} // namespace rooftop
