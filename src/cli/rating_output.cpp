/*
 * Turns a unit's ratings into terminal text, CSV or JSON. The text and CSV forms both open with
 * the capacity steps at the first AHRI point, under the caption stepsAtPointACaption builds. The
 * text form then walks the parts standardParts yields, printing headings and lines and laying out
 * tables with appendTable. The JSON form builds its own objects for each step and each rated
 * point, with null wherever a step or point has no figures. Headings and fixed words are in
 * kCommandWordsLanguage, and only reasons follow the caller's language.
 */
#include "cli/rating_output.h"

#include "cli/command_words.h"
#include "cli/json_output.h"
#include "cli/terminal_text.h"
#include "core/ratings/rating_table.h"
#include "core/texts/own_texts.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace rooftop::cli {

namespace {

// Columns as wide as their widest cell, numbers to the right; a last column
// of notes as long as each is.
void appendTable(std::string& out, const RatingTable& table) {
    // A table counts as having a notes column when its last heading is the command line's word for
    // notes; that column is neither padded nor right-aligned. The header must hold at least one
    // cell for back() to be valid.
    const bool notes = table.header.back() == ownText("notes", kCommandWordsLanguage);
    // Each column's width is the largest display width among its heading and its cells, so every
    // row needs at least as many cells as the header. Example: heading "EER" (3) with cells "3.12"
    // and "10.5" gives 4.
    std::vector<std::size_t> widths(table.header.size());
    for (std::size_t i = 0; i < widths.size(); ++i) {
        widths[i] = displayWidth(table.header[i]);
        for (const auto& row : table.rows) {
            widths[i] = std::max(widths[i], displayWidth(row[i]));
        }
    }
    auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const bool last = i + 1 == cells.size();
            // A notes cell gets width 0, so it keeps its own length. The last argument is false
            // for the first column and for a notes column, and true for the rest.
            pad(text, cells[i], last && notes ? 0 : widths[i], i > 0 && !(last && notes));
            text += last ? "" : "  ";
        }
        // Drops the blanks that padding or an empty last cell leaves at the end of a line.
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        out += text + "\n";
    };
    line(table.header);
    for (const auto& row : table.rows) {
        line(row);
    }
}

// Point A is taken to be the first AHRI point, so ahri.points must not be empty. The text, CSV and
// JSON forms all take their steps from here.
const CapacitySteps& stepsAtA(const UnitRatings& ratings) {
    return ratings.ahri.points.front().steps;
}

// A step's figures on the rating's basis.
Json figuresJson(const StepPerformance& p) {
    Json object = Json::object();
    object["compressors"] = p.compressors;
    object["capacity"] = p.capacity;
    object["absorbedPower"] = p.absorbedPower;
    object["netCapacity"] = p.netCapacity;
    object["totalPower"] = p.totalPower;
    object["eer"] = p.eer;
    return object;
}

// Writes the same keys for every step. The five figures start as null and are replaced only when
// the step has a performance, so a step without one reads "no_operating_point" with its reason.
// update() also overwrites "compressors" with the performance's own count.
Json stepJson(const CapacitySteps& steps, const CapacityStep& step, MessageLanguage language) {
    Json object = Json::object();
    object["compressors"] = step.compressors;
    const std::optional<StepPerformance>& p = step.performance;
    for (const char* key : {"capacity", "absorbedPower", "netCapacity", "totalPower", "eer"}) {
        object[key] = nullptr;
    }
    if (p) {
        object.update(figuresJson(*p));
    }
    object["eerBtu"] = p ? Json(btuPerWattHour(p->eer)) : Json(nullptr);
    object["capacityFraction"] = jsonOrNull(step.capacityFraction);
    object["status"] = p ? "ok" : "no_operating_point";
    // The reason uses '.' as the decimal separator, so the JSON does not depend on the reading's
    // separator.
    object["problem"] = p ? Json(nullptr) : Json(stepReason(steps, step, language, '.'));
    return object;
}

// LoadMatch::Step, and any value the switch does not list, come out as "step".
std::string_view matchName(LoadMatch match) {
    switch (match) {
    case LoadMatch::BetweenSteps:
        return "between_steps";
    case LoadMatch::BelowLowestStep:
        return "below_lowest_step";
    case LoadMatch::AboveHighestStep:
        return "above_highest_step";
    case LoadMatch::Step:
        break;
    }
    return "step";
}

// Builds the points table only to reuse its notes column, so row i of the table must belong to
// rating.points[i]. Every point gets the same keys, with null where it has no load rating.
Json pointsJson(const StandardRating& rating, MessageLanguage language) {
    const RatingTable table = pointsTable(rating, kCommandWordsLanguage, '.', language);
    Json points = Json::array();
    for (std::size_t i = 0; i < rating.points.size(); ++i) {
        const RatedPoint& point = rating.points[i];
        Json object = Json::object();
        object["name"] = point.point.name;
        object["outdoorTemperature"] = point.point.outdoorTemperature;
        object["loadFraction"] = point.point.loadFraction;
        const std::optional<LoadRating>& r = point.rating;
        object["load"] = r ? Json(r->load) : Json(nullptr);
        object["eer"] = r ? Json(r->eer) : Json(nullptr);
        object["eerBtu"] = r ? Json(btuPerWattHour(r->eer)) : Json(nullptr);
        Json steps = Json::array();
        Json figures = Json::array();
        if (r) {
            // "stages" holds one compressor count when the load falls on a step and two when it
            // lies between steps. For example, lower 2 and upper 3 give [2, 3], while lower 2 and
            // upper 2 give [2].
            steps.push_back(r->lowerCompressors);
            if (r->upperCompressors != r->lowerCompressors) {
                steps.push_back(r->upperCompressors);
            }
            for (const StepPerformance& p : r->stepFigures) {
                figures.push_back(figuresJson(p));
            }
        }
        object["stages"] = steps;
        object["stepFigures"] = figures;
        object["match"] = r ? Json(matchName(r->match)) : Json(nullptr);
        object["loadFactor"] = r ? jsonOrNull(r->loadFactor) : Json(nullptr);
        object["coefficient"] = r ? jsonOrNull(r->coefficient) : Json(nullptr);
        object["degradation"] = r ? jsonOrNull(r->degradation) : Json(nullptr);
        Json passedOver = Json::array();
        // Each passed-over count is matched against the point's own steps to get its reason. A
        // count that matches no step adds nothing, and one that matches several steps adds an
        // entry for each.
        for (const int k : point.passedOver) {
            for (const CapacityStep& step : point.steps.steps) {
                if (step.compressors == k) {
                    passedOver.push_back(
                        {{"compressors", k},
                         {"problem", stepReason(point.steps, step, language, '.')}});
                }
            }
        }
        object["passedOver"] = passedOver;
        // The note is the table row's last cell. It is kept only when the point has a rating and
        // the cell is not empty.
        const std::string& note = table.rows[i].back();
        object["note"] = r && !note.empty() ? Json(note) : Json(nullptr);
        const std::optional<std::string> problem = pointProblem(rating, point, language, '.');
        object["problem"] = problem ? Json(*problem) : Json(nullptr);
        points.push_back(std::move(object));
    }
    return points;
}

Json indoorJson(const StandardRating& rating) {
    Json object = Json::object();
    object["dryBulb"] = rating.indoorDryBulb;
    object["wetBulb"] = rating.indoorWetBulb;
    object["relativeHumidity"] = rating.indoorHumidity;
    return object;
}

std::string stepsAtPointACaption() {
    const MessageLanguage words = kCommandWordsLanguage;
    return std::string(ownText("capacity_steps", words)) + ", " +
           std::string(ownText("ieer_title", words)) + ", A";
}

} // namespace

// Writes the model, refrigerant and part-load title, the not-certified notice, the basis notice
// and a blank line. Then come the point-A steps and each standard part in order. Headings get a
// blank line before them.
std::string ratingText(const UnitRatings& ratings, MessageLanguage messages, char separator) {
    const MessageLanguage words = kCommandWordsLanguage;
    std::string out = ratings.model + " - " + std::string(refrigerantText(ratings.refrigerant)) +
                      ": " + std::string(ownText("part_load_title", words)) + "\n";
    out.append(ownText("ratings_not_certified", words)).append("\n");
    out += basisNotice(ratings.powers, words, separator) + "\n\n";
    out += stepsAtPointACaption() + "\n";
    appendTable(out, stepsTable(stepsAtA(ratings), words, separator, messages));
    for (const RatingPart& part : standardParts(ratings, words, separator, messages)) {
        switch (part.kind) {
        case RatingPart::Kind::Heading:
            out += "\n" + part.text + "\n";
            break;
        case RatingPart::Kind::Table:
            appendTable(out, part.table);
            break;
        case RatingPart::Kind::Line:
        case RatingPart::Kind::Value:
        case RatingPart::Kind::Note:
            out += part.text + "\n";
            break;
        }
    }
    return out;
}

// Passes ratingsCsv the same point-A steps and caption as the text form, so both begin with the
// same table.
std::string ratingCsv(const UnitRatings& ratings, MessageLanguage messages, char separator) {
    return ratingsCsv(ratings, stepsAtA(ratings), stepsAtPointACaption(), kCommandWordsLanguage,
                      separator, messages);
}

// Text inside the object always uses '.' as the decimal separator, whatever the reading uses.
// Where a Btu figure is given, it sits beside the figure it comes from.
std::string ratingJson(const UnitRatings& ratings, MessageLanguage language) {
    const MessageLanguage words = kCommandWordsLanguage;
    Json document = Json::object();
    document["model"] = ratings.model;
    document["refrigerant"] = refrigerantText(ratings.refrigerant);
    document["airFlow"] = ratings.airFlow;
    document["notice"] = ownText("ratings_not_certified", words);
    document["basis"] = basisKey(ratings.basis());
    document["basisNotice"] = basisNotice(ratings.powers, words, '.');
    document["powers"] = {{"indoorFan", jsonOrNull(ratings.powers.indoorFan)},
                          {"outdoorFans", jsonOrNull(ratings.powers.outdoorFans)},
                          {"controls", jsonOrNull(ratings.powers.controls)}};
    Json stages = Json::array();
    for (const CapacityStep& step : stepsAtA(ratings).steps) {
        stages.push_back(stepJson(stepsAtA(ratings), step, language));
    }
    document["stages"] = stages;

    const StandardRating& ahri = ratings.ahri;
    Json ieer = Json::object();
    ieer["value"] = jsonOrNull(ahri.value);
    ieer["valueBtu"] = ahri.value ? Json(btuPerWattHour(*ahri.value)) : Json(nullptr);
    ieer["label"] = basisLabel(ownText("ieer", words), ratings.powers, words, '.');
    ieer["withinScope"] = jsonOrNull(ahri.withinScope);
    ieer["scope"] = {{"fromBtuPerHour", standards::ahri340::kScopeFromBtuPerHour},
                     {"belowBtuPerHour", standards::ahri340::kScopeBelowBtuPerHour}};
    ieer["indoor"] = indoorJson(ahri);
    ieer["fullLoadCapacity"] = jsonOrNull(ahri.fullLoadCapacity);
    // The full-load capacity, held in kW, is multiplied by kBtuPerHourPerKilowatt for its Btu/h
    // figure; it is null when there is none.
    ieer["fullLoadCapacityBtuPerHour"] =
        ahri.fullLoadCapacity ? Json(*ahri.fullLoadCapacity * standards::kBtuPerHourPerKilowatt)
                              : Json(nullptr);
    ieer["points"] = pointsJson(ahri, language);
    document["ieer"] = ieer;

    // The EN 14825 section has no Btu figures. Its value is written as seerOn, with its label and
    // note.
    const StandardRating& enRating = ratings.en14825;
    Json en = Json::object();
    en["indoor"] = indoorJson(enRating);
    en["fullLoadCapacity"] = jsonOrNull(enRating.fullLoadCapacity);
    en["points"] = pointsJson(enRating, language);
    en["seerOn"] = jsonOrNull(enRating.value);
    en["seerOnLabel"] = basisLabel(ownText("seer_on", words), ratings.powers, words, '.');
    en["seerOnNote"] = ownText("seer_on_note", words);
    document["en14825"] = en;
    return dumpJson(document);
}

} // namespace rooftop::cli
