#pragma once

#include "core/common/message_texts.h"

#include <string_view>

// The words of the part-load ratings, wherever they are shown: the window, its
// exports and rooftop-calc; rows of the program's own words (own_text_table.h).

namespace rooftop {

struct RatingTexts {
    std::string_view title;      // of the window and the page
    std::string_view disclaimer; // what the figures are, said wherever they are shown
    std::string_view steps;      // the steps table's caption
    std::string_view stepsAtConditions;
    std::string_view compressors;
    std::string_view capacity;
    std::string_view compressorsPower;
    std::string_view netCapacity;
    std::string_view totalPower;
    std::string_view eer;
    std::string_view eerBtu;
    std::string_view capacityShare;
    std::string_view notes;
    std::string_view ieerTitle;
    std::string_view enTitle;
    std::string_view point;
    std::string_view outdoorTemperature;
    std::string_view load;
    std::string_view loadKw;
    std::string_view stepsUsed;
    std::string_view loadFactor;    // LF
    std::string_view capacityRatio; // CR
    std::string_view degradationCd;
    std::string_view degradationCdc;
    std::string_view stepFigures;
    std::string_view indoorAir; // "%1 °C b.s., %2 °C b.u. (%3 %)"
    std::string_view ieer;
    std::string_view seerOn;
    std::string_view seerOnSeason;
    std::string_view seerOnNote;
    std::string_view outsideScope;
    std::string_view noOperatingPoint;
    std::string_view betweenSteps;
    std::string_view belowLowestStep;
    std::string_view belowLowestReachedStep;
    std::string_view aboveHighestStep;
    std::string_view chartTitle;
    std::string_view chartCapacity;
    std::string_view chartEer;
    std::string_view powers;
    std::string_view indoorFan;
    std::string_view outdoorFans;
    std::string_view controls;
    std::string_view exportCsv;
    std::string_view exportPdf;
    std::string_view close;
};

const RatingTexts& ratingTexts(MessageLanguage language);

// The program's own windows' language for a LanguageCode (ownTextLanguage).
MessageLanguage ratingLanguage(int languageCode);

} // namespace rooftop
