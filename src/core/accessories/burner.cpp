#include "core/accessories/burner.h"

#include "core/data/model_identity.h"
#include "core/strings/message_texts.h"
#include "core/strings/number_text.h"
#include "core/texts/text_language.h"
#include "core/thermo/psychrometrics.h"

#include <utility>

namespace rooftop {

namespace {

struct FuelUse {
    double min; // Nm3/h at P_ter_min
    double max; // Nm3/h at P_ter_max
};

struct BurnerRow {
    std::string_view Tipo_bruciatore;
    int sizes[5]; // the unit sizes it serves, the same in all four series; 0 pads
    double P_ter_min;
    double P_ter_max;
    FuelUse metano;
    FuelUse gpl;
    FuelUse gasolio;
};

// clang-format off
constexpr BurnerRow kBurners[] = {
    // burner  unit sizes                 kW min  kW max  Metano       GPL         Gasolio
    {"BSD1",  {34, 40, 52},               16,     52,     {1.6, 5.8},  {0.6, 2.2}, {0, 0}},
    {"BSD2",  {61, 78, 91},               35,     91,     {3.5, 9.1},  {1.4, 3.6}, {0, 0}},
    {"BSD3",  {105, 120, 137, 153, 181},  65,     189,    {6.5, 19},   {2.5, 6},   {0, 0}},
    {"BSD4",  {217, 239, 257},            110,    246,    {11, 24.8},  {4.5, 9.3}, {0, 0}},
};
// clang-format on

struct FuelColumn {
    std::string_view gas_combustibile;
    FuelUse BurnerRow::*use;
};

constexpr FuelColumn kFuelColumns[] = {
    {"Metano", &BurnerRow::metano},
    {"GPL", &BurnerRow::gpl},
    {"Gasolio", &BurnerRow::gasolio},
};

const BurnerRow* burnerForSize(int size) {
    for (const BurnerRow& row : kBurners) {
        for (const int s : row.sizes) {
            if (s != 0 && s == size) {
                return &row;
            }
        }
    }
    return nullptr;
}

const FuelColumn* fuelColumn(std::string_view fuel) {
    for (const FuelColumn& column : kFuelColumns) {
        if (column.gas_combustibile == fuel) {
            return &column;
        }
    }
    return nullptr;
}

constexpr std::string_view entryCaption(std::string_view textBox) {
    return rooftop::entryCaption(kBurnerRows, textBox);
}

// What the save stores, box by box.
// clang-format off
constexpr SavedBox<BurnerBoxes, BurnerData> kSavedBoxes[] = {
    {&BurnerBoxes::Text2, &BurnerData::Tin,             entryCaption("Text2")},
    {&BurnerBoxes::Text3, &BurnerData::P_ter_min,       entryCaption("Text3")},
    {&BurnerBoxes::Text4, &BurnerData::P_ter_max,       entryCaption("Text4")},
    {&BurnerBoxes::Text5, &BurnerData::consumo_gas_min, entryCaption("Text5")},
    {&BurnerBoxes::Text6, &BurnerData::consumo_gas_max, entryCaption("Text6")},
    {&BurnerBoxes::Text7, &BurnerData::Tout_min,        entryCaption("Text7")},
    {&BurnerBoxes::Text8, &BurnerData::Tout_max,        entryCaption("Text8")},
};
// clang-format on

Message error(std::string text) {
    return {MessageIcon::Error, std::move(text)};
}

Message unknownModelMessage(std::string_view model) {
    if (model.empty()) {
        return error("Nessuna macchina calcolata: calcolare prima la macchina, poi scegliere il "
                     "bruciatore.");
    }
    std::string text = "Il modello \"";
    text += model;
    text += "\" non ha un bruciatore: calcolare una macchina del catalogo.";
    return error(std::move(text));
}

void emptyResults(BurnerBoxes& boxes) {
    boxes.Text3.clear();
    boxes.Text4.clear();
    boxes.Text5.clear();
    boxes.Text6.clear();
    boxes.Text7.clear();
    boxes.Text8.clear();
}

} // namespace

std::vector<AccessoryCaption> burnerCaptions(int languageCode) {
    return accessoryCaptions(kBurnerTitle, kBurnerRows, kFuelButtons, kBurnerSave,
                             originalTextLanguage(languageCode) == MessageLanguage::English);
}

bool Dati_tecnici(double airFlow, DatiTecniciArgs& args) {
    const std::optional<ModelIdentity> model = identifyModel(args.Modello);
    const BurnerRow* burner = model ? burnerForSize(model->size) : nullptr;
    if (burner == nullptr) {
        args.Tipo_bruciatore.clear();
        return false;
    }
    args.Tipo_bruciatore = burner->Tipo_bruciatore;
    const FuelColumn* fuel = fuelColumn(args.gas_combustibile);
    if (fuel == nullptr) {
        return false;
    }
    const FuelUse& use = burner->*(fuel->use);
    args.P_ter_min = burner->P_ter_min;
    args.P_ter_max = burner->P_ter_max;
    args.consumo_gas_min = use.min;
    args.consumo_gas_max = use.max;
    const double c = airHeatCapacityFlow(airFlow);
    args.Tout_min = args.Tin + args.P_ter_min / c;
    args.Tout_max = args.Tin + args.P_ter_max / c;
    return true;
}

void activateBurner(BurnerBoxes& boxes, const ReportData& report, char separator) {
    boxes.Text1 = numberTextN(report.Portata_totale, separator);
    boxes.Text2 = "20";
}

BurnerOutcome chooseFuel(BurnerBoxes& boxes, std::string_view fuel, const ReportData& current,
                         char separator) {
    BurnerOutcome outcome;
    Messages& messages = outcome.messages;
    const auto refuse = [&](std::optional<Message> message) {
        if (message) {
            messages.push_back(std::move(*message));
        }
        emptyResults(boxes);
        return std::move(outcome);
    };

    const std::optional<double> airFlow =
        readEntry(boxes.Text1, entryCaption("Text1"), separator, messages);
    if (!airFlow) {
        return refuse(std::nullopt);
    }
    const std::optional<double> tin =
        readEntry(boxes.Text2, entryCaption("Text2"), separator, messages);
    if (!tin) {
        return refuse(std::nullopt);
    }
    if (!(*airFlow > 0)) {
        std::string text = "Il campo \"";
        text += entryCaption("Text1");
        text += "\" deve contenere una portata maggiore di 0 m3/h: correggere il dato e "
                "scegliere di nuovo il combustibile.";
        return refuse(error(std::move(text)));
    }
    if (fuelColumn(fuel) == nullptr) {
        std::string text = "Combustibile sconosciuto: \"";
        text += fuel;
        text += "\".";
        return refuse(error(std::move(text)));
    }

    DatiTecniciArgs args;
    args.Modello = current.Modello;
    args.Tin = *tin;
    args.gas_combustibile = fuel;
    const bool found = Dati_tecnici(*airFlow, args);
    if (found && !(fitsSingle(args.Tout_min) && fitsSingle(args.Tout_max))) {
        return refuse(resultOutOfRangeMessage());
    }

    ReportData report = current;
    report.burner.gas_combustibile = args.gas_combustibile;
    report.burner.Tipo_bruciatore = args.Tipo_bruciatore;
    outcome.report = std::move(report);
    if (!found) {
        return refuse(unknownModelMessage(current.Modello));
    }

    boxes.Text3 = numberTextN(static_cast<float>(args.P_ter_min), separator);
    boxes.Text4 = numberTextN(static_cast<float>(args.P_ter_max), separator);
    boxes.Text5 = numberTextN(static_cast<float>(args.consumo_gas_min), separator);
    boxes.Text6 = numberTextN(static_cast<float>(args.consumo_gas_max), separator);
    boxes.Text7 = fixedText(args.Tout_min, 1, separator);
    boxes.Text8 = fixedText(args.Tout_max, 1, separator);
    outcome.result = std::move(args);
    outcome.sizedFor = calculatedUnit(current);
    return outcome;
}

AccessorySaveOutcome saveBurner(const BurnerBoxes& boxes, const ReportData& current,
                                const std::optional<SizedUnit>& computedFor, int languageCode,
                                char separator) {
    AccessorySaveOutcome outcome;
    if (boxes.Text3.empty()) {
        outcome.messages.push_back(
            makeMessage("select_gas_burner", {}, originalTextLanguage(languageCode)));
        return outcome;
    }
    const SizedUnit unit = calculatedUnit(current);
    if (const std::optional<Message> other =
            otherUnitRefusal(computedFor ? &*computedFor : nullptr, unit, languageCode)) {
        outcome.messages.push_back(*other);
        return outcome;
    }
    const std::optional<double> airFlow =
        readEntry(boxes.Text1, entryCaption("Text1"), separator, outcome.messages);
    if (!airFlow) {
        return outcome;
    }
    if (std::optional<BurnerData> saved = storeBoxes<BurnerBoxes, BurnerData>(
            boxes, kSavedBoxes, current.burner, separator, outcome.messages)) {
        saved->Portata_aria = static_cast<float>(*airFlow);
        ReportData& report = outcome.report.emplace(current);
        keepBurnerData(report, *saved, unit);
    }
    return outcome;
}

} // namespace rooftop
