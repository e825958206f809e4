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
    {"Raffreddamento", "R407C", 20, 45, "outdoor_temperature_20_45"},
    {"Raffreddamento", "R22",   20, 45, "outdoor_temperature_20_45"},
    {"Raffreddamento", "R134a", 20, 52, "outdoor_temperature_20_52"},
    {"Riscaldamento",  "R407C", -5, 20, "outdoor_temperature_m5_20"},
    {"Riscaldamento",  "R22",   -5, 20, "outdoor_temperature_m5_20"},
    {"Riscaldamento",  "R134a", -5, 20, "outdoor_temperature_m5_20_r134a"},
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
    MessageKey emptyError;
    Bounds bounds;
    double low;
    double high;
    std::optional<MessageKey> belowError; // with the bounds only
    std::optional<MessageKey> aboveError;
    std::optional<MessageKey> information;
};

constexpr std::optional<Series> kAnySeries;
constexpr std::optional<ItalianMode> kAnyMode;
constexpr std::optional<MessageKey> kNone;
constexpr auto kFaroven = Series::Faroven;
constexpr auto kCorvalo = Series::Corvalo;
constexpr auto kUstrane = Series::Ustrane;
constexpr auto kBristane = Series::Bristane;
constexpr auto kCooling = ItalianMode::Raffreddamento;
constexpr auto kHeating = ItalianMode::Riscaldamento;

constexpr MessageKey kReturnEmpty = "return_temperature_missing";
constexpr MessageKey kAirTemperatureWrong = "air_temperature_wrong";
constexpr MessageKey kTemperatureWrong = "temperature_wrong";
constexpr MessageKey kHumidityEmpty = "humidity_missing";
constexpr MessageKey kHumidityWrong = "humidity_wrong";
constexpr MessageKey kFlowEmpty = "flow_missing";
constexpr MessageKey kFlowTooLow = "flow_too_low";
constexpr MessageKey kFlowTooHigh = "flow_too_high";
constexpr MessageKey kShareWrong = "share_wrong";
constexpr MessageKey kOutdoorEmpty = "outdoor_temperature_missing";
constexpr MessageKey kOutdoorWrong = "outdoor_temperature_wrong";
constexpr MessageKey kOutdoorHumidityEmpty = "outdoor_humidity_missing";
constexpr MessageKey kDistanceEmpty = "distance_missing";
constexpr MessageKey kReturn2235 = "return_temperature_22_35";
constexpr MessageKey kReturn2235Corvalo = "return_temperature_22_35_c";
constexpr MessageKey kReturn522 = "return_temperature_5_22";
constexpr MessageKey kHumidity4070 = "return_humidity_40_70";
constexpr MessageKey kHumidity4070Corvalo = "return_humidity_40_70_c";
constexpr MessageKey kShare0100 = "share_0_100";
constexpr MessageKey kShare0100Corvalo = "share_0_100_c";
constexpr MessageKey kOutdoorHumidity4070 = "outdoor_humidity_40_70";
constexpr MessageKey kOutdoorHumidity4070Bristane = "outdoor_humidity_40_70_b";

// The first row that matches box, screen and mode applies. The information
// texts do not match the bounds everywhere; both are kept as they are.
// clang-format off
constexpr LeaveRule kLeaveRules[] = {
    {InputBox::Text1,  kFaroven,   kCooling, kReturnEmpty,          Bounds::Fixed,        20,  35,  kAirTemperatureWrong, kAirTemperatureWrong, kReturn2235},
    {InputBox::Text1,  kFaroven,   kHeating, kReturnEmpty,          Bounds::Fixed,        5,   22,  kAirTemperatureWrong, kAirTemperatureWrong, kReturn522},
    {InputBox::Text1,  kFaroven,   kAnyMode, kReturnEmpty,          Bounds::None,         0,   0,   kNone,                kNone,                kNone},
    {InputBox::Text1,  kCorvalo,   kAnyMode, kReturnEmpty,          Bounds::Fixed,        20,  35,  kAirTemperatureWrong, kAirTemperatureWrong, kReturn2235Corvalo},
    {InputBox::Text1,  kUstrane,   kAnyMode, kReturnEmpty,          Bounds::Fixed,        20,  35,  kAirTemperatureWrong, kAirTemperatureWrong, kReturn2235},
    {InputBox::Text1,  kBristane,  kAnyMode, kReturnEmpty,          Bounds::Fixed,        20,  35,  kTemperatureWrong,    kTemperatureWrong,    kReturn2235},
    {InputBox::Text2,  kCorvalo,   kAnyMode, kHumidityEmpty,        Bounds::Fixed,        40,  70,  kHumidityWrong,       kHumidityWrong,       kHumidity4070Corvalo},
    {InputBox::Text2,  kAnySeries, kAnyMode, kHumidityEmpty,        Bounds::Fixed,        40,  70,  kHumidityWrong,       kHumidityWrong,       kHumidity4070},
    {InputBox::Text3,  kAnySeries, kAnyMode, kFlowEmpty,            Bounds::NominalFlow,  0.6, 1.1, kFlowTooLow,          kFlowTooHigh,         kNone},
    {InputBox::Text4,  kCorvalo,   kAnyMode, kFlowEmpty,            Bounds::Fixed,        0,   100, kShareWrong,          kShareWrong,          kShare0100Corvalo},
    {InputBox::Text4,  kAnySeries, kAnyMode, kFlowEmpty,            Bounds::Fixed,        0,   100, kShareWrong,          kShareWrong,          kShare0100},
    {InputBox::Text5,  kAnySeries, kAnyMode, kOutdoorEmpty,         Bounds::OutdoorTable, 0,   0,   kOutdoorWrong,        kOutdoorWrong,        kNone},
    {InputBox::Text6,  kBristane,  kAnyMode, kOutdoorHumidityEmpty, Bounds::Fixed,        40,  70,  kHumidityWrong,       kHumidityWrong,       kOutdoorHumidity4070Bristane},
    {InputBox::Text6,  kAnySeries, kAnyMode, kOutdoorHumidityEmpty, Bounds::Fixed,        40,  70,  kHumidityWrong,       kHumidityWrong,       kOutdoorHumidity4070},
    {InputBox::Text25, kAnySeries, kAnyMode, kDistanceEmpty,        Bounds::None,         0,   0,   kNone,                kNone,                kNone},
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
    std::optional<MessageKey> information;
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

LeaveVerdict refused(Messages messages, bool emptyBox) {
    return {false, std::move(messages), emptyBox};
}

// What to type instead of text that reads as no number: the range the check
// would accept, with the bounds written as the user writes numbers.
Message numberHint(InputBox box, const std::optional<Range>& range, char separator) {
    const std::string unit(boxRow(box).unit);
    if (range) {
        return makeMessage("number_range_hint", {shortestText(range->low, separator),
                                                 shortestText(range->high, separator), unit});
    }
    return makeMessage("number_unit_hint", {unit});
}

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
        return refused({makeMessage(rule.emptyError)}, false);
    }
    const std::optional<Range> range = rangeFor(rule, context);

    if (context.text.empty()) {
        // Outside its table the outdoor temperature is not checked at all.
        if (rule.bounds == Bounds::OutdoorTable && !range) {
            return {};
        }
        return refused({makeMessage(rule.emptyError)}, false);
    }

    // Pasted text, a second separator or a sign inside the number: never a value.
    const std::optional<double> value = parseNumber(context.text, context.decimalSeparator);
    if (!value) {
        return refused(
            {makeMessage("not_a_number"), numberHint(context.box, range, context.decimalSeparator)},
            true);
    }
    if (!range || (*value >= range->low && *value <= range->high)) {
        return {};
    }

    Messages messages{makeMessage(*(*value < range->low ? rule.belowError : rule.aboveError))};
    if (range->information) {
        messages.push_back(makeMessage(*range->information));
    }
    return refused(std::move(messages), true);
}

std::string_view checkedModeWord(std::string_view mode) {
    return classifyMode(mode) == ModeClass::Heating ? "Riscaldamento" : "Raffreddamento";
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
