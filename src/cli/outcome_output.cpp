/*
 * Turns one calculation outcome into terminal text, a JSON object or CSV cells. The JSON form
 * gathers the status, messages, shown numbers as values and as screen texts, rewritten captions,
 * the operating point, the report and the air states. The table lists the conditions and messages,
 * then one aligned line for each result. Results are read only when the outcome has one, and
 * solver fields are filled only for the balance status they belong to.
 */
#include "cli/outcome_output.h"

#include "cli/command_words.h"
#include "cli/terminal_text.h"
#include "core/calculation/air_path_texts.h"
#include "core/calculation/point_fields.h"
#include "core/texts/language_texts.h"

#include <cstdio>
#include <utility>

namespace rooftop::cli {

namespace {

Json pointJson(const OperatingPoint& point) {
    Json object = Json::object();
    // The keys follow jsonPointFields, each read through its member pointer, followed by the
    // solver's counts of outer passes and bisection steps.
    for (const PointField* field : jsonPointFields()) {
        object[std::string(field->key)] = point.args.*field->value;
    }
    object["outerPasses"] = point.outerPasses;
    object["bisectionSteps"] = point.bisectionSteps;
    return object;
}

// The fields the Calculate command writes.
Json reportJson(const ReportData& r) {
    Json object = Json::object();
    object["Tipo_calcolo"] = r.Tipo_calcolo;
    object["Modello"] = r.Modello;
    object["Refrigerante"] = r.Refrigerante;
    for (const ReportField& field : calculatedReportFields()) {
        // Each calculated report field is written as a double, whatever its stored type.
        object[std::string(field.key)] = static_cast<double>(r.*field.value);
    }
    return object;
}

Json statesJson(const CalculationOutcome& outcome) {
    const std::optional<AirPath> path = airPath(outcome);
    // Without an air path, "states" is null.
    if (!path) {
        return nullptr;
    }
    Json object = Json::object();
    for (const AirState& s : path->states) {
        object[stateKey(s.kind)] = {{"temperature", s.temperature},
                                    {"relativeHumidity", s.relativeHumidity},
                                    {"humidityRatio", s.humidityRatio},
                                    {"enthalpy", s.enthalpy},
                                    {"saturated", s.saturated}};
    }
    return object;
}

const char* statusName(const CalculationOutcome& outcome) {
    return outcome.hasResult() ? "ok" : "no_result";
}

// The sound-pressure caption the driver writes in heating, in the language.
std::string soundPressureCaption(const std::string& caption, const CalculationRequest& request,
                                 MessageLanguage language) {
    // A caption in any language other than English is kept as the run wrote it. English gets the
    // program's own words with the distance filled in.
    if (language != MessageLanguage::English) {
        return caption;
    }
    return ownText("sound_pressure_at", language, {request.conditions[Condition::Distance]});
}

} // namespace

const char* iconName(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return "error";
    case MessageIcon::Warning:
        return "warning";
    case MessageIcon::Information:
        return "information";
    case MessageIcon::None:
        // MessageIcon::None, and any value the switch does not name, give "none".
        break;
    }
    return "none";
}

const char* stateKey(AirStateKind kind) {
    switch (kind) {
    case AirStateKind::Return:
        return "return";
    case AirStateKind::Outdoor:
        return "outdoor";
    case AirStateKind::Mixed:
        return "mixed";
    case AirStateKind::CoilLeaving:
        return "coilLeaving";
    case AirStateKind::Supply:
        return "supply";
    }
    return "";
}

Json messagesJson(const Messages& messages, MessageLanguage language) {
    Json array = Json::array();
    for (const Message& m : messages) {
        Json message = {{"icon", iconName(m.icon)}};
        // The key is added only when the message has one.
        if (!m.key.empty()) {
            message["key"] = std::string(m.key);
        }
        message["text"] = messageText(m, language);
        array.push_back(std::move(message));
    }
    return array;
}

std::string joinedMessages(const Messages& messages, MessageLanguage language) {
    std::string out;
    for (const Message& m : messages) {
        // Messages are joined with " | ", as in "warning: A | error: B".
        if (!out.empty()) {
            out += " | ";
        }
        out += std::string(iconName(m.icon)) + ": " + messageText(m, language);
    }
    return out;
}

PerResult<std::string> outcomeTexts(const CalculationOutcome& outcome, char separator) {
    // Without a result every text stays empty, so a CSV row keeps its column count.
    return outcome.hasResult() ? shownTexts(outcome.shown, separator) : PerResult<std::string>{};
}

Json shownJson(const ShownResults& shown) {
    Json object = Json::object();
    for (const ResultInfo& info : kResults) {
        object[std::string(quantityRow(info.result).key)] = resultValue(shown, info.result);
    }
    return object;
}

Json shownTextJson(const PerResult<std::string>& texts) {
    Json object = Json::object();
    for (const ResultInfo& info : kResults) {
        object[std::string(quantityRow(info.result).key)] = texts[info.result];
    }
    return object;
}

Json outcomeJson(const CalculationRequest& request, const CalculationOutcome& outcome,
                 MessageLanguage language) {
    Json object = Json::object();
    object["status"] = statusName(outcome);
    if (request.compressors) {
        object["compressors"] = *request.compressors; // every one fitted when not given
    }
    object["solvedBy"] = solvedByJson(outcome.point);
    object["reason"] = noBalanceReasonJson(outcome.point);
    object["messages"] = messagesJson(outcome.allMessages(), language);
    object["shown"] = outcome.hasResult() ? shownJson(outcome.shown) : Json(nullptr);
    object["shownText"] = shownTextJson(outcomeTexts(outcome, request.decimalSeparator));
    // Each caption the run rewrites, under its result's key.
    Json captions = Json::object();
    for (const ResultInfo& info : kResults) {
        // Only results whose caption the run rewrote appear under "captions".
        if (const std::optional<std::string>& caption = outcome.captions[info.result]) {
            captions[std::string(quantityRow(info.result).key)] =
                info.result == Result::SoundPressure
                    ? soundPressureCaption(*caption, request, language)
                    : *caption;
        }
    }
    object["captions"] = std::move(captions);
    object["point"] = pointJson(outcome.point);
    object["report"] = outcome.report ? reportJson(*outcome.report) : Json(nullptr);
    object["states"] = statesJson(outcome);
    return object;
}

std::string outcomeJsonText(const CalculationRequest& request, const CalculationOutcome& outcome,
                            MessageLanguage language) {
    // Numbers are exact, except that the report's are written in single precision and the shown
    // ones as the screen shows them.
    return dumpJson(outcomeJson(request, outcome, language),
                    {JsonNumbers::Exact,
                     {{"report", JsonNumbers::SinglePrecision}, {"shown", JsonNumbers::AsShown}}});
}

std::string outcomeTable(const CalculationRequest& request, const CalculationOutcome& outcome,
                         MessageLanguage language) {
    std::string out;
    const ConditionTexts& c = request.conditions;
    using enum Condition;
    out += request.model + "  " + request.refrigerant + "  " + request.mode;
    if (request.compressors) {
        out += "  " + commandWords("running_compressors", {std::to_string(*request.compressors)});
    }
    out += "\n";
    out += "  " +
           commandWords("return_air_conditions",
                        {c[ReturnTemperature], c[ReturnHumidity], c[AirFlow] + " m3/h",
                         c[OutdoorShare].empty() ? "" : c[OutdoorShare] + " % ",
                         c[OutdoorTemperature], c[OutdoorHumidity], c[Distance]}) +
           "\n";
    for (const Message& m : outcome.messages) {
        out += std::string("  [") + iconName(m.icon) + "] " + messageText(m, language) + "\n";
    }
    // Without a result, the note replaces the result lines, and afterResults is not written.
    if (!outcome.hasResult()) {
        out += "  " + std::string(commandWords("no_result_note")) + "\n";
        return out;
    }
    const bool heating = outcome.point.mode == ModeClass::Heating;
    const PerResult<std::string> shown = outcomeTexts(outcome, request.decimalSeparator);
    const PerResult<std::string> captions = [&] {
        PerResult<std::string> words;
        words[Result::Capacity] =
            commandWords(heating ? OwnTextKey("heating_capacity") : OwnTextKey("cooling_capacity"));
        words[Result::AbsorbedPower] = commandWords("compressor_absorbed_power");
        words[Result::Cop] = commandWords("cop");
        words[Result::SupplyTemperature] = commandWords("supply_air_temperature");
        words[Result::SupplyHumidity] = commandWords("supply_air_humidity");
        words[Result::OutdoorLimit] =
            commandWords(heating ? OwnTextKey("min_outdoor_air_temperature")
                                 : OwnTextKey("max_outdoor_air_temperature"));
        words[Result::SoundPower] = commandWords("sound_power");
        words[Result::SoundPressure] = commandWords("sound_pressure_at", {c[Distance]});
        return words;
    }();
    for (const ResultInfo& info : kResults) {
        char line[160];
        // The caption is left-aligned in 30 columns and the value right-aligned in 10. snprintf
        // truncates a line that would overrun the 160-byte buffer.
        std::snprintf(line, sizeof line, "  %-30s %10s", captions[info.result].c_str(),
                      shown[info.result].c_str());
        out += line;
        // A figure without a unit (the COP) ends the line.
        if (const std::string_view unit = quantityRow(info.result).unit; !unit.empty()) {
            out += ' ';
            out += unit;
        }
        out += '\n';
    }
    for (const Message& m : outcome.afterResults) {
        out += std::string("  [") + iconName(m.icon) + "] " + messageText(m, language) + "\n";
    }
    return out;
}

std::string statesTable(const CalculationRequest& request, const CalculationOutcome& outcome) {
    const std::optional<AirPath> path = airPath(outcome);
    if (!path) {
        return {};
    }
    // The table's captions are the command line's words, and so are these.
    const std::vector<std::string> header = stateLegendHeader(kCommandWordsCode);
    std::string out = "\n";
    // Writes one row: the first cell padded to 16 columns, each other cell to 9.
    auto line = [&out](const std::vector<std::string>& cells) {
        out += "  ";
        pad(out, cells[0], 16, false);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            pad(out, cells[i], 9, true);
        }
        out += "\n";
    };
    line(header);
    for (const std::vector<std::string>& row :
         stateTableRows(*path, kCommandWordsCode, request.decimalSeparator)) {
        line(row);
    }
    return out;
}

// The order must match outcomeCells: status, messages, one column for each result in kResults
// order, then solvedBy and reason.
CsvRow outcomeColumns() {
    CsvRow columns{"status", "messages"};
    for (const ResultInfo& info : kResults) {
        columns.emplace_back(quantityRow(info.result).key);
    }
    columns.push_back("solvedBy");
    columns.push_back("reason");
    return columns;
}

CsvRow outcomeCells(const CalculationOutcome& outcome, MessageLanguage language, char separator) {
    CsvRow cells{statusName(outcome), joinedMessages(outcome.allMessages(), language)};
    for (std::string& text : outcomeTexts(outcome, separator)) {
        cells.push_back(std::move(text));
    }
    cells.push_back(std::string(solvedByText(outcome.point)));
    cells.push_back(std::string(noBalanceReasonText(outcome.point)));
    return cells;
}

std::string_view solvedByText(const OperatingPoint& point) {
    // Only a converged point names its solver. Any other status gives an empty text, which
    // solvedByJson turns into null.
    return point.status == BalanceStatus::Converged ? solvedByName(point.solvedBy)
                                                    : std::string_view();
}

std::string_view noBalanceReasonText(const OperatingPoint& point) {
    // Only a point that did not converge names a reason. Otherwise the text is empty, and in JSON
    // it becomes null.
    return point.status == BalanceStatus::NotConverged ? noBalanceReasonName(point.noBalance.reason)
                                                       : std::string_view();
}

Json solvedByJson(const OperatingPoint& point) {
    const std::string_view text = solvedByText(point);
    return text.empty() ? Json(nullptr) : Json(std::string(text));
}

Json noBalanceReasonJson(const OperatingPoint& point) {
    const std::string_view text = noBalanceReasonText(point);
    return text.empty() ? Json(nullptr) : Json(std::string(text));
}

} // namespace rooftop::cli
