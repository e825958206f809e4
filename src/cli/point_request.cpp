#include "cli/point_request.h"

#include "core/common/number_text.h"
#include "core/data/design_conditions.h"
#include "core/data/model_catalogue.h"

#include <array>
#include <optional>
#include <string_view>

namespace rooftop::cli {

namespace {

constexpr std::array<std::string_view, 12> kFields{
    "series",    "mode", "refrigerant",   "model",        "size",       "return-temp",
    "return-rh", "flow", "outdoor-share", "outdoor-temp", "outdoor-rh", "distance"};

struct ModeWord {
    std::string_view word;
    int languageCode; // the language whose list holds the word
};
// The lists' own words, and the two plain ones that stand for the Italian list.
constexpr std::array<std::pair<std::string_view, ModeWord>, 10> kModeWords{{
    {"cooling", {"Raffreddamento", 2}},
    {"heating", {"Riscaldamento", 2}},
    {"Raffreddamento", {"Raffreddamento", 2}},
    {"Riscaldamento", {"Riscaldamento", 2}},
    {"Cooling", {"Cooling", 1}},
    {"Heating", {"Heating", 1}},
    {"Enfriamiento", {"Enfriamiento", 5}},
    {"Calefaccion", {"Calefaccion", 5}},
    {"Incãlzirea", {"Incãlzirea", 6}},
    {"Recirea", {"Recirea", 6}},
}};

std::optional<Series> seriesFromName(std::string_view name) {
    for (std::size_t i = 0; i < kSeriesNames.size(); ++i) {
        if (kSeriesNames[i] == name) {
            return static_cast<Series>(i);
        }
    }
    return std::nullopt;
}

std::string field(const PointFields& fields, const std::string& name) {
    const auto it = fields.find(name);
    return it == fields.end() ? std::string() : it->second;
}

} // namespace

bool isPointField(const std::string& name) {
    for (std::string_view f : kFields) {
        if (f == name) {
            return true;
        }
    }
    return false;
}

std::variant<CalculationRequest, RequestError> buildRequest(const PointFields& fields,
                                                            char separator) {
    CalculationRequest request;
    request.decimalSeparator = separator;

    // Series: named, or the first word of the model text.
    std::string model = field(fields, "model");
    std::string seriesName = field(fields, "series");
    if (seriesName.empty() && !model.empty()) {
        seriesName = model.substr(0, model.find(' '));
    }
    if (seriesName.empty()) {
        return RequestError{"give --series with --size, or --model"};
    }
    const std::optional<Series> series = seriesFromName(seriesName);
    if (!series) {
        return RequestError{"unknown series \"" + seriesName +
                            "\" (Faroven, Corvalo, Ustrane or Bristane)"};
    }
    request.series = *series;

    const std::string size = field(fields, "size");
    if (!model.empty() && !size.empty()) {
        return RequestError{"give either a model or a size, not both"};
    }
    if (!size.empty()) {
        model = seriesName + " " + size;
    }
    if (model.empty()) {
        return RequestError{"give --model or --size"};
    }
    request.model = model;

    std::string mode = field(fields, "mode");
    if (mode.empty()) {
        mode = "cooling";
    }
    request.mode = mode;
    request.languageCode = 2;
    for (const auto& [name, word] : kModeWords) {
        if (name == mode) {
            request.mode = std::string(word.word);
            request.languageCode = word.languageCode;
        }
    }
    const DefaultConditions& defaults =
        classifyMode(request.mode) == ModeClass::Heating ? kHeatingDefaults : kCoolingDefaults;

    request.refrigerant = field(fields, "refrigerant");
    if (request.refrigerant.empty()) {
        request.refrigerant = "R407C";
    }

    // Numbers are passed on as the texts the user would have typed; the driver
    // reads and checks them. Only the defaults are written here.
    auto text = [&](const std::string& name, double fallback) {
        const std::string given = field(fields, name);
        return given.empty() ? shortestText(fallback, separator) : given;
    };
    request.returnTemperature = text("return-temp", defaults.returnTemperature);
    request.returnHumidity = text("return-rh", defaults.returnHumidity);
    ModelRecord record;
    lookupModel(model, Refrigerant::R407C, record);
    request.airFlow = text("flow", record.nominalAirFlow);
    if (!hasOutdoorShare(request.series)) {
        if (!field(fields, "outdoor-share").empty()) {
            return RequestError{"the Bristane screen has no outdoor-air share"};
        }
    } else {
        request.outdoorShare = text("outdoor-share", defaults.outdoorShare);
    }
    request.outdoorTemperature = text("outdoor-temp", defaults.outdoorTemperature);
    request.outdoorHumidity = text("outdoor-rh", defaults.outdoorHumidity);
    request.distance = text("distance", defaults.distance);
    return request;
}

} // namespace rooftop::cli
