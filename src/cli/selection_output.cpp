#include "cli/selection_output.h"

#include "cli/csv.h"
#include "cli/json_writer.h"
#include "cli/outcome_output.h"
#include "core/common/number_text.h"
#include "core/texts/language_texts.h"

#include <cstdio>
#include <string_view>

namespace rooftop::cli {

namespace {

// Figures unrounded: seventeen digits give a double back exactly.
void writeCandidate(std::string& out, const Candidate& c, int rank, char separator) {
    JsonObject object(out, JsonNumbers::Exact);
    if (rank > 0) {
        object.number("rank", rank);
    }
    object.text("series", seriesName(c.series));
    object.text("model", c.model);
    object.number("size", c.size);
    object.text("refrigerant", refrigerantText(c.refrigerant));
    object.number("airFlow", c.airFlow);
    if (c.rejection) {
        object.text("reason", rejectionKey(*c.rejection));
        object.text("reasonText", rejectionText(c, kEnglish, separator));
    }
    if (c.performance) {
        const UnitPerformance& p = *c.performance;
        object.number("capacity", p.capacity);
        object.number("margin", c.margin);
        object.number("sensibleCapacity", p.sensibleCapacity);
        if (c.sensibleMargin) {
            object.number("sensibleMargin", *c.sensibleMargin);
        }
        object.number("absorbedPower", p.absorbedPower);
        object.number("cop", p.cop);
        object.number("supplyTemperature", p.supplyTemperature);
        object.number("soundPressure", p.soundPressure);
    }
    object.number("price", c.price);
    object.number("weight", c.weight);
    if (c.performance) {
        JsonObject shown(object.key("shown"));
        CalculationOutcome outcome;
        outcome.update = ResultUpdate::All;
        outcome.result = c.performance->shown;
        for (const ShownText& s : shownTexts(outcome)) {
            shown.text(s.key, s.text);
        }
    }
    appendMessagesJson(object.key("messages"), c.messages);
}

bool isHeating(const LoadSelectionRequest& request) {
    return classifyMode(request.conditions.mode) == ModeClass::Heating;
}

std::string rounded(double value, char separator) {
    return roundedText(value, 1, separator);
}

// The figures of a row as the screens write them; empty without a result.
struct RowFigures {
    std::string capacity, margin, sensible, sensibleMargin, power, cop, supply, soundPressure;
};

RowFigures rowFigures(const Candidate& c, char separator) {
    RowFigures f;
    if (!c.performance) {
        return f;
    }
    const UnitPerformance& p = *c.performance;
    f.capacity = p.shown.Text7;
    f.margin = rounded(c.margin, separator);
    if (p.sensibleCapacity != 0) {
        f.sensible = rounded(p.sensibleCapacity, separator);
    }
    if (c.sensibleMargin) {
        f.sensibleMargin = rounded(*c.sensibleMargin, separator);
    }
    f.power = p.shown.Text8;
    f.cop = p.shown.Text22;
    f.supply = p.shown.Text9;
    f.soundPressure = p.shown.Text24;
    return f;
}

std::string scopeText(const LoadSelectionRequest& request) {
    std::string out = request.series ? std::string(seriesName(*request.series)) : "all series";
    out += ", ";
    out += request.refrigerant ? std::string(refrigerantText(*request.refrigerant))
                               : "all refrigerants";
    return out;
}

} // namespace

const char* rejectionKey(Rejection rejection) {
    switch (rejection) {
    case Rejection::FlowOutsideWindow:
        return "flow_outside_window";
    case Rejection::NoOutdoorShare:
        return "no_outdoor_share";
    case Rejection::Stopped:
        return "stopped";
    case Rejection::NotConverged:
        return "not_converged";
    case Rejection::OutdoorLimit:
        return "outdoor_limit";
    case Rejection::TooSmall:
        return "too_small";
    case Rejection::SensibleTooSmall:
        return "sensible_too_small";
    }
    return "";
}

std::string selectionTable(const LoadSelectionRequest& request, const LoadSelection& selection) {
    const char sep = request.decimalSeparator;
    const SelectionConditions& c = request.conditions;
    std::string out = "Selection by load: " + shortestText(request.requiredCapacity, sep) + " kW " +
                      (isHeating(request) ? "heating" : "cooling");
    if (request.requiredSensible) {
        out += ", sensible " + shortestText(*request.requiredSensible, sep) + " kW";
    }
    out += " (" + c.mode + "); " + scopeText(request) + "\n";
    out += "  return air " + c.returnTemperature + " °C " + c.returnHumidity + " %, air flow " +
           (c.airFlow.empty() ? std::string("nominal") : c.airFlow + " m3/h") + ", outdoor air ";
    if (!c.outdoorShare.empty()) {
        out += c.outdoorShare + " % ";
    }
    out += "at " + c.outdoorTemperature + " °C " + c.outdoorHumidity + " %, distance " +
           c.distance + " m\n\n";

    char line[256];
    std::snprintf(line, sizeof line, "%4s  %-13s %-6s %8s %9s %8s %9s %8s %5s %8s %9s %8s %7s\n",
                  "#", "Model", "Refr.", "Air m3/h", "Cap. kW", "Margin %", "Sens. kW", "Power kW",
                  "COP", "Supply C", "SPL dB(A)", "Price", "kg");
    out += line;
    int rank = 0;
    for (const Candidate& m : selection.ranked) {
        const RowFigures f = rowFigures(m, sep);
        std::snprintf(line, sizeof line,
                      "%4d  %-13s %-6s %8s %9s %8s %9s %8s %5s %8s %9s %8s %7s\n", ++rank,
                      m.model.c_str(), std::string(refrigerantText(m.refrigerant)).c_str(),
                      shortestText(m.airFlow, sep).c_str(), f.capacity.c_str(), f.margin.c_str(),
                      f.sensible.c_str(), f.power.c_str(), f.cop.c_str(), f.supply.c_str(),
                      f.soundPressure.c_str(), shortestText(m.price, sep).c_str(),
                      shortestText(m.weight, sep).c_str());
        out += line;
    }
    if (selection.ranked.empty()) {
        out += "  no model meets the load\n";
    }

    out += "\nLeft out (" + std::to_string(selection.rejected.size()) + "):\n";
    for (const Candidate& m : selection.rejected) {
        std::string why = rejectionText(m, kEnglish, sep);
        if (m.performance) {
            why += " (" + m.performance->shown.Text7 + " kW, " + rounded(m.margin, sep) + " %)";
        }
        std::snprintf(line, sizeof line, "      %-13s %-6s ", m.model.c_str(),
                      std::string(refrigerantText(m.refrigerant)).c_str());
        out += line + why + "\n";
    }
    return out;
}

std::string selectionJson(const LoadSelectionRequest& request, const LoadSelection& selection) {
    std::string out;
    {
        JsonObject object(out);
        object.text("status", selection.refusal          ? "refused"
                              : selection.ranked.empty() ? "none"
                                                         : "ok");
        if (selection.refusal) {
            object.text("refusal", selection.refusal->text);
        }
        {
            JsonObject req(object.key("request"), JsonNumbers::Exact);
            req.text("mode", request.conditions.mode);
            req.number("load", request.requiredCapacity);
            if (request.requiredSensible) {
                req.number("sensible", *request.requiredSensible);
            }
            req.text("series", request.series ? seriesName(*request.series) : "all");
            req.text("refrigerant",
                     request.refrigerant ? refrigerantText(*request.refrigerant) : "all");
            const SelectionConditions& c = request.conditions;
            req.text("returnTemperature", c.returnTemperature);
            req.text("returnHumidity", c.returnHumidity);
            req.text("airFlow", c.airFlow);
            req.text("outdoorShare", c.outdoorShare);
            req.text("outdoorTemperature", c.outdoorTemperature);
            req.text("outdoorHumidity", c.outdoorHumidity);
            req.text("distance", c.distance);
        }
        const char sep = request.decimalSeparator;
        appendJsonArray(object.key("ranked"), selection.ranked.size(), [&](std::size_t i) {
            writeCandidate(out, selection.ranked[i], static_cast<int>(i) + 1, sep);
        });
        appendJsonArray(object.key("rejected"), selection.rejected.size(),
                        [&](std::size_t i) { writeCandidate(out, selection.rejected[i], 0, sep); });
    }
    out += '\n';
    return out;
}

std::string selectionCsv(const LoadSelectionRequest& request, const LoadSelection& selection) {
    const char sep = request.decimalSeparator;
    const char delimiter = sep == ',' ? ';' : ',';
    std::string out;
    appendCsvRow(out,
                 {"rank", "status", "reason", "series", "model", "size", "refrigerant", "air_flow",
                  "capacity", "margin", "sensible_capacity", "sensible_margin", "absorbed_power",
                  "cop", "supply_temperature", "sound_pressure", "price", "weight"},
                 delimiter);
    auto row = [&](const Candidate& m, int rank) {
        const RowFigures f = rowFigures(m, sep);
        appendCsvRow(out,
                     {rank > 0 ? std::to_string(rank) : std::string(),
                      m.rejection ? rejectionKey(*m.rejection) : "ok",
                      rejectionText(m, kEnglish, sep), std::string(seriesName(m.series)), m.model,
                      std::to_string(m.size), std::string(refrigerantText(m.refrigerant)),
                      shortestText(m.airFlow, sep), f.capacity, f.margin, f.sensible,
                      f.sensibleMargin, f.power, f.cop, f.supply, f.soundPressure,
                      shortestText(m.price, sep), shortestText(m.weight, sep)},
                     delimiter);
    };
    int rank = 0;
    for (const Candidate& m : selection.ranked) {
        row(m, ++rank);
    }
    for (const Candidate& m : selection.rejected) {
        row(m, 0);
    }
    return out;
}

} // namespace rooftop::cli
