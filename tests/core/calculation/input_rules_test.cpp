#include "core/calculation/input_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rooftop {
namespace {

constexpr Series kAllSeries[] = {Series::Faroven, Series::Corvalo, Series::Ustrane,
                                 Series::Bristane};

constexpr Condition kAllConditions[] = {
    Condition::ReturnTemperature, Condition::ReturnHumidity,     Condition::AirFlow,
    Condition::OutdoorShare,      Condition::OutdoorTemperature, Condition::OutdoorHumidity,
    Condition::Distance};

// ---- key filter ----------------------------------------------------------

TEST(KeyFilter, EachBoxTakesItsCharactersOnBothLocales) {
    struct Case {
        Condition box;
        char32_t key;
        bool onCommaLocale;
        bool onPointLocale;
    };
    // Every box takes both decimal separators in every locale, so "7.5" m is
    // never 75 m; only the outdoor temperature takes a sign.
    // clang-format off
    const Case cases[] = {
        {Condition::ReturnTemperature,  U'0',  true,  true},
        {Condition::ReturnTemperature,  U'9',  true,  true},
        {Condition::ReturnTemperature,  U',',  true,  true},
        {Condition::ReturnTemperature,  U'.',  true,  true},
        {Condition::ReturnTemperature,  U'-',  false, false},
        {Condition::ReturnTemperature,  U'a',  false, false},
        {Condition::ReturnTemperature,  U' ',  false, false},
        {Condition::ReturnTemperature,  U'+',  false, false},
        {Condition::ReturnTemperature,  U'e',  false, false},
        {Condition::OutdoorTemperature,  U'7',  true,  true},
        {Condition::OutdoorTemperature,  U'-',  true,  true},
        {Condition::OutdoorTemperature,  U',',  true,  true},
        {Condition::OutdoorTemperature,  U'.',  true,  true},
        {Condition::OutdoorTemperature,  U'x',  false, false},
        {Condition::ReturnHumidity,  U'5',  true,  true},
        {Condition::ReturnHumidity,  U',',  true,  true},
        {Condition::ReturnHumidity,  U'.',  true,  true},
        {Condition::ReturnHumidity,  U'-',  false, false},
        {Condition::AirFlow,  U',',  true,  true},
        {Condition::AirFlow,  U'.',  true,  true},
        {Condition::AirFlow,  U'\'',  false, false},
        {Condition::OutdoorShare,  U',',  true,  true},
        {Condition::OutdoorShare,  U'-',  false, false},
        {Condition::OutdoorHumidity,  U'.',  true,  true},
        {Condition::Distance, U'1',  true,  true},
        {Condition::Distance, U',',  true,  true},
        {Condition::Distance, U'.',  true,  true},
        {Condition::Distance, U'-',  false, false},
        // Only the ASCII digits: an Arabic-Indic three and a full-width one are dropped.
        {Condition::ReturnTemperature,  U'\u0663', false, false},
        {Condition::ReturnHumidity,  U'\uFF11', false, false},
        {Condition::OutdoorTemperature,  U'\u2212', false, false}, // the typographic minus
        {Condition::Distance,  U'\u066B', false, false}, // the Arabic decimal separator
    };
    // clang-format on
    for (const Series series : kAllSeries) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(quantityRow(c.box).option) + " key " +
                         std::to_string(static_cast<unsigned>(c.key)));
            EXPECT_EQ(keyAccepted(series, c.box, c.key, ','), c.onCommaLocale);
            EXPECT_EQ(keyAccepted(series, c.box, c.key, '.'), c.onPointLocale);
        }
    }
}

TEST(KeyFilter, ASecondDecimalSeparatorIsRefusedWithAMessage) {
    struct Case {
        Condition box;
        char32_t key;
        const char* textWithKey; // as the box would read with the key typed
        KeyVerdict expected;
    };
    // clang-format off
    const Case cases[] = {
        {Condition::Distance,           U'.', "7.",    KeyVerdict::Enters},
        {Condition::Distance,           U',', "7,",    KeyVerdict::Enters},
        {Condition::Distance,           U'.', "7,5.",  KeyVerdict::SecondSeparator},
        {Condition::Distance,           U',', "7.,5",  KeyVerdict::SecondSeparator},
        {Condition::OutdoorTemperature, U'.', "-2..5", KeyVerdict::SecondSeparator},
        {Condition::OutdoorTemperature, U'.', "-2.5",  KeyVerdict::Enters},
        // Typed over a selection that held the first one.
        {Condition::ReturnHumidity,     U'.', "45.",   KeyVerdict::Enters},
        {Condition::ReturnHumidity,     U'-', "-45",   KeyVerdict::Dropped},
        {Condition::AirFlow,            U'a', "a",     KeyVerdict::Dropped},
        // Digits after a second separator pasted in pass: the leave check says
        // what is wrong with the whole.
        {Condition::AirFlow,            U'5', "1,2,5", KeyVerdict::Enters},
    };
    // clang-format on
    for (const char separator : {',', '.'}) {
        for (const Case& c : cases) {
            EXPECT_EQ(keyVerdict(Series::Corvalo, c.box, c.key, c.textWithKey, separator),
                      c.expected)
                << c.textWithKey << " with '" << separator << "'";
        }
    }
    EXPECT_EQ(secondSeparatorMessage(3).icon, MessageIcon::Error);
    EXPECT_NE(secondSeparatorMessage(2).text, secondSeparatorMessage(1).text);
    EXPECT_NE(droppedKeyNote(Condition::Distance, "-", 2).find("\"-\""), std::string::npos);
}

TEST(KeyFilter, ControlKeysAlwaysPass) {
    for (const Condition box : kAllConditions) {
        for (const char32_t key : {U'\b', U'\t', U'\r', U'\x01', U'\x16', U'\x1f', U'\x7f'}) {
            EXPECT_TRUE(keyAccepted(Series::Faroven, box, key, ','))
                << quantityRow(box).option << " " << static_cast<unsigned>(key);
        }
    }
}

// ---- change handler ------------------------------------------------------

TEST(ChangeHandler, EveryEditEmptiesTheResultsBristaneTemperatureKeepsSoundPower) {
    using enum Result;
    const std::vector<Result> all{Capacity,     AbsorbedPower, SupplyTemperature, SupplyHumidity,
                                  OutdoorLimit, Cop,           SoundPower,        SoundPressure};
    std::vector<Result> withoutSoundPower = all;
    std::erase(withoutSoundPower, SoundPower);
    for (const Series series : kAllSeries) {
        for (const Condition box : kAllConditions) {
            const bool exception =
                series == Series::Bristane && box == Condition::ReturnTemperature;
            EXPECT_EQ(resultsEmptiedBy(series, box), exception ? withoutSoundPower : all)
                << quantityRow(box).option;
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
    Condition box;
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
            << "series " << static_cast<int>(c.series) << ", " << quantityRow(c.box).option << " \""
            << c.text << "\", mode \"" << c.mode << "\", " << c.refrigerant << ", \"" << c.model
            << "\", separator '" << c.separator << "'\n  got:      " << describe(verdict)
            << "\n  expected: " << describe(c.expected);
    }
}

constexpr auto F = Series::Faroven;
constexpr auto C = Series::Corvalo;
constexpr auto U = Series::Ustrane;
constexpr auto B = Series::Bristane;
constexpr auto Ret = Condition::ReturnTemperature;
constexpr auto RetRh = Condition::ReturnHumidity;
constexpr auto Flow = Condition::AirFlow;
constexpr auto Share = Condition::OutdoorShare;
constexpr auto Out = Condition::OutdoorTemperature;
constexpr auto OutRh = Condition::OutdoorHumidity;
constexpr auto Dist = Condition::Distance;

const char* const kCool = "Raffreddamento";
const char* const kHeat = "Riscaldamento";

TEST(LeaveCheck, ReturnTemperatureByScreenAndMode) {
    const std::string wrong = "Temperatura aria non corretta";
    const std::string range = "Inserire temperatura: 22°C < T < 35°C";
    const std::string empty = "Inserire temperatura aria ricircolo";
    // clang-format off
    checkCases({
        // Faroven checks by the Italian mode word; the text's 22 is not the bound.
        {F, Ret, "21",   kCool, kAccepted},
        {F, Ret, "20",   kCool, kAccepted},
        {F, Ret, "35",   kCool, kAccepted},
        {F, Ret, "19",   kCool, refusedEmptied(wrong, range)},
        {F, Ret, "19,9", kCool, refusedEmptied(wrong, range)},
        {F, Ret, "35,1", kCool, refusedEmptied(wrong, range)},
        {F, Ret, "5",    kHeat, kAccepted},
        {F, Ret, "22",   kHeat, kAccepted},
        {F, Ret, "4,9",  kHeat, refusedEmptied(wrong, "Inserire temperatura: 5°C < T < 22°C")},
        {F, Ret, "26",   kHeat, refusedEmptied(wrong, "Inserire temperatura: 5°C < T < 22°C")},
        {F, Ret, "",     kCool, refusedKept(empty)},
        // Any other mode text: no range, but still no empty box.
        {F, Ret, "50",   "Cooling",       kAccepted},
        {F, Ret, "0",    "Riscaldamento ", kAccepted},
        {F, Ret, "",     "Cooling",       refusedKept(empty)},
        // The other screens check 20 to 35 whatever the mode, each with its own words.
        {C, Ret, "15",   kHeat,     refusedEmptied(wrong, "Inserire temperature: 22°C < T < 35°C")},
        {C, Ret, "36",   "Cooling", refusedEmptied(wrong, "Inserire temperature: 22°C < T < 35°C")},
        {C, Ret, "20",   kHeat,     kAccepted},
        {U, Ret, "19",   "Heating", refusedEmptied(wrong, range)},
        {U, Ret, "35",   kHeat,     kAccepted},
        {B, Ret, "36",   kCool,     refusedEmptied("Temperatura non corretta", range)},
        {B, Ret, "10",   "",        refusedEmptied("Temperatura non corretta", range)},
        {B, Ret, "",     kCool,     refusedKept(empty)},
        {C, Ret, "",     "Heating", refusedKept(empty)},
    });
    // clang-format on
}

TEST(LeaveCheck, HumiditiesAndOutdoorShareWithTheirScreenVariants) {
    const std::string humidityWrong = "Percentuale umidità non corretta";
    const std::string shareWrong = "Portata d'aria non corretta";
    // clang-format off
    checkCases({
        {F, RetRh, "40", kCool,     kAccepted},
        {F, RetRh, "70", "Heating", kAccepted},
        {F, RetRh, "39", kCool,     refusedEmptied(humidityWrong, " 40% < Percentuale umidità < 70%")},
        {U, RetRh, "71", kHeat,     refusedEmptied(humidityWrong, " 40% < Percentuale umidità < 70%")},
        {B, RetRh, "0",  "Cooling", refusedEmptied(humidityWrong, " 40% < Percentuale umidità < 70%")},
        {C, RetRh, "71", kCool,     refusedEmptied(humidityWrong, " 40% < Percentuale umidità  < 70%")},
        {C, RetRh, "",   kCool,     refusedKept("Inserire l'umidità relativa")},

        {F, Share, "0",   kCool,    kAccepted},
        {F, Share, "100", kCool,    kAccepted},
        {F, Share, "101", kCool,    refusedEmptied(shareWrong, "Inserire 0% < Percentuale < 100%")},
        {U, Share, "200", "",       refusedEmptied(shareWrong, "Inserire 0% < Percentuale < 100%")},
        {C, Share, "101", kHeat,    refusedEmptied(shareWrong, "Inserire  0% < percentage < 100%")},
        {F, Share, "",    kCool,    refusedKept("Inserire portata d'aria")},
        // The Bristane screen has no such box.
        {B, Share, "",    kCool,    kAccepted},
        {B, Share, "500", kCool,    kAccepted},

        {F, OutRh, "70", kCool,     kAccepted},
        {F, OutRh, "40", kHeat,     kAccepted},
        {F, OutRh, "71", kCool,     refusedEmptied(humidityWrong, " 40% < Percentuale umidità esterna  < 70%")},
        {C, OutRh, "39", kCool,     refusedEmptied(humidityWrong, " 40% < Percentuale umidità esterna  < 70%")},
        {B, OutRh, "71", kCool,     refusedEmptied(humidityWrong, " 40% < Percentuale umidità esterna < 70%")},
        {B, OutRh, "",   kCool,     refusedKept("Inserire percentuale umidità esterna")},
    });
    // clang-format on
}

TEST(LeaveCheck, AirFlowAgainstTheNominalFlowOfTheR407CRecord) {
    // clang-format off
    checkCases({
        // Faroven 34: nominal 6500 m3/h, so 3900 to 7150.
        {F, Flow, "3900", kCool, kAccepted},
        {F, Flow, "7150", kCool, kAccepted},
        {F, Flow, "3899", kCool, refusedEmptiedAlone("Portata aria troppo bassa")},
        {F, Flow, "7151", kCool, refusedEmptiedAlone("Portata aria troppo alta")},
        // No mode check, and always the R407C table whatever the refrigerant.
        {C, Flow, "13260", "Cooling", kAccepted,                                         "R134a", "Corvalo 105"},
        {C, Flow, "24310", "",        kAccepted,                                         "R22",   "Corvalo 105"},
        {C, Flow, "13259", kHeat,     refusedEmptiedAlone("Portata aria troppo bassa"), "R22",   "Corvalo 105"},
        {B, Flow, "24311", kHeat,     refusedEmptiedAlone("Portata aria troppo alta"),  "R134a", "Bristane 105"},
        // Without a model the nominal flow is 0: only 0 passes.
        {F, Flow, "0",     kCool, kAccepted,                                         "R407C", ""},
        {F, Flow, "1",     kCool, refusedEmptiedAlone("Portata aria troppo alta"),  "R407C", ""},
        {F, Flow, "6500",  kCool, refusedEmptiedAlone("Portata aria troppo alta"),  "R407C", "Faroven 35"},
        {F, Flow, "",      kCool, refusedKept("Inserire portata d'aria")},
    });
    // clang-format on
}

TEST(LeaveCheck, OutdoorTemperatureByModeAndRefrigerant) {
    const std::string wrong = "Temperatura aria esterna non corretta";
    const std::string empty = "Inserire temperatura aria esterna";
    // clang-format off
    checkCases({
        {F, Out, "20",   kCool, kAccepted,                                               "R407C"},
        {F, Out, "45",   kCool, kAccepted,                                               "R407C"},
        {F, Out, "45,5", kCool, refusedEmptied(wrong, "Inserire 20°C < T < 45°C"),      "R407C"},
        {C, Out, "19",   kCool, refusedEmptied(wrong, "Inserire 20°C < T < 45°C"),      "R22"},
        {U, Out, "46",   kCool, refusedEmptied(wrong, "Inserire 20°C < T < 45°C"),      "R22"},
        {B, Out, "52",   kCool, kAccepted,                                               "R134a"},
        {F, Out, "53",   kCool, refusedEmptied(wrong, "Input 20°C < T < 52°C"),         "R134a"},
        {F, Out, "-5",   kHeat, kAccepted,                                               "R407C"},
        {F, Out, "20",   kHeat, kAccepted,                                               "R22"},
        {C, Out, "-6",   kHeat, refusedEmptied(wrong, "Inserire -5°C < T < 20°C"),      "R407C"},
        {B, Out, "21",   kHeat, refusedEmptied(wrong, "Inserire -5°C < T < 20°C"),      "R22"},
        {U, Out, "-5,1", kHeat, refusedEmptied(wrong, "Input -5°C < T < 20°C"),         "R134a"},
        {F, Out, "35",   kHeat, refusedEmptied(wrong, "Input -5°C < T < 20°C"),         "R134a"},
        {F, Out, "",     kHeat, refusedKept(empty),                                      "R134a"},
        // Outside the table nothing is checked, not even emptiness.
        {F, Out, "",     "Cooling",      kAccepted, "R407C"},
        {F, Out, "99",   "Heating",      kAccepted, "R407C"},
        {F, Out, "",     kCool,          kAccepted, "R410A"},
        {F, Out, "-40",  kHeat,          kAccepted, "r22"},
        {F, Out, "99",   "",             kAccepted, ""},
        // The dash texts are refused like an empty box under any mode, and stay.
        {F, Out, "-",    kHeat,     refusedKept(empty), "R407C"},
        {F, Out, "--",   kCool,     refusedKept(empty), "R22"},
        {B, Out, "---",  "Cooling", refusedKept(empty), "R407C"},
        {C, Out, "----", "",        refusedKept(empty), ""},
    });
    // clang-format on
}

TEST(LeaveCheck, DistanceNeedsAValueButNoRange) {
    // clang-format off
    checkCases({
        {F, Dist, "",     kCool,     refusedKept("Inserire la distanza dalla macchina")},
        {B, Dist, "",     "Cooling", refusedKept("Inserire la distanza dalla macchina")},
        {F, Dist, "0",    kCool,     kAccepted},
        {C, Dist, "1000", kHeat,     kAccepted},
    });
    // clang-format on
}

TEST(LeaveCheck, TextThatIsNoNumberIsRefusedAndEmptied) {
    // clang-format off
    checkCases({
        {F, Ret,  "2,,5",  kCool,     notANumber("Inserire un numero da 20 a 35 °C")},
        {F, Ret,  "2,5,",  kHeat,     notANumber("Inserire un numero da 5 a 22 °C")},
        {F, Ret,  "abc",   "Cooling", notANumber("Inserire un numero in °C")},
        {B, Ret,  "26 ",   kCool,     notANumber("Inserire un numero da 20 a 35 °C")},
        {F, RetRh,  "5O",    kCool,     notANumber("Inserire un numero da 40 a 70 %")},
        {F, Flow,  "6,5e3", kCool,     notANumber("Inserire un numero da 3900 a 7150 m3/h")},
        {F, Flow,  "x",     kCool,     notANumber("Inserire un numero da 0 a 0 m3/h"), "R407C", ""},
        {C, Share,  "1-0",   kCool,     notANumber("Inserire un numero da 0 a 100 %")},
        {F, Out,  "3-5",   kCool,     notANumber("Inserire un numero da 20 a 45 °C"), "R407C"},
        {F, Out,  "--5",   kHeat,     notANumber("Inserire un numero da -5 a 20 °C"), "R22"},
        {F, Out,  "-----", kCool,     notANumber("Inserire un numero da 20 a 52 °C"), "R134a"},
        {F, Out,  "5-",    "Cooling", notANumber("Inserire un numero in °C"),         "R407C"},
        {F, OutRh,  "1.0.0", kCool,     notANumber("Inserire un numero da 40 a 70 %")},
        {F, Dist, "10 m",  kCool,     notANumber("Inserire un numero in m")},
        {F, Ret,  "25.5,", kCool,     notANumber("Inserire un numero da 20 a 35 °C")},
    });
    // clang-format on
}

TEST(LeaveCheck, EitherLocaleReadsBothSeparators) {
    // A box never holds a thousands group: "1.000" is one, not a thousand.
    // clang-format off
    checkCases({
        {F, Ret,   "25.5",  kCool, kAccepted},
        {F, Ret,   "25,5",  kCool, kAccepted},
        {F, OutRh, "1.000", kCool, refusedEmptied("Percentuale umidità non corretta", " 40% < Percentuale umidità esterna  < 70%")},
        {F, Out,   "-2.5",  kHeat, kAccepted, "R407C"},
        {F, Ret, "25.5",  kCool, kAccepted,                                                                          "R407C", "Faroven 34", '.'},
        {F, Ret, "25,5",  kCool, kAccepted,                                                                          "R407C", "Faroven 34", '.'},
        {F, Ret, "35.0",  kCool, kAccepted,                                                                          "R407C", "Faroven 34", '.'},
        {F, Ret, "35.01", kCool, refusedEmptied("Temperatura aria non corretta", "Inserire temperatura: 22°C < T < 35°C"), "R407C", "Faroven 34", '.'},
        {F, Out, "-4.5",  kHeat, kAccepted,                                                                          "R407C", "Faroven 34", '.'},
        {F, Out, "-5.5",  kHeat, refusedEmptied("Temperatura aria esterna non corretta", "Inserire -5°C < T < 20°C"), "R407C", "Faroven 34", '.'},
        {F, Ret, "2.5,1", kCool, notANumber("Inserire un numero da 20 a 35 °C"),                                     "R407C", "Faroven 34", '.'},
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

using ScreenField = decltype(ScreenEdit::field);

ScreenEdits emptied(std::initializer_list<ScreenField> fields) {
    ScreenEdits edits;
    for (const ScreenField& field : fields) {
        edits.push_back({field, ""});
    }
    return edits;
}

ScreenEdits modelEmpties() {
    using enum Result;
    return emptied({Cop, Capacity, AbsorbedPower, SupplyTemperature, SupplyHumidity, OutdoorLimit,
                    SoundPower, SoundPressure, Dist});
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
        {F, "Faroven 34",  "Raffreddamento", modelEmpties() + ScreenEdits{{Ret, "26"}, {RetRh, "50"}, {Flow, "6500"},  {Share, "0"}, {Out, "35"}, {OutRh, "50"}, {Dist, "15"}}},
        {C, "Corvalo 257", "Riscaldamento",  modelEmpties() + ScreenEdits{{Ret, "20"}, {RetRh, "50"}, {Flow, "47500"}, {Share, "0"}, {Out, "10"}, {OutRh, "50"}, {Dist, "15"}}},
        // Every language's mode word counts here, the Romanian ones as they stand.
        {U, "Ustrane 78",  "Heating",        modelEmpties() + ScreenEdits{{Ret, "20"}, {RetRh, "50"}, {Flow, "15800"}, {Share, "0"}, {Out, "10"}, {OutRh, "50"}, {Dist, "15"}}},
        {U, "Ustrane 78",  "Incãlzirea",     modelEmpties() + ScreenEdits{{Ret, "26"}, {RetRh, "50"}, {Flow, "15800"}, {Share, "0"}, {Out, "35"}, {OutRh, "50"}, {Dist, "15"}}},
        {F, "Faroven 40",  "Calefaccion",    modelEmpties() + ScreenEdits{{Ret, "20"}, {RetRh, "50"}, {Flow, "8200"},  {Share, "0"}, {Out, "10"}, {OutRh, "50"}, {Dist, "15"}}},
        // The Bristane screen has no outdoor share.
        {B, "Bristane 105","Riscaldamento",  modelEmpties() + ScreenEdits{{Ret, "20"}, {RetRh, "50"}, {Flow, "22100"},                 {Out, "10"}, {OutRh, "50"}, {Dist, "15"}}},
        // A mode text of neither class: only the emptying, Text25 included.
        {F, "Faroven 34",  "",               modelEmpties()},
        {F, "Faroven 34",  "cooling",        modelEmpties()},
        // A text the R407C table does not hold gives a nominal flow of 0.
        {F, "Faroven 35",  "Cooling",        modelEmpties() + ScreenEdits{{Ret, "26"}, {RetRh, "50"}, {Flow, "0"},     {Share, "0"}, {Out, "35"}, {OutRh, "50"}, {Dist, "15"}}},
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
    using enum Result;
    const ScreenEdits results = emptied({Capacity, AbsorbedPower, SupplyTemperature, SupplyHumidity,
                                         OutdoorLimit, Cop, SoundPower, SoundPressure});
    for (const Series series : kAllSeries) {
        EXPECT_EQ(refrigerantChoiceEdits(series), results);
    }
    for (const Series series : {F, C, U}) {
        EXPECT_EQ(modeChoiceEdits(series), emptied({Ret, RetRh, Flow, Share, Out, OutRh, Dist}) +
                                               results + emptied({ModelText{}}));
    }
    EXPECT_EQ(modeChoiceEdits(B),
              emptied({Ret, RetRh, Flow, Out, OutRh, Dist}) + results + emptied({ModelText{}}));
}

TEST(Conditions, BristaneLacksTheShare) {
    for (const Condition condition : kAllConditions) {
        for (const Series series : kAllSeries) {
            EXPECT_EQ(hasCondition(series, condition),
                      !(series == Series::Bristane && condition == Condition::OutdoorShare));
        }
    }
}

} // namespace
} // namespace rooftop
