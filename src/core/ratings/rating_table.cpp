/*
 * Turns computed ratings into the captions, lines and tables that every output shares. Numbers are
 * formatted with the caller's decimal separator, captions come in `language`, and step reasons
 * come in `messages`. The basis of the powers decides whether figureHeader and appendFigures add
 * the net-capacity and total-power columns, and those two functions must add columns in the same
 * order. standardParts lays out each standard's heading, indoor line, points table, step figures,
 * value and notes in a fixed order. ratingsCsv writes the unit line, the notices, the steps table
 * and then those same parts row by row.
 */
#include "core/ratings/rating_table.h"

#include "core/files/file_stem.h"
#include "core/strings/csv_text.h"
#include "core/strings/number_text.h"
#include "core/strings/text_table.h"
#include "core/texts/own_texts.h"
#include "core/texts/text_language.h"

#include <initializer_list>

namespace rooftop {

namespace {

// Decimal places are fixed here so that every table rounds powers, EERs, shares and cycling
// factors alike.
constexpr int kPowerDecimals = 1; // kW, as the screen shows them
constexpr int kEerDecimals = 2;
constexpr int kShareDecimals = 1;
constexpr int kFactorDecimals = 3;

std::string kw(double value, char separator) {
    return fixedText(value, kPowerDecimals, separator);
}

// Shows a fraction as a percentage with one decimal, so 0.75 becomes "75.0" with a '.' separator.
std::string percent(double fraction, char separator) {
    return fixedText(100 * fraction, kShareDecimals, separator);
}

// basisOf checks whether a power is present, not its value, so a single entered 0 already switches
// the tables to the unit basis.
bool onUnit(const RatingPowers& powers) {
    return basisOf(powers) == RatingBasis::Unit;
}

// The header of a step's figures, and its cells: on the unit basis with the
// net capacity and the total power the EER is formed from.
std::vector<std::string> figureHeader(MessageLanguage language, bool unit) {
    // These captions must match, one for one, the cells appendFigures pushes: five columns on the
    // compressors basis and seven on the unit basis.
    std::vector<std::string> header{std::string(ownText("compressors", language)),
                                    std::string(ownText("capacity_kw_unit", language)),
                                    std::string(ownText("compressors_power_kw", language))};
    if (unit) {
        header.emplace_back(ownText("net_capacity_kw", language));
        header.emplace_back(ownText("total_power_kw", language));
    }
    header.emplace_back(ownText("eer_w_w", language));
    header.emplace_back(ownText("eer_btu", language));
    return header;
}

// Appends to the row it is given rather than starting a new one, which lets stepFiguresTable put
// the point letter first.
void appendFigures(std::vector<std::string>& row, const StepPerformance& p, bool unit,
                   char separator) {
    row.push_back(std::to_string(p.compressors));
    row.push_back(kw(p.capacity, separator));
    row.push_back(kw(p.absorbedPower, separator));
    if (unit) {
        row.push_back(kw(p.netCapacity, separator));
        row.push_back(kw(p.totalPower, separator));
    }
    row.push_back(fixedText(p.eer, kEerDecimals, separator));
    // The second EER column is the same W/W value converted to Btu/(W·h) by btuPerWattHour.
    row.push_back(fixedText(btuPerWattHour(p.eer), kEerDecimals, separator));
}

std::string matchNote(const RatedPoint& point, MessageLanguage language) {
    // An exact step match returns an empty note. Below the lowest step, the wording depends on
    // whether steps without figures were passed over.
    switch (point.rating->match) {
    case LoadMatch::BetweenSteps:
        return std::string(ownText("between_two_steps", language));
    case LoadMatch::BelowLowestStep:
        return std::string(point.passedOver.empty()
                               ? ownText("below_lowest_step", language)
                               : ownText("below_lowest_reached_step", language));
    case LoadMatch::AboveHighestStep:
        return std::string(ownText("beyond_highest_step", language));
    case LoadMatch::Step:
        break;
    }
    return {};
}

// The note of a rated point: how the steps meet the load, and each step the
// load lies across without figures, with why.
std::string pointNote(const RatedPoint& point, MessageLanguage language, MessageLanguage messages,
                      char separator) {
    // The match note uses `language`, while each passed-over step's text and reason use
    // `messages`. The parts are joined with "; ", for example the below-lowest-reached note
    // followed by the reason for step 1.
    std::string note = matchNote(point, language);
    for (const int k : point.passedOver) {
        for (const CapacityStep& step : point.steps.steps) {
            // Every step whose compressor count equals the passed-over count adds its own reason.
            if (step.compressors == k) {
                note += (note.empty() ? "" : "; ") +
                        ownText("passed_over_step", messages,
                                {std::to_string(k),
                                 stepReason(point.steps, step, messages, separator)});
            }
        }
    }
    return note;
}

} // namespace

std::string stepsUsedText(const LoadRating& rating) {
    // Equal lower and upper counts give one number ("2"); otherwise the result is a range such as
    // "1-2".
    const std::string lower = std::to_string(rating.lowerCompressors);
    return rating.upperCompressors == rating.lowerCompressors
               ? lower
               : lower + "-" + std::to_string(rating.upperCompressors);
}

RatingTable stepsTable(const CapacitySteps& steps, MessageLanguage language, char separator,
                       MessageLanguage messages) {
    const bool unit = onUnit(steps.powers);
    RatingTable table;
    table.header = figureHeader(language, unit);
    table.header.emplace_back(ownText("share_of_full_capacity", language));
    table.header.emplace_back(ownText("notes", language));
    for (const CapacityStep& step : steps.steps) {
        std::vector<std::string>& row = table.rows.emplace_back();
        // A step without a result still gets a row as wide as the header so the columns stay
        // aligned. Only the compressor count (first cell) and the reason (last cell) are filled.
        if (!step.hasResult()) {
            row.resize(table.header.size());
            row[0] = std::to_string(step.compressors);
            row.back() = stepReason(steps, step, messages, separator);
            continue;
        }
        appendFigures(row, *step.performance, unit, separator);
        // The share cell is left blank when capacityFraction is absent. The empty notes cell that
        // follows keeps the row as wide as the header.
        row.push_back(step.capacityFraction ? percent(*step.capacityFraction, separator) : "");
        row.emplace_back();
    }
    return table;
}

RatingTable pointsTable(const StandardRating& rating, MessageLanguage language, char separator,
                        MessageLanguage messages) {
    const bool ahri = rating.standard == RatingStandard::Ahri340;
    RatingTable table;
    table.header = {std::string(ownText("rating_point", language)),
                    std::string(ownText("outdoor_temperature_c", language)),
                    std::string(ownText("load_percent", language)),
                    std::string(ownText("load_kw", language)),
                    std::string(ownText("steps_used", language)),
                    std::string(ahri ? ownText("load_factor_lf", language)
                                     : ownText("capacity_ratio_cr", language)),
                    std::string(ahri ? ownText("degradation_cd", language)
                                     : ownText("degradation_cdc", language)),
                    std::string(ownText("eer_w_w", language)),
                    std::string(ownText("eer_btu", language)),
                    std::string(ownText("notes", language))};
    for (const RatedPoint& point : rating.points) {
        // The row is pre-sized to the ten header columns so the fixed indexes below address them
        // directly. Reordering the header means changing these indexes too.
        std::vector<std::string>& row = table.rows.emplace_back(table.header.size());
        row[0] = std::string(point.point.name);
        row[1] = fixedText(point.point.outdoorTemperature, 1, separator);
        row[2] = percent(point.point.loadFraction, separator);
        // An unrated point shows only its letter, temperature and load share. Its notes cell takes
        // the step reason from pointProblem, or the generic no-operating-point text when
        // pointProblem gives none.
        if (!point.rating) {
            const std::optional<std::string> problem =
                pointProblem(rating, point, messages, separator);
            row[9] = problem ? *problem : std::string(ownText("no_operating_point", language));
            continue;
        }
        const LoadRating& r = *point.rating;
        row[3] = kw(r.load, separator);
        row[4] = stepsUsedText(r);
        // The LF and CD columns are filled only for a cycling step, marked by loadFactor.
        // coefficient is dereferenced in the same case, so a LoadRating carries both or neither.
        if (r.loadFactor) {
            row[5] = fixedText(*r.loadFactor, kFactorDecimals, separator);
            row[6] = fixedText(*r.coefficient, kFactorDecimals, separator);
        }
        row[7] = fixedText(r.eer, kEerDecimals, separator);
        row[8] = fixedText(btuPerWattHour(r.eer), kEerDecimals, separator);
        row[9] = pointNote(point, language, messages, separator);
    }
    return table;
}

RatingTable stepFiguresTable(const StandardRating& rating, MessageLanguage language,
                             char separator) {
    // The basis is read from the first point's step powers; with no points the table falls back to
    // the compressors columns. rate passes the same powers to every point, so the first point
    // stands for all.
    const bool unit = !rating.points.empty() && onUnit(rating.points.front().steps.powers);
    RatingTable table;
    table.header = {std::string(ownText("rating_point", language))};
    for (std::string& caption : figureHeader(language, unit)) {
        table.header.push_back(std::move(caption));
    }
    for (const RatedPoint& point : rating.points) {
        // Unrated points add no rows, so this table can come out empty. standardParts leaves such
        // a table out.
        if (!point.rating) {
            continue;
        }
        for (const StepPerformance& p : point.rating->stepFigures) {
            std::vector<std::string>& row = table.rows.emplace_back();
            row.emplace_back(point.point.name);
            appendFigures(row, p, unit, separator);
        }
    }
    return table;
}

std::string stepConditionsLine(const CoolingBalanceArgs& a, char separator) {
    auto n = [&](double v) { return shortestText(v, separator); };
    // Humidities are rounded to one decimal, and temperatures, flow and outdoor share use the
    // shortest form, as in "26 °C, 50.0 %, 15800 m3/h, 0 % - 35 °C, 50.0 %".
    return n(a.T_ricircolo) + " °C, " + roundedText(a.Umidita_ricircolo, 1, separator) + " %, " +
           n(a.Portata_totale) + " m3/h, " + n(a.Percentuale_esterna) + " % - " +
           n(a.T_aria_esterna) + " °C, " + roundedText(a.Umidita_esterna, 1, separator) + " %";
}

std::string indoorAirLine(const StandardRating& rating, double airFlow, MessageLanguage language,
                          char separator) {
    // indoorHumidity is the relative humidity unit_ratings derives from the standard's dry and wet
    // bulbs; it is shown to one decimal.
    return withArguments(ownText("rating_indoor_air", language),
                         {shortestText(rating.indoorDryBulb, separator),
                          shortestText(rating.indoorWetBulb, separator),
                          roundedText(rating.indoorHumidity, 1, separator),
                          shortestText(airFlow, separator)});
}

std::string basisLabel(std::string_view name, const RatingPowers& powers, MessageLanguage language,
                       char separator) {
    if (!onUnit(powers)) {
        return ownText("basis_compressors_label", language, {name});
    }
    // On the unit basis a power that was not entered is shown as 0.0 kW. For example, an indoor
    // fan of 4.5 alone gives 4.5, 0.0 and 0.0.
    return ownText("basis_unit_label", language,
                   {name, kw(powers.indoorFan.value_or(0), separator),
                    kw(powers.outdoorFans.value_or(0), separator),
                    kw(powers.controls.value_or(0), separator)});
}

std::string basisNotice(const RatingPowers& powers, MessageLanguage language, char separator) {
    if (!onUnit(powers)) {
        return std::string(ownText("basis_compressors_notice", language));
    }
    return ownText("basis_unit_notice", language,
                   {kw(powers.indoorFan.value_or(0), separator),
                    kw(powers.outdoorFans.value_or(0), separator),
                    kw(powers.controls.value_or(0), separator)});
}

std::string ieerLine(const UnitRatings& ratings, MessageLanguage language, char separator) {
    const StandardRating& ahri = ratings.ahri;
    std::string line =
        basisLabel(ownText("ieer", language), ratings.powers, language, separator) + ": ";
    if (!ahri.value) {
        return line + std::string(ownText("no_operating_point", language));
    }
    line += fixedText(*ahri.value, kEerDecimals, separator) + " W/W, " +
            fixedText(btuPerWattHour(*ahri.value), kEerDecimals, separator) + " Btu/(W·h)";
    // withinScope is optional, and only an explicit false adds the outside-scope mark. An unknown
    // scope, left empty when point A had no full load, adds nothing.
    if (ahri.withinScope == false) {
        line += " - " + std::string(ownText("outside_ahri_scope", language));
    }
    return line;
}

std::string scopeLine(const UnitRatings& ratings, MessageLanguage language, char separator) {
    const StandardRating& ahri = ratings.ahri;
    // The scope line is empty unless the scope is known to be exceeded. withinScope is set only
    // after fullLoadCapacity, so the dereference below has a value.
    if (ahri.withinScope != false) {
        return {};
    }
    const double full = *ahri.fullLoadCapacity;
    // The capacity is also shown in Btu/h with no decimals. For example, 250 kW × 3412.14 ≈ 853035
    // Btu/h.
    return ownText(
        "ahri_scope_line", language,
        {kw(full, separator), fixedText(full * standards::kBtuPerHourPerKilowatt, 0, separator)});
}

std::string seerOnLine(const UnitRatings& ratings, MessageLanguage language, char separator) {
    const StandardRating& en = ratings.en14825;
    std::string line =
        basisLabel(ownText("seer_on", language), ratings.powers, language, separator) + ": ";
    if (!en.value) {
        return line + std::string(ownText("no_operating_point", language));
    }
    // The SEERon value has no unit and is followed by its reference-season caption.
    return line + fixedText(*en.value, kEerDecimals, separator) + " (" +
           std::string(ownText("seer_on_season", language)) + ")";
}

std::vector<RatingPart> standardParts(const UnitRatings& ratings, MessageLanguage language,
                                      char separator, MessageLanguage messages) {
    using K = RatingPart::Kind;
    std::vector<RatingPart> parts;
    // AHRI comes first and EN 14825 second, and every output draws the parts in this order.
    for (const StandardRating* rating : {&ratings.ahri, &ratings.en14825}) {
        const bool ahri = rating->standard == RatingStandard::Ahri340;
        parts.push_back({K::Heading,
                         std::string(ahri ? ownText("ieer_title", language)
                                          : ownText("en14825_title", language)),
                         {},
                         {}});
        parts.push_back(
            {K::Line, indoorAirLine(*rating, ratings.airFlow, language, separator), {}, {}});
        parts.push_back({K::Table,
                         {},
                         pointsTable(*rating, language, separator, messages),
                         ahri ? "TabellaIEER" : "TabellaEN14825"});
        RatingTable figures = stepFiguresTable(*rating, language, separator);
        // The step-figures title and table appear only when at least one point was rated from
        // steps.
        if (!figures.rows.empty()) {
            parts.push_back(
                {K::Line, std::string(ownText("step_figures_title", language)), {}, {}});
            parts.push_back({K::Table,
                             {},
                             std::move(figures),
                             ahri ? "FigureGradiniIEER" : "FigureGradiniEN14825"});
        }
        if (ahri) {
            parts.push_back({K::Value, ieerLine(ratings, language, separator), {}, "ValoreIEER"});
            if (std::string scope = scopeLine(ratings, language, separator); !scope.empty()) {
                parts.push_back({K::Note, std::move(scope), {}, "CampoAHRI"});
            }
        } else {
            parts.push_back(
                {K::Value, seerOnLine(ratings, language, separator), {}, "ValoreSEERon"});
            parts.push_back(
                {K::Note, std::string(ownText("seer_on_note", language)), {}, "NotaSEERon"});
        }
    }
    return parts;
}

std::string ratingsCsv(const UnitRatings& ratings, const CapacitySteps& steps,
                       const std::string& stepsCaption, MessageLanguage language, char separator,
                       MessageLanguage messages) {
    // The CSV field delimiter is derived from the decimal separator so that both are chosen
    // together.
    const char delimiter = csvDelimiter(separator);
    std::string out;
    // Each plain line is written as a CSV row with a single cell.
    auto line = [&](std::string text) { appendCsvRow(out, {std::move(text)}, delimiter); };
    auto table = [&](const RatingTable& rows) {
        appendCsvRow(out, rows.header, delimiter);
        for (const auto& row : rows.rows) {
            appendCsvRow(out, row, delimiter);
        }
    };
    line(ratings.model + " - " + std::string(refrigerantText(ratings.refrigerant)));
    line(std::string(ownText("ratings_not_certified", language)));
    line(basisNotice(ratings.powers, language, separator));
    line(stepsCaption);
    table(stepsTable(steps, language, separator, messages));
    // A Table part writes its header and then its rows; every other kind writes its text as a
    // one-cell row. Part names play no part in the CSV.
    for (const RatingPart& part : standardParts(ratings, language, separator, messages)) {
        if (part.kind == RatingPart::Kind::Table) {
            table(part.table);
        } else {
            line(part.text);
        }
    }
    return out;
}

std::string ratingsFileStem(const UnitRatings& ratings) {
    // The stem is built from the model, the refrigerant text and "_ratings", then passed through
    // plainFileStem.
    return plainFileStem(ratings.model + "_" + std::string(refrigerantText(ratings.refrigerant)) +
                         "_ratings");
}

} // namespace rooftop
