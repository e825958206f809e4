/*
 * Builds, from constant tables, the lists of texts the options screen and the calculation screens
 * write onto their controls. The options screen reads one row per control, with a text per
 * language indexed by code minus one. The calculation screens first fold the language code into
 * one of four caption languages through captionLanguage, then screenTexts walks the role-indexed
 * caption table, the mode words and the menu table, choosing per-series Italian variants where
 * they differ. Menus and tooltips have only three languages and may defer to the program's own
 * window texts, and static_asserts check the caption table's size and order at compile time.
 */
#include "core/texts/language_texts.h"

#include "core/texts/mode_words.h"
#include "core/texts/own_texts.h"

#include <algorithm>
#include <iterator>

namespace rooftop {

namespace {

// An empty optional: a row that holds it for a language leaves that control as it is, and
// optionsScreenAssignments skips it.
constexpr std::optional<std::string_view> kUnchanged;

// One options-screen control; texts[code - 1] is its text in that language, so the array order
// must match the codes 1 to 6.
struct OptionsRow {
    std::string_view control;
    TextProperty property;
    // By LanguageCode 1 to 6: English, Italian, German, French, Spanish, Romanian.
    std::array<std::optional<std::string_view>, 6> texts;
};

// Short aliases that keep the table rows below on one line each.
constexpr auto kCaption = TextProperty::Caption;
constexpr auto kToolTip = TextProperty::ToolTip;

// clang-format off
constexpr OptionsRow kOptionsTexts[] = {
    {"Label1",        kCaption, {"Supply list", "Capitolato fornitura", "Lieferungsvertrag", "Note de forniture", "Alegacion de suministro", "Furnitura"}},
    {"Label2",        kCaption, {"Exit",        "Uscita dal programma", "Ausgang",           "Sortie",            "Salida",                  "Esire"}},
    {"Capitolato",    kToolTip, {"Supply list", kUnchanged,             "Lieferungsvertrag", "Note de forniture", "Alegacion de suministro", "Furnitura"}},
    {"Command1",      kToolTip, {"Exit",        kUnchanged,             "Ausgang",           "Sortie",            "Salida",                  "Esire"}},
    {"mnuScelta",     kCaption, {"Data",        "Dati",                 "Data",              "Data",              "Data",                    "Element"}},
    {"mnuCapitolato", kCaption, {"Supply list", "Capitolato",           "Supply list",       "Supply list",       "Alegacion de suministro", "Furnitura"}},
    {"mnuCalcola",    kCaption, {"Calculation", "Calcoli",              "Calculation",       "Calculation",       "Calculation",             "Calcul"}},
    {"mnuFileExit",   kCaption, {"Exit",        "Uscita",               "Exit",              "Exit",              "Exit",                    "Esire"}},
    {"mnuUscita",     kCaption, {"Exit",        "Esci",                 "Exit",              "Exit",              "Exit",                    "Esire"}},
};
// clang-format on

// The calculation screens know four caption languages: German and French users
// read the English captions there.
enum class CaptionLanguage { Italian, English, Spanish, Romanian };

// Only English, Spanish and Romanian captions exist; German and French fold into English. Italian
// (2), 0 and any unknown code give nullopt, which callers read as "keep the Italian texts", e.g.
// code 4 gives English and code 2 gives nullopt.
std::optional<CaptionLanguage> captionLanguage(int languageCode) {
    switch (languageCode) {
    case kEnglish:
    case kGerman:
    case kFrench:
        return CaptionLanguage::English;
    case kSpanish:
        return CaptionLanguage::Spanish;
    case kRomanian:
        return CaptionLanguage::Romanian;
    default:
        return std::nullopt; // the screen's own Italian texts
    }
}

// One row per role; a row's position must equal its role's enum value, since lookups index the
// table by role.
struct CaptionRow {
    CaptionRole role;
    std::string_view italian;  // as on the Faroven screen
    std::string_view english;  // 1, 3, 4
    std::string_view spanish;  // 5
    std::string_view romanian; // 6
};

// clang-format off
constexpr CaptionRow kCaptions[] = {
    {CaptionRole::ReturnTemperature,  "Temperatura aria ricircolo",    "Temperature inside the room",      "Temperatura del aire interior",        "Temperatura inauntru camerii"},
    {CaptionRole::ReturnHumidity,     "Umidità aria ricircolo",        "Moisture inside the room",         "Humedad del aire interior",            "Umiditatea inauntru camerii"},
    {CaptionRole::AirFlow,            "Portata aria totale",           "Total air flow",                   "Flujo de aire total",                  "Aerul total transmis"},
    {CaptionRole::OutdoorShare,       "Percentuale aria esterna",      "Percentage of external air",       "Porcentaje de aire exterior",          "Procente aeruluii extern"},
    {CaptionRole::OutdoorTemperature, "Temperatura aria esterna",      "External air temperature",         "Temperatura del aire exterior",        "Temperatura aeruluii extern"},
    {CaptionRole::OutdoorHumidity,    "Umidità aria esterna",          "External air moisture",            "Humedad del aire exterior",            "Umiditatea aeruluii extern"},
    {CaptionRole::Distance,           "Distanza dalla macchina",       "Noise level distance",             "Dist. del manantial de ruido",         "Distanta zgomotului al sursei"},
    {CaptionRole::Capacity,           "Resa",                          "Cooling capacity",                 "Capacidad de enfriamiento",            "Puterea recelei"},
    {CaptionRole::AbsorbedPower,      "Potenza assorbita compressori", "Compressor power absorption",      "Capacidad de absorcion del compresor", "Puterea ce absoarbe de la comprimare"},
    {CaptionRole::Cop,                "COP compressori",               "COP compressors",                  "COP compresores",                      "COP de la comprimare"},
    {CaptionRole::SupplyTemperature,  "Temperatura aria di mandata",   "Temperature of supplied air flow", "Temperatura del aire provisto",        "Temperatura transmis al aeruluii"},
    {CaptionRole::SupplyHumidity,     "Umidità aria di mandata",       "Moisture of supplied air flow",    "Humedad del aire provisto",            "Umiditatea transmis al aeruluii"},
    {CaptionRole::OutdoorLimit,       "Max temperatura aria esterna",  "Max external air temperature",     "Max temperatura del aire exterior",    "Max la temperatura externã"},
    {CaptionRole::SoundPower,         "Potenza sonora",                "Noise level sound power",          "Potencia sonora",                      "Puterea sunetului"},
    {CaptionRole::SoundPressure,      "Pressione sonora",              "Noise level sound level",          "Presion sonora",                       "Presiunea sunetului"},
    {CaptionRole::ModeList,           "Tipo di calcolo",               "Way of calculation",               "Manera de calculo",                    "Modul de calculare"},
    {CaptionRole::ModelList,          "Taglia macchina",               "Unit size",                        "Talla de la maquina",                  "Marimea taliei al aparatului"},
    {CaptionRole::RefrigerantList,    "Gas refrigerante",              "Refrigerant",                      "Gas refrigerante",                     "Gaz congelator"},
    {CaptionRole::HotWaterCoilOption, "Batteria acqua calda",          "Heat coil",                        "Intercambiador a agua caliente",       "Bateria la apa calde"},
    {CaptionRole::BurnerOption,       "Bruciatore",                    "Gas burner",                       "Quemador",                             "Arzãtor"},
    {CaptionRole::HeatPumpOption,     "Pompa di calore",               "Heat pump",                        "Bomba de calor",                       "Pompa de calorie"},
};
// clang-format on

static_assert(std::size(kCaptions) == kCaptionRoleCount);

// Compile-time check that row i holds role i; caption() and italianCaption() index kCaptions by
// role, so a reordered row would silently give another role's text.
constexpr bool captionsInRoleOrder() {
    for (std::size_t i = 0; i < std::size(kCaptions); ++i) {
        if (static_cast<std::size_t>(kCaptions[i].role) != i) {
            return false;
        }
    }
    return true;
}
static_assert(captionsInRoleOrder(), "kCaptions is indexed by role");

struct ItalianVariant {
    CaptionRole role;
    std::string_view text;
};

// The Corvalo, Ustrane and Bristane screens, where they differ from Faroven.
// clang-format off
constexpr ItalianVariant kOtherScreensItalian[] = {
    {CaptionRole::Capacity,      "Resa frigorifera"},
    {CaptionRole::SoundPressure, "Pressione sonora "}, // trailing blank as designed
};
// clang-format on

struct CaptionControl {
    // Only the roles whose control name is fixed across the screens appear here; any role missing
    // from this list makes captionControl give nullopt.
    CaptionRole role;
    std::string_view control;
};

// The same on the four screens.
// clang-format off
constexpr CaptionControl kCaptionControls[] = {
    {CaptionRole::ModeList,           "Label23"},
    {CaptionRole::ModelList,          "Label11"},
    {CaptionRole::HotWaterCoilOption, "Batteria"},
    {CaptionRole::BurnerOption,       "Bruciatore"},
    {CaptionRole::HeatPumpOption,     "Pompa"},
    {CaptionRole::Capacity,           "Label7"},
    {CaptionRole::AbsorbedPower,      "Label8"},
    {CaptionRole::Cop,                "Label52"},
    {CaptionRole::SupplyTemperature,  "Label9"},
    {CaptionRole::SupplyHumidity,     "Label10"},
    {CaptionRole::OutdoorLimit,       "Label33"},
    {CaptionRole::SoundPower,         "Label45"},
    {CaptionRole::SoundPressure,      "Label44"},
};
// clang-format on

struct ModeEntries {
    std::string_view cooling;
    std::string_view heating;
};

// Picks each mode word by its class, so the Romanian pair follows the classification in kModeWords
// rather than list order; a code with no mode list would give empty strings.
constexpr ModeEntries modeEntriesOf(int languageCode) {
    return {modeWord(languageCode, ModeClass::Cooling), modeWord(languageCode, ModeClass::Heating)};
}

// Evaluated at compile time, one pair for each caption language.
constexpr ModeEntries kItalianModes = modeEntriesOf(kItalian);
constexpr ModeEntries kEnglishModes = modeEntriesOf(kEnglish);
constexpr ModeEntries kSpanishModes = modeEntriesOf(kSpanish);
constexpr ModeEntries kRomanianModes = modeEntriesOf(kRomanian);

// A row with `own` set leaves its three strings empty; menuText returns the own text before
// reading them.
struct MenuRow {
    std::string_view control;
    TextProperty property;
    std::string_view italian;  // as on the Faroven screen
    std::string_view english;  // 1, 3, 4, 5
    std::string_view romanian; // 6
    // An item that opens one of the program's own windows speaks as that
    // window does, in place of the three above.
    std::optional<OwnTextKey> own = std::nullopt;
};

// clang-format off
constexpr MenuRow kMenus[] = {
    {"mnuFile",             kCaption, "&File",                        "File",                    "File"},
    {"mnuFilePrintSetup",   kCaption, "I&mposta stampante...",        "File Print SetUp",        "File Print SetUp"},
    {"mnuFilePrintPreview", kCaption, "A&nteprima di stampa",         "File Print Preview",      "Prima de stampare"},
    {"mnuFilePrint",        kCaption, "&Stampa...",                   "FilePrint",               "Stampa"},
    {"mnuOpzioni",          kCaption, "&Opzioni",                     "Options",                 "Optiune"},
    {"mnuCalcola",          kCaption, "&Calcola",                     "Calculation",             "Opiratiile de calcul"},
    {"mnuSchema_flusso",    kCaption, "&Schema di flusso",            "Flow chart",              "Schema flux"},
    {"mnuMappa",            kCaption, {}, {}, {}, OwnTextKey("performance_map_menu")},
    {"mnuPsicrometrico",    kCaption, {}, {}, {}, OwnTextKey("psychrometric_chart_menu")},
    {"mnuStagionali",       kCaption, {}, {}, {}, OwnTextKey("part_load_menu")},
    {"mnuAggiungiProgetto", kCaption, {}, {}, {}, OwnTextKey("add_to_project")},
    {"mnuIndietro",         kCaption, "Indietro",                     "Back",                    "Inurmã"},
    {"mnuUscita",           kCaption, "&Uscita",                      "Exit",                    "Esire"},
    {"mnuFileExit",         kCaption, "Es&ci",                        "FileExit",                "Esire"},
    {"Command1",            kToolTip, "Calcola resa macchina",        "Calculate unit capacity", "Puterea recelei"},
    {"Command2",            kToolTip, "Ritorna pagina opzioni",       "Back",                    "Inurmã"},
    {"Command3",            kToolTip, "Anteprima di stampa dei dati", "Print preview",           "Prima de stampare"},
    {"Command4",            kToolTip, "Uscita dal programma",         "File exit",               "Esire"},
    {"Command5",            kToolTip, "Informazioni",                 "Information",             "Informatiile"},
    {"Command6",            kToolTip, "Schema di flusso",             "Show flow chart",         "Schema flux"},
};
// clang-format on

// The other three screens carry an access key on the back item.
constexpr std::string_view kOtherScreensBackItem = "&Indietro";
// The Corvalo screen keeps an Italian print item under the Spanish texts.
constexpr std::string_view kCorvaloSpanishPrintItem = "Stampa";

// Only the Italian texts vary by series: Corvalo, Ustrane and Bristane check their variants first,
// e.g. Capacity gives "Resa frigorifera" there but "Resa" on Faroven; roles with no variant fall
// back to the shared row.
std::string_view italianCaption(Series series, CaptionRole role) {
    if (series != Series::Faroven) {
        for (const ItalianVariant& variant : kOtherScreensItalian) {
            if (variant.role == role) {
                return variant.text;
            }
        }
    }
    return kCaptions[static_cast<std::size_t>(role)].italian;
}

// Italian breaks out of the switch to reach italianCaption, because only that language has
// per-series texts; the other three are the same on every screen.
std::string_view caption(Series series, CaptionRole role, std::optional<CaptionLanguage> language) {
    const CaptionRow& row = kCaptions[static_cast<std::size_t>(role)];
    switch (language.value_or(CaptionLanguage::Italian)) {
    case CaptionLanguage::Italian:
        break;
    case CaptionLanguage::English:
        return row.english;
    case CaptionLanguage::Spanish:
        return row.spanish;
    case CaptionLanguage::Romanian:
        return row.romanian;
    }
    return italianCaption(series, role);
}

// Same folding as caption(): a missing language means Italian.
ModeEntries modeEntries(std::optional<CaptionLanguage> language) {
    switch (language.value_or(CaptionLanguage::Italian)) {
    case CaptionLanguage::Italian:
        break;
    case CaptionLanguage::English:
        return kEnglishModes;
    case CaptionLanguage::Spanish:
        return kSpanishModes;
    case CaptionLanguage::Romanian:
        return kRomanianModes;
    }
    return kItalianModes;
}

// The menus and tooltips know three languages: Spanish users get the English ones.
std::string_view menuText(Series series, const MenuRow& row, int languageCode) {
    // Own-text items take the raw code and skip captionLanguage, so their language follows the
    // program's own windows, not the three-language menu rule.
    if (row.own) {
        return ownText(*row.own, languageCode);
    }
    switch (captionLanguage(languageCode).value_or(CaptionLanguage::Italian)) {
    case CaptionLanguage::Italian:
        break;
    case CaptionLanguage::English:
    case CaptionLanguage::Spanish:
        // Only Corvalo with code 5 keeps the Italian print item: Corvalo with code 5 gives
        // "Stampa", while Faroven with code 5, or Corvalo with code 3, gives "FilePrint".
        if (series == Series::Corvalo && languageCode == kSpanish &&
            row.control == "mnuFilePrint") {
            return kCorvaloSpanishPrintItem;
        }
        return row.english;
    case CaptionLanguage::Romanian:
        return row.romanian;
    }
    // Reached only for Italian, 0 and unknown codes; the other three screens get the back item
    // with its access key.
    if (series != Series::Faroven && row.control == "mnuIndietro") {
        return kOtherScreensBackItem;
    }
    return row.italian;
}

// Captions come out in role order and skip roles the screen lacks, and their control may be
// nullopt. Every menu row is emitted for every series, in table order.
CalculationScreenTexts screenTexts(Series series, int languageCode) {
    const std::optional<CaptionLanguage> language = captionLanguage(languageCode);
    CalculationScreenTexts texts;
    for (const CaptionRow& row : kCaptions) {
        if (screenHasCaption(series, row.role)) {
            texts.captions.push_back(
                {row.role, captionControl(series, row.role), caption(series, row.role, language)});
        }
    }
    const ModeEntries modes = modeEntries(language);
    texts.modeEntries = {modes.cooling, modes.heating};
    for (const MenuRow& row : kMenus) {
        texts.menusAndToolTips.push_back(
            {row.control, row.property, menuText(series, row, languageCode)});
    }
    return texts;
}

} // namespace

// The first selected button wins: with Italiano and Tedesco both set, the result is the Italian
// code. Index i must match kLanguageButtons[i].
std::optional<int> chosenLanguage(const std::array<bool, 6>& selected) {
    for (std::size_t i = 0; i < selected.size(); ++i) {
        if (selected[i]) {
            return kLanguageButtons[i].languageCode;
        }
    }
    return std::nullopt;
}

std::vector<ControlText> optionsScreenAssignments(int languageCode) {
    std::vector<ControlText> assignments;
    // Assumes the codes kEnglish to kRomanian are 1 to 6, as the texts index below relies on. For
    // code 3 the lookup is texts[2], "Lieferungsvertrag" for Label1. For code 2, the two
    // kUnchanged tooltips drop out, leaving 7 of the 9 rows.
    if (languageCode < kEnglish || languageCode > kRomanian) {
        return assignments;
    }
    for (const OptionsRow& row : kOptionsTexts) {
        if (const auto text = row.texts[static_cast<std::size_t>(languageCode - 1)]) {
            assignments.push_back({row.control, row.property, *text});
        }
    }
    return assignments;
}

// The series is not consulted, since the named controls are the same on all four screens. Input
// captions and the refrigerant list are not in the table and give nullopt.
std::optional<std::string_view> captionControl(Series /*series*/, CaptionRole role) {
    const auto found = std::find_if(std::begin(kCaptionControls), std::end(kCaptionControls),
                                    [&](const CaptionControl& row) { return row.role == role; });
    if (found == std::end(kCaptionControls)) {
        return std::nullopt;
    }
    return found->control;
}

// Only the outdoor-air share depends on the series; every other role is on every screen.
bool screenHasCaption(Series series, CaptionRole role) {
    return role != CaptionRole::OutdoorShare || hasOutdoorShare(series);
}

std::string_view captionText(Series series, CaptionRole role, int languageCode) {
    return caption(series, role, captionLanguage(languageCode));
}

// kItalian folds to no caption language, so every text comes from the per-series Italian paths.
CalculationScreenTexts italianCalculationScreenTexts(Series series) {
    return screenTexts(series, kItalian);
}

// Rejects codes with no caption language before building anything, so Italian, 0 and unknown codes
// return nullopt rather than an all-Italian list.
std::optional<CalculationScreenTexts> calculationScreenTexts(Series series, int languageCode) {
    if (!captionLanguage(languageCode)) {
        return std::nullopt;
    }
    return screenTexts(series, languageCode);
}

// Always reads Faroven's captions, so a code that ends on the Italian path gives Faroven's
// wording, e.g. "Resa" for Capacity. The code first passes through ownTextLanguage and
// languageCodeOf so the captions match the selection window's language.
std::string_view loadSelectionCaption(CaptionRole role, int languageCode) {
    return captionText(Series::Faroven, role, languageCodeOf(ownTextLanguage(languageCode)));
}

} // namespace rooftop
