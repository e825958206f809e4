#include "cli/rating_output.h"

#include "cli/command_words.h"
#include "cli/json_output.h"
#include "cli/terminal_text.h"
#include "core/calculation/rating_table.h"
#include "core/texts/rating_texts.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace rooftop::cli {

namespace {

// Columns as wide as their widest cell, numbers to the right.
void appendTable(std::string& out, const RatingTable& table) {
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
            pad(text, cells[i], last ? 0 : widths[i], i > 0 && !last);
            text += last ? "" : "  ";
        }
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

const CapacitySteps& stepsAtA(const UnitRatings& ratings) {
    return ratings.ahri.points.front().steps;
}

Json stepJson(const CapacityStep& step, MessageLanguage language) {
    Json object = Json::object();
    object["compressors"] = step.compressors;
    const std::optional<StepPerformance>& p = step.performance;
    object["capacity"] = p ? Json(p->capacity) : Json(nullptr);
    object["absorbedPower"] = p ? Json(p->absorbedPower) : Json(nullptr);
    object["eer"] = p ? Json(p->eer) : Json(nullptr);
    object["eerBtu"] = p ? Json(btuPerWattHour(p->eer)) : Json(nullptr);
    object["capacityFraction"] = jsonOrNull(step.capacityFraction);
    object["status"] = p ? "ok" : "no_operating_point";
    object["problem"] =
        p ? Json(nullptr)
          : Json(messageText(stepProblem(step, languageCodeOf(language), '.'), language));
    return object;
}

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

Json pointsJson(const StandardRating& rating, MessageLanguage language) {
    Json points = Json::array();
    for (const RatedPoint& point : rating.points) {
        Json object = Json::object();
        object["name"] = point.point.name;
        object["outdoorTemperature"] = point.point.outdoorTemperature;
        object["loadFraction"] = point.point.loadFraction;
        const std::optional<LoadRating>& r = point.rating;
        object["load"] = r ? Json(r->load) : Json(nullptr);
        object["eer"] = r ? Json(r->eer) : Json(nullptr);
        object["eerBtu"] = r ? Json(btuPerWattHour(r->eer)) : Json(nullptr);
        Json steps = Json::array();
        if (r) {
            steps.push_back(r->lowerCompressors);
            if (r->upperCompressors != r->lowerCompressors) {
                steps.push_back(r->upperCompressors);
            }
        }
        object["stages"] = steps;
        object["match"] = r ? Json(matchName(r->match)) : Json(nullptr);
        object["loadFactor"] = r ? jsonOrNull(r->loadFactor) : Json(nullptr);
        object["degradation"] = r ? jsonOrNull(r->degradation) : Json(nullptr);
        const std::optional<Message> problem =
            pointProblem(rating, point, languageCodeOf(language), '.');
        object["problem"] = problem ? Json(messageText(*problem, language)) : Json(nullptr);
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

} // namespace

namespace {

std::string stepsAtPointACaption() {
    const RatingTexts& t = ratingTexts(kCommandWordsLanguage);
    return std::string(t.steps) + ", " + std::string(t.ieerTitle) + ", A";
}

} // namespace

std::string ratingText(const UnitRatings& ratings, MessageLanguage messages, char separator) {
    const MessageLanguage words = kCommandWordsLanguage;
    const RatingTexts& t = ratingTexts(words);
    std::string out = ratings.model + " - " + std::string(refrigerantText(ratings.refrigerant)) +
                      ": " + std::string(t.title) + "\n";
    out.append(t.disclaimer).append("\n\n");
    out += stepsAtPointACaption() + "\n";
    appendTable(out, stepsTable(stepsAtA(ratings), words, separator, messages));
    for (const StandardRating* rating : {&ratings.ahri, &ratings.en14825}) {
        const bool ahri = rating->standard == RatingStandard::Ahri340;
        out.append("\n").append(ahri ? t.ieerTitle : t.enTitle).append("\n");
        out += indoorAirLine(*rating, ratings.airFlow, words, separator) + "\n";
        appendTable(out, pointsTable(*rating, words, separator, messages));
        out += (ahri ? ieerLine(*rating, words, separator) : std::string(t.seerOnMissing)) + "\n";
    }
    return out;
}

std::string ratingCsv(const UnitRatings& ratings, MessageLanguage messages, char separator) {
    return ratingsCsv(ratings, stepsAtA(ratings), stepsAtPointACaption(), kCommandWordsLanguage,
                      separator, messages);
}

std::string ratingJson(const UnitRatings& ratings, MessageLanguage language) {
    const RatingTexts& t = ratingTexts(kCommandWordsLanguage);
    Json document = Json::object();
    document["model"] = ratings.model;
    document["refrigerant"] = refrigerantText(ratings.refrigerant);
    document["airFlow"] = ratings.airFlow;
    document["notice"] = t.disclaimer;
    Json stages = Json::array();
    for (const CapacityStep& step : stepsAtA(ratings).steps) {
        stages.push_back(stepJson(step, language));
    }
    document["stages"] = stages;

    Json ieer = Json::object();
    ieer["value"] = jsonOrNull(ratings.ahri.value);
    ieer["valueBtu"] =
        ratings.ahri.value ? Json(btuPerWattHour(*ratings.ahri.value)) : Json(nullptr);
    ieer["indoor"] = indoorJson(ratings.ahri);
    ieer["fullLoadCapacity"] = jsonOrNull(ratings.ahri.fullLoadCapacity);
    ieer["points"] = pointsJson(ratings.ahri, language);
    document["ieer"] = ieer;

    Json en = Json::object();
    en["indoor"] = indoorJson(ratings.en14825);
    en["fullLoadCapacity"] = jsonOrNull(ratings.en14825.fullLoadCapacity);
    en["points"] = pointsJson(ratings.en14825, language);
    en["seerOnNote"] = t.seerOnMissing;
    document["en14825"] = en;
    return dumpJson(document);
}

} // namespace rooftop::cli
