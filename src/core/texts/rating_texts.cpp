/*
 * Builds the part-load ratings' words as a RatingTexts record, one field per word, by looking each
 * word up by key among the program's own texts in a given language. ratingTexts builds one record
 * for Italian and one for English on its first call and hands out references to them afterwards.
 * ratingLanguage maps a LanguageCode to the language those records use.
 */
#include "core/texts/rating_texts.h"

#include "core/texts/own_texts.h"

namespace rooftop {

namespace {

RatingTexts textsIn(MessageLanguage language) {
    // Value-initialized so that any field not assigned below is an empty view rather than an
    // indeterminate one.
    RatingTexts t{};
    t.title = ownText("part_load_title", language);
    t.disclaimer = ownText("ratings_not_certified", language);
    t.steps = ownText("capacity_steps", language);
    t.stepsAtConditions = ownText("capacity_steps_at_conditions", language);
    t.compressors = ownText("compressors", language);
    t.capacity = ownText("capacity_kw_unit", language);
    t.compressorsPower = ownText("compressors_power_kw", language);
    t.netCapacity = ownText("net_capacity_kw", language);
    t.totalPower = ownText("total_power_kw", language);
    t.eer = ownText("eer_w_w", language);
    t.eerBtu = ownText("eer_btu", language);
    t.capacityShare = ownText("share_of_full_capacity", language);
    t.notes = ownText("notes", language);
    t.ieerTitle = ownText("ieer_title", language);
    t.enTitle = ownText("en14825_title", language);
    t.point = ownText("rating_point", language);
    t.outdoorTemperature = ownText("outdoor_temperature_c", language);
    t.load = ownText("load_percent", language);
    t.loadKw = ownText("load_kw", language);
    t.stepsUsed = ownText("steps_used", language);
    t.loadFactor = ownText("load_factor_lf", language);
    t.capacityRatio = ownText("capacity_ratio_cr", language);
    t.degradationCd = ownText("degradation_cd", language);
    t.degradationCdc = ownText("degradation_cdc", language);
    t.stepFigures = ownText("step_figures_title", language);
    t.indoorAir = ownText("rating_indoor_air", language);
    t.ieer = ownText("ieer", language);
    t.seerOn = ownText("seer_on", language);
    t.seerOnSeason = ownText("seer_on_season", language);
    t.seerOnNote = ownText("seer_on_note", language);
    t.outsideScope = ownText("outside_ahri_scope", language);
    t.noOperatingPoint = ownText("no_operating_point", language);
    t.betweenSteps = ownText("between_two_steps", language);
    t.belowLowestStep = ownText("below_lowest_step", language);
    t.belowLowestReachedStep = ownText("below_lowest_reached_step", language);
    t.aboveHighestStep = ownText("beyond_highest_step", language);
    t.chartTitle = ownText("steps_chart_title", language);
    // Reuses the keys of the capacity and EER columns, so the chart's axes read the same as those
    // columns in each language.
    t.chartCapacity = ownText("capacity_kw_unit", language);
    t.chartEer = ownText("eer_w_w", language);
    t.powers = ownText("rating_powers", language);
    t.indoorFan = ownText("indoor_fan_power", language);
    t.outdoorFans = ownText("outdoor_fans_power", language);
    t.controls = ownText("controls_power", language);
    t.exportCsv = ownText("export_csv", language);
    t.exportPdf = ownText("export_pdf", language);
    t.close = ownText("close", language);
    return t;
}

} // namespace

MessageLanguage ratingLanguage(int languageCode) {
    return ownTextLanguage(languageCode);
}

// Both records are built together the first time this runs, whichever language is asked for, and
// they live until the program ends, so the returned reference may be kept. Any language other than
// English gets the Italian record. C++ initializes these function-local statics once, even when
// several threads call at the same time.
const RatingTexts& ratingTexts(MessageLanguage language) {
    static const RatingTexts italian = textsIn(MessageLanguage::Italian);
    static const RatingTexts english = textsIn(MessageLanguage::English);
    return language == MessageLanguage::English ? english : italian;
}

} // namespace rooftop
