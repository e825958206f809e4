#include "core/calculation/input_rules.h"

#include "core/common/number_text.h"
#include "core/data/design_conditions.h"
#include "core/data/model_catalogue.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace rooftop {

namespace {

struct BoxRow {
    InputBox box;
    std::string_view name;
    std::string_view unit;
};

// clang-format off
constexpr BoxRow kBoxes[] = {
    {InputBox::Text1,  "Text1",  "°C"},
    {InputBox::Text2,  "Text2",  "%"},
    {InputBox::Text3,  "Text3",  "m3/h"},
    {InputBox::Text4,  "Text4",  "%"},
    {InputBox::Text5,  "Text5",  "°C"},
    {InputBox::Text6,  "Text6",  "%"},
    {InputBox::Text25, "Text25", "m"},
};
// clang-format on

const BoxRow& boxRow(InputBox box) {
    return *std::find_if(std::begin(kBoxes), std::end(kBoxes),
                         [&](const BoxRow& row) { return row.box == box; });
}

// Besides the digits, which every box takes.
struct KeyRule {
    InputBox box;
    bool comma;
    bool minus;
};

// clang-format off
constexpr KeyRule kKeyRules[] = {
    // box              comma  minus
    {InputBox::Text1,   true,  false},
    {InputBox::Text5,   true,  true},
    {InputBox::Text2,   false, false},
    {InputBox::Text3,   false, false},
    {InputBox::Text4,   false, false},
    {InputBox::Text6,   false, false},
    {InputBox::Text25,  false, false},
};
// clang-format on

const KeyRule& keyRule(InputBox box) {
    return *std::find_if(std::begin(kKeyRules), std::end(kKeyRules),
                         [&](const KeyRule& row) { return row.box == box; });
}

// The mode-dependent checks know only the Italian words; every other language's
// mode word is "any other mode text" to them.
enum class ItalianMode { Raffreddamento, Riscaldamento };

std::optional<ItalianMode> italianMode(std::string_view mode) {
    if (mode == "Raffreddamento") {
        return ItalianMode::Raffreddamento;
    }
    if (mode == "Riscaldamento") {
        return ItalianMode::Riscaldamento;
    }
    return std::nullopt;
}

// clang-format off
constexpr OutdoorTemperatureRange kOutdoorRanges[] = {
    {"Raffreddamento", "R407C", 20, 45, "Inserire 20°C < T < 45°C"},
    {"Raffreddamento", "R22",   20, 45, "Inserire 20°C < T < 45°C"},
    {"Raffreddamento", "R134a", 20, 52, "Input 20°C < T < 52°C"},
    {"Riscaldamento",  "R407C", -5, 20, "Inserire -5°C < T < 20°C"},
    {"Riscaldamento",  "R22",   -5, 20, "Inserire -5°C < T < 20°C"},
    {"Riscaldamento",  "R134a", -5, 20, "Input -5°C < T < 20°C"},
};
// clang-format on

enum class Bounds {
    None,         // no range check
    Fixed,        // low and high as they stand
    NominalFlow,  // low and high are factors of the model's R407C nominal flow
    OutdoorTable, // kOutdoorRanges by mode and refrigerant
};

struct LeaveRule {
    InputBox box;
    std::optional<Series> series;    // nullopt: the screens no earlier row names
    std::optional<ItalianMode> mode; // nullopt: any mode text
    std::string_view emptyError;
    Bounds bounds;
    double low;
    double high;
    std::string_view belowError;
    std::string_view aboveError;
    std::string_view information; // empty: no information message
};

constexpr std::optional<Series> kAnySeries;
constexpr std::optional<ItalianMode> kAnyMode;
constexpr auto kFaroven = Series::Faroven;
constexpr auto kCorvalo = Series::Corvalo;
constexpr auto kUstrane = Series::Ustrane;
constexpr auto kBristane = Series::Bristane;
constexpr auto kCooling = ItalianMode::Raffreddamento;
constexpr auto kHeating = ItalianMode::Riscaldamento;

constexpr std::string_view kReturnEmpty = "Inserire temperatura aria ricircolo";
constexpr std::string_view kAirTemperatureWrong = "Temperatura aria non corretta";
constexpr std::string_view kHumidityEmpty = "Inserire l'umidità relativa";
constexpr std::string_view kHumidityWrong = "Percentuale umidità non corretta";
constexpr std::string_view kFlowEmpty = "Inserire portata d'aria";
constexpr std::string_view kShareWrong = "Portata d'aria non corretta";
constexpr std::string_view kOutdoorEmpty = "Inserire temperatura aria esterna";
constexpr std::string_view kOutdoorWrong = "Temperatura aria esterna non corretta";
constexpr std::string_view kOutdoorHumidityEmpty = "Inserire percentuale umidità esterna";
constexpr std::string_view kDistanceEmpty = "Inserire la distanza dalla macchina";

// The first row that matches box, screen and mode applies. The information
// texts do not match the bounds everywhere; both are kept as they are.
// clang-format off
constexpr LeaveRule kLeaveRules[] = {
    {InputBox::Text1,  kFaroven,   kCooling, kReturnEmpty,          Bounds::Fixed,        20,  35,  kAirTemperatureWrong,        kAirTemperatureWrong,       "Inserire temperatura: 22°C < T < 35°C"},
    {InputBox::Text1,  kFaroven,   kHeating, kReturnEmpty,          Bounds::Fixed,        5,   22,  kAirTemperatureWrong,        kAirTemperatureWrong,       "Inserire temperatura: 5°C < T < 22°C"},
    {InputBox::Text1,  kFaroven,   kAnyMode, kReturnEmpty,          Bounds::None,         0,   0,   "",                          "",                         ""},
    {InputBox::Text1,  kCorvalo,   kAnyMode, kReturnEmpty,          Bounds::Fixed,        20,  35,  kAirTemperatureWrong,        kAirTemperatureWrong,       "Inserire temperature: 22°C < T < 35°C"},
    {InputBox::Text1,  kUstrane,   kAnyMode, kReturnEmpty,          Bounds::Fixed,        20,  35,  kAirTemperatureWrong,        kAirTemperatureWrong,       "Inserire temperatura: 22°C < T < 35°C"},
    {InputBox::Text1,  kBristane,  kAnyMode, kReturnEmpty,          Bounds::Fixed,        20,  35,  "Temperatura non corretta",  "Temperatura non corretta", "Inserire temperatura: 22°C < T < 35°C"},
    {InputBox::Text2,  kCorvalo,   kAnyMode, kHumidityEmpty,        Bounds::Fixed,        40,  70,  kHumidityWrong,              kHumidityWrong,             " 40% < Percentuale umidità  < 70%"},
    {InputBox::Text2,  kAnySeries, kAnyMode, kHumidityEmpty,        Bounds::Fixed,        40,  70,  kHumidityWrong,              kHumidityWrong,             " 40% < Percentuale umidità < 70%"},
    {InputBox::Text3,  kAnySeries, kAnyMode, kFlowEmpty,            Bounds::NominalFlow,  0.6, 1.1, "Portata aria troppo bassa", "Portata aria troppo alta", ""},
    {InputBox::Text4,  kCorvalo,   kAnyMode, kFlowEmpty,            Bounds::Fixed,        0,   100, kShareWrong,                 kShareWrong,                "Inserire  0% < percentage < 100%"},
    {InputBox::Text4,  kAnySeries, kAnyMode, kFlowEmpty,            Bounds::Fixed,        0,   100, kShareWrong,                 kShareWrong,                "Inserire 0% < Percentuale < 100%"},
    {InputBox::Text5,  kAnySeries, kAnyMode, kOutdoorEmpty,         Bounds::OutdoorTable, 0,   0,   kOutdoorWrong,               kOutdoorWrong,              ""},
    {InputBox::Text6,  kBristane,  kAnyMode, kOutdoorHumidityEmpty, Bounds::Fixed,        40,  70,  kHumidityWrong,              kHumidityWrong,             " 40% < Percentuale umidità esterna < 70%"},
    {InputBox::Text6,  kAnySeries, kAnyMode, kOutdoorHumidityEmpty, Bounds::Fixed,        40,  70,  kHumidityWrong,              kHumidityWrong,             " 40% < Percentuale umidità esterna  < 70%"},
    {InputBox::Text25, kAnySeries, kAnyMode, kDistanceEmpty,        Bounds::None,         0,   0,   "",                          "",                         ""},
};
// clang-format on

const LeaveRule& leaveRule(Series series, InputBox box, std::optional<ItalianMode> mode) {
    // Every box has a row for any screen and any mode, so a row is always found.
    return *std::find_if(std::begin(kLeaveRules), std::end(kLeaveRules), [&](const LeaveRule& r) {
        return r.box == box && (!r.series || *r.series == series) && (!r.mode || r.mode == mode);
    });
}

struct Range {
    double low;
    double high;
    std::string_view information;
};

std::optional<Range> rangeFor(const LeaveRule& rule, const LeaveContext& context) {
    switch (rule.bounds) {
    case Bounds::None:
        return std::nullopt;
    case Bounds::Fixed:
        return Range{rule.low, rule.high, rule.information};
    case Bounds::NominalFlow: {
        // Without a model the nominal flow stays 0, so only a flow of 0 passes.
        ModelRecord record;
        lookupModel(context.model, Refrigerant::R407C, record);
        return Range{rule.low * record.nominalAirFlow, rule.high * record.nominalAirFlow,
                     rule.information};
    }
    case Bounds::OutdoorTable:
        if (const auto row = outdoorTemperatureRange(context.mode, context.refrigerant)) {
            return Range{row->low, row->high, row->information};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

Message error(std::string_view text) {
    return {MessageIcon::Error, std::string(text)};
}

Message information(std::string_view text) {
    return {MessageIcon::Information, std::string(text)};
}

LeaveVerdict refused(Messages messages, bool emptyBox) {
    return {false, std::move(messages), emptyBox};
}

// What to type instead of text that reads as no number: the range the check
// would accept, with the bounds written as the user writes numbers.
std::string numberHint(InputBox box, const std::optional<Range>& range, char separator) {
    std::string text = "Inserire un numero ";
    if (range) {
        text += "da ";
        text += shortestText(range->low, separator);
        text += " a ";
        text += shortestText(range->high, separator);
        text += ' ';
    } else {
        text += "in ";
    }
    text += boxRow(box).unit;
    return text;
}

constexpr std::string_view kNotANumber = "Valore non numerico";

bool isDashText(std::string_view text) {
    return std::find(kDashTexts.begin(), kDashTexts.end(), text) != kDashTexts.end();
}

} // namespace

std::string_view inputBoxName(InputBox box) {
    return boxRow(box).name;
}

std::optional<InputBox> inputBoxFromName(std::string_view name) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, InputBox> map;
        for (const BoxRow& row : kBoxes) {
            map.emplace(row.name, row.box);
        }
        return map;
    }();
    const auto found = byName.find(name);
    if (found == byName.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool hasInputBox(Series series, InputBox box) {
    return box != InputBox::Text4 || hasOutdoorShare(series);
}

// The filter is the same on the four screens.
bool keyAccepted(Series /*series*/, InputBox box, char32_t key, char localeDecimalSeparator) {
    // DEL as a character means the Delete key, which never reached the filter.
    if (key < 32 || key == 127) {
        return true;
    }
    if (key >= U'0' && key <= U'9') {
        return true;
    }
    const KeyRule& rule = keyRule(box);
    const char32_t localeSeparator = static_cast<unsigned char>(localeDecimalSeparator);
    if (rule.comma && (key == U',' || key == localeSeparator)) {
        return true;
    }
    return rule.minus && key == U'-';
}

std::vector<std::string> resultBoxesEmptiedBy(Series series, InputBox box) {
    std::vector<std::string> names;
    for (std::string_view name : kResultBoxes) {
        // The Bristane screen keeps the sound power when the return temperature changes.
        if (series == Series::Bristane && box == InputBox::Text1 && name == "Text23") {
            continue;
        }
        names.emplace_back(name);
    }
    return names;
}

std::optional<OutdoorTemperatureRange> outdoorTemperatureRange(std::string_view mode,
                                                               std::string_view refrigerant) {
    const auto found = std::find_if(std::begin(kOutdoorRanges), std::end(kOutdoorRanges),
                                    [&](const OutdoorTemperatureRange& row) {
                                        return row.mode == mode && row.refrigerant == refrigerant;
                                    });
    if (found == std::end(kOutdoorRanges)) {
        return std::nullopt;
    }
    return *found;
}

LeaveVerdict leaveCheck(const LeaveContext& context) {
    if (!hasInputBox(context.series, context.box)) {
        return {};
    }
    const LeaveRule& rule = leaveRule(context.series, context.box, italianMode(context.mode));
    if (context.box == InputBox::Text5 && isDashText(context.text)) {
        return refused({error(rule.emptyError)}, false);
    }
    const std::optional<Range> range = rangeFor(rule, context);

    if (context.text.empty()) {
        // Outside its table the outdoor temperature is not checked at all.
        if (rule.bounds == Bounds::OutdoorTable && !range) {
            return {};
        }
        return refused({error(rule.emptyError)}, false);
    }

    // Pasted text, a second separator or a sign inside the number: never a value.
    const std::optional<double> value = parseNumber(context.text, context.decimalSeparator);
    if (!value) {
        return refused({error(kNotANumber),
                        information(numberHint(context.box, range, context.decimalSeparator))},
                       true);
    }
    if (!range || (*value >= range->low && *value <= range->high)) {
        return {};
    }

    Messages messages{error(*value < range->low ? rule.belowError : rule.aboveError)};
    if (!range->information.empty()) {
        messages.push_back(information(range->information));
    }
    return refused(std::move(messages), true);
}

ScreenEdits modelChoiceEdits(Series series, std::string_view model, std::string_view mode,
                             char decimalSeparator) {
    ScreenEdits edits;
    for (std::string_view box :
         {"Text22", "Text7", "Text8", "Text9", "Text10", "Text21", "Text23", "Text24", "Text25"}) {
        edits.push_back({box, ""});
    }

    ModelRecord record;
    lookupModel(model, Refrigerant::R407C, record);

    const ModeClass modeClass = classifyMode(mode);
    if (modeClass == ModeClass::Neither) {
        return edits;
    }
    const DefaultConditions& d =
        modeClass == ModeClass::Cooling ? kCoolingDefaults : kHeatingDefaults;
    const auto text = [&](double value) { return shortestText(value, decimalSeparator); };
    edits.push_back({"Text1", text(d.returnTemperature)});
    edits.push_back({"Text2", text(d.returnHumidity)});
    edits.push_back({"Text3", text(record.nominalAirFlow)});
    if (hasInputBox(series, InputBox::Text4)) {
        edits.push_back({"Text4", text(d.outdoorShare)});
    }
    edits.push_back({"Text5", text(d.outdoorTemperature)});
    edits.push_back({"Text6", text(d.outdoorHumidity)});
    edits.push_back({"Text25", text(d.distance)});
    return edits;
}

ScreenEdits refrigerantChoiceEdits(Series /*series*/) {
    ScreenEdits edits;
    for (std::string_view box : kResultBoxes) {
        edits.push_back({box, ""});
    }
    return edits;
}

ScreenEdits modeChoiceEdits(Series series) {
    ScreenEdits edits;
    for (InputBox box : kInputBoxes) {
        if (hasInputBox(series, box)) {
            edits.push_back({inputBoxName(box), ""});
        }
    }
    for (std::string_view box : kResultBoxes) {
        edits.push_back({box, ""});
    }
    edits.push_back({"Combo1", ""});
    return edits;
}

} // namespace rooftop
