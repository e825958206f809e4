#include "core/calculation/quantities.h"

#include "core/strings/number_text.h"

namespace rooftop {

namespace {

template <class Rows, class Quantity>
constexpr bool indexedByQuantity(const Rows& rows, Quantity Rows::value_type::*quantity) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].*quantity) != i) {
            return false;
        }
    }
    return true;
}

static_assert(indexedByQuantity(kConditions, &ConditionInfo::condition));
static_assert(indexedByQuantity(kResults, &ResultInfo::result));
static_assert(indexedByQuantity(kQuantities, &QuantityRow::quantity));
static_assert(quantityOf(Condition::Distance) == Quantity::SoundPressureDistance);
static_assert(quantityOf(Result::Capacity) == Quantity::Capacity);
static_assert(quantityOf(Result::SoundPressure) == Quantity::SoundPressure);

} // namespace

bool hasCondition(Series series, Condition condition) {
    return conditionInfo(condition).onBristane || series != Series::Bristane;
}

void fillBalanceInputs(const DesignConditions& conditions, std::string_view model,
                       CoolingBalanceArgs& args) {
    for (const ConditionInfo& info : kConditions) {
        args.*info.argument = conditions.*info.value;
    }
    args.Modello = model;
}

double shownValue(Result result, double computed) {
    return resultInfo(result).rounding == Rounding::OneDecimal ? roundHalfEven(computed, 1)
                                                               : computed;
}

std::string shownText(const ShownResults& shown, Result result, char separator) {
    return fixedText(resultValue(shown, result), quantityRow(result).decimals, separator);
}

std::string alignedShownText(const ShownResults& shown, Result result, char separator) {
    return shownText(shown, result, separator);
}

PerResult<std::string> shownTexts(const ShownResults& shown, char separator) {
    PerResult<std::string> texts;
    for (const ResultInfo& info : kResults) {
        texts[info.result] = shownText(shown, info.result, separator);
    }
    return texts;
}

std::string optionHelp(const QuantityRow& row) {
    std::string help(row.help);
    if (!row.unit.empty()) {
        help.append(", ").append(row.unit);
    }
    if (!row.helpNote.empty()) {
        help.append(" (").append(row.helpNote).append(")");
    }
    return help;
}

const QuantityRow* quantityByKey(std::string_view key) {
    for (const QuantityRow& row : kQuantities) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

const QuantityRow* quantityByOption(std::string_view option) {
    for (const QuantityRow& row : kQuantities) {
        if (!row.option.empty() && row.option == option) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace rooftop
