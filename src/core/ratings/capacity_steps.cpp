#include "core/ratings/capacity_steps.h"

#include "core/calculation/quantities.h"
#include "core/strings/message_texts.h"
#include "core/strings/number_text.h"
#include "core/texts/own_texts.h"
#include "core/texts/result_messages.h"
#include "core/texts/text_language.h"
#include "core/thermo/cooling_balance.h"
#include "core/thermo/unit_compressors.h"

#include <cmath>
#include <variant>

namespace rooftop {

namespace {

// Shown with the capacities, as the screen shows them.
constexpr int kPowerDecimals = 1;

void setFractions(CapacitySteps& out) {
    const CapacityStep* full = out.steps.empty() ? nullptr : &out.steps.back();
    for (CapacityStep& step : out.steps) {
        step.capacityFraction.reset();
        if (step.hasResult() && full != nullptr && full->hasResult()) {
            step.capacityFraction = step.performance->netCapacity / full->performance->netCapacity;
        }
    }
}

} // namespace

CapacitySteps capacitySteps(std::string_view model, Refrigerant refrigerant,
                            const CoolingBalanceArgs& conditions, const RatingPowers& powers) {
    CapacitySteps out;
    ModelRecord record;
    if (!lookupModel(model, refrigerant, record)) {
        return out;
    }
    out.fitted = fittedCompressorCount(record);
    const CoolingConstants& k = coolingConstants(refrigerant);
    for (int count = 1; count <= out.fitted; ++count) {
        CapacityStep& step = out.steps.emplace_back();
        step.compressors = count;
        step.args = conditions;
        step.args.Modello = model;
        // Every compressor is the routine as the screen runs it.
        const RunningCompressors running =
            count == out.fitted ? RunningCompressors::all() : RunningCompressors::first(count);
        step.outcome = runCoolingBalance(k, step.args, running);
        if (step.outcome.status == BalanceStatus::NotConverged) {
            step.shortfall = coilShortfall(k, step.args, running);
        }
        step.args.Modello = {};
        const CoolingBalanceArgs& a = step.args;
        if (step.outcome.status != BalanceStatus::Converged || a.Assorbimento_comp == 0) {
            continue;
        }
        step.compressorFigures =
            stepOnBasis(count, a.Resa_compressori / a.Pompaggio, a.Assorbimento_comp, {});
    }
    return onBasis(std::move(out), powers);
}

CapacitySteps onBasis(CapacitySteps steps, const RatingPowers& powers) {
    steps.powers = powers;
    for (CapacityStep& step : steps.steps) {
        step.performance.reset();
        if (const auto& p = step.compressorFigures) {
            step.performance = stepOnBasis(p->compressors, p->capacity, p->absorbedPower, powers);
        }
    }
    setFractions(steps);
    return steps;
}

std::vector<CapacitySteps> stepsOverOutdoorTemperature(
    std::string_view model, Refrigerant refrigerant, const CoolingBalanceArgs& conditions,
    const std::vector<double>& outdoorTemperatures, const RatingPowers& powers) {
    std::vector<CapacitySteps> out;
    out.reserve(outdoorTemperatures.size());
    CoolingBalanceArgs at = conditions;
    for (const double t : outdoorTemperatures) {
        at.T_aria_esterna = t;
        out.push_back(capacitySteps(model, refrigerant, at, powers));
    }
    return out;
}

std::optional<CoolingBalanceArgs> screenConditions(const CalculationRequest& request) {
    if (classifyMode(request.mode) != ModeClass::Cooling) {
        return std::nullopt;
    }
    const auto conditions = readConditions(request);
    const DesignConditions* read = std::get_if<DesignConditions>(&conditions);
    if (read == nullptr) {
        return std::nullopt;
    }
    CoolingBalanceArgs args;
    fillBalanceInputs(*read, {}, args);
    return args;
}

std::vector<StepPerformance> balancedSteps(const CapacitySteps& steps) {
    std::vector<StepPerformance> out;
    for (const CapacityStep& step : steps.steps) {
        if (step.hasResult()) {
            out.push_back(*step.performance);
        }
    }
    return out;
}

Message stepProblem(const CapacityStep& step, int languageCode, char decimalSeparator) {
    if (step.outcome.status == BalanceStatus::NotConverged) {
        const CoilInlet inlet{step.args.T_ingresso, step.args.Umidita_ingresso};
        return noBalanceMessage(step.outcome.noBalance, inlet, languageCode, decimalSeparator);
    }
    for (const Message& message : step.outcome.messages) {
        if (message.icon == MessageIcon::Error) {
            return message;
        }
    }
    return unrepresentableMessage(languageCode);
}

std::string stepReason(const CapacitySteps& steps, const CapacityStep& step,
                       MessageLanguage language, char decimalSeparator) {
    const auto kw = [&](double value) {
        return fixedText(value, kPowerDecimals, decimalSeparator);
    };
    if (step.shortfall) {
        return ownText(
            "step_below_coil_model", language,
            {kw(step.shortfall->compressorsMost), kw(step.shortfall->coilLeast),
             shortestText(std::round(step.shortfall->evaporating * 10) / 10, decimalSeparator)});
    }
    if (const auto& p = step.compressorFigures; p && !step.performance) {
        return ownText("step_fan_not_below_capacity", language,
                       {kw(steps.powers.indoorFan.value_or(0)), kw(p->capacity)});
    }
    return messageText(stepProblem(step, languageCodeOf(language), decimalSeparator), language);
}

} // namespace rooftop
