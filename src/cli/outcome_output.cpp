#include "cli/outcome_output.h"

#include "cli/command_words.h"
#include "cli/terminal_text.h"
#include "core/calculation/air_path_texts.h"

#include <cstdio>
#include <utility>

namespace rooftop::cli {

namespace {

Json pointJson(const OperatingPoint& point) {
    const HeatPumpBalanceArgs& a = point.args;
    const std::pair<const char*, double> values[] = {
        {"e", a.e},
        {"c", a.c},
        {"Resa_compressori", a.Resa_compressori},
        {"Assorbimento_comp", a.Assorbimento_comp},
        {"Resa_batteria", a.Resa_batteria},
        {"Resa_sensibile", a.Resa_sensibile},
        {"Resa_condensante", a.Resa_condensante},
        {"errore_totale", a.errore_totale},
        {"T_ingresso", a.T_ingresso},
        {"Umidita_ingresso", a.Umidita_ingresso},
        {"T_uscita", a.T_uscita},
        {"T_uscita_pompata", a.T_uscita_pompata},
        {"Pressione_sonora", a.Pressione_sonora},
        {"Beta", a.Beta},
        {"Pompaggio", a.Pompaggio},
    };
    Json object = Json::object();
    for (const auto& [name, value] : values) {
        object[name] = value;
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
    const std::pair<const char*, float> values[] = {
        {"T_ricircolo", r.T_ricircolo},
        {"Umidita_ricircolo", r.Umidita_ricircolo},
        {"Portata_totale", r.Portata_totale},
        {"Percentuale_esterna", r.Percentuale_esterna},
        {"T_esterna", r.T_esterna},
        {"Umidita_esterna", r.Umidita_esterna},
        {"distanza", r.distanza},
        {"Resa_compressori", r.Resa_compressori},
        {"Assorbimento_comp", r.Assorbimento_comp},
        {"T_uscita_pompata", r.T_uscita_pompata},
        {"Pompaggio", r.Pompaggio},
        {"Umidita_uscita", r.Umidita_uscita},
        {"T_max", r.T_max},
        {"T_min", r.T_min},
        {"Pressione_sonora", r.Pressione_sonora},
        {"Resa_sensibile", r.Resa_sensibile},
        {"COP", r.COP},
        {"Potenza_sonora", r.Potenza_sonora},
        {"Potenza_sonora1", r.Potenza_sonora1},
        {"Potenza_max", r.Potenza_max},
        {"Corrente_max", r.Corrente_max},
        {"Corrente_spunto", r.Corrente_spunto},
        {"Lunghezza", r.Lunghezza},
        {"Larghezza", r.Larghezza},
        {"Altezza", r.Altezza},
        {"Peso", r.Peso},
        {"Prezzo", r.Prezzo},
    };
    for (const auto& [name, value] : values) {
        object[name] = static_cast<double>(value);
    }
    return object;
}

Json statesJson(const CalculationOutcome& outcome) {
    const std::optional<AirPath> path = airPath(outcome);
    if (!path) {
        return nullptr;
    }
    Json object = Json::object();
    for (const AirState& s : path->states) {
        object[stateKey(s.kind)] = {{"temperature", s.temperature},
                                    {"relativeHumidity", s.relativeHumidity},
                                    {"humidityRatio", s.humidityRatio},
                                    {"enthalpy", s.enthalpy}};
    }
    return object;
}

const char* statusName(const CalculationOutcome& outcome) {
    return outcome.hasResult() ? "ok" : "no_result";
}

// The sound-pressure caption the driver writes in heating, in the language.
std::string soundPressureCaption(const CalculationOutcome& outcome,
                                 const CalculationRequest& request, MessageLanguage language) {
    if (language != MessageLanguage::English) {
        return *outcome.Label44;
    }
    return ownText("sound_pressure_at", language, {request.distance});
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
        if (!out.empty()) {
            out += " | ";
        }
        out += std::string(iconName(m.icon)) + ": " + messageText(m, language);
    }
    return out;
}

std::array<ShownText, 8> shownTexts(const CalculationOutcome& outcome) {
    const bool shown = outcome.hasResult();
    const SelectionResult& r = outcome.result;
    auto text = [&](const std::string& value) { return shown ? value : std::string(); };
    return {{
        {"capacity", text(r.Text7)},
        {"absorbedPower", text(r.Text8)},
        {"cop", text(r.Text22)},
        {"supplyTemperature", text(r.Text9)},
        {"supplyHumidity", text(r.Text10)},
        {"outdoorLimit", text(r.Text21)},
        {"soundPower", text(r.Text23)},
        {"soundPressure", text(r.Text24)},
    }};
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
    Json shown = Json::object();
    for (const ShownText& s : shownTexts(outcome)) {
        shown[s.key] = s.text;
    }
    object["shown"] = std::move(shown);
    Json captions = Json::object();
    if (outcome.Label7) {
        captions["Label7"] = *outcome.Label7;
    }
    if (outcome.Label33) {
        captions["Label33"] = *outcome.Label33;
    }
    if (outcome.Label44) {
        captions["Label44"] = soundPressureCaption(outcome, request, language);
    }
    object["captions"] = std::move(captions);
    object["point"] = pointJson(outcome.point);
    object["report"] = outcome.report ? reportJson(*outcome.report) : Json(nullptr);
    object["states"] = statesJson(outcome);
    return object;
}

std::string outcomeJsonText(const CalculationRequest& request, const CalculationOutcome& outcome,
                            MessageLanguage language) {
    return dumpJson(outcomeJson(request, outcome, language),
                    {JsonNumbers::Exact, {{"report", JsonNumbers::SinglePrecision}}});
}

std::string outcomeTable(const CalculationRequest& request, const CalculationOutcome& outcome,
                         MessageLanguage language) {
    std::string out;
    out += request.model + "  " + request.refrigerant + "  " + request.mode;
    if (request.compressors) {
        out += "  " + commandWords("running_compressors", {std::to_string(*request.compressors)});
    }
    out += "\n";
    out +=
        "  " +
        commandWords("return_air_conditions",
                     {request.returnTemperature, request.returnHumidity, request.airFlow + " m3/h",
                      request.outdoorShare.empty() ? "" : request.outdoorShare + " % ",
                      request.outdoorTemperature, request.outdoorHumidity, request.distance}) +
        "\n";
    for (const Message& m : outcome.messages) {
        out += std::string("  [") + iconName(m.icon) + "] " + messageText(m, language) + "\n";
    }
    if (!outcome.hasResult()) {
        out += "  " + std::string(commandWords("no_result_note")) + "\n";
        return out;
    }
    const bool heating = outcome.point.mode == ModeClass::Heating;
    const std::array<ShownText, 8> shown = shownTexts(outcome);
    const std::pair<std::string, const char*> rows[] = {
        {std::string(commandWords(heating ? OwnTextKey("heating_capacity")
                                          : OwnTextKey("cooling_capacity"))),
         "kW"},
        {std::string(commandWords("compressor_absorbed_power")), "kW"},
        {std::string(commandWords("cop")), ""},
        {std::string(commandWords("supply_air_temperature")), "°C"},
        {std::string(commandWords("supply_air_humidity")), "%"},
        {std::string(commandWords(heating ? OwnTextKey("min_outdoor_air_temperature")
                                          : OwnTextKey("max_outdoor_air_temperature"))),
         "°C"},
        {std::string(commandWords("sound_power")), "dB(A)"},
        {commandWords("sound_pressure_at", {request.distance}), "dB(A)"},
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        char line[160];
        std::snprintf(line, sizeof line, "  %-30s %10s %s\n", rows[i].first.c_str(),
                      shown[i].text.c_str(), rows[i].second);
        out += line;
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

CsvRow outcomeColumns() {
    CsvRow columns{"status", "messages"};
    for (const ShownText& s : shownTexts(CalculationOutcome{})) {
        columns.push_back(s.key);
    }
    columns.push_back("solvedBy");
    columns.push_back("reason");
    return columns;
}

CsvRow outcomeCells(const CalculationOutcome& outcome, MessageLanguage language) {
    CsvRow cells{statusName(outcome), joinedMessages(outcome.allMessages(), language)};
    for (ShownText& s : shownTexts(outcome)) {
        cells.push_back(std::move(s.text));
    }
    cells.push_back(std::string(solvedByText(outcome.point)));
    cells.push_back(std::string(noBalanceReasonText(outcome.point)));
    return cells;
}

std::string_view solvedByText(const OperatingPoint& point) {
    return point.status == BalanceStatus::Converged ? solvedByName(point.solvedBy)
                                                    : std::string_view();
}

std::string_view noBalanceReasonText(const OperatingPoint& point) {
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
