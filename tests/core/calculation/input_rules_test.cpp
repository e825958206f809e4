#include "core/calculation/input_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rooftop {
namespace {

constexpr Series kAllSeries[] = {Series::Faroven, Series::Corvalo, Series::Ustrane,
                                 Series::Bristane};

// ---- key filter ----------------------------------------------------------

TEST(KeyFilter, EachBoxTakesItsCharactersOnBothLocales) {
    struct Case {
        InputBox box;
        char32_t key;
        bool onCommaLocale;
        bool onPointLocale;
    };
    // clang-format off
    const Case cases[] = {
        {InputBox::Text1,  U'0',  true,  true},
        {InputBox::Text1,  U'9',  true,  true},
        {InputBox::Text1,  U',',  true,  true},
        {InputBox::Text1,  U'.',  false, true},
        {InputBox::Text1,  U'-',  false, false},
        {InputBox::Text1,  U'a',  false, false},
        {InputBox::Text1,  U' ',  false, false},
        {InputBox::Text1,  U'+',  false, false},
        {InputBox::Text1,  U'e',  false, false},
        {InputBox::Text5,  U'7',  true,  true},
        {InputBox::Text5,  U'-',  true,  true},
        {InputBox::Text5,  U',',  true,  true},
        {InputBox::Text5,  U'.',  false, true},
        {InputBox::Text5,  U'x',  false, false},
        {InputBox::Text2,  U'5',  true,  true},
        {InputBox::Text2,  U',',  false, false},
        {InputBox::Text2,  U'.',  false, false},
        {InputBox::Text2,  U'-',  false, false},
        {InputBox::Text3,  U',',  false, false},
        {InputBox::Text3,  U'.',  false, false},
        {InputBox::Text4,  U',',  false, false},
        {InputBox::Text4,  U'-',  false, false},
        {InputBox::Text6,  U'.',  false, false},
        {InputBox::Text25, U'1',  true,  true},
        {InputBox::Text25, U',',  false, false},
        {InputBox::Text25, U'-',  false, false},
        // Only the ASCII digits: an Arabic-Indic three and a full-width one are dropped.
        {InputBox::Text1,  U'\u0663', false, false},
        {InputBox::Text2,  U'\uFF11', false, false},
        {InputBox::Text5,  U'\u2212', false, false}, // the typographic minus
    };
    // clang-format on
    for (const Series series : kAllSeries) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(inputBoxName(c.box)) + " key " +
                         std::to_string(static_cast<unsigned>(c.key)));
            EXPECT_EQ(keyAccepted(series, c.box, c.key, ','), c.onCommaLocale);
            EXPECT_EQ(keyAccepted(series, c.box, c.key, '.'), c.onPointLocale);
        }
    }
}

TEST(KeyFilter, ControlKeysAlwaysPass) {
    for (const InputBox box : kInputBoxes) {
        for (const char32_t key : {U'\b', U'\t', U'\r', U'\x01', U'\x16', U'\x1f', U'\x7f'}) {
            EXPECT_TRUE(keyAccepted(Series::Faroven, box, key, ','))
                << inputBoxName(box) << " " << static_cast<unsigned>(key);
        }
    }
}

// ---- change handler ------------------------------------------------------

TEST(ChangeHandler, EveryEditEmptiesTheResultsBristaneTemperatureKeepsSoundPower) {
    const std::vector<std::string> all{"Text7",  "Text8",  "Text9",  "Text10",
                                       "Text21", "Text22", "Text23", "Text24"};
    std::vector<std::string> withoutSoundPower = all;
    std::erase(withoutSoundPower, "Text23");
    for (const Series series : kAllSeries) {
        for (const InputBox box : kInputBoxes) {
            const bool exception = series == Series::Bristane && box == InputBox::Text1;
            EXPECT_EQ(resultBoxesEmptiedBy(series, box), exception ? withoutSoundPower : all)
                << inputBoxName(box);
        }
    }
}

// ---- leave check ---------------------------------------------------------

Message err(std::string text) {
    return {MessageIcon::Error, std::move(text)};
}
Message info(std::string text) {
    return {MessageIcon::Information, std::move(text)};
}

const LeaveVerdict kAccepted{};

LeaveVerdict refusedKept(std::string error) {
    return {false, {err(std::move(error))}, false};
}
LeaveVerdict refusedEmptied(std::string error, std::string information) {
    return {false, {err(std::move(error)), info(std::move(information))}, true};
}
LeaveVerdict refusedEmptiedAlone(std::string error) {
    return {false, {err(std::move(error))}, true};
}
LeaveVerdict notANumber(std::string hint) {
    return refusedEmptied("Valore non numerico", std::move(hint));
}

std::string describe(const LeaveVerdict& v) {
    std::string text = v.accepted ? "accepted" : "refused";
    text += v.emptyBox ? ", emptied" : "";
    for (const Message& m : v.messages) {
        text += m.icon == MessageIcon::Error         ? " [error] \""
                : m.icon == MessageIcon::Information ? " [info] \""
                                                     : " [other] \"";
        text += m.text + "\"";
    }
    return text;
}

struct LeaveCase {
    Series series;
    InputBox box;
    const char* text;
    const char* mode;
    LeaveVerdict expected;
    const char* refrigerant = "R407C";
    const char* model = "Faroven 34";
    char separator = ',';
};

void checkCases(const std::vector<LeaveCase>& cases) {
    for (const LeaveCase& c : cases) {
        const LeaveContext context{c.series,      c.box,   c.text,     c.mode,
                                   c.refrigerant, c.model, c.separator};
        const LeaveVerdict verdict = leaveCheck(context);
        EXPECT_EQ(verdict, c.expected)
            << "series " << static_cast<int>(c.series) << ", " << inputBoxName(c.box) << " \""
            << c.text << "\", mode \"" << c.mode << "\", " << c.refrigerant << ", \"" << c.model
            << "\", separator '" << c.separator << "'\n  got:      " << describe(verdict)
            << "\n  expected: " << describe(c.expected);
    }
}

constexpr auto F = Series::Faroven;
constexpr auto C = Series::Corvalo;
constexpr auto U = Series::Ustrane;
constexpr auto B = Series::Bristane;
constexpr auto T1 = InputBox::Text1;
constexpr auto T2 = InputBox::Text2;
constexpr auto T3 = InputBox::Text3;
constexpr auto T4 = InputBox::Text4;
constexpr auto T5 = InputBox::Text5;
constexpr auto T6 = InputBox::Text6;
constexpr auto T25 = InputBox::Text25;

const char* const kCool = "Raffreddamento";
const char* const kHeat = "Riscaldamento";

TEST(LeaveCheck, ReturnTemperatureByScreenAndMode) {
    const std::string wrong = "Temperatura aria non corretta";
    const std::string range = "Inserire temperatura: 22°C < T < 35°C";
    const std::string empty = "Inserire temperatura aria ricircolo";
    // clang-format off
    checkCases({
        // Faroven checks by the Italian mode word; the text's 22 is not the bound.
        {F, T1, "21",   kCool, kAccepted},
        {F, T1, "20",   kCool, kAccepted},
        {F, T1, "35",   kCool, kAccepted},
        {F, T1, "19",   kCool, refusedEmptied(wrong, range)},
        {F, T1, "19,9", kCool, refusedEmptied(wrong, range)},
        {F, T1, "35,1", kCool, refusedEmptied(wrong, range)},
        {F, T1, "5",    kHeat, kAccepted},
        {F, T1, "22",   kHeat, kAccepted},
        {F, T1, "4,9",  kHeat, refusedEmptied(wrong, "Inserire temperatura: 5°C < T < 22°C")},
        {F, T1, "26",   kHeat, refusedEmptied(wrong, "Inserire temperatura: 5°C < T < 22°C")},
        {F, T1, "",     kCool, refusedKept(empty)},
        // Any other mode text: no range, but still no empty box.
        {F, T1, "50",   "Cooling",       kAccepted},
        {F, T1, "0",    "Riscaldamento ", kAccepted},
        {F, T1, "",     "Cooling",       refusedKept(empty)},
        // The other screens check 20 to 35 whatever the mode, each with its own words.
        {C, T1, "15",   kHeat,     refusedEmptied(wrong, "Inserire temperature: 22°C < T < 35°C")},
        {C, T1, "36",   "Cooling", refusedEmptied(wrong, "Inserire temperature: 22°C < T < 35°C")},
        {C, T1, "20",   kHeat,     kAccepted},
        {U, T1, "19",   "Heating", refusedEmptied(wrong, range)},
        {U, T1, "35",   kHeat,     kAccepted},
        {B, T1, "36",   kCool,     refusedEmptied("Temperatura non corretta", range)},
        {B, T1, "10",   "",        refusedEmptied("Temperatura non corretta", range)},
        {B, T1, "",     kCool,     refusedKept(empty)},
        {C, T1, "",     "Heating", refusedKept(empty)},
    });
    // clang-format on
}

TEST(LeaveCheck, HumiditiesAndOutdoorShareWithTheirScreenVariants) {
    const std::string humidityWrong = "Percentuale umidità non corretta";
    const std::string shareWrong = "Portata d'aria non corretta";
    // clang-format off
    checkCases({
        {F, T2, "40", kCool,     kAccepted},
        {F, T2, "70", "Heating", kAccepted},
        {F, T2, "39", kCool,     refusedEmptied(humidityWrong, " 40% < Percentuale umidità < 70%")},
        {U, T2, "71", kHeat,     refusedEmptied(humidityWrong, " 40% < Percentuale umidità < 70%")},
        {B, T2, "0",  "Cooling", refusedEmptied(humidityWrong, " 40% < Percentuale umidità < 70%")},
        {C, T2, "71", kCool,     refusedEmptied(humidityWrong, " 40% < Percentuale umidità  < 70%")},
        {C, T2, "",   kCool,     refusedKept("Inserire l'umidità relativa")},

        {F, T4, "0",   kCool,    kAccepted},
        {F, T4, "100", kCool,    kAccepted},
        {F, T4, "101", kCool,    refusedEmptied(shareWrong, "Inserire 0% < Percentuale < 100%")},
        {U, T4, "200", "",       refusedEmptied(shareWrong, "Inserire 0% < Percentuale < 100%")},
        {C, T4, "101", kHeat,    refusedEmptied(shareWrong, "Inserire  0% < percentage < 100%")},
        {F, T4, "",    kCool,    refusedKept("Inserire portata d'aria")},
        // The Bristane screen has no such box.
        {B, T4, "",    kCool,    kAccepted},
        {B, T4, "500", kCool,    kAccepted},

        {F, T6, "70", kCool,     kAccepted},
        {F, T6, "40", kHeat,     kAccepted},
        {F, T6, "71", kCool,     refusedEmptied(humidityWrong, " 40% < Percentuale umidità esterna  < 70%")},
        {C, T6, "39", kCool,     refusedEmptied(humidityWrong, " 40% < Percentuale umidità esterna  < 70%")},
        {B, T6, "71", kCool,     refusedEmptied(humidityWrong, " 40% < Percentuale umidità esterna < 70%")},
        {B, T6, "",   kCool,     refusedKept("Inserire percentuale umidità esterna")},
    });
    // clang-format on
}

TEST(LeaveCheck, AirFlowAgainstTheNominalFlowOfTheR407CRecord) {
    // clang-format off
    checkCases({
        // Faroven 34: nominal 6500 m3/h, so 3900 to 7150.
        {F, T3, "3900", kCool, kAccepted},
        {F, T3, "7150", kCool, kAccepted},
        {F, T3, "3899", kCool, refusedEmptiedAlone("Portata aria troppo bassa")},
        {F, T3, "7151", kCool, refusedEmptiedAlone("Portata aria troppo alta")},
        // No mode check, and always the R407C table whatever the refrigerant.
        {C, T3, "13260", "Cooling", kAccepted,                                         "R134a", "Corvalo 105"},
        {C, T3, "24310", "",        kAccepted,                                         "R22",   "Corvalo 105"},
        {C, T3, "13259", kHeat,     refusedEmptiedAlone("Portata aria troppo bassa"), "R22",   "Corvalo 105"},
        {B, T3, "24311", kHeat,     refusedEmptiedAlone("Portata aria troppo alta"),  "R134a", "Bristane 105"},
        // Without a model the nominal flow is 0: only 0 passes.
        {F, T3, "0",     kCool, kAccepted,                                         "R407C", ""},
        {F, T3, "1",     kCool, refusedEmptiedAlone("Portata aria troppo alta"),  "R407C", ""},
        {F, T3, "6500",  kCool, refusedEmptiedAlone("Portata aria troppo alta"),  "R407C", "Faroven 35"},
        {F, T3, "",      kCool, refusedKept("Inserire portata d'aria")},
    });
    // clang-format on
}

TEST(LeaveCheck, OutdoorTemperatureByModeAndRefrigerant) {
    const std::string wrong = "Temperatura aria esterna non corretta";
    const std::string empty = "Inserire temperatura aria esterna";
    // clang-format off
    checkCases({
        {F, T5, "20",   kCool, kAccepted,                                               "R407C"},
        {F, T5, "45",   kCool, kAccepted,                                               "R407C"},
        {F, T5, "45,5", kCool, refusedEmptied(wrong, "Inserire 20°C < T < 45°C"),      "R407C"},
        {C, T5, "19",   kCool, refusedEmptied(wrong, "Inserire 20°C < T < 45°C"),      "R22"},
        {U, T5, "46",   kCool, refusedEmptied(wrong, "Inserire 20°C < T < 45°C"),      "R22"},
        {B, T5, "52",   kCool, kAccepted,                                               "R134a"},
        {F, T5, "53",   kCool, refusedEmptied(wrong, "Input 20°C < T < 52°C"),         "R134a"},
        {F, T5, "-5",   kHeat, kAccepted,                                               "R407C"},
        {F, T5, "20",   kHeat, kAccepted,                                               "R22"},
        {C, T5, "-6",   kHeat, refusedEmptied(wrong, "Inserire -5°C < T < 20°C"),      "R407C"},
        {B, T5, "21",   kHeat, refusedEmptied(wrong, "Inserire -5°C < T < 20°C"),      "R22"},
        {U, T5, "-5,1", kHeat, refusedEmptied(wrong, "Input -5°C < T < 20°C"),         "R134a"},
        {F, T5, "35",   kHeat, refusedEmptied(wrong, "Input -5°C < T < 20°C"),         "R134a"},
        {F, T5, "",     kHeat, refusedKept(empty),                                      "R134a"},
        // Outside the table nothing is checked, not even emptiness.
        {F, T5, "",     "Cooling",      kAccepted, "R407C"},
        {F, T5, "99",   "Heating",      kAccepted, "R407C"},
        {F, T5, "",     kCool,          kAccepted, "R410A"},
        {F, T5, "-40",  kHeat,          kAccepted, "r22"},
        {F, T5, "99",   "",             kAccepted, ""},
        // The dash texts are refused like an empty box under any mode, and stay.
        {F, T5, "-",    kHeat,     refusedKept(empty), "R407C"},
        {F, T5, "--",   kCool,     refusedKept(empty), "R22"},
        {B, T5, "---",  "Cooling", refusedKept(empty), "R407C"},
        {C, T5, "----", "",        refusedKept(empty), ""},
    });
    // clang-format on
}

TEST(LeaveCheck, DistanceNeedsAValueButNoRange) {
    // clang-format off
    checkCases({
        {F, T25, "",     kCool,     refusedKept("Inserire la distanza dalla macchina")},
        {B, T25, "",     "Cooling", refusedKept("Inserire la distanza dalla macchina")},
        {F, T25, "0",    kCool,     kAccepted},
        {C, T25, "1000", kHeat,     kAccepted},
    });
    // clang-format on
}

TEST(LeaveCheck, TextThatIsNoNumberIsRefusedAndEmptied) {
    // clang-format off
    checkCases({
        {F, T1,  "2,,5",  kCool,     notANumber("Inserire un numero da 20 a 35 °C")},
        {F, T1,  "2,5,",  kHeat,     notANumber("Inserire un numero da 5 a 22 °C")},
        {F, T1,  "abc",   "Cooling", notANumber("Inserire un numero in °C")},
        {B, T1,  "26 ",   kCool,     notANumber("Inserire un numero da 20 a 35 °C")},
        {F, T2,  "5O",    kCool,     notANumber("Inserire un numero da 40 a 70 %")},
        {F, T3,  "6,5e3", kCool,     notANumber("Inserire un numero da 3900 a 7150 m3/h")},
        {F, T3,  "x",     kCool,     notANumber("Inserire un numero da 0 a 0 m3/h"), "R407C", ""},
        {C, T4,  "1-0",   kCool,     notANumber("Inserire un numero da 0 a 100 %")},
        {F, T5,  "3-5",   kCool,     notANumber("Inserire un numero da 20 a 45 °C"), "R407C"},
        {F, T5,  "--5",   kHeat,     notANumber("Inserire un numero da -5 a 20 °C"), "R22"},
        {F, T5,  "-----", kCool,     notANumber("Inserire un numero da 20 a 52 °C"), "R134a"},
        {F, T5,  "5-",    "Cooling", notANumber("Inserire un numero in °C"),         "R407C"},
        {F, T6,  "1.000", kCool,     notANumber("Inserire un numero da 40 a 70 %")},
        {F, T25, "10 m",  kCool,     notANumber("Inserire un numero in m")},
        // A point is no separator on a comma locale.
        {F, T1,  "25.5",  kCool,     notANumber("Inserire un numero da 20 a 35 °C")},
    });
    // clang-format on
}

TEST(LeaveCheck, PointLocaleReadsBothSeparators) {
    // clang-format off
    checkCases({
        {F, T1, "25.5",  kCool, kAccepted,                                                                          "R407C", "Faroven 34", '.'},
        {F, T1, "25,5",  kCool, kAccepted,                                                                          "R407C", "Faroven 34", '.'},
        {F, T1, "35.0",  kCool, kAccepted,                                                                          "R407C", "Faroven 34", '.'},
        {F, T1, "35.01", kCool, refusedEmptied("Temperatura aria non corretta", "Inserire temperatura: 22°C < T < 35°C"), "R407C", "Faroven 34", '.'},
        {F, T5, "-4.5",  kHeat, kAccepted,                                                                          "R407C", "Faroven 34", '.'},
        {F, T5, "-5.5",  kHeat, refusedEmptied("Temperatura aria esterna non corretta", "Inserire -5°C < T < 20°C"), "R407C", "Faroven 34", '.'},
        {F, T1, "2.5,1", kCool, notANumber("Inserire un numero da 20 a 35 °C"),                                     "R407C", "Faroven 34", '.'},
    });
    // clang-format on
}

TEST(OutdoorTemperatureRange, OnlyTheItalianWordsWithAKnownRefrigerant) {
    const auto cooling134 = outdoorTemperatureRange("Raffreddamento", "R134a");
    ASSERT_TRUE(cooling134);
    EXPECT_EQ(cooling134->low, 20);
    EXPECT_EQ(cooling134->high, 52);
    EXPECT_EQ(makeMessage(cooling134->information).text, "Input 20°C < T < 52°C");
    const auto heating22 = outdoorTemperatureRange("Riscaldamento", "R22");
    ASSERT_TRUE(heating22);
    EXPECT_EQ(heating22->low, -5);
    EXPECT_EQ(heating22->high, 20);

    for (const auto& [mode, refrigerant] :
         std::vector<std::pair<const char*, const char*>>{{"Cooling", "R407C"},
                                                          {"Incãlzirea", "R22"},
                                                          {"raffreddamento", "R407C"},
                                                          {"Raffreddamento", "r407c"},
                                                          {"Raffreddamento", "R407C "},
                                                          {"", ""}}) {
        EXPECT_FALSE(outdoorTemperatureRange(mode, refrigerant)) << mode << " " << refrigerant;
    }
}

// ---- list choices --------------------------------------------------------

ScreenEdits emptied(std::initializer_list<std::string_view> boxes) {
    ScreenEdits edits;
    for (std::string_view box : boxes) {
        edits.push_back({box, ""});
    }
    return edits;
}

ScreenEdits modelEmpties() {
    return emptied(
        {"Text22", "Text7", "Text8", "Text9", "Text10", "Text21", "Text23", "Text24", "Text25"});
}

ScreenEdits operator+(ScreenEdits a, const ScreenEdits& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ModelChoice, FillsTheDefaultsOfTheMode) {
    struct Case {
        Series series;
        const char* model;
        const char* mode;
        ScreenEdits expected;
    };
    // clang-format off
    const Case cases[] = {
        {F, "Faroven 34",  "Raffreddamento", modelEmpties() + ScreenEdits{{"Text1", "26"}, {"Text2", "50"}, {"Text3", "6500"},  {"Text4", "0"}, {"Text5", "35"}, {"Text6", "50"}, {"Text25", "15"}}},
        {C, "Corvalo 257", "Riscaldamento",  modelEmpties() + ScreenEdits{{"Text1", "20"}, {"Text2", "50"}, {"Text3", "47500"}, {"Text4", "0"}, {"Text5", "10"}, {"Text6", "50"}, {"Text25", "15"}}},
        // Every language's mode word counts here, the Romanian ones as they stand.
        {U, "Ustrane 78",  "Heating",        modelEmpties() + ScreenEdits{{"Text1", "20"}, {"Text2", "50"}, {"Text3", "15800"}, {"Text4", "0"}, {"Text5", "10"}, {"Text6", "50"}, {"Text25", "15"}}},
        {U, "Ustrane 78",  "Incãlzirea",     modelEmpties() + ScreenEdits{{"Text1", "26"}, {"Text2", "50"}, {"Text3", "15800"}, {"Text4", "0"}, {"Text5", "35"}, {"Text6", "50"}, {"Text25", "15"}}},
        {F, "Faroven 40",  "Calefaccion",    modelEmpties() + ScreenEdits{{"Text1", "20"}, {"Text2", "50"}, {"Text3", "8200"},  {"Text4", "0"}, {"Text5", "10"}, {"Text6", "50"}, {"Text25", "15"}}},
        // The Bristane screen has no outdoor share.
        {B, "Bristane 105","Riscaldamento",  modelEmpties() + ScreenEdits{{"Text1", "20"}, {"Text2", "50"}, {"Text3", "22100"},                 {"Text5", "10"}, {"Text6", "50"}, {"Text25", "15"}}},
        // A mode text of neither class: only the emptying, Text25 included.
        {F, "Faroven 34",  "",               modelEmpties()},
        {F, "Faroven 34",  "cooling",        modelEmpties()},
        // A text the R407C table does not hold gives a nominal flow of 0.
        {F, "Faroven 35",  "Cooling",        modelEmpties() + ScreenEdits{{"Text1", "26"}, {"Text2", "50"}, {"Text3", "0"},     {"Text4", "0"}, {"Text5", "35"}, {"Text6", "50"}, {"Text25", "15"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const char separator : {',', '.'}) {
            EXPECT_EQ(modelChoiceEdits(c.series, c.model, c.mode, separator), c.expected)
                << c.model << " / " << c.mode << " / '" << separator << "'";
        }
    }
}

TEST(ListChoices, RefrigerantEmptiesTheResultsModeEmptiesEverything) {
    const ScreenEdits results =
        emptied({"Text7", "Text8", "Text9", "Text10", "Text21", "Text22", "Text23", "Text24"});
    for (const Series series : kAllSeries) {
        EXPECT_EQ(refrigerantChoiceEdits(series), results);
    }
    for (const Series series : {F, C, U}) {
        EXPECT_EQ(modeChoiceEdits(series),
                  emptied({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text25"}) +
                      results + emptied({"Combo1"}));
    }
    EXPECT_EQ(modeChoiceEdits(B), emptied({"Text1", "Text2", "Text3", "Text5", "Text6", "Text25"}) +
                                      results + emptied({"Combo1"}));
}

TEST(InputBoxes, NamesRoundTripAndBristaneLacksTheShare) {
    for (const InputBox box : kInputBoxes) {
        EXPECT_EQ(inputBoxFromName(inputBoxName(box)), box);
        for (const Series series : kAllSeries) {
            EXPECT_EQ(hasInputBox(series, box),
                      !(series == Series::Bristane && box == InputBox::Text4));
        }
    }
    EXPECT_EQ(inputBoxName(InputBox::Text25), "Text25");
    EXPECT_FALSE(inputBoxFromName("Text7"));
    EXPECT_FALSE(inputBoxFromName("text1"));
}

} // namespace
} // namespace rooftop
