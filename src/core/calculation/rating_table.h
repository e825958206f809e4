#pragma once

// The part-load ratings as people read them: the same tables in the window, in
// its CSV and PDF exports and in rooftop-calc.

#include "core/calculation/unit_ratings.h"
#include "core/common/message_texts.h"

#include <string>
#include <vector>

namespace rooftop {

struct RatingTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// One row per step: compressors, capacity, absorbed power, EER in W/W and in
// Btu/(W h), share of the full capacity, and why a step has no figures.
// Captions in `language`, the reasons in `messages`.
RatingTable stepsTable(const CapacitySteps& steps, MessageLanguage language, char separator,
                       MessageLanguage messages);

// One row per point: its letter, outdoor temperature, load in % and kW, the
// steps run, the load factor and degradation of a cycling step, the EER in
// W/W and Btu/(W h), and a note.
RatingTable pointsTable(const StandardRating& rating, MessageLanguage language, char separator,
                        MessageLanguage messages);

// The standard's indoor air and the flow, on one line.
std::string indoorAirLine(const StandardRating& rating, double airFlow, MessageLanguage language,
                          char separator);

// "26 °C, 50.0 %, 15800 m3/h, 0 % - 35 °C, 50.0 %": the return air, flow,
// outdoor share and outdoor air the steps were taken at.
std::string stepConditionsLine(const CoolingBalanceArgs& a, char separator);

// "IEER 6.50 W/W, 22.17 Btu/(W·h)", or why there is none.
std::string ieerLine(const StandardRating& rating, MessageLanguage language, char separator);

// The steps run at a point: "2", "1-2".
std::string stepsUsedText(const LoadRating& rating);

// Everything on the window's page, as CSV: the disclaimer, the steps under
// `stepsCaption`, then each standard's conditions, points and value.
std::string ratingsCsv(const UnitRatings& ratings, const CapacitySteps& steps,
                       const std::string& stepsCaption, MessageLanguage language, char separator,
                       MessageLanguage messages);

// "Faroven_78_R407C_ratings": a file name for the exports, without extension.
std::string ratingsFileStem(const UnitRatings& ratings);

} // namespace rooftop
