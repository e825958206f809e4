#include "cli/point_request.h"
#include "core/calculation/input_rules.h"
#include "core/texts/text_language.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

// One table of inputs through both doors: what a calculation screen's
// Calculate command refuses, rooftop-calc refuses, and the other way round.

namespace rooftop::cli {
namespace {

struct Typed {
    Condition condition;
    const char* text;
};

struct Case {
    const char* model;
    const char* mode; // a word of a screen's mode list
    const char* refrigerant;
    std::vector<Typed> typed; // over the defaults of the model choice
    bool accepted;
};

// The screen: the mode, then the model, whose choice fills the defaults, then
// the boxes typed over, and the Calculate command's check of every box.
std::optional<BoxRefusal> screenRefusal(const Case& c) {
    CalculationRequest request;
    const std::string model = c.model;
    request.series = *seriesFromName(model.substr(0, model.find(' ')));
    request.model = model;
    request.mode = c.mode;
    request.refrigerant = c.refrigerant;
    request.decimalSeparator = '.';
    for (const ScreenEdit& edit :
         modelChoiceEdits(request.series, request.model, request.mode, '.')) {
        if (const auto* condition = std::get_if<Condition>(&edit.field)) {
            request.conditions[*condition] = edit.text;
        }
    }
    for (const Typed& t : c.typed) {
        request.conditions[t.condition] = t.text;
    }
    return calculateRefusal(request);
}

std::variant<CalculationRequest, RequestError> calculatorRequest(const Case& c) {
    PointFields fields{{"model", c.model}, {"mode", c.mode}, {"refrigerant", c.refrigerant}};
    for (const Typed& t : c.typed) {
        fields[std::string(quantityRow(t.condition).option)] = t.text;
    }
    return buildRequest(fields, {'.', MessageLanguage::Italian, true, false});
}

constexpr auto Ret = Condition::ReturnTemperature;
constexpr auto RetRh = Condition::ReturnHumidity;
constexpr auto Flow = Condition::AirFlow;
constexpr auto Share = Condition::OutdoorShare;
constexpr auto Out = Condition::OutdoorTemperature;
constexpr auto OutRh = Condition::OutdoorHumidity;
constexpr auto Dist = Condition::Distance;

TEST(ScreenAndCalculator, AcceptAndRefuseTheSameInputs) {
    // clang-format off
    const Case cases[] = {
        // The outdoor temperature a cooling unit was computed at, typed and
        // never left: COP 19.8 at -25 degC.
        {"Corvalo 52",  "Raffreddamento", "R22",   {{Out, "-25"}},   false},
        {"Corvalo 52",  "Cooling",        "R22",   {{Out, "-25"}},   false},
        {"Corvalo 52",  "Cooling",        "R22",   {{Out, "-2"}},    false},
        {"Corvalo 52",  "Cooling",        "R22",   {{Out, "20"}},    true},
        {"Corvalo 52",  "Raffreddamento", "R22",   {{Out, "45"}},    true},
        {"Corvalo 52",  "Raffreddamento", "R22",   {{Out, "45.5"}},  false},
        {"Faroven 78",  "Cooling",        "R134a", {{Out, "52"}},    true},
        {"Faroven 78",  "Cooling",        "R134a", {{Out, "53"}},    false},
        {"Faroven 78",  "Heating",        "R407C", {{Out, "-5"}},    true},
        {"Faroven 78",  "Riscaldamento",  "R407C", {{Out, "-5.5"}},  false},
        {"Ustrane 120", "Calefaccion",    "R22",   {{Out, "21"}},    false},
        // Return air: Faroven by mode, the others 20 to 35 in both.
        {"Faroven 61",  "Raffreddamento", "R407C", {{Ret, "21"}},    true},
        {"Faroven 61",  "Cooling",        "R407C", {{Ret, "50"}},    false},
        {"Faroven 61",  "Heating",        "R407C", {{Ret, "15"}},    true},
        {"Corvalo 61",  "Heating",        "R407C", {{Ret, "15"}},    false},
        {"Bristane 34", "Cooling",        "R407C", {{Ret, "19.5"}},  false},
        // Humidities, air flow, outdoor share, distance.
        {"Faroven 61",  "Cooling",        "R407C", {{RetRh, "70"}},  true},
        {"Faroven 61",  "Cooling",        "R407C", {{RetRh, "75"}},  false},
        {"Faroven 61",  "Cooling",        "R407C", {{OutRh, "39.9"}}, false},
        {"Faroven 61",  "Cooling",        "R407C", {{Flow, "7560"}}, true},
        {"Faroven 61",  "Cooling",        "R407C", {{Flow, "7559"}}, false},
        {"Faroven 61",  "Cooling",        "R407C", {{Flow, "13861"}}, false},
        {"Corvalo 61",  "Cooling",        "R407C", {{Share, "100"}}, true},
        {"Corvalo 61",  "Cooling",        "R407C", {{Share, "100.5"}}, false},
        {"Faroven 61",  "Cooling",        "R407C", {{Dist, "7.5"}},  true},
        // Text that is no number, through either door.
        {"Faroven 61",  "Cooling",        "R407C", {{Dist, "7..5"}}, false},
        {"Faroven 61",  "Cooling",        "R407C", {{Out, "-"}},     false},
        // Several boxes: the first refused in screen order decides.
        {"Corvalo 52",  "Cooling",        "R22",   {{Out, "-25"}, {Ret, "18"}}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string where = std::string(c.model) + " " + c.mode + " " + c.refrigerant;
        for (const Typed& t : c.typed) {
            where += std::string(" ") + std::string(quantityRow(t.condition).option) + "=" + t.text;
        }
        const std::optional<BoxRefusal> screen = screenRefusal(c);
        const auto calculator = calculatorRequest(c);
        EXPECT_EQ(!screen.has_value(), c.accepted) << "screen: " << where;
        EXPECT_EQ(std::holds_alternative<CalculationRequest>(calculator), c.accepted)
            << "rooftop-calc: " << where;
        if (screen && std::holds_alternative<RequestError>(calculator)) {
            // The same words, for the same box.
            const RequestError& error = std::get<RequestError>(calculator);
            EXPECT_EQ(error.field, quantityRow(screen->condition).option) << where;
            for (const Message& m : screen->verdict.messages) {
                if (m.text != "Valore non numerico") {
                    EXPECT_NE(error.text.find(m.text), std::string::npos)
                        << where << ": " << error.text << " lacks " << m.text;
                }
            }
        }
    }
}

} // namespace
} // namespace rooftop::cli
