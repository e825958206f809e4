/*
 * Checks buildRequest, which turns the command line's named fields into either a
 * CalculationRequest or a RequestError. Missing conditions take the mode's screen defaults, and
 * names are matched whatever their case and blanks. Mode words keep the language they are written
 * in, and numbers pass on as the typed text. Values the calculation screen refuses come back in
 * the screen's own words. The helpers `built` and `refusal` each expect one alternative, return it
 * in a usable form, and fail the test when the other comes back.
 */
#include "cli/point_request.h"

#include <gtest/gtest.h>

#include <variant>

namespace rooftop::cli {
namespace {

// Defaults: '.' as decimal separator, Italian messages and the range check on. Tests pass only
// what they change.
PointReading reading(char separator = '.', MessageLanguage language = MessageLanguage::Italian,
                     bool rangeCheck = true) {
    return {separator, language, rangeCheck};
}

// A failed expectation does not stop the caller. In that case a default CalculationRequest comes
// back, so the caller's own checks fail against it rather than std::get throwing.
CalculationRequest built(const PointFields& fields, const PointReading& how = reading()) {
    const auto result = buildRequest(fields, how);
    // gtest evaluates the streamed message only on failure, so std::get<RequestError> runs only
    // when the result does hold an error.
    EXPECT_TRUE(std::holds_alternative<CalculationRequest>(result))
        << std::get<RequestError>(result).text;
    return std::holds_alternative<CalculationRequest>(result) ? std::get<CalculationRequest>(result)
                                                              : CalculationRequest{};
}

// The message as describe writes it with a "--" prefix, e.g. `--outdoor-temp "1,000": ...`. An
// empty string comes back when a request was built, so every find on it fails.
std::string refusal(const PointFields& fields, const PointReading& how = reading()) {
    const auto result = buildRequest(fields, how);
    EXPECT_TRUE(std::holds_alternative<RequestError>(result));
    return std::holds_alternative<RequestError>(result)
               ? describe(std::get<RequestError>(result), "--")
               : std::string();
}

TEST(PointRequest, MissingConditionsTakeTheScreenDefaultsOfTheMode) {
    // Only a model is given. The mode falls to cooling, written "Raffreddamento" under the default
    // Italian reading, and the refrigerant to R407C. Conditions are kept as text, as the screen's
    // boxes hold them.
    const CalculationRequest cooling = built({{"model", "Corvalo 120"}});
    EXPECT_EQ(cooling.series, Series::Corvalo);
    EXPECT_EQ(cooling.mode, "Raffreddamento");
    EXPECT_EQ(cooling.refrigerant, "R407C");
    EXPECT_EQ(cooling.conditions[Condition::ReturnTemperature], "26");
    EXPECT_EQ(cooling.conditions[Condition::ReturnHumidity], "50");
    EXPECT_EQ(cooling.conditions[Condition::AirFlow], "25000");
    EXPECT_EQ(cooling.conditions[Condition::OutdoorShare], "0");
    EXPECT_EQ(cooling.conditions[Condition::OutdoorTemperature], "35");
    EXPECT_EQ(cooling.conditions[Condition::OutdoorHumidity], "50");
    EXPECT_EQ(cooling.conditions[Condition::Distance], "15");

    // A series and a size make the model name. Heating defaults differ from cooling ones in return
    // and outdoor temperature and in air flow.
    const CalculationRequest heating =
        built({{"series", "Ustrane"}, {"size", "34"}, {"mode", "heating"}});
    EXPECT_EQ(heating.model, "Ustrane 34");
    EXPECT_EQ(heating.mode, "Riscaldamento");
    EXPECT_EQ(heating.conditions[Condition::ReturnTemperature], "20");
    EXPECT_EQ(heating.conditions[Condition::OutdoorTemperature], "10");
    EXPECT_EQ(heating.conditions[Condition::AirFlow], "6500");
}

TEST(PointRequest, NamesAreTakenWhateverTheirCaseAndBlanks) {
    // Leading and trailing blanks are dropped and inner runs of blanks become one. The catalogue's
    // own spelling replaces the given case, e.g. " r134A" becomes "R134a". Condition values are
    // trimmed too.
    const CalculationRequest r = built({{"model", "  faroven   78 "},
                                        {"refrigerant", " r134A"},
                                        {"mode", "HEATING "},
                                        {"outdoor-temp", " 5 "}});
    EXPECT_EQ(r.model, "Faroven 78");
    EXPECT_EQ(r.series, Series::Faroven);
    EXPECT_EQ(r.refrigerant, "R134a");
    EXPECT_EQ(r.mode, "Riscaldamento");
    EXPECT_EQ(r.conditions[Condition::OutdoorTemperature], "5");
    // A series in capitals combines with a size just as a model name does.
    EXPECT_EQ(built({{"series", "CORVALO"}, {"size", "78"}}).model, "Corvalo 78");
}

TEST(PointRequest, ModeWordsKeepTheirLanguage) {
    struct Case {
        const char* given;
        MessageLanguage language;
        const char* mode;
        int languageCode;
    };
    // The English words take the reading's language. A word already in another language keeps it,
    // and sets the languageCode of that word's language, as "Heating" under an Italian reading
    // gives code 1.
    const Case cases[] = {
        {"cooling", MessageLanguage::Italian, "Raffreddamento", 2},
        {"cooling", MessageLanguage::English, "Cooling", 1},
        {"heating", MessageLanguage::English, "Heating", 1},
        {"Heating", MessageLanguage::Italian, "Heating", 1},
        {"enfriamiento", MessageLanguage::Italian, "Enfriamiento", 5},
        {"Incãlzirea", MessageLanguage::Italian, "Incãlzirea", 6},
        {"Recirea", MessageLanguage::Italian, "Recirea", 6},
    };
    for (const auto& c : cases) {
        const CalculationRequest r =
            built({{"model", "Faroven 34"}, {"mode", c.given}}, reading('.', c.language));
        EXPECT_EQ(r.mode, c.mode) << c.given;
        EXPECT_EQ(r.languageCode, c.languageCode) << c.given;
    }
}

TEST(PointRequest, GivenNumbersPassAsTypedDefaultsInTheSeparator) {
    // Numbers are not converted: "15800,5" stays as typed under a ',' reading, and the separator
    // goes on in the request.
    const CalculationRequest r = built(
        {{"model", "Faroven 78"}, {"flow", "15800,5"}, {"return-temp", "26,5"}}, reading(','));
    EXPECT_EQ(r.conditions[Condition::AirFlow], "15800,5");
    EXPECT_EQ(r.conditions[Condition::ReturnTemperature], "26,5");
    EXPECT_EQ(r.decimalSeparator, ',');
    // An empty field counts as not given and takes the default.
    EXPECT_EQ(built({{"model", "Faroven 78"}, {"distance", ""}}, reading(','))
                  .conditions[Condition::Distance],
              "15");
}

TEST(PointRequest, BristaneTakesAShareOfZeroOnly) {
    // Any way of writing zero is accepted, and the share is stored empty rather than as a number.
    for (const char* zero : {"0", " 0 ", "0.0", "-0"}) {
        const CalculationRequest r = built({{"model", "Bristane 52"}, {"outdoor-share", zero}});
        EXPECT_EQ(r.series, Series::Bristane);
        EXPECT_TRUE(r.conditions[Condition::OutdoorShare].empty())
            << "the screen has no box for it";
    }
    // A share other than zero is refused, as is one that is not a number, with a different message
    // each.
    EXPECT_NE(refusal({{"model", "Bristane 52"}, {"outdoor-share", "10"}}).find("share is 0"),
              std::string::npos);
    EXPECT_NE(refusal({{"model", "Bristane 52"}, {"outdoor-share", "x"}}).find("not a number"),
              std::string::npos);
}

TEST(PointRequest, RefusesWhatNamesNoCalculation) {
    struct Case {
        PointFields fields;
        const char* says;
    };
    // Each message is checked by substring, so a longer message that holds it still passes.
    const Case cases[] = {
        {{}, "give a model, or a series with a size"},
        {{{"size", "34"}}, "give the series of size \"34\""},
        {{{"series", "Farovan"}, {"size", "34"}}, "unknown series \"Farovan\""},
        {{{"model", "Faroven 34"}, {"size", "34"}}, "not both"},
        {{{"model", "Faroven 999"}},
         "unknown model \"Faroven 999\" (sizes 34 40 52 61 78 91 105 120 137 153 181 217 239 257)"},
        {{{"model", "Faroven"}}, "unknown model \"Faroven\""},
        {{{"series", "Faroven"}, {"size", "35"}}, "unknown size \"35\""},
        {{{"series", "Corvalo"}, {"model", "Faroven 78"}},
         "the model \"Faroven 78\" is not of the series Corvalo"},
        {{{"model", "Faroven 78"}, {"refrigerant", "R410A"}},
         "unknown refrigerant \"R410A\" (R407C, R22 or R134a)"},
        {{{"model", "Faroven 78"}, {"mode", "cool"}}, "unknown mode \"cool\" (cooling, heating"},
        {{{"model", "Faroven 78"}, {"mode", "Kühlung"}}, "unknown mode"},
    };
    for (const Case& c : cases) {
        const std::string why = refusal(c.fields);
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
}

TEST(PointRequest, AmbiguousSeparatorsAreRefused) {
    // With a point locale "1,000" may be a thousand; with a comma locale "1.000" too.
    EXPECT_NE(refusal({{"model", "Faroven 78"}, {"outdoor-temp", "1,000"}})
                  .find("--outdoor-temp \"1,000\": \",\" is not the decimal separator here"),
              std::string::npos);
    // Under the point reading "15,800" is refused as a possible thousands separator, not read as
    // 15.8.
    EXPECT_NE(refusal({{"model", "Faroven 78"}, {"flow", "15,800"}}).find("thousands"),
              std::string::npos);
    // The same holds the other way round: under a ',' reading, "15.800" is refused.
    EXPECT_NE(refusal({{"model", "Faroven 78"}, {"flow", "15.800"}}, reading(','))
                  .find("\".\" is not the decimal separator here"),
              std::string::npos);
    // A point number under the point reading passes unchanged.
    EXPECT_EQ(built({{"model", "Faroven 78"}, {"outdoor-temp", "35.5"}})
                  .conditions[Condition::OutdoorTemperature],
              "35.5");
}

TEST(PointRequest, ConditionsTheScreenRefusesAreRefusedInItsWords) {
    struct Case {
        const char* field;
        const char* value;
        const char* says;
    };
    // The screen's messages keep its " | " between the complaint and the range to enter.
    const Case cases[] = {
        {"return-rh", "150",
         "--return-rh \"150\": Percentuale umidità non corretta |  40% < Percentuale umidità < "
         "70%"},
        {"outdoor-share", "150", "Portata d'aria non corretta | Inserire 0% < Percentuale < 100%"},
        {"flow", "9479", "Portata aria troppo bassa"},
        {"outdoor-temp", "46", "Inserire 20°C < T < 45°C"},
        {"return-temp", "abc", "Valore non numerico | Inserire un numero da 20 a 35 °C"},
        {"distance", "15x", "Valore non numerico | Inserire un numero in m"},
        // A number all the same, only not one a box takes.
        {"distance", "1e3",
         "--distance \"1e3\": written with an exponent: write the number out "
         "in digits"},
    };
    for (const Case& c : cases) {
        const PointFields fields{{"model", "Faroven 78"}, {c.field, c.value}};
        // refusal runs a second time only when the expectation fails, to print the full message.
        EXPECT_NE(refusal(fields).find(c.says), std::string::npos) << refusal(fields);
    }
    // In English, and past the check for studies outside the catalogue's range,
    // where a number must still be a number.
    EXPECT_NE(refusal({{"model", "Faroven 78"}, {"return-rh", "150"}},
                      reading('.', MessageLanguage::English))
                  .find("Humidity percentage not correct | 40% < Humidity percentage < 70%"),
              std::string::npos);
    // With the range check off, an out-of-range humidity passes as typed, but text that is not a
    // number is still refused.
    const PointReading unchecked = reading('.', MessageLanguage::Italian, false);
    EXPECT_EQ(built({{"model", "Faroven 78"}, {"return-rh", "150"}}, unchecked)
                  .conditions[Condition::ReturnHumidity],
              "150");
    EXPECT_NE(refusal({{"model", "Faroven 78"}, {"return-rh", "lots"}}, unchecked)
                  .find("Valore non numerico"),
              std::string::npos);
}

} // namespace
} // namespace rooftop::cli
