#include "core/calculation/rating_table.h"

#include "core/common/csv_text.h"
#include "core/common/file_stem.h"
#include "core/common/number_text.h"
#include "core/texts/rating_texts.h"
#include "core/texts/text_language.h"

#include <initializer_list>
#include <string_view>

namespace rooftop {

namespace {

constexpr int kPowerDecimals = 1; // kW, as the screen shows them
constexpr int kEerDecimals = 2;
constexpr int kShareDecimals = 1;
constexpr int kFactorDecimals = 3;

// The text with %1, %2 ... replaced by the arguments.
std::string filled(std::string_view text, std::initializer_list<std::string> arguments) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (text[at] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            out += *(arguments.begin() + index);
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}

std::string percent(double fraction, char separator) {
    return fixedText(100 * fraction, kShareDecimals, separator);
}

std::string matchNote(const LoadRating& rating, const RatingTexts& t) {
    switch (rating.match) {
    case LoadMatch::BetweenSteps:
        return std::string(t.betweenSteps);
    case LoadMatch::BelowLowestStep:
        return std::string(t.belowLowestStep);
    case LoadMatch::AboveHighestStep:
        return std::string(t.aboveHighestStep);
    case LoadMatch::Step:
        break;
    }
    return {};
}

} // namespace

std::string stepsUsedText(const LoadRating& rating) {
    const std::string lower = std::to_string(rating.lowerCompressors);
    return rating.upperCompressors == rating.lowerCompressors
               ? lower
               : lower + "-" + std::to_string(rating.upperCompressors);
}

RatingTable stepsTable(const CapacitySteps& steps, MessageLanguage language, char separator,
                       MessageLanguage messages) {
    const RatingTexts& t = ratingTexts(language);
    RatingTable table;
    table.header = {std::string(t.compressors),   std::string(t.capacity),
                    std::string(t.absorbedPower), std::string(t.eer),
                    std::string(t.eerBtu),        std::string(t.capacityShare),
                    std::string(t.notes)};
    for (const CapacityStep& step : steps.steps) {
        std::vector<std::string>& row = table.rows.emplace_back(table.header.size());
        row[0] = std::to_string(step.compressors);
        if (!step.hasResult()) {
            row[6] = messageText(stepProblem(step, languageCodeOf(messages), separator), messages);
            continue;
        }
        const StepPerformance& p = *step.performance;
        row[1] = fixedText(p.capacity, kPowerDecimals, separator);
        row[2] = fixedText(p.absorbedPower, kPowerDecimals, separator);
        row[3] = fixedText(p.eer, kEerDecimals, separator);
        row[4] = fixedText(btuPerWattHour(p.eer), kEerDecimals, separator);
        if (step.capacityFraction) {
            row[5] = percent(*step.capacityFraction, separator);
        }
    }
    return table;
}

RatingTable pointsTable(const StandardRating& rating, MessageLanguage language, char separator,
                        MessageLanguage messages) {
    const RatingTexts& t = ratingTexts(language);
    RatingTable table;
    table.header = {std::string(t.point),       std::string(t.outdoorTemperature),
                    std::string(t.load),        std::string(t.loadKw),
                    std::string(t.stepsUsed),   std::string(t.cycling),
                    std::string(t.degradation), std::string(t.eer),
                    std::string(t.eerBtu),      std::string(t.notes)};
    for (const RatedPoint& point : rating.points) {
        std::vector<std::string>& row = table.rows.emplace_back(table.header.size());
        row[0] = std::string(point.point.name);
        row[1] = fixedText(point.point.outdoorTemperature, 1, separator);
        row[2] = percent(point.point.loadFraction, separator);
        if (!point.rating) {
            const std::optional<Message> problem =
                pointProblem(rating, point, languageCodeOf(messages), separator);
            row[9] = problem ? messageText(*problem, messages) : std::string(t.noOperatingPoint);
            continue;
        }
        const LoadRating& r = *point.rating;
        row[3] = fixedText(r.load, kPowerDecimals, separator);
        row[4] = stepsUsedText(r);
        if (r.loadFactor) {
            row[5] = fixedText(*r.loadFactor, kFactorDecimals, separator);
            row[6] = fixedText(*r.degradation, kFactorDecimals, separator);
        }
        row[7] = fixedText(r.eer, kEerDecimals, separator);
        row[8] = fixedText(btuPerWattHour(r.eer), kEerDecimals, separator);
        row[9] = matchNote(r, t);
    }
    return table;
}

std::string stepConditionsLine(const CoolingBalanceArgs& a, char separator) {
    auto n = [&](double v) { return shortestText(v, separator); };
    return n(a.T_ricircolo) + " °C, " + roundedText(a.Umidita_ricircolo, 1, separator) + " %, " +
           n(a.Portata_totale) + " m3/h, " + n(a.Percentuale_esterna) + " % - " +
           n(a.T_aria_esterna) + " °C, " + roundedText(a.Umidita_esterna, 1, separator) + " %";
}

std::string indoorAirLine(const StandardRating& rating, double airFlow, MessageLanguage language,
                          char separator) {
    return filled(ratingTexts(language).indoorAir,
                  {shortestText(rating.indoorDryBulb, separator),
                   shortestText(rating.indoorWetBulb, separator),
                   roundedText(rating.indoorHumidity, 1, separator),
                   shortestText(airFlow, separator)});
}

std::string ieerLine(const StandardRating& rating, MessageLanguage language, char separator) {
    const RatingTexts& t = ratingTexts(language);
    if (!rating.value) {
        return std::string(t.ieer) + ": " + std::string(t.noOperatingPoint);
    }
    return std::string(t.ieer) + " " + fixedText(*rating.value, kEerDecimals, separator) +
           " W/W, " + fixedText(btuPerWattHour(*rating.value), kEerDecimals, separator) +
           " Btu/(W·h)";
}

std::string ratingsCsv(const UnitRatings& ratings, const CapacitySteps& steps,
                       const std::string& stepsCaption, MessageLanguage language, char separator,
                       MessageLanguage messages) {
    const RatingTexts& t = ratingTexts(language);
    const char delimiter = csvDelimiter(separator);
    std::string out;
    auto line = [&](std::string text) { appendCsvRow(out, {std::move(text)}, delimiter); };
    auto table = [&](const RatingTable& rows) {
        appendCsvRow(out, rows.header, delimiter);
        for (const auto& row : rows.rows) {
            appendCsvRow(out, row, delimiter);
        }
    };
    line(ratings.model + " - " + std::string(refrigerantText(ratings.refrigerant)));
    line(std::string(t.disclaimer));
    line(stepsCaption);
    table(stepsTable(steps, language, separator, messages));
    for (const StandardRating* rating : {&ratings.ahri, &ratings.en14825}) {
        const bool ahri = rating->standard == RatingStandard::Ahri340;
        line(std::string(ahri ? t.ieerTitle : t.enTitle));
        line(indoorAirLine(*rating, ratings.airFlow, language, separator));
        table(pointsTable(*rating, language, separator, messages));
        line(ahri ? ieerLine(*rating, language, separator) : std::string(t.seerOnMissing));
    }
    return out;
}

std::string ratingsFileStem(const UnitRatings& ratings) {
    return plainFileStem(ratings.model + "_" + std::string(refrigerantText(ratings.refrigerant)) +
                         "_ratings");
}

} // namespace rooftop
