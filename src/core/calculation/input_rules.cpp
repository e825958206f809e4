#include "core/calculation/input_rules.h"

#include "core/data/design_conditions.h"
#include "core/data/model_catalogue.h"
#include "core/strings/number_text.h"
#include "core/texts/text_language.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace rooftop {

namespace {

// Only the outdoor temperature can be negative.
bool takesMinus(Condition condition) {
    return condition == Condition::OutdoorTemperature;
}

bool isSeparatorKey(char32_t key, char localeDecimalSeparator) {
    return key < 0x80 && isDecimalSeparator(static_cast<char>(key), localeDecimalSeparator);
}

constexpr std::string_view kCoolingWord = modeWord(kItalian, ModeClass::Cooling);
constexpr std::string_view kHeatingWord = modeWord(kItalian, ModeClass::Heating);

// The mode-dependent checks know only the Italian words; every other language's
// mode word is "any other mode text" to them.
enum class ItalianMode { Raffreddamento, Riscaldamento };

std::optional<ItalianMode> italianMode(std::string_view mode) {
    if (mode == kCoolingWord) {
        return ItalianMode::Raffreddamento;
    }
    if (mode == kHeatingWord) {
        return ItalianMode::Riscaldamento;
    }
    return std::nullopt;
}

// clang-format off
constexpr OutdoorTemperatureRange kOutdoorRanges[] = {
    {kCoolingWord, "R407C", 20, 45, "outdoor_temperature_20_45"},
    {kCoolingWord, "R22",   20, 45, "outdoor_temperature_20_45"},
    {kCoolingWord, "R134a", 20, 52, "outdoor_temperature_20_52"},
    {kHeatingWord, "R407C", -5, 20, "outdoor_temperature_m5_20"},
    {kHeatingWord, "R22",   -5, 20, "outdoor_temperature_m5_20"},
    {kHeatingWord, "R134a", -5, 20, "outdoor_temperature_m5_20_r134a"},
};
// clang-format on

enum class Bounds {
    None,         // no range check
    Fixed,        // low and high as they stand
    NominalFlow,  // low and high are factors of the model's R407C nominal flow
    OutdoorTable, // kOutdoorRanges by mode and refrigerant
};

struct LeaveRule {
    Condition condition;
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
constexpr auto kReturnTemperature = Condition::ReturnTemperature;
constexpr auto kReturnHumidity = Condition::ReturnHumidity;
constexpr auto kAirFlow = Condition::AirFlow;
constexpr auto kOutdoorShare = Condition::OutdoorShare;
constexpr auto kOutdoorTemperature = Condition::OutdoorTemperature;
constexpr auto kOutdoorHumidity = Condition::OutdoorHumidity;
constexpr auto kDistance = Condition::Distance;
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
    {kReturnTemperature,  kFaroven,   kCooling, kReturnEmpty,          Bounds::Fixed,        20,  35,  kAirTemperatureWrong, kAirTemperatureWrong, kReturn2235},
    {kReturnTemperature,  kFaroven,   kHeating, kReturnEmpty,          Bounds::Fixed,        5,   22,  kAirTemperatureWrong, kAirTemperatureWrong, kReturn522},
    {kReturnTemperature,  kFaroven,   kAnyMode, kReturnEmpty,          Bounds::None,         0,   0,   kNone,                kNone,                kNone},
    {kReturnTemperature,  kCorvalo,   kAnyMode, kReturnEmpty,          Bounds::Fixed,        20,  35,  kAirTemperatureWrong, kAirTemperatureWrong, kReturn2235Corvalo},
    {kReturnTemperature,  kUstrane,   kAnyMode, kReturnEmpty,          Bounds::Fixed,        20,  35,  kAirTemperatureWrong, kAirTemperatureWrong, kReturn2235},
    {kReturnTemperature,  kBristane,  kAnyMode, kReturnEmpty,          Bounds::Fixed,        20,  35,  kTemperatureWrong,    kTemperatureWrong,    kReturn2235},
    {kReturnHumidity,     kCorvalo,   kAnyMode, kHumidityEmpty,        Bounds::Fixed,        40,  70,  kHumidityWrong,       kHumidityWrong,       kHumidity4070Corvalo},
    {kReturnHumidity,     kAnySeries, kAnyMode, kHumidityEmpty,        Bounds::Fixed,        40,  70,  kHumidityWrong,       kHumidityWrong,       kHumidity4070},
    {kAirFlow,            kAnySeries, kAnyMode, kFlowEmpty,            Bounds::NominalFlow,  0.6, 1.1, kFlowTooLow,          kFlowTooHigh,         kNone},
    {kOutdoorShare,       kCorvalo,   kAnyMode, kFlowEmpty,            Bounds::Fixed,        0,   100, kShareWrong,          kShareWrong,          kShare0100Corvalo},
    {kOutdoorShare,       kAnySeries, kAnyMode, kFlowEmpty,            Bounds::Fixed,        0,   100, kShareWrong,          kShareWrong,          kShare0100},
    {kOutdoorTemperature, kAnySeries, kAnyMode, kOutdoorEmpty,         Bounds::OutdoorTable, 0,   0,   kOutdoorWrong,        kOutdoorWrong,        kNone},
    {kOutdoorHumidity,    kBristane,  kAnyMode, kOutdoorHumidityEmpty, Bounds::Fixed,        40,  70,  kHumidityWrong,       kHumidityWrong,       kOutdoorHumidity4070Bristane},
    {kOutdoorHumidity,    kAnySeries, kAnyMode, kOutdoorHumidityEmpty, Bounds::Fixed,        40,  70,  kHumidityWrong,       kHumidityWrong,       kOutdoorHumidity4070},
    {kDistance,           kAnySeries, kAnyMode, kDistanceEmpty,        Bounds::None,         0,   0,   kNone,                kNone,                kNone},
};
// clang-format on

const LeaveRule& leaveRule(Series series, Condition condition, std::optional<ItalianMode> mode) {
    // Every box has a row for any screen and any mode, so a row is always found.
    return *std::find_if(std::begin(kLeaveRules), std::end(kLeaveRules), [&](const LeaveRule& r) {
        return r.condition == condition && (!r.series || *r.series == series) &&
               (!r.mode || r.mode == mode);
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
Message numberHint(Condition condition, const std::optional<Range>& range, char separator) {
    const std::string unit(quantityRow(condition).unit);
    if (range) {
        return makeMessage("number_range_hint", {shortestText(range->low, separator),
                                                 shortestText(range->high, separator), unit});
    }
    return makeMessage("number_unit_hint", {unit});
}

// A number against the rule's range.
LeaveVerdict rangeVerdict(const LeaveRule& rule, const std::optional<Range>& range, double value) {
    if (!range || (value >= range->low && value <= range->high)) {
        return {};
    }
    Messages messages{makeMessage(*(value < range->low ? rule.belowError : rule.aboveError))};
    if (range->information) {
        messages.push_back(makeMessage(*range->information));
    }
    return refused(std::move(messages), true);
}

bool isDashText(std::string_view text) {
    return std::find(kDashTexts.begin(), kDashTexts.end(), text) != kDashTexts.end();
}

} // namespace

// The filter is the same on the four screens.
bool keyAccepted(Series /*series*/, Condition condition, char32_t key,
                 char localeDecimalSeparator) {
    // DEL as a character means the Delete key, which never reached the filter.
    if (key < 32 || key == 127) {
        return true;
    }
    if (key >= U'0' && key <= U'9') {
        return true;
    }
    if (isSeparatorKey(key, localeDecimalSeparator)) {
        return true;
    }
    return takesMinus(condition) && key == U'-';
}

KeyVerdict keyVerdict(Series series, Condition condition, char32_t key,
                      std::string_view textWithKey, char localeDecimalSeparator) {
    if (!keyAccepted(series, condition, key, localeDecimalSeparator)) {
        return KeyVerdict::Dropped;
    }
    if (isSeparatorKey(key, localeDecimalSeparator)) {
        const auto separators = std::count_if(textWithKey.begin(), textWithKey.end(), [&](char c) {
            return isDecimalSeparator(c, localeDecimalSeparator);
        });
        if (separators > 1) {
            return KeyVerdict::SecondSeparator;
        }
    }
    return KeyVerdict::Enters;
}

Message secondSeparatorMessage(int languageCode) {
    return makeMessage("second_decimal_separator", {}, ownTextLanguage(languageCode));
}

std::string droppedKeyNote(Condition condition, std::string_view character, int languageCode) {
    const MessageLanguage language = ownTextLanguage(languageCode);
    const Message note =
        takesMinus(condition)
            ? makeMessage("key_not_taken_signed", {std::string(character)}, language)
            : makeMessage("key_not_taken_unsigned", {std::string(character)}, language);
    return note.text;
}

std::vector<Result> resultsEmptiedBy(Series series, Condition condition) {
    std::vector<Result> results;
    for (const Result result : kEmptiedResults) {
        // The Bristane screen keeps the sound power when the return temperature changes.
        if (series == Series::Bristane && condition == Condition::ReturnTemperature &&
            result == Result::SoundPower) {
            continue;
        }
        results.push_back(result);
    }
    return results;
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
    if (!hasCondition(context.series, context.condition)) {
        return {};
    }
    const LeaveRule& rule = leaveRule(context.series, context.condition, italianMode(context.mode));
    if (context.condition == Condition::OutdoorTemperature && isDashText(context.text)) {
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
        return refused({makeMessage("not_a_number"),
                        numberHint(context.condition, range, context.decimalSeparator)},
                       true);
    }
    return rangeVerdict(rule, range, *value);
}

LeaveVerdict leaveCheck(const LeaveContext& context, double value) {
    if (!hasCondition(context.series, context.condition)) {
        return {};
    }
    const LeaveRule& rule = leaveRule(context.series, context.condition, italianMode(context.mode));
    return rangeVerdict(rule, rangeFor(rule, context), value);
}

std::string_view checkedModeWord(std::string_view mode) {
    const ModeClass kind = classifyMode(mode);
    return kind == ModeClass::Neither ? mode : modeWord(kItalian, kind);
}

std::optional<BoxRefusal> calculateRefusal(const CalculationRequest& request) {
    if (!requestComplete(request)) {
        return std::nullopt;
    }
    for (const ConditionInfo& info : kConditions) {
        if (!hasCondition(request.series, info.condition)) {
            continue;
        }
        LeaveVerdict verdict =
            leaveCheck({request.series, info.condition, request.conditions[info.condition],
                        checkedModeWord(request.mode), request.refrigerant, request.model,
                        request.decimalSeparator});
        if (!verdict.accepted) {
            return BoxRefusal{info.condition, std::move(verdict)};
        }
    }
    return std::nullopt;
}

ScreenEdits modelChoiceEdits(Series series, std::string_view model, std::string_view mode,
                             char decimalSeparator) {
    ScreenEdits edits;
    for (const Result result : {Result::Cop, Result::Capacity, Result::AbsorbedPower,
                                Result::SupplyTemperature, Result::SupplyHumidity,
                                Result::OutdoorLimit, Result::SoundPower, Result::SoundPressure}) {
        edits.push_back({result, ""});
    }
    edits.push_back({Condition::Distance, ""});

    ModelRecord record;
    lookupModel(model, Refrigerant::R407C, record);

    const ModeClass modeClass = classifyMode(mode);
    if (modeClass == ModeClass::Neither) {
        return edits;
    }
    const DesignConditions defaults =
        defaultConditions(modeClass == ModeClass::Heating, record.nominalAirFlow);
    for (const ConditionInfo& info : kConditions) {
        if (hasCondition(series, info.condition)) {
            edits.push_back({info.condition, shortestText(defaults.*info.value, decimalSeparator)});
        }
    }
    return edits;
}

ScreenEdits refrigerantChoiceEdits(Series /*series*/) {
    ScreenEdits edits;
    for (const Result result : kEmptiedResults) {
        edits.push_back({result, ""});
    }
    return edits;
}

ScreenEdits modeChoiceEdits(Series series) {
    ScreenEdits edits;
    for (const ConditionInfo& info : kConditions) {
        if (hasCondition(series, info.condition)) {
            edits.push_back({info.condition, ""});
        }
    }
    for (const Result result : kEmptiedResults) {
        edits.push_back({result, ""});
    }
    edits.push_back({ModelText{}, ""});
    return edits;
}

} // namespace rooftop
