/*
 * Sizes the hot-water heating coil of the unit last calculated, working on the texts of the
 * window's boxes. Activation fills in the air flow and the default entries, and a change of the
 * inlet water temperature rewrites the outlet one. A row button runs hotWaterCoilResult, which
 * reads the entries, takes the heat output from Resa_H2O and the water flow from waterVolumeFlow,
 * then writes Text6 to Text9 and returns a CoilSizing. Saving needs results in Text6 and that
 * sizing. It stores the result boxes through kSavedBoxes, taking the row code and inlet humidity
 * from the sizing rather than from the boxes.
 */
#include "core/accessories/hot_water_coil.h"

#include "core/data/model_identity.h"
#include "core/strings/message_texts.h"
#include "core/strings/number_text.h"
#include "core/texts/text_language.h"
#include "core/thermo/liquid_water.h"
#include "core/thermo/psychrometrics.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace rooftop {

namespace {

// One catalogue size and the kW its coil gives before the row factor and the temperature
// correction multiply it.
struct NominalOutput {
    int size;
    double kW;
};

// The same for all four series.
// clang-format off
constexpr NominalOutput kNominalOutputs[] = {
    {34,  60.1}, {40,  74.5}, {52,  92.3}, {61,  118}, {78,  131}, {91,  158}, {105, 202},
    {120, 217},  {137, 252},  {153, 264},  {181, 312}, {217, 323}, {239, 354}, {257, 360},
};
// clang-format on

struct RowFactor {
    // The row code as the buttons pass it, matched exactly: "2R" is known, while "R2" or "2r" is
    // not.
    std::string_view Ranghi;
    double factor;
};

// Multiplies the nominal output, so a size-78 coil with "3R" gives 131 × 1.3 = 170.3 kW before the
// temperature correction.
constexpr RowFactor kRowFactors[] = {{"2R", 1}, {"3R", 1.3}, {"4R", 1.5}};

// f = (a0 + a1 TinH2O + a2 Tin + a3 Tin^2 + a4 Tin^3)
//   / (1 + b1 TinH2O + b2 Tin + b3 Tin^2 + b4 Tin^3)
struct Correction {
    // Coefficients of the rational function above, applied to Tin and TinH2O in degC; the
    // denominator's constant term is fixed at 1.
    double a0, a1, a2, a3, a4;
    double b1, b2, b3, b4;
};

// clang-format off
constexpr Correction kCorrection{
    -0.160137526171977, 0.019794600485581, -0.0184925025373325, -1.32240128594045e-05, -4.05070895723516e-07,
    6.63931543311509e-05, 0.00226560531878853, 1.23611701524919e-05, -1.2836113961757e-06,
};
// clang-format on

// The water always leaves 20 K colder than it enters.
constexpr double kWaterTemperatureDrop = 20;

// Linear search of the size column; it returns nullptr for a size the table lacks, which Resa_H2O
// turns into no result.
const NominalOutput* nominalOutput(int size) {
    const auto it = std::find_if(std::begin(kNominalOutputs), std::end(kNominalOutputs),
                                 [&](const NominalOutput& row) { return row.size == size; });
    return it == std::end(kNominalOutputs) ? nullptr : &*it;
}

// The same exact-match search on the row code, giving nullptr for any code but the three listed.
const RowFactor* rowFactor(std::string_view Ranghi) {
    const auto it = std::find_if(std::begin(kRowFactors), std::end(kRowFactors),
                                 [&](const RowFactor& row) { return row.Ranghi == Ranghi; });
    return it == std::end(kRowFactors) ? nullptr : &*it;
}

// Looks up a box's caption in kHotWaterCoilRows by the box name; being constexpr lets kSavedBoxes
// carry it.
constexpr std::string_view entryCaption(std::string_view textBox) {
    return rooftop::entryCaption(kHotWaterCoilRows, textBox);
}

// What the save stores, box by box.
// clang-format off
constexpr SavedBox<HotWaterCoilBoxes, HotWaterCoilData> kSavedBoxes[] = {
    {&HotWaterCoilBoxes::Text2, &HotWaterCoilData::Tin,                     entryCaption("Text2")},
    {&HotWaterCoilBoxes::Text3, &HotWaterCoilData::TinH2O,                  entryCaption("Text3")},
    {&HotWaterCoilBoxes::Text4, &HotWaterCoilData::ToutH2O,                 entryCaption("Text4")},
    {&HotWaterCoilBoxes::Text6, &HotWaterCoilData::Resa_batteria_acqua,     entryCaption("Text6")},
    {&HotWaterCoilBoxes::Text7, &HotWaterCoilData::T_uscita_batteria,       entryCaption("Text7")},
    {&HotWaterCoilBoxes::Text8, &HotWaterCoilData::Umidita_uscita_batteria, entryCaption("Text8")},
    {&HotWaterCoilBoxes::Text9, &HotWaterCoilData::Portata_acqua,           entryCaption("Text9")},
};
// clang-format on

Message error(std::string text) {
    return {MessageIcon::Error, std::move(text)};
}

Message unknownModelMessage(std::string_view model) {
    // An empty model text means no unit has been calculated yet, so it gets its own message
    // instead of quoting an empty model name.
    if (model.empty()) {
        return error("Nessuna macchina calcolata: calcolare prima la macchina, poi scegliere la "
                     "batteria acqua calda.");
    }
    std::string text = "Il modello \"";
    text += model;
    text += "\" non ha una batteria acqua calda: calcolare una macchina del catalogo.";
    return error(std::move(text));
}

// Only the result boxes are cleared; the entries Text1 to Text5 keep what was typed.
void emptyResults(HotWaterCoilBoxes& boxes) {
    boxes.Text6.clear();
    boxes.Text7.clear();
    boxes.Text8.clear();
    boxes.Text9.clear();
}

// The whole calculation of a row button; nothing when refused, with the reason
// in `messages`.
std::optional<HotWaterCoilResult> hotWaterCoilResult(const HotWaterCoilBoxes& boxes,
                                                     std::string_view Ranghi,
                                                     const ReportData& report, char separator,
                                                     Messages& messages) {
    // Entries are read in box order, and the first one readEntry refuses ends the calculation, so
    // the later boxes are not read.
    const std::optional<double> tin =
        readEntry(boxes.Text2, entryCaption("Text2"), separator, messages);
    if (!tin) {
        return std::nullopt;
    }
    const std::optional<double> tinH2O =
        readEntry(boxes.Text3, entryCaption("Text3"), separator, messages);
    if (!tinH2O) {
        return std::nullopt;
    }
    const std::optional<double> toutH2O =
        readEntry(boxes.Text4, entryCaption("Text4"), separator, messages);
    if (!toutH2O) {
        return std::nullopt;
    }
    const std::optional<double> inletHumidity =
        readEntry(boxes.Text5, entryCaption("Text5"), separator, messages);
    if (!inletHumidity) {
        return std::nullopt;
    }

    // The air flow comes from the record, not from Text1, which only shows it.
    const double airFlow = report.Portata_totale;
    const std::optional<double> q =
        Resa_H2O(report.Modello, Ranghi, *tin, *tinH2O, *toutH2O, airFlow);
    // This is checked before the air flow, so an unknown model or row code is reported with the
    // model message even when the flow is also zero.
    if (!q) {
        messages.push_back(unknownModelMessage(report.Modello));
        return std::nullopt;
    }
    if (!(airFlow > 0)) {
        messages.push_back(error("La portata d'aria totale della macchina non è maggiore di "
                                 "0 m3/h: calcolare prima la macchina con la sua portata."));
        return std::nullopt;
    }
    // waterVolumeFlow also refuses equal temperatures, but checking here gives this case its own
    // message instead of the temperature-range one below.
    const double waterDrop = *tinH2O - *toutH2O;
    if (waterDrop == 0) {
        messages.push_back(error("La temperatura acqua uscita è uguale a quella di ingresso: "
                                 "la portata acqua necessaria non si può calcolare."));
        return std::nullopt;
    }
    const std::optional<double> waterFlow = waterVolumeFlow(*q, *tinH2O, *toutH2O);
    // Reached when the mean water temperature is outside the known range; for example, 70 in and
    // 50 out make a mean of 60 that is looked up.
    if (!waterFlow) {
        messages.push_back(makeMessage("water_temperature_outside",
                                       {shortestText(kLowestWaterTemperature, separator),
                                        shortestText(kHighestWaterTemperature, separator)}));
        return std::nullopt;
    }

    HotWaterCoilResult result;
    result.heatOutput = *q;
    result.airHeatCapacityFlow = airHeatCapacityFlow(airFlow);
    // Text8 is judged at the temperature Text7 shows, not at the exact one.
    const double outletTemperature = *tin + *q / result.airHeatCapacityFlow;
    result.outletTemperature = roundHalfEven(outletTemperature, 1);
    // The coil adds no moisture, so the inlet humidity ratio is carried through and the relative
    // humidity is formed again at the outlet temperature, which for heated air makes it lower.
    const double x = humidityRatio(*tin, *inletHumidity);
    result.outletHumidity = relativeHumidity(result.outletTemperature, x);
    result.waterFlow = *waterFlow;

    // Both the exact and the rounded outlet temperature must pass fitsSingle; a single failure
    // refuses the whole result.
    for (const double v : {result.heatOutput, outletTemperature, result.outletTemperature,
                           result.outletHumidity, result.waterFlow}) {
        if (!fitsSingle(v)) {
            messages.push_back(resultOutOfRangeMessage());
            return std::nullopt;
        }
    }
    return result;
}

} // namespace

// Any language other than English, as hotWaterCoilCaptionLanguage decides it, gets the Italian
// captions.
std::vector<AccessoryCaption> hotWaterCoilCaptions(int languageCode) {
    const bool english = hotWaterCoilCaptionLanguage(languageCode) == MessageLanguage::English;
    return accessoryCaptions(kHotWaterCoilTitle, kHotWaterCoilRows, kHotWaterCoilRowButtons,
                             kHotWaterCoilSave, english);
}

std::optional<double> Resa_H2O(std::string_view Modello, std::string_view Ranghi, double Tin,
                               double TinH2O, double /*ToutH2O*/, double /*Portata_totale*/) {
    // Both the model's size and the row code must be known before the formula is evaluated.
    const std::optional<ModelIdentity> model = identifyModel(Modello);
    const RowFactor* rows = rowFactor(Ranghi);
    if (!model || rows == nullptr) {
        return std::nullopt;
    }
    const NominalOutput* nominal = nominalOutput(model->size);
    if (nominal == nullptr) {
        return std::nullopt;
    }
    const Correction& k = kCorrection;
    const double numerator =
        k.a0 + k.a1 * TinH2O + k.a2 * Tin + k.a3 * (Tin * Tin) + k.a4 * (Tin * Tin * Tin);
    const double denominator =
        1 + k.b1 * TinH2O + k.b2 * Tin + k.b3 * (Tin * Tin) + k.b4 * (Tin * Tin * Tin);
    const double f = numerator / denominator;
    // Nominal kW times f times the row factor; for example, 131 kW, "4R" at 1.5 and f = 0.9 give
    // 176.85 kW.
    return nominal->kW * f * rows->factor;
}

std::optional<double> waterVolumeFlow(double heatOutput, double TinH2O, double ToutH2O) {
    // Water properties are taken at the mean of inlet and outlet, for example (70 + 50) / 2 = 60
    // degC.
    const std::optional<LiquidWater> water = liquidWater((TinH2O + ToutH2O) / 2);
    if (!water || TinH2O == ToutH2O) {
        return std::nullopt;
    }
    constexpr double kSecondsPerHour = 3600;
    // kW over kJ/(kg K) and K is kg/s; over kg/m3, m3/s.
    const double massFlow = heatOutput / (water->specificHeat * (TinH2O - ToutH2O));
    // Volume per second times 3600 gives m3/h.
    return massFlow / water->density * kSecondsPerHour;
}

void activateHotWaterCoil(HotWaterCoilBoxes& boxes, const ReportData& report, char separator) {
    // Text1 shows the record's air flow with the locale's separator. Text2 to Text5 are reset to
    // 20 degC air, 70 degC water in, 50 degC water out and 50 % humidity, which matches the 20 K
    // drop that inletWaterChanged applies.
    boxes.Text1 = numberTextN(report.Portata_totale, separator);
    boxes.Text2 = "20";
    boxes.Text3 = "70";
    boxes.Text4 = "50";
    boxes.Text5 = "50";
}

void inletWaterChanged(HotWaterCoilBoxes& boxes, char separator) {
    const std::optional<double> inlet = parseNumber(boxes.Text3, separator);
    // For example, "70" gives "50" and "85" gives "65".
    boxes.Text4 = inlet ? shortestText(*inlet - kWaterTemperatureDrop, separator) : "";
}

HotWaterCoilOutcome computeHotWaterCoil(HotWaterCoilBoxes& boxes, std::string_view Ranghi,
                                        const ReportData& report, char separator) {
    HotWaterCoilOutcome outcome;
    // Messages collect in the outcome even on refusal, so the caller can show why nothing was
    // computed.
    outcome.result = hotWaterCoilResult(boxes, Ranghi, report, separator, outcome.messages);
    if (!outcome.result) {
        // A refused press also empties the earlier results, so an empty Text6 is what
        // saveHotWaterCoil takes as nothing computed.
        emptyResults(boxes);
        return outcome;
    }
    const HotWaterCoilResult& r = *outcome.result;
    // One decimal each, trailing zeros kept.
    boxes.Text6 = fixedText(r.heatOutput, 1, separator);
    boxes.Text7 = fixedText(r.outletTemperature, 1, separator);
    boxes.Text8 = fixedText(r.outletHumidity, 1, separator);
    boxes.Text9 = fixedText(r.waterFlow, 1, separator);
    // Text5 has already been read as a number by readEntry in this press, so the sizing keeps the
    // humidity the figures used, together with the row code and the unit.
    outcome.sizing = CoilSizing{std::string(Ranghi), *parseNumber(boxes.Text5, separator),
                                calculatedUnit(report)};
    return outcome;
}

AccessorySaveOutcome saveHotWaterCoil(const HotWaterCoilBoxes& boxes, const ReportData& current,
                                      const std::optional<CoilSizing>& sizing, int languageCode,
                                      char separator) {
    AccessorySaveOutcome outcome;
    // An empty Text6 means no row press has succeeded since activation or the last refusal.
    if (boxes.Text6.empty()) {
        outcome.messages.push_back(
            makeMessage("select_rank", {}, originalTextLanguage(languageCode)));
        return outcome;
    }
    const SizedUnit unit = calculatedUnit(current);
    // otherUnitRefusal compares the unit the figures were sized for, from the last row press, with
    // the record's current one; a refusal stops the save.
    if (const std::optional<Message> other =
            otherUnitRefusal(sizing ? &sizing->unit : nullptr, unit, languageCode)) {
        outcome.messages.push_back(*other);
        return outcome;
    }
    // storeBoxes parses the boxes listed in kSavedBoxes, starting from the record's current
    // hotWaterCoil data; a box holding no number adds a message and returns no data.
    if (std::optional<HotWaterCoilData> saved = storeBoxes<HotWaterCoilBoxes, HotWaterCoilData>(
            boxes, kSavedBoxes, current.hotWaterCoil, separator, outcome.messages)) {
        // The inputs the figures were computed with, whatever the boxes say now.
        saved->Ranghi = sizing->Ranghi;
        saved->Umidita_ingresso = static_cast<float>(sizing->inletHumidity);
        // The new record is a copy of current with the coil data kept; current itself is not
        // changed.
        ReportData& report = outcome.report.emplace(current);
        keepHotWaterCoilData(report, *saved, unit);
    }
    return outcome;
}

} // namespace rooftop
