/*
 * Recomputes each unit's hot water coil and burner after the unit is sized again, and records what
 * changed. resizeAccessories drives this: for each unit it calls resizedHotWaterCoil and
 * resizedBurner. Each fills the same text boxes the accessory windows use, runs their computation
 * and reads the figures back from those boxes. When saved inputs are missing, savedRows and
 * savedInletHumidity recover them by searching for values that reproduce the saved outputs.
 * Changed figures become differences in the unit's review, and an accessory that no longer
 * computes is removed.
 */
#include "core/program/project_accessories.h"

#include "core/accessories/burner.h"
#include "core/accessories/hot_water_coil.h"
#include "core/data/model_catalogue.h"
#include "core/data/model_identity.h"
#include "core/strings/number_text.h"
#include "core/thermo/psychrometrics.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace rooftop {

namespace {

// Figures are read back as files write them.
constexpr char kPlain = '.';

// The row codes are tried in this order, and the first that reproduces the saved output wins.
constexpr std::string_view kRowCodes[] = {"2R", "3R", "4R"};

std::string plain(float value) {
    return numberTextN(value, kPlain);
}

// The window's one-decimal figure as the record keeps it.
float shownFigure(double value) {
    return static_cast<float>(roundHalfEven(value, 1));
}

// The row code whose heat output, for the unit's size or failing that for
// one size of the catalogue, is the saved one.
std::optional<std::string> savedRows(const HotWaterCoilData& saved, const SizedUnit& unit) {
    const auto gives = [&](std::string_view model, std::string_view rows) {
        const std::optional<double> q = Resa_H2O(model, rows, saved.Tin, saved.TinH2O, 0, 0);
        // Both sides are floats rounded to one decimal, so the equality compares the figures as
        // shown.
        return q && shownFigure(*q) == saved.Resa_batteria_acqua;
    };
    for (const std::string_view rows : kRowCodes) {
        if (gives(unit.Modello, rows)) {
            return std::string(rows);
        }
    }
    // The sizes are the same in every series.
    std::set<std::string_view> found;
    // Used when the unit's own model gives no match. Each row code is tried on every size of the
    // first series, and the answer is kept only when exactly one row code matches.
    for (const std::string_view rows : kRowCodes) {
        for (const int size : kSizes) {
            if (gives(modelText(kSeriesNames[0], size), rows)) {
                found.insert(rows);
            }
        }
    }
    if (found.size() != 1) {
        return std::nullopt;
    }
    return std::string(*found.begin());
}

// The inlet air humidity that gives the saved outlet humidity at the saved
// outlet temperature: a whole percent, or failing that a tenth.
std::optional<double> savedInletHumidity(const HotWaterCoilData& saved) {
    const double outlet = roundHalfEven(saved.T_uscita_batteria, 1);
    const auto gives = [&](double inlet) {
        return shownFigure(relativeHumidity(outlet, humidityRatio(saved.Tin, inlet))) ==
               saved.Umidita_uscita_batteria;
    };
    // Whole percents are tried first, then every tenth from 0.0 to 100.0; within each pass the
    // lowest humidity that matches wins, so 45 is found before 45.3.
    for (int step : {10, 1}) {
        for (int tenths = 0; tenths <= 1000; tenths += step) {
            if (gives(tenths / 10.0)) {
                return tenths / 10.0;
            }
        }
    }
    return std::nullopt;
}

float boxNumber(const std::string& text) {
    // Box text that cannot be read counts as 0.
    return static_cast<float>(parseNumber(text, kPlain).value_or(0));
}

// The figures with the one decimal the sheet gives them.
void compare(std::vector<ResultDifference>& out, std::string_view key, float saved, float now) {
    if (saved != now) {
        // A saved 12.3 against a new 12.4 gives an entry with the texts "12.3" and "12.4".
        out.push_back({key, fixedText(saved, 1, kPlain), fixedText(now, 1, kPlain)});
    }
}

} // namespace

std::optional<HotWaterCoilData> resizedHotWaterCoil(const HotWaterCoilData& saved,
                                                    const SizedUnit& unit) {
    // An empty Ranghi means the rows and inlet humidity were not kept, so they are recovered from
    // the saved outputs.
    const bool inputsKept = !saved.Ranghi.empty();
    const std::optional<std::string> rows =
        inputsKept ? std::optional<std::string>(saved.Ranghi) : savedRows(saved, unit);
    const std::optional<double> humidity =
        inputsKept ? std::optional<double>(saved.Umidita_ingresso) : savedInletHumidity(saved);
    if (!rows || !humidity) {
        return std::nullopt;
    }
    HotWaterCoilBoxes boxes;
    // As the boxes showed them: seven digits of the saved single precision.
    boxes.Text2 = plain(saved.Tin);
    boxes.Text3 = plain(saved.TinH2O);
    boxes.Text4 = plain(saved.ToutH2O);
    boxes.Text5 = plain(static_cast<float>(*humidity));
    ReportData record;
    record.Modello = unit.Modello;
    record.Portata_totale = unit.Portata_totale;
    // If the computation fails, the coil is dropped.
    if (!computeHotWaterCoil(boxes, *rows, record, kPlain).computed()) {
        return std::nullopt;
    }
    HotWaterCoilData now = saved;
    now.Resa_batteria_acqua = boxNumber(boxes.Text6);
    now.T_uscita_batteria = boxNumber(boxes.Text7);
    now.Umidita_uscita_batteria = boxNumber(boxes.Text8);
    now.Portata_acqua = boxNumber(boxes.Text9);
    // Storing the rows and humidity found lets the next resize take the kept-inputs path.
    now.Ranghi = *rows;
    now.Umidita_ingresso = static_cast<float>(*humidity);
    return now;
}

std::optional<BurnerData> resizedBurner(const BurnerData& saved, const SizedUnit& unit) {
    // A saved flow of zero or less falls back to the unit's total flow, which is then stored.
    const float airFlow = saved.Portata_aria > 0 ? saved.Portata_aria : unit.Portata_totale;
    BurnerBoxes boxes;
    boxes.Text1 = plain(airFlow);
    boxes.Text2 = plain(saved.Tin);
    ReportData record;
    record.Modello = unit.Modello;
    // chooseFuel receives the saved fuel and fills boxes Text3 to Text8, which are read back
    // below.
    const BurnerOutcome outcome = chooseFuel(boxes, saved.gas_combustibile, record, kPlain);
    if (!outcome.computed()) {
        return std::nullopt;
    }
    BurnerData now = saved;
    now.Tipo_bruciatore = outcome.result->Tipo_bruciatore;
    now.P_ter_min = boxNumber(boxes.Text3);
    now.P_ter_max = boxNumber(boxes.Text4);
    now.consumo_gas_min = boxNumber(boxes.Text5);
    now.consumo_gas_max = boxNumber(boxes.Text6);
    now.Tout_min = boxNumber(boxes.Text7);
    now.Tout_max = boxNumber(boxes.Text8);
    now.Portata_aria = airFlow;
    return now;
}

void resizeAccessories(Project& project, std::vector<UnitReview>& reviews) {
    // Walks only as far as the shorter of the units and the reviews.
    for (std::size_t i = 0; i < project.units.size() && i < reviews.size(); ++i) {
        ProjectUnit& unit = project.units[i];
        const SizedUnit sized = sizedUnitOf(unit);
        if (unit.hotWaterCoil) {
            // `saved` refers into the unit, so the comparisons must run before unit.hotWaterCoil
            // is overwritten or reset.
            const HotWaterCoilData& saved = *unit.hotWaterCoil;
            AccessoryReview review{"hotWaterCoil", false, {}};
            if (const auto now = resizedHotWaterCoil(saved, sized)) {
                compare(review.differences, "Resa_batteria_acqua", saved.Resa_batteria_acqua,
                        now->Resa_batteria_acqua);
                compare(review.differences, "T_uscita_batteria", saved.T_uscita_batteria,
                        now->T_uscita_batteria);
                compare(review.differences, "Umidita_uscita_batteria",
                        saved.Umidita_uscita_batteria, now->Umidita_uscita_batteria);
                compare(review.differences, "Portata_acqua", saved.Portata_acqua,
                        now->Portata_acqua);
                unit.hotWaterCoil = *now;
            } else {
                review.removed = true;
                unit.hotWaterCoil.reset();
            }
            // A review is stored only when the accessory was removed or a figure changed.
            if (review.removed || !review.differences.empty()) {
                reviews[i].accessory = std::move(review);
            }
        }
        if (unit.burner) {
            const BurnerData& saved = *unit.burner;
            AccessoryReview review{"burner", false, {}};
            if (const auto now = resizedBurner(saved, sized)) {
                // The burner type is text, so it is compared and reported as it stands rather than
                // through compare.
                if (saved.Tipo_bruciatore != now->Tipo_bruciatore) {
                    review.differences.push_back(
                        {"Tipo_bruciatore", saved.Tipo_bruciatore, now->Tipo_bruciatore});
                }
                compare(review.differences, "P_ter_min", saved.P_ter_min, now->P_ter_min);
                compare(review.differences, "P_ter_max", saved.P_ter_max, now->P_ter_max);
                compare(review.differences, "consumo_gas_min", saved.consumo_gas_min,
                        now->consumo_gas_min);
                compare(review.differences, "consumo_gas_max", saved.consumo_gas_max,
                        now->consumo_gas_max);
                compare(review.differences, "Tout_min", saved.Tout_min, now->Tout_min);
                compare(review.differences, "Tout_max", saved.Tout_max, now->Tout_max);
                unit.burner = *now;
            } else {
                review.removed = true;
                unit.burner.reset();
            }
            if (review.removed || !review.differences.empty()) {
                reviews[i].accessory = std::move(review);
            }
        }
    }
}

} // namespace rooftop
