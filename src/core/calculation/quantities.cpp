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
    return fixedText(resultValue(shown, result), resultInfo(result).places, separator);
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

} // namespace rooftop
