/*
 * Turns a Project into JSON text and back, under strict rules on what a project file may hold.
 * Writing goes through unitJson and resultsJson into writeProjectFile. projectFileBytes then reads
 * that output back with the same reader and keeps no bytes if it would be refused. Reading checks
 * size, then bracket nesting, then strict parsing, and then walks the tree in readProject. Each
 * reader throws a Refusal carrying a dotted path such as "units[2].tag", which readProjectFile
 * turns into a line and column. The member-pointer tables give writer and reader the same keys and
 * fields, and openProjectFile recomputes the units of a project that reads cleanly.
 */
#include "core/documents/project_file.h"

#include "core/calculation/calculation_driver.h"
#include "core/data/model_catalogue.h"
#include "core/data/model_identity.h"
#include "core/documents/data_sheet_commands.h"
#include "core/strings/character_count.h"
#include "core/strings/number_text.h"
#include "core/strings/strict_json.h"
#include "core/strings/unicode_text.h"
#include "core/texts/own_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace rooftop {

namespace {

using Json = JsonTree;

// At most this many entries are accepted in a results' messages array.
constexpr std::size_t kMaxMessages = 50;
// Counted in characters by characterCount, not in bytes.
constexpr std::size_t kMaxMessageLength = 2000;

// clang-format off
constexpr std::pair<MessageIcon, std::string_view> kIconNames[] = {
    {MessageIcon::None,        "none"},
    {MessageIcon::Information, "information"},
    {MessageIcon::Warning,     "warning"},
    {MessageIcon::Error,       "error"},
};
// clang-format on

using BurnerText = std::pair<std::string_view, std::string BurnerData::*>;
// Both unitJson and readUnit walk this table, so a key changed here changes the file format in
// both directions; these texts are required when reading, up to 20 characters each.
constexpr BurnerText kBurnerTexts[] = {
    {"Tipo_bruciatore", &BurnerData::Tipo_bruciatore},
    {"gas_combustibile", &BurnerData::gas_combustibile},
};
using BurnerNumber = std::pair<std::string_view, float BurnerData::*>;
// Every one of these is required in a saved burner and read through readFloat.
constexpr BurnerNumber kBurnerNumbers[] = {
    {"Tin", &BurnerData::Tin},
    {"P_ter_min", &BurnerData::P_ter_min},
    {"P_ter_max", &BurnerData::P_ter_max},
    {"consumo_gas_min", &BurnerData::consumo_gas_min},
    {"consumo_gas_max", &BurnerData::consumo_gas_max},
    {"Tout_min", &BurnerData::Tout_min},
    {"Tout_max", &BurnerData::Tout_max},
};
// Kept since the figures are sized again on opening; files of earlier
// versions go without.
constexpr BurnerNumber kBurnerInputs[] = {
    {"Portata_aria", &BurnerData::Portata_aria},
};
using RatingPower = std::pair<std::string_view, std::optional<double> RatingPowers::*>;
// Each power is optional: written as null when not entered, and skipped when absent or null on
// reading.
constexpr RatingPower kRatingPowers[] = {
    {"indoorFan", &RatingPowers::indoorFan},
    {"outdoorFans", &RatingPowers::outdoorFans},
    {"controls", &RatingPowers::controls},
};
using CoilNumber = std::pair<std::string_view, float HotWaterCoilData::*>;
// All required when a hot-water coil is read.
constexpr CoilNumber kCoilNumbers[] = {
    {"Tin", &HotWaterCoilData::Tin},
    {"TinH2O", &HotWaterCoilData::TinH2O},
    {"ToutH2O", &HotWaterCoilData::ToutH2O},
    {"Resa_batteria_acqua", &HotWaterCoilData::Resa_batteria_acqua},
    {"T_uscita_batteria", &HotWaterCoilData::T_uscita_batteria},
    {"Umidita_uscita_batteria", &HotWaterCoilData::Umidita_uscita_batteria},
    {"Portata_acqua", &HotWaterCoilData::Portata_acqua},
};
// Optional on reading: a coil saved without it keeps the default of HotWaterCoilData.
constexpr CoilNumber kCoilInputs[] = {
    {"Umidita_ingresso", &HotWaterCoilData::Umidita_ingresso},
};
// The rows are text rather than a number, optional on reading and at most 4 characters.
constexpr std::string_view kRowsKey = "Ranghi";

// ---- writing --------------------------------------------------------------

// A single-precision value as the shortest decimal that reads back as the
// same float, so 24.7f is saved as 24.7 rather than 24.700000762939453.
Json floatNumber(float value) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    // to_chars on a float gives its shortest round-tripping digits, e.g. "24.7", which are then
    // parsed as a double.
    std::from_chars(buffer, written.ptr, shortest);
    // Should the parsed double not narrow back to the same float, the exactly widened value is
    // saved instead, so the file never changes the number.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

Json messagesJson(const Messages& messages) {
    Json array = Json::array();
    for (const Message& m : messages) {
        // Each message's icon is written under its name from kIconNames, the same table
        // readMessages searches.
        const auto icon = std::find_if(std::begin(kIconNames), std::end(kIconNames),
                                       [&](const auto& row) { return row.first == m.icon; });
        array.push_back({{"icon", icon->second}, {"text", m.text}});
    }
    return array;
}

Json resultsJson(const UnitResults& results) {
    Json shown = Json::object();
    for (const ResultInfo& info : kResults) {
        shown[std::string(quantityRow(info.result).key)] = results.shown.*info.value;
    }
    Json point = Json::object();
    for (std::size_t i = 0; i < kPointFields.size(); ++i) {
        // Conditions far outside the catalogue can leave a routine output that
        // is no number; JSON has none, so it is saved as null.
        const double value = results.point.outputs[i];
        point[std::string(kPointFields[i].key)] =
            std::isfinite(value) ? Json(value) : Json(nullptr);
    }
    // The solver's counts are saved with the point; readResults accepts them only in 0..1000000.
    point["outerPasses"] = results.point.outerPasses;
    point["bisectionSteps"] = results.point.bisectionSteps;
    Json json = Json::object();
    json["status"] = results.hasResult ? "ok" : "no_result";
    // The shown figures go out only with a result; readResults demands null in their place for
    // "no_result".
    json["shown"] = results.hasResult ? shown : Json(nullptr);
    json["point"] = point;
    json["messages"] = messagesJson(results.messages);
    return json;
}

Json unitJson(const ProjectUnit& unit) {
    Json json = Json::object();
    // The keys written here are the ones readUnit requires, apart from burner, hotWaterCoil and
    // ratingPowers, which it reads only when present.
    json["tag"] = unit.tag;
    json["quantity"] = unit.quantity;
    // Saved by name; readSeries maps the name back through its index in kSeriesNames.
    json["series"] = std::string(seriesName(unit.series));
    json["mode"] = unit.mode;
    json["refrigerant"] = unit.refrigerant;
    json["model"] = unit.model;
    json["heatingOption"] = unit.heatingOption;
    Json conditions = Json::object();
    for (const ConditionInfo& info : kConditions) {
        // Every condition of kConditions is written, whatever the series; on reading each is
        // required.
        conditions[std::string(info.fileKey)] = unit.conditions.*info.value;
    }
    json["conditions"] = conditions;
    // Written only when present; readUnit refuses it unless the unit's heatingOption is the
    // burner's.
    if (unit.burner) {
        Json burner = Json::object();
        for (const auto& [key, field] : kBurnerTexts) {
            burner[std::string(key)] = (*unit.burner).*field;
        }
        for (const auto& [key, field] : kBurnerNumbers) {
            burner[std::string(key)] = floatNumber((*unit.burner).*field);
        }
        for (const auto& [key, field] : kBurnerInputs) {
            burner[std::string(key)] = floatNumber((*unit.burner).*field);
        }
        json["burner"] = burner;
    }
    if (unit.hotWaterCoil) {
        Json coil = Json::object();
        for (const auto& [key, field] : kCoilNumbers) {
            coil[std::string(key)] = floatNumber((*unit.hotWaterCoil).*field);
        }
        coil[std::string(kRowsKey)] = unit.hotWaterCoil->Ranghi;
        for (const auto& [key, field] : kCoilInputs) {
            coil[std::string(key)] = floatNumber((*unit.hotWaterCoil).*field);
        }
        json["hotWaterCoil"] = coil;
    }
    // Written only when entered, so that a unit without them is saved as
    // before.
    if (unit.ratingPowers.anyEntered()) {
        Json powers = Json::object();
        for (const auto& [key, field] : kRatingPowers) {
            const std::optional<double>& power = unit.ratingPowers.*field;
            powers[std::string(key)] = power ? Json(*power) : Json(nullptr);
        }
        json["ratingPowers"] = powers;
    }
    json["results"] = resultsJson(unit.results);
    return json;
}

// ---- reading --------------------------------------------------------------

// Thrown inside the reader only; openProjectFile turns it into its answer.
struct Refusal {
    // Carries the path in `where`, with line and column still 0 until readProjectFile fills them
    // in.
    ProjectFileError error;
};

[[noreturn]] void refuse(ProjectProblem problem, std::string where, std::string detail = {},
                         std::string other = {}) {
    // The throw unwinds out of any depth of readers straight to the catch in readProjectFile.
    throw Refusal{{problem, std::move(where), 0, 0, std::move(detail), std::move(other)}};
}

// A number as a message quotes it.
std::string numberText(double value) {
    // to_chars with no format gives the shortest text that reads back as the same double.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

std::string member(const std::string& where, std::string_view key) {
    // Builds the dotted path that messages show and jsonValueOffset resolves: member("",
    // "project") gives "project", member("units[0]", "tag") gives "units[0].tag".
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string element(const std::string& where, std::size_t index) {
    // element("units", 2) gives "units[2]".
    return where + "[" + std::to_string(index) + "]";
}

const Json& require(const Json& object, const std::string& where, std::string_view key) {
    // A missing key is refused with the path where it should be, which readProjectFile places at
    // the spot the member should have been.
    const auto found = object.find(key);
    if (found == object.end()) {
        refuse(ProjectProblem::Missing, member(where, key));
    }
    return *found;
}

// Checks presence before type, so an absent object is reported as Missing and a present non-object
// as WrongType.
const Json& requireObject(const Json& object, const std::string& where, std::string_view key) {
    const Json& value = require(object, where, key);
    if (!value.is_object()) {
        refuse(ProjectProblem::WrongType, member(where, key), "object");
    }
    return value;
}

// Checks run in order: presence, string type, length in characters, then control characters;
// multiline lets only newline, tab and carriage return through, so a tab is refused in "name" but
// accepted in "notes".
std::string readText(const Json& object, const std::string& where, std::string_view key,
                     std::size_t maxLength, bool multiline = false) {
    const Json& value = require(object, where, key);
    if (!value.is_string()) {
        refuse(ProjectProblem::WrongType, member(where, key), "string");
    }
    std::string text = value.get<std::string>();
    if (characterCount(text) > maxLength) {
        refuse(ProjectProblem::TooLong, member(where, key), std::to_string(maxLength));
    }
    const auto control = [&](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        const bool allowed = multiline && (ch == '\n' || ch == '\t' || ch == '\r');
        // Only bytes below 0x20 and DEL count; bytes of multi-byte UTF-8 are all 0x80 or above and
        // pass.
        return (c < 0x20 || c == 0x7f) && !allowed;
    };
    if (std::any_of(text.begin(), text.end(), control)) {
        refuse(ProjectProblem::ControlCharacter, member(where, key));
    }
    return text;
}

double readNumber(const Json& object, const std::string& where, std::string_view key) {
    const Json& value = require(object, where, key);
    if (!value.is_number()) {
        refuse(ProjectProblem::WrongType, member(where, key), "number");
    }
    const double number = value.get<double>();
    // A non-finite value is refused with its text quoted in the detail.
    if (!std::isfinite(number)) {
        refuse(ProjectProblem::NumberOutOfRange, member(where, key), numberText(number));
    }
    return number;
}

float readFloat(const Json& object, const std::string& where, std::string_view key) {
    const double number = readNumber(object, where, key);
    // Anything a float cannot hold, e.g. 1e39, is refused before the cast.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        refuse(ProjectProblem::NumberOutOfRange, member(where, key), numberText(number));
    }
    return static_cast<float>(number);
}

long long readInteger(const Json& object, const std::string& where, std::string_view key,
                      long long low, long long high) {
    const Json& value = require(object, where, key);
    // A JSON number with a fraction or exponent is not an integer here, so 3.0 is refused as
    // WrongType.
    if (!value.is_number_integer()) {
        refuse(ProjectProblem::WrongType, member(where, key), "integer");
    }
    // An unsigned value is first compared as unsigned against `high`, so one above the long long
    // range is never converted; e.g. with 1..99, 100 fails the first test.
    const bool fits =
        value.is_number_unsigned()
            ? value.get<unsigned long long>() <= static_cast<unsigned long long>(high) &&
                  static_cast<long long>(value.get<unsigned long long>()) >= low
            : value.get<long long>() >= low && value.get<long long>() <= high;
    if (!fits) {
        refuse(ProjectProblem::OutOfRange, member(where, key),
               value.is_number_unsigned() ? std::to_string(value.get<unsigned long long>())
                                          : std::to_string(value.get<long long>()),
               std::to_string(low) + "–" + std::to_string(high));
    }
    // Reaching here the value lies in low..high, so it fits a long long whichever way it was
    // stored.
    return value.get<long long>();
}

std::string readTimestamp(const Json& object, const std::string& where, std::string_view key) {
    // At most 32 characters, then the form isIsoTimestamp accepts.
    std::string text = readText(object, where, key, 32);
    if (!isIsoTimestamp(text)) {
        refuse(ProjectProblem::BadValue, member(where, key), text);
    }
    return text;
}

ProjectInfo readInfo(const Json& root) {
    const std::string where = "project";
    // The empty `where` makes the path plain "project" for a missing or non-object member.
    const Json& json = requireObject(root, "", where);
    ProjectInfo info;
    info.name = readText(json, where, "name", kMaxFieldLength);
    info.client = readText(json, where, "client", kMaxFieldLength);
    info.reference = readText(json, where, "reference", kMaxFieldLength);
    // Notes are the one info text that may span lines.
    info.notes = readText(json, where, "notes", kMaxNotesLength, true);
    info.created = readTimestamp(json, where, "created");
    info.modified = readTimestamp(json, where, "modified");
    // "program" sits at the root beside "project", so it is read with an empty path.
    info.programVersion = readText(root, "", "program", 40);
    return info;
}

Messages readMessages(const Json& object, const std::string& where) {
    const std::string at = member(where, "messages");
    const Json& json = require(object, where, "messages");
    if (!json.is_array()) {
        refuse(ProjectProblem::WrongType, at, "array");
    }
    // The count is refused before any element is read, whatever the elements hold.
    if (json.size() > kMaxMessages) {
        refuse(ProjectProblem::TooMany, at, std::to_string(kMaxMessages));
    }
    Messages messages;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::string each = element(at, i);
        if (!json[i].is_object()) {
            refuse(ProjectProblem::WrongType, each, "object");
        }
        const std::string icon = readText(json[i], each, "icon", 20);
        const auto found = std::find_if(std::begin(kIconNames), std::end(kIconNames),
                                        [&](const auto& row) { return row.second == icon; });
        // Icon names must match kIconNames exactly, in the same case.
        if (found == std::end(kIconNames)) {
            refuse(ProjectProblem::BadValue, member(each, "icon"), icon);
        }
        messages.push_back(
            {found->first, readText(json[i], each, "text", kMaxMessageLength, true)});
    }
    return messages;
}

UnitResults readResults(const Json& unitJson, const std::string& unitWhere) {
    const std::string where = member(unitWhere, "results");
    // Requires an object, then "status" as "ok" or "no_result", and "shown" present either way: an
    // object with every kResults key when ok, null otherwise.
    const Json& json = requireObject(unitJson, unitWhere, "results");
    UnitResults results;
    const std::string status = readText(json, where, "status", 20);
    if (status != "ok" && status != "no_result") {
        refuse(ProjectProblem::BadValue, member(where, "status"), status);
    }
    results.hasResult = status == "ok";
    const Json& shown = require(json, where, "shown");
    if (results.hasResult) {
        if (!shown.is_object()) {
            refuse(ProjectProblem::WrongType, member(where, "shown"), "object");
        }
        for (const ResultInfo& info : kResults) {
            results.shown.*info.value =
                readNumber(shown, member(where, "shown"), quantityRow(info.result).key);
        }
    } else if (!shown.is_null()) {
        refuse(ProjectProblem::WrongType, member(where, "shown"), "null");
    }
    const std::string pointWhere = member(where, "point");
    const Json& point = requireObject(json, where, "point");
    for (std::size_t i = 0; i < kPointFields.size(); ++i) {
        const std::string_view key = kPointFields[i].key;
        // A null output reads as NaN, the reverse of what resultsJson does with non-finite values.
        results.point.outputs[i] = require(point, pointWhere, key).is_null()
                                       ? std::numeric_limits<double>::quiet_NaN()
                                       : readNumber(point, pointWhere, key);
    }
    constexpr long long kMaxCount = 1000000;
    // The bound of 1000000 keeps both casts to int in range.
    results.point.outerPasses =
        static_cast<int>(readInteger(point, pointWhere, "outerPasses", 0, kMaxCount));
    results.point.bisectionSteps =
        static_cast<int>(readInteger(point, pointWhere, "bisectionSteps", 0, kMaxCount));
    results.messages = readMessages(json, where);
    return results;
}

// Files of earlier versions have none: the ratings are then the compressors'.
RatingPowers readRatingPowers(const Json& unitJson, const std::string& unitWhere) {
    RatingPowers powers;
    const auto found = unitJson.find("ratingPowers");
    if (found == unitJson.end() || found->is_null()) {
        return powers;
    }
    const std::string where = member(unitWhere, "ratingPowers");
    if (!found->is_object()) {
        refuse(ProjectProblem::WrongType, where, "object");
    }
    for (const auto& [key, field] : kRatingPowers) {
        const auto value = found->find(key);
        if (value == found->end() || value->is_null()) {
            continue;
        }
        const double kilowatts = readNumber(*found, where, key);
        if (!isRatingPower(kilowatts)) {
            refuse(ProjectProblem::BadValue, member(where, key),
                   "outside 0.." + shortestText(kMaxRatingPower, '.') + " kW");
        }
        powers.*field = kilowatts;
    }
    return powers;
}

Series readSeries(const Json& json, const std::string& where) {
    const std::string text = readText(json, where, "series", 20);
    const auto found = std::find(kSeriesNames.begin(), kSeriesNames.end(), text);
    if (found == kSeriesNames.end()) {
        refuse(ProjectProblem::BadValue, member(where, "series"), text);
    }
    // The index in kSeriesNames becomes the Series value, so that array must list names in the
    // enum's order.
    return static_cast<Series>(found - kSeriesNames.begin());
}

// Fields are checked in a fixed order, and the first one refused ends the reading of the whole
// file.
ProjectUnit readUnit(const Json& json, const std::string& where) {
    if (!json.is_object()) {
        refuse(ProjectProblem::WrongType, where, "object");
    }
    ProjectUnit unit;
    const std::string tag = readText(json, where, "tag", kMaxTagLength);
    // Kept in NFC; blanks around it are refused, not trimmed.
    unit.tag = nfcText(tag).value_or(tag);
    if (const auto fault = tagProblem(unit.tag)) {
        // The character is named, not quoted: it may be one that does not show.
        refuse(ProjectProblem::BadValue, member(where, "tag"),
               fault->character != 0 ? codePointName(fault->character) : tag);
    }
    // Quantity must be an integer from 1 to kMaxQuantity.
    unit.quantity = static_cast<int>(readInteger(json, where, "quantity", 1, kMaxQuantity));
    unit.series = readSeries(json, where);
    unit.mode = readText(json, where, "mode", 40);
    // Any mode text is kept as written, provided classifyMode places it.
    if (classifyMode(unit.mode) == ModeClass::Neither) {
        refuse(ProjectProblem::BadValue, member(where, "mode"), unit.mode);
    }
    unit.refrigerant = readText(json, where, "refrigerant", 20);
    if (!refrigerantFromText(unit.refrigerant)) {
        refuse(ProjectProblem::BadValue, member(where, "refrigerant"), unit.refrigerant);
    }
    unit.model = readText(json, where, "model", 40);
    // The model must be one identifyModel knows, and of the unit's own series.
    const std::optional<ModelIdentity> identity = identifyModel(unit.model);
    if (!identity) {
        refuse(ProjectProblem::UnknownModel, member(where, "model"), unit.model);
    }
    // A unit opens in its series' screen: a model of another series would
    // show there under the wrong name.
    if (identity->series != seriesName(unit.series)) {
        refuse(ProjectProblem::ModelNotOfSeries, member(where, "model"), unit.model,
               std::string(seriesName(unit.series)));
    }
    unit.heatingOption = readText(json, where, "heatingOption", 10);
    if (!isHeatingOptionCode(unit.heatingOption)) {
        refuse(ProjectProblem::BadValue, member(where, "heatingOption"), unit.heatingOption);
    }

    const std::string conditionsWhere = member(where, "conditions");
    const Json& conditions = requireObject(json, where, "conditions");
    for (const ConditionInfo& info : kConditions) {
        unit.conditions.*info.value = readNumber(conditions, conditionsWhere, info.fileKey);
    }
    // A series without the outdoor-share condition must have it saved as 0.
    if (!hasCondition(unit.series, Condition::OutdoorShare) && unit.conditions.outdoorShare != 0) {
        refuse(ProjectProblem::NoOutdoorAir,
               member(conditionsWhere, conditionInfo(Condition::OutdoorShare).fileKey),
               std::string(seriesName(unit.series)));
    }

    // The accessory saved belongs to the heating option chosen.
    const auto accessory = [&](std::string_view key, std::string_view option) -> const Json* {
        const auto found = json.find(key);
        if (found == json.end() || found->is_null()) {
            return nullptr;
        }
        if (unit.heatingOption != option) {
            refuse(ProjectProblem::AccessoryNotOfOption, member(where, key), unit.heatingOption);
        }
        if (!found->is_object()) {
            refuse(ProjectProblem::WrongType, member(where, key), "object");
        }
        return &*found;
    };
    if (const Json* burner = accessory("burner", heatingOptionCode(HeatingOption::Burner))) {
        const std::string at = member(where, "burner");
        BurnerData data;
        for (const auto& [key, field] : kBurnerTexts) {
            data.*field = readText(*burner, at, key, 20);
        }
        for (const auto& [key, field] : kBurnerNumbers) {
            data.*field = readFloat(*burner, at, key);
        }
        for (const auto& [key, field] : kBurnerInputs) {
            // An input absent from the file leaves the field at its default in BurnerData.
            if (burner->find(key) != burner->end()) {
                data.*field = readFloat(*burner, at, key);
            }
        }
        unit.burner = std::move(data);
    }
    if (const Json* coil =
            accessory("hotWaterCoil", heatingOptionCode(HeatingOption::HotWaterCoil))) {
        const std::string at = member(where, "hotWaterCoil");
        HotWaterCoilData data;
        for (const auto& [key, field] : kCoilNumbers) {
            data.*field = readFloat(*coil, at, key);
        }
        // Absent rows leave the default of HotWaterCoilData in place.
        if (coil->find(kRowsKey) != coil->end()) {
            data.Ranghi = readText(*coil, at, kRowsKey, 4);
        }
        for (const auto& [key, field] : kCoilInputs) {
            if (coil->find(key) != coil->end()) {
                data.*field = readFloat(*coil, at, key);
            }
        }
        unit.hotWaterCoil = data;
    }
    // Rating powers and results come last, after every check on the unit's identity has passed.
    unit.ratingPowers = readRatingPowers(json, where);
    unit.results = readResults(json, where);
    return unit;
}

// A version beyond what a 64-bit integer holds is still a version: of a
// program newer than this one, not a value to call wrong.
void readVersion(const Json& root, std::string_view bytes) {
    const Json& version = require(root, "", "version");
    // Two cases count as newer here: an unsigned integer above the long long range, or a whole
    // float above the current version, e.g. 1e20. The detail quotes the number as the bytes write
    // it.
    const bool beyondIntegers =
        (version.is_number_unsigned() &&
         version.get<unsigned long long>() >
             static_cast<unsigned long long>(std::numeric_limits<long long>::max())) ||
        (version.is_number_float() && version.get<double>() > kProjectFormatVersion &&
         std::trunc(version.get<double>()) == version.get<double>());
    if (beyondIntegers) {
        refuse(ProjectProblem::NewerVersion, "version",
               std::string(jsonNumberText(bytes, jsonValueOffset(bytes, "version"))));
    }
    // Anything else must be an integer from 1 up; e.g. 1.5 is refused as WrongType, and 0 as
    // OutOfRange.
    const long long number =
        readInteger(root, "", "version", 1, std::numeric_limits<long long>::max());
    if (number > kProjectFormatVersion) {
        refuse(ProjectProblem::NewerVersion, "version", std::to_string(number));
    }
}

Project readProject(const Json& root, std::string_view bytes) {
    // A root that is not an object, or has no matching "format" string, is NotAProject before any
    // other field is checked, so other JSON documents are not reported as broken projects.
    if (!root.is_object()) {
        refuse(ProjectProblem::NotAProject, "", "");
    }
    const auto format = root.find("format");
    if (format == root.end() || !format->is_string() ||
        format->get<std::string>() != kProjectFormatName) {
        refuse(ProjectProblem::NotAProject, "format");
    }
    // The version is checked before the project info, so a newer file is refused as newer rather
    // than for fields it may have changed.
    readVersion(root, bytes);
    Project project;
    project.info = readInfo(root);
    const Json& units = require(root, "", "units");
    if (!units.is_array()) {
        refuse(ProjectProblem::WrongType, "units", "array");
    }
    if (units.size() > kMaxUnits) {
        refuse(ProjectProblem::TooMany, "units", std::to_string(kMaxUnits));
    }
    std::set<std::string> tags;
    for (std::size_t i = 0; i < units.size(); ++i) {
        ProjectUnit unit = readUnit(units[i], element("units", i));
        // Tags are compared by tagKey; the later of two clashing units is the one refused, with
        // the path at its tag.
        if (!tags.insert(tagKey(unit.tag)).second) {
            refuse(ProjectProblem::DuplicateTag, member(element("units", i), "tag"), unit.tag);
        }
        project.units.push_back(std::move(unit));
    }
    return project;
}

ProjectFileError textError(ProjectProblem problem, std::string_view bytes, std::size_t offset,
                           std::string detail) {
    // The byte offset becomes a line and column; the path stays empty here.
    const auto [line, column] = lineAndColumn(bytes, offset);
    return {problem, "", line, column, std::move(detail), {}};
}

// The parser builds its tree by recursion; a file that nests deeper than a
// project ever does is refused before it gets there.
std::optional<std::size_t> tooDeepAt(std::string_view bytes) {
    // Brackets are counted only outside strings, and a backslash skips the next character, so an
    // escaped quote does not end a string. The offset of the first bracket past kMaxProjectNesting
    // is returned.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (ch == '\\') {
                escaped = true;
            } else if (ch == '"') {
                inString = false;
            }
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '{' || ch == '[') {
            if (++depth > kMaxProjectNesting) {
                return i;
            }
        } else if (ch == '}' || ch == ']') {
            // Closing brackets are not checked for balance; the parser reports that.
            --depth;
        }
    }
    return std::nullopt;
}

// What is wrong with a text that is no JSON document, in a project's words.
ProjectFileError jsonRefusal(const JsonError& error, std::string_view bytes) {
    // Each parser fault maps to a project problem at the parser's offset; duplicate keys and
    // overflowing numbers also keep the parser's path.
    switch (error.fault) {
    case JsonFault::Truncated:
        return textError(ProjectProblem::Truncated, bytes, error.offset, "");
    case JsonFault::DuplicateKey: {
        ProjectFileError refused =
            textError(ProjectProblem::DuplicateKey, bytes, error.offset, error.detail);
        refused.path = error.path;
        return refused;
    }
    case JsonFault::TrailingBytes:
        return textError(ProjectProblem::TrailingBytes, bytes, error.offset, error.detail);
    case JsonFault::NumberOverflow:
        // A version too large for any number is a version of a later program.
        if (error.path == "version" && !error.detail.starts_with('-')) {
            ProjectFileError refused =
                textError(ProjectProblem::NewerVersion, bytes, error.offset, error.detail);
            refused.path = error.path;
            return refused;
        }
        {
            ProjectFileError refused =
                textError(ProjectProblem::NumberOutOfRange, bytes, error.offset, error.detail);
            refused.path = error.path;
            return refused;
        }
    case JsonFault::NotJson:
        break;
    }
    ProjectFileError refused =
        textError(ProjectProblem::NotJson, bytes, error.offset, error.detail);
    // The excerpt of up to 20 characters from the failing spot is kept in `other`; std::min turns
    // an offset past the end into an empty excerpt.
    refused.other = textExcerpt(bytes.substr(std::min(error.offset, bytes.size())), 20);
    return refused;
}

} // namespace

std::string writeProjectFile(const Project& project) {
    // The keys written here are the ones readProject and readInfo require.
    Json root = Json::object();
    root["format"] = kProjectFormatName;
    root["version"] = kProjectFormatVersion;
    root["program"] = project.info.programVersion;
    Json info = Json::object();
    info["name"] = project.info.name;
    info["client"] = project.info.client;
    info["reference"] = project.info.reference;
    info["notes"] = project.info.notes;
    info["created"] = project.info.created;
    info["modified"] = project.info.modified;
    root["project"] = info;
    Json units = Json::array();
    for (const ProjectUnit& unit : project.units) {
        units.push_back(unitJson(unit));
    }
    root["units"] = units;
    // Texts come from the windows as UTF-8; should one not be, it is saved
    // with replacement characters rather than not at all.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

ProjectBytes projectFileBytes(const Project& project) {
    // The writer's output goes back through the full reader, size limit included. A project the
    // reader would refuse, e.g. with a duplicate tag, gets its error and empty bytes, and
    // saveProjectFile then writes nothing.
    ProjectBytes out{writeProjectFile(project), std::nullopt};
    out.error = readProjectFile(out.bytes).error;
    if (out.error) {
        out.bytes.clear();
    }
    return out;
}

std::optional<ProjectFileError> projectFileSizeError(std::uintmax_t size) {
    // Zero bytes is Empty; above kMaxProjectFileBytes is TooLarge, quoting the size.
    if (size == 0) {
        return ProjectFileError{ProjectProblem::Empty, "", 0, 0, "", ""};
    }
    if (size > kMaxProjectFileBytes) {
        return ProjectFileError{ProjectProblem::TooLarge, "", 0, 0, std::to_string(size), ""};
    }
    return std::nullopt;
}

ProjectReading readProjectFile(std::string_view bytes) {
    if (auto error = projectFileSizeError(bytes.size())) {
        return {std::nullopt, std::move(error)};
    }
    // The nesting check runs on the raw bytes before the recursive parser ever sees them.
    if (const auto at = tooDeepAt(bytes)) {
        return {std::nullopt,
                textError(ProjectProblem::TooDeep, bytes, *at, std::to_string(kMaxProjectNesting))};
    }
    auto parsed = parseStrictJson(bytes);
    if (const auto* error = std::get_if<JsonError>(&parsed)) {
        return {std::nullopt, jsonRefusal(*error, bytes)};
    }
    try {
        return {readProject(std::get<Json>(parsed), bytes), std::nullopt};
    } catch (Refusal& refusal) {
        // Whatever is wrong is shown where it is written, or where the member
        // should have been.
        ProjectFileError& error = refusal.error;
        // A refusal's path is turned into the offset of the value it names, then into the line and
        // column shown.
        const auto [line, column] = lineAndColumn(bytes, jsonValueOffset(bytes, error.path));
        error.line = line;
        error.column = column;
        return {std::nullopt, std::move(error)};
    } catch (const Json::exception& e) {
        // An exception from the tree's accessors is reported as BadValue at the start of the file,
        // with an excerpt of its text.
        return {std::nullopt, textError(ProjectProblem::BadValue, bytes, 0, textExcerpt(e.what()))};
    }
}

std::string projectFileName(const Project& project, int languageCode) {
    // An unnamed project takes the program's own word for "project" in the given language before
    // fileNameText and the suffix are applied.
    const std::string name = project.info.name.empty()
                                 ? std::string(ownText("project", languageCode))
                                 : project.info.name;
    return fileNameText(name) + std::string(kProjectFileSuffix);
}

OpenedProject openProjectFile(std::string_view bytes) {
    ProjectReading reading = readProjectFile(bytes);
    OpenedProject opened;
    opened.error = std::move(reading.error);
    if (reading.project) {
        // Recomputation runs only on a project that read cleanly, and on the project itself before
        // it is moved into the answer, so the project returned holds the recomputed units the
        // reviews describe.
        opened.reviews = recomputeProject(*reading.project);
        opened.project = std::move(reading.project);
    }
    return opened;
}

} // namespace rooftop
