#pragma once

// The part-load ratings as people read them: the same lines and tables in the
// window, in its CSV and PDF exports and in rooftop-calc.

#include "core/ratings/unit_ratings.h"
#include "core/strings/message_texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace rooftop {

struct RatingTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// One row per step: compressors, capacity, the compressors' absorbed power,
// (on the unit basis) net capacity and total power, EER in W/W and in
// Btu/(W h), share of the full capacity, and why a step has no figures.
// Captions in `language`, the reasons in `messages`.
RatingTable stepsTable(const CapacitySteps& steps, MessageLanguage language, char separator,
                       MessageLanguage messages);

// One row per point: its letter, outdoor temperature, load in % and kW, the
// steps run, the load factor and degradation coefficient of a cycling step,
// the EER in W/W and Btu/(W h), and a note (a step stood in for, or why
// there is no rating).
RatingTable pointsTable(const StandardRating& rating, MessageLanguage language, char separator,
                        MessageLanguage messages);

// One row per step a point used: the point, the step's compressors, capacity,
// compressors' power, (on the unit basis) net capacity and total power, and
// EER: what a reader redoes the points from.
RatingTable stepFiguresTable(const StandardRating& rating, MessageLanguage language,
                             char separator);

// The standard's indoor air and the flow, on one line.
std::string indoorAirLine(const StandardRating& rating, double airFlow, MessageLanguage language,
                          char separator);

// "26 °C, 50.0 %, 15800 m3/h, 0 % - 35 °C, 50.0 %": the return air, flow,
// outdoor share and outdoor air the steps were taken at.
std::string stepConditionsLine(const CoolingBalanceArgs& a, char separator);

// `name` with the basis it is on: "IEER, compressors only (fans and controls
// not included)", "IEER, unit (indoor fan 4.5 kW, ...)".
std::string basisLabel(std::string_view name, const RatingPowers& powers, MessageLanguage language,
                       char separator);

// What the basis is, in a sentence.
std::string basisNotice(const RatingPowers& powers, MessageLanguage language, char separator);

// "IEER, compressors only (...): 6.50 W/W, 22.17 Btu/(W·h)", marked outside
// the standard's scope, or why there is none.
std::string ieerLine(const UnitRatings& ratings, MessageLanguage language, char separator);

// The full load against the standard's scope; empty within it.
std::string scopeLine(const UnitRatings& ratings, MessageLanguage language, char separator);

// "SEERon, compressors only (...): 5.43 (reference cooling season ...)", or
// why there is none.
std::string seerOnLine(const UnitRatings& ratings, MessageLanguage language, char separator);

// The steps run at a point: "2", "1-2".
std::string stepsUsedText(const LoadRating& rating);

// A part of the ratings as shown: the window, the page, the text and the CSV
// draw the same parts in the same order.
struct RatingPart {
    enum class Kind {
        Heading, // a standard's title
        Line,    // its conditions
        Table,
        Value, // the IEER or SEERon
        Note,  // what a value is, its scope
    };
    Kind kind = Kind::Line;
    std::string text; // all but a table
    RatingTable table;
    std::string_view name; // the window's object name for it, where it has one
};

// Each standard's parts: title, indoor air, points, the figures of the steps
// used, the value and its notes.
std::vector<RatingPart> standardParts(const UnitRatings& ratings, MessageLanguage language,
                                      char separator, MessageLanguage messages);

// Everything on the window's page, as CSV: the unit, the notices, the steps
// under `stepsCaption`, then each standard's parts.
std::string ratingsCsv(const UnitRatings& ratings, const CapacitySteps& steps,
                       const std::string& stepsCaption, MessageLanguage language, char separator,
                       MessageLanguage messages);

// "Faroven_78_R407C_ratings": a file name for the exports, without extension.
std::string ratingsFileStem(const UnitRatings& ratings);

} // namespace rooftop
