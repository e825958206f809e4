#pragma once

#include "core/data/series.h"
#include "core/texts/text_language.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// Which text a language puts on which control of the options screen and of the
// calculation screens. The windows apply these lists by object name.

namespace rooftop {

struct LanguageButton {
    std::string_view control; // option button of the options screen
    int languageCode;
};

// In the order Lingua looks at them; Russo selects the Romanian texts.
inline constexpr std::array<LanguageButton, 6> kLanguageButtons{{
    {"Inglese", kEnglish},
    {"Italiano", kItalian},
    {"Tedesco", kGerman},
    {"Francese", kFrench},
    {"Spagnolo", kSpanish},
    {"Russo", kRomanian},
}};

// Lingua: the code of the first selected button, in kLanguageButtons order;
// nullopt (nothing changes) when none is selected.
std::optional<int> chosenLanguage(const std::array<bool, 6>& selected);

// Caption: label text, menu title, menu item or option button text.
enum class TextProperty { Caption, ToolTip };

struct ControlText {
    std::string_view control; // object name
    TextProperty property;
    std::string_view text;

    friend bool operator==(const ControlText&, const ControlText&) = default;
};

// ---- options screen ------------------------------------------------------

// What Lingua writes for a code, in the order Label1, Label2, the tooltips of
// Capitolato and Command1, then the menus. Controls the language leaves as they
// are (the tooltips, for Italian) are not in the list; codes Lingua never sets
// (0 and anything outside 1 to 6) give an empty list.
std::vector<ControlText> optionsScreenAssignments(int languageCode);

// ---- calculation screens -------------------------------------------------

enum class CaptionRole {
    ReturnTemperature,
    ReturnHumidity,
    AirFlow,
    OutdoorShare,
    OutdoorTemperature,
    OutdoorHumidity,
    Distance,
    Capacity,
    AbsorbedPower,
    Cop,
    SupplyTemperature,
    SupplyHumidity,
    OutdoorLimit,
    SoundPower,
    SoundPressure,
    ModeList,
    ModelList,
    RefrigerantList,
    HotWaterCoilOption,
    BurnerOption,
    HeatPumpOption,
};

inline constexpr std::size_t kCaptionRoleCount = 21;

// The control a role's caption is written to, where the screens name it; the
// captions of the inputs and of the refrigerant list sit in labels each screen
// numbers its own way, so those give nullopt and the window keeps the mapping.
std::optional<std::string_view> captionControl(Series series, CaptionRole role);

// The Bristane screen has no outdoor-air share caption.
bool screenHasCaption(Series series, CaptionRole role);

// The caption of a role in a language; codes 0, 2 and anything unknown give the
// screen's own Italian text.
std::string_view captionText(Series series, CaptionRole role, int languageCode);

struct CaptionText {
    CaptionRole role;
    std::optional<std::string_view> control;
    std::string_view text;

    friend bool operator==(const CaptionText&, const CaptionText&) = default;
};

// Everything language-dependent on a calculation screen.
struct CalculationScreenTexts {
    std::vector<CaptionText> captions;           // only the roles the screen has
    std::array<std::string_view, 2> modeEntries; // Combo3: cooling, heating; shows the first
    std::vector<ControlText> menusAndToolTips;
};

// The screen as designed, in Italian: what it shows before a language is chosen.
CalculationScreenTexts italianCalculationScreenTexts(Series series);

// What a screen rewrites when it opens; nullopt for 0, 2 and unknown codes,
// which leave the Italian texts. The title banner, the window title and the
// unit labels are never part of it.
std::optional<CalculationScreenTexts> calculationScreenTexts(Series series, int languageCode);

// ---- selection by load ---------------------------------------------------

// The captions of the design conditions in the selection-by-load window: those
// of the calculation screens, in the window's own language (ownTextLanguage).
std::string_view loadSelectionCaption(CaptionRole role, int languageCode);

} // namespace rooftop
