#include "core/calculation/calculation_driver.h"
#include "core/texts/language_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rooftop {
namespace {

constexpr Series kAllSeries[] = {Series::Faroven, Series::Corvalo, Series::Ustrane,
                                 Series::Bristane};

// ---- Lingua --------------------------------------------------------------

TEST(Lingua, TakesTheFirstSelectedButtonInItsOrder) {
    EXPECT_FALSE(chosenLanguage({}));
    const int expected[] = {1, 2, 3, 4, 5, 6}; // Inglese ... Russo
    for (std::size_t i = 0; i < 6; ++i) {
        std::array<bool, 6> selected{};
        selected[i] = true;
        EXPECT_EQ(chosenLanguage(selected), expected[i]) << kLanguageButtons[i].control;
    }
    EXPECT_EQ(kLanguageButtons[5].control, "Russo");
    EXPECT_EQ(chosenLanguage({false, true, false, false, false, true}), kItalian);
}

// ---- options screen ------------------------------------------------------

const ControlText* find(const std::vector<ControlText>& texts, std::string_view control) {
    const auto found = std::find_if(texts.begin(), texts.end(),
                                    [&](const ControlText& t) { return t.control == control; });
    return found == texts.end() ? nullptr : &*found;
}

TEST(OptionsScreen, GermanWritesItsLabelsTooltipsAndMenus) {
    constexpr auto caption = TextProperty::Caption;
    constexpr auto tip = TextProperty::ToolTip;
    const std::vector<ControlText> expected{
        {"Label1", caption, "Lieferungsvertrag"}, {"Label2", caption, "Ausgang"},
        {"Capitolato", tip, "Lieferungsvertrag"}, {"Command1", tip, "Ausgang"},
        {"mnuScelta", caption, "Data"},           {"mnuCapitolato", caption, "Supply list"},
        {"mnuCalcola", caption, "Calculation"},   {"mnuFileExit", caption, "Exit"},
        {"mnuUscita", caption, "Exit"},
    };
    EXPECT_EQ(optionsScreenAssignments(kGerman), expected);
}

TEST(OptionsScreen, ItalianLeavesTheTooltipsAndSwapsTheExitMenuTexts) {
    constexpr auto caption = TextProperty::Caption;
    const std::vector<ControlText> expected{
        {"Label1", caption, "Capitolato fornitura"},
        {"Label2", caption, "Uscita dal programma"},
        {"mnuScelta", caption, "Dati"},
        {"mnuCapitolato", caption, "Capitolato"},
        {"mnuCalcola", caption, "Calcoli"},
        {"mnuFileExit", caption, "Uscita"},
        {"mnuUscita", caption, "Esci"},
    };
    EXPECT_EQ(optionsScreenAssignments(kItalian), expected);
}

TEST(OptionsScreen, EveryLanguageColumn) {
    struct Case {
        int code;
        const char* label1;
        const char* label2;
        const char* mnuScelta;
        const char* mnuCapitolato;
        const char* mnuCalcola;
        const char* exitTexts; // mnuFileExit and mnuUscita
    };
    // clang-format off
    const Case cases[] = {
        {kEnglish,  "Supply list",             "Exit",   "Data",    "Supply list",             "Calculation", "Exit"},
        {kFrench,   "Note de forniture",       "Sortie", "Data",    "Supply list",             "Calculation", "Exit"},
        {kSpanish,  "Alegacion de suministro", "Salida", "Data",    "Alegacion de suministro", "Calculation", "Exit"},
        {kRomanian, "Furnitura",               "Esire",  "Element", "Furnitura",               "Calcul",      "Esire"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::vector<ControlText> texts = optionsScreenAssignments(c.code);
        ASSERT_EQ(texts.size(), 9u);
        EXPECT_EQ(find(texts, "Label1")->text, c.label1);
        EXPECT_EQ(find(texts, "Label2")->text, c.label2);
        // Outside Italian the tooltips repeat the labels.
        EXPECT_EQ(find(texts, "Capitolato")->text, c.label1);
        EXPECT_EQ(find(texts, "Capitolato")->property, TextProperty::ToolTip);
        EXPECT_EQ(find(texts, "Command1")->text, c.label2);
        EXPECT_EQ(find(texts, "Command1")->property, TextProperty::ToolTip);
        EXPECT_EQ(find(texts, "mnuScelta")->text, c.mnuScelta);
        EXPECT_EQ(find(texts, "mnuCapitolato")->text, c.mnuCapitolato);
        EXPECT_EQ(find(texts, "mnuCalcola")->text, c.mnuCalcola);
        EXPECT_EQ(find(texts, "mnuFileExit")->text, c.exitTexts);
        EXPECT_EQ(find(texts, "mnuUscita")->text, c.exitTexts);
    }
}

TEST(OptionsScreen, CodesLinguaNeverSetsChangeNothing) {
    for (const int code : {kNoLanguage, -1, 7, 100}) {
        EXPECT_TRUE(optionsScreenAssignments(code).empty()) << code;
    }
}

// ---- calculation screens -------------------------------------------------

std::string_view captionOf(const CalculationScreenTexts& texts, CaptionRole role) {
    const auto found = std::find_if(texts.captions.begin(), texts.captions.end(),
                                    [&](const CaptionText& t) { return t.role == role; });
    return found == texts.captions.end() ? std::string_view("<none>") : found->text;
}

std::string_view menuOf(const CalculationScreenTexts& texts, std::string_view control) {
    const ControlText* found = find(texts.menusAndToolTips, control);
    return found ? found->text : std::string_view("<none>");
}

TEST(CalculationScreen, ItalianAndUnknownCodesKeepTheDesignTexts) {
    for (const Series series : kAllSeries) {
        for (const int code : {kNoLanguage, kItalian, 7, -1}) {
            EXPECT_FALSE(calculationScreenTexts(series, code)) << code;
        }
    }
}

TEST(CalculationScreen, ItalianDesignDiffersOnFaroven) {
    const CalculationScreenTexts faroven = italianCalculationScreenTexts(Series::Faroven);
    EXPECT_EQ(captionOf(faroven, CaptionRole::Capacity), "Resa");
    EXPECT_EQ(captionOf(faroven, CaptionRole::SoundPressure), "Pressione sonora");
    EXPECT_EQ(menuOf(faroven, "mnuIndietro"), "Indietro");
    for (const Series series : {Series::Corvalo, Series::Ustrane, Series::Bristane}) {
        const CalculationScreenTexts texts = italianCalculationScreenTexts(series);
        EXPECT_EQ(captionOf(texts, CaptionRole::Capacity), "Resa frigorifera");
        EXPECT_EQ(captionOf(texts, CaptionRole::SoundPressure), "Pressione sonora ");
        EXPECT_EQ(menuOf(texts, "mnuIndietro"), "&Indietro");
    }
    for (const Series series : kAllSeries) {
        const CalculationScreenTexts texts = italianCalculationScreenTexts(series);
        EXPECT_EQ(texts.modeEntries[0], "Raffreddamento");
        EXPECT_EQ(texts.modeEntries[1], "Riscaldamento");
        EXPECT_EQ(captionOf(texts, CaptionRole::ReturnHumidity), "Umidità aria ricircolo");
        EXPECT_EQ(captionOf(texts, CaptionRole::HotWaterCoilOption), "Batteria acqua calda");
        EXPECT_EQ(menuOf(texts, "mnuFilePrintSetup"), "I&mposta stampante...");
        EXPECT_EQ(menuOf(texts, "mnuFilePrint"), "&Stampa...");
        EXPECT_EQ(menuOf(texts, "mnuFileExit"), "Es&ci");
        EXPECT_EQ(menuOf(texts, "mnuMappa"), "&Mappa prestazioni");
        EXPECT_EQ(menuOf(texts, "mnuPsicrometrico"), "&Diagramma psicrometrico");
        EXPECT_EQ(menuOf(texts, "mnuStagionali"), "Carico parziale e prestazioni stagionali");
        EXPECT_EQ(menuOf(texts, "mnuAggiungiProgetto"), "Aggiungi al progetto");
        EXPECT_EQ(menuOf(texts, "Command2"), "Ritorna pagina opzioni");
    }
}

// One row per role: the caption for each column of the language table.
struct CaptionCase {
    CaptionRole role;
    const char* english;
    const char* spanish;
    const char* romanian;
};

// clang-format off
const CaptionCase kCaptionCases[] = {
    {CaptionRole::ReturnTemperature,  "Temperature inside the room",      "Temperatura del aire interior",        "Temperatura inauntru camerii"},
    {CaptionRole::ReturnHumidity,     "Moisture inside the room",         "Humedad del aire interior",            "Umiditatea inauntru camerii"},
    {CaptionRole::AirFlow,            "Total air flow",                   "Flujo de aire total",                  "Aerul total transmis"},
    {CaptionRole::OutdoorShare,       "Percentage of external air",       "Porcentaje de aire exterior",          "Procente aeruluii extern"},
    {CaptionRole::OutdoorTemperature, "External air temperature",         "Temperatura del aire exterior",        "Temperatura aeruluii extern"},
    {CaptionRole::OutdoorHumidity,    "External air moisture",            "Humedad del aire exterior",            "Umiditatea aeruluii extern"},
    {CaptionRole::Distance,           "Noise level distance",             "Dist. del manantial de ruido",         "Distanta zgomotului al sursei"},
    {CaptionRole::Capacity,           "Cooling capacity",                 "Capacidad de enfriamiento",            "Puterea recelei"},
    {CaptionRole::AbsorbedPower,      "Compressor power absorption",       "Capacidad de absorcion del compresor", "Puterea ce absoarbe de la comprimare"},
    {CaptionRole::Cop,                "COP compressors",                  "COP compresores",                      "COP de la comprimare"},
    {CaptionRole::SupplyTemperature,  "Temperature of supplied air flow", "Temperatura del aire provisto",        "Temperatura transmis al aeruluii"},
    {CaptionRole::SupplyHumidity,     "Moisture of supplied air flow",    "Humedad del aire provisto",            "Umiditatea transmis al aeruluii"},
    {CaptionRole::OutdoorLimit,       "Max external air temperature",     "Max temperatura del aire exterior",    "Max la temperatura externã"},
    {CaptionRole::SoundPower,         "Noise level sound power",          "Potencia sonora",                      "Puterea sunetului"},
    {CaptionRole::SoundPressure,      "Noise level sound level",          "Presion sonora",                       "Presiunea sunetului"},
    {CaptionRole::ModeList,           "Way of calculation",               "Manera de calculo",                    "Modul de calculare"},
    {CaptionRole::ModelList,          "Unit size",                        "Talla de la maquina",                  "Marimea taliei al aparatului"},
    {CaptionRole::RefrigerantList,    "Refrigerant",                      "Gas refrigerante",                     "Gaz congelator"},
    {CaptionRole::HotWaterCoilOption, "Heat coil",                        "Intercambiador a agua caliente",       "Bateria la apa calde"},
    {CaptionRole::BurnerOption,       "Gas burner",                       "Quemador",                             "Arzãtor"},
    {CaptionRole::HeatPumpOption,     "Heat pump",                        "Bomba de calor",                       "Pompa de calorie"},
};
// clang-format on

TEST(CalculationScreen, CaptionsOfEveryLanguageOnEveryScreen) {
    struct Language {
        int code;
        const char* CaptionCase::*column;
    };
    const Language languages[] = {
        {kEnglish, &CaptionCase::english},   {kGerman, &CaptionCase::english},
        {kFrench, &CaptionCase::english},    {kSpanish, &CaptionCase::spanish},
        {kRomanian, &CaptionCase::romanian},
    };
    for (const Series series : kAllSeries) {
        for (const Language& language : languages) {
            const auto texts = calculationScreenTexts(series, language.code);
            ASSERT_TRUE(texts);
            for (const CaptionCase& c : kCaptionCases) {
                SCOPED_TRACE(testing::Message()
                             << "series " << static_cast<int>(series) << ", code " << language.code
                             << ", role " << static_cast<int>(c.role));
                const bool onScreen =
                    !(series == Series::Bristane && c.role == CaptionRole::OutdoorShare);
                EXPECT_EQ(captionOf(*texts, c.role),
                          onScreen ? c.*language.column : std::string_view("<none>"));
                EXPECT_EQ(captionText(series, c.role, language.code), c.*language.column);
            }
            EXPECT_EQ(texts->captions.size(), series == Series::Bristane ? 20u : 21u);
        }
    }
}

TEST(CalculationScreen, ModeListPerLanguageClassifiesAsTheDriverDoes) {
    struct Case {
        int code;
        const char* cooling;
        const char* heating;
    };
    // clang-format off
    const Case cases[] = {
        {kEnglish,  "Cooling",      "Heating"},
        {kGerman,   "Cooling",      "Heating"},
        {kFrench,   "Cooling",      "Heating"},
        {kSpanish,  "Enfriamiento", "Calefaccion"},
        {kRomanian, "Incãlzirea",   "Recirea"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto texts = calculationScreenTexts(Series::Ustrane, c.code);
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->modeEntries[0], c.cooling);
        EXPECT_EQ(texts->modeEntries[1], c.heating);
        EXPECT_EQ(classifyMode(texts->modeEntries[0]), ModeClass::Cooling) << c.code;
        EXPECT_EQ(classifyMode(texts->modeEntries[1]), ModeClass::Heating) << c.code;
    }
    const CalculationScreenTexts italian = italianCalculationScreenTexts(Series::Ustrane);
    EXPECT_EQ(classifyMode(italian.modeEntries[0]), ModeClass::Cooling);
    EXPECT_EQ(classifyMode(italian.modeEntries[1]), ModeClass::Heating);
}

TEST(CalculationScreen, MenusAndTooltipsSpanishUsesEnglishButCorvaloPrintsInItalian) {
    struct Row {
        const char* control;
        TextProperty property;
        const char* english;
        const char* romanian;
    };
    constexpr auto caption = TextProperty::Caption;
    constexpr auto tip = TextProperty::ToolTip;
    // clang-format off
    const Row rows[] = {
        {"mnuFile",             caption, "File",                    "File"},
        {"mnuFilePrintSetup",   caption, "File Print SetUp",        "File Print SetUp"},
        {"mnuFilePrintPreview", caption, "File Print Preview",      "Prima de stampare"},
        {"mnuFilePrint",        caption, "FilePrint",               "Stampa"},
        {"mnuOpzioni",          caption, "Options",                 "Optiune"},
        {"mnuCalcola",          caption, "Calculation",             "Opiratiile de calcul"},
        {"mnuSchema_flusso",    caption, "Flow chart",              "Schema flux"},
        // The items of the program's own windows: English but in Italian.
        {"mnuMappa",            caption, "Performance map",         "Performance map"},
        {"mnuPsicrometrico",    caption, "Psychrometric chart",     "Psychrometric chart"},
        {"mnuStagionali",       caption, "Part load and seasonal ratings", "Part load and seasonal ratings"},
        {"mnuAggiungiProgetto", caption, "Add to project",          "Add to project"},
        {"mnuIndietro",         caption, "Back",                    "Inurmã"},
        {"mnuUscita",           caption, "Exit",                    "Esire"},
        {"mnuFileExit",         caption, "FileExit",                "Esire"},
        {"Command1",            tip,     "Calculate unit capacity", "Puterea recelei"},
        {"Command2",            tip,     "Back",                    "Inurmã"},
        {"Command3",            tip,     "Print preview",           "Prima de stampare"},
        {"Command4",            tip,     "File exit",               "Esire"},
        {"Command5",            tip,     "Information",             "Informatiile"},
        {"Command6",            tip,     "Show flow chart",         "Schema flux"},
    };
    // clang-format on
    for (const Series series : kAllSeries) {
        for (const int code : {kEnglish, kGerman, kFrench, kSpanish, kRomanian}) {
            const auto texts = calculationScreenTexts(series, code);
            ASSERT_TRUE(texts);
            ASSERT_EQ(texts->menusAndToolTips.size(), std::size(rows));
            for (std::size_t i = 0; i < std::size(rows); ++i) {
                const Row& row = rows[i];
                const bool corvaloSpanishPrint = series == Series::Corvalo && code == kSpanish &&
                                                 std::string_view(row.control) == "mnuFilePrint";
                const ControlText expected{row.control, row.property,
                                           corvaloSpanishPrint
                                               ? "Stampa"
                                               : (code == kRomanian ? row.romanian : row.english)};
                EXPECT_EQ(texts->menusAndToolTips[i], expected)
                    << "series " << static_cast<int>(series) << ", code " << code << ", "
                    << row.control << ": " << texts->menusAndToolTips[i].text;
            }
        }
    }
}

TEST(CalculationScreen, CaptionsLandOnTheNamedControlsOfEveryScreen) {
    struct Case {
        CaptionRole role;
        const char* control; // nullptr: each screen keeps its own label
    };
    // clang-format off
    const Case cases[] = {
        {CaptionRole::Capacity,           "Label7"},
        {CaptionRole::AbsorbedPower,      "Label8"},
        {CaptionRole::Cop,                "Label52"},
        {CaptionRole::SupplyTemperature,  "Label9"},
        {CaptionRole::SupplyHumidity,     "Label10"},
        {CaptionRole::OutdoorLimit,       "Label33"},
        {CaptionRole::SoundPower,         "Label45"},
        {CaptionRole::SoundPressure,      "Label44"},
        {CaptionRole::ModeList,           "Label23"},
        {CaptionRole::ModelList,          "Label11"},
        {CaptionRole::BurnerOption,       "Bruciatore"},
        {CaptionRole::HotWaterCoilOption, "Batteria"},
        {CaptionRole::HeatPumpOption,     "Pompa"},
        {CaptionRole::ReturnTemperature,  nullptr},
        {CaptionRole::Distance,           nullptr},
        {CaptionRole::RefrigerantList,    nullptr},
    };
    // clang-format on
    for (const Series series : kAllSeries) {
        const auto texts = calculationScreenTexts(series, kRomanian);
        ASSERT_TRUE(texts);
        for (const Case& c : cases) {
            const std::optional<std::string_view> expected =
                c.control ? std::optional<std::string_view>(c.control) : std::nullopt;
            EXPECT_EQ(captionControl(series, c.role), expected) << static_cast<int>(c.role);
            const auto found = std::find_if(texts->captions.begin(), texts->captions.end(),
                                            [&](const CaptionText& t) { return t.role == c.role; });
            ASSERT_NE(found, texts->captions.end());
            EXPECT_EQ(found->control, expected);
        }
    }
}

TEST(CalculationScreen, BristaneInEnglishHasNoShareCaption) {
    const auto texts = calculationScreenTexts(Series::Bristane, kEnglish);
    ASSERT_TRUE(texts);
    EXPECT_EQ(captionOf(*texts, CaptionRole::Distance), "Noise level distance");
    EXPECT_EQ(captionOf(*texts, CaptionRole::RefrigerantList), "Refrigerant");
    EXPECT_EQ(captionOf(*texts, CaptionRole::OutdoorShare), "<none>");
    EXPECT_FALSE(screenHasCaption(Series::Bristane, CaptionRole::OutdoorShare));
    EXPECT_TRUE(screenHasCaption(Series::Ustrane, CaptionRole::OutdoorShare));
    EXPECT_EQ(captionOf(italianCalculationScreenTexts(Series::Bristane), CaptionRole::OutdoorShare),
              "<none>");
}

} // namespace
} // namespace rooftop
