/*
 * Runs the cooling balance once per compressor count, from one up to every compressor the model
 * has fitted, and gathers each run's outcome, its left arguments and the capacity and EER the
 * screen would show. capacitySteps does the work for one set of conditions, and
 * stepsOverOutdoorTemperature repeats it across outdoor temperatures. screenConditions turns a
 * calculation screen's boxes into the same balance inputs. balancedSteps and stepProblem read back
 * a finished CapacitySteps: one keeps the steps that balanced, the other gives the message for a
 * step that did not.
 */
#include "core/calculation/capacity_steps.h"

#include "core/calculation/quantities.h"
#include "core/texts/result_messages.h"
#include "core/thermo/cooling_balance.h"
#include "core/thermo/unit_compressors.h"

#include <cmath>
#include <variant>

namespace rooftop {

CapacitySteps capacitySteps(std::string_view model, Refrigerant refrigerant,
                            const CoolingBalanceArgs& conditions) {
    CapacitySteps out;
    ModelRecord record;
    // An unknown model returns with fitted 0 and no steps.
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
        // The model text is needed only while the routine runs, so each kept step holds no model
        // text.
        step.args.Modello = {};
        const CoolingBalanceArgs& a = step.args;
        // A zero absorbed power would make the EER a division by zero, so that step keeps no
        // performance.
        if (step.outcome.status != BalanceStatus::Converged || a.Assorbimento_comp == 0) {
            continue;
        }
        StepPerformance p;
        p.compressors = count;
        p.capacity = a.Resa_compressori / a.Pompaggio;
        p.absorbedPower = a.Assorbimento_comp;
        p.eer = p.capacity / p.absorbedPower;
        // A Pompaggio of 0 or bad routine outputs can make the EER infinite or NaN, and such a
        // step stays without a result.
        if (std::isfinite(p.eer)) {
            step.performance = p;
        }
    }
    const CapacityStep* full = out.steps.empty() ? nullptr : &out.steps.back();
    // Fractions are taken against the all-compressor step, so they are set only when that step
    // balanced; with 100 kW at full and 30 kW on one compressor, that step's fraction is 0.3.
    if (full != nullptr && full->hasResult()) {
        for (CapacityStep& step : out.steps) {
            if (step.hasResult()) {
                step.capacityFraction = step.performance->capacity / full->performance->capacity;
            }
        }
    }
    return out;
}

std::vector<CapacitySteps>
stepsOverOutdoorTemperature(std::string_view model, Refrigerant refrigerant,
                            const CoolingBalanceArgs& conditions,
                            const std::vector<double>& outdoorTemperatures) {
    std::vector<CapacitySteps> out;
    out.reserve(outdoorTemperatures.size());
    // One copy is reused, so only T_aria_esterna changes between passes and the results follow the
    // order of outdoorTemperatures.
    CoolingBalanceArgs at = conditions;
    for (const double t : outdoorTemperatures) {
        at.T_aria_esterna = t;
        out.push_back(capacitySteps(model, refrigerant, at));
    }
    return out;
}

std::optional<CoolingBalanceArgs> screenConditions(const CalculationRequest& request) {
    // The mode is checked before the boxes, so a heating screen gives none even when every box
    // holds a number.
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
    // A step that did not converge is explained from its coil inlet, an operating stop by the
    // routine's first error message, and anything else (e.g. a converged step whose EER was not
    // finite) as unrepresentable.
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

} // namespace rooftop
