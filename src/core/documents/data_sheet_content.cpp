#include "core/documents/data_sheet_content.h"

#include "core/calculation/heating_option.h"
#include "core/data/model_identity.h"
#include "core/geometry/twips.h"
#include "core/strings/number_text.h"
#include "core/texts/mode_words.h"
#include "core/texts/text_language.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace rooftop {

namespace {

// One label of the page as the window was designed: place, font and the
// design-time text; `english` is empty where the language never changes it.
struct SheetLabel {
    std::string_view control;
    TwipsRect box;
    SheetFont font;
    SheetAlign align;
    bool wrap;
    std::string_view italian;
    std::string_view english;
};

// The maker's address block is not known to the program, so Label29 stays
// empty. The client's name has the whole width beside its caption and three
// lines above the date, so that it keeps the size of the date however long
// it is.
// clang-format off
constexpr SheetLabel kHeaderLabels[] = {
    {"Label29", {3000, 240, 4215, 945},   SheetFont::Caption, SheetAlign::Centre, true,  "",                   ""},
    {"Label1",  {7560, 240, 900, 255},    SheetFont::Caption, SheetAlign::Left,   false, "Cliente",            "Client"},
    {"Cliente", {8460, 240, 3060, 675},   SheetFont::Value,   SheetAlign::Left,   true,  "",                   ""},
    {"Label2",  {7560, 960, 900, 255},    SheetFont::Caption, SheetAlign::Left,   false, "Data",               "Date"},
    {"Data",    {8460, 960, 3060, 255},   SheetFont::Value,   SheetAlign::Left,   false, "",                   ""},
    {"Modello", {360, 1560, 10935, 435},  SheetFont::Title,   SheetAlign::Centre, false, "",                   ""},
    {"Label31", {240, 2520, 4695, 255},   SheetFont::Heading, SheetAlign::Centre, false, "CONDIZIONI IMPOSTE", "Input conditions"},
    {"Label3",  {6600, 2520, 4575, 255},  SheetFont::Heading, SheetAlign::Centre, false, "PRESTAZIONI",        "Performance"},
};
// clang-format on

enum class Form { N, R };

// "CONDIZIONI IMPOSTE": captions at 345 (Label8 at 360), 3015 x 300; values at
// 3720, 1350 x 300.
constexpr int kLeftCaptionLeft = 345;
constexpr int kLabel8Left = 360;
constexpr int kLeftCaptionWidth = 3015;
constexpr int kLeftValueLeft = 3720;
constexpr int kLeftValueWidth = 1350;
constexpr int kLeftRowHeight = 300;

struct LeftRow {
    int top;
    std::string_view captionControl;
    std::string_view italian;
    std::string_view english;
    std::string_view valueControl;
    float ReportData::*value; // none: the refrigerant text, written as it stands
    Form form;
    std::string_view unit;
};

// clang-format off
constexpr LeftRow kLeftRows[] = {
    {3229, "Label5",  "Refrigerante",               "Refrigerant",                 "Refrigerante",        nullptr,                          Form::N, ""},
    {3767, "Label4",  "Temperatura aria ricircolo", "Temperature inside the room", "T_ricircolo",         &ReportData::T_ricircolo,         Form::R, "  °C"},
    {4305, "Label6",  "Umidità aria ricircolo",     "Moisture inside the room",    "Umidità_ricircolo",   &ReportData::Umidita_ricircolo,   Form::R, "  %"},
    {4843, "Label7",  "Portata aria totale",        "Total air flow",              "Portata_totale",      &ReportData::Portata_totale,      Form::N, "  m3/h"},
    {5381, "Label8",  "Percentuale aria esterna",   "Percentage of external air",  "Percentuale_esterna", &ReportData::Percentuale_esterna, Form::N, "  %"},
    {5919, "Label9",  "Temperatura aria esterna",   "External air temperature",    "T_esterna",           &ReportData::T_esterna,           Form::R, "  °C"},
    {6457, "Label10", "Umidità aria esterna",       "External air moisture",       "Umidità_esterna",     &ReportData::Umidita_esterna,     Form::R, "  %"},
    {6996, "Label16", "Distanza dalla macchina",    "Noise level distance",        "distanza",            &ReportData::distanza,            Form::N, "  m"},
};
// clang-format on

// "PRESTAZIONI": captions at 6600, 3015 x 255; values at 10000 (the dimensions
// and the accessory values at 10005), 1200 x 255.
constexpr int kRightCaptionLeft = 6600;
constexpr int kRightCaptionWidth = 3015;
constexpr int kRightValueLeft = 10000;
constexpr int kRightShiftedValueLeft = 10005;
constexpr int kRightValueWidth = 1200;
constexpr int kRightRowHeight = 255;

struct RightRow {
    int top;
    std::string_view captionControl;
    std::string_view italian;
    std::string_view english;
    std::string_view valueControl;
    int valueLeft;
};

// Label24 is followed by the distance and " m" wherever it is written.
// clang-format off
constexpr RightRow kRightRows[] = {
    {3000, "Label17", "Resa frigorifera",                     "Cooling capacity",                 "Resa_compressori",  kRightValueLeft},
    {3330, "Label26", "Resa sensibile",                       "Sensible capacity",                "Resa_sensibile",    kRightValueLeft},
    {3645, "Label18", "Potenza assorbita compr",              "Compressor power absorption",       "Assorbimento_comp", kRightValueLeft},
    {3975, "Label25", "COP Compressori",                      "COP compressors",                  "COP",               kRightValueLeft},
    {4290, "Label19", "Temperatura aria mandata",             "Temperature of supplied air flow", "T_uscita_pompata",  kRightValueLeft},
    {4620, "Label20", "Umidità aria di mandata",              "Moisture of supplied air flow",    "Umidità_uscita",    kRightValueLeft},
    {4951, "Label21", "Max temperatura aria esterna",         "Max external air temperature",     "T_max",             kRightValueLeft},
    {5489, "Label23", "Potenza sonora",                       "Noise sound power",                "Potenza_sonora",    kRightValueLeft},
    {5812, "Label24", "Pressione sonora a ",                  "Noise sound level at ",            "Pressione_sonora",  kRightValueLeft},
    {6350, "Label50", "Prevalenza utile mandata",             "Supply fan",                       "Label36",           kRightValueLeft},
    {6673, "Label51", "Prevalenza utile ripresa",             "Return fan",                       "Label37",           kRightValueLeft},
    {7211, "Label28", "Potenza max assorbita F.L.I.",         "F.L.I.",                           "Potenza_max",       kRightValueLeft},
    {7534, "Label22", "Corrente max assorbita F.L.A.",        "F.L.A.",                           "Corrente_max",      kRightValueLeft},
    {7857, "Label11", "Corrente di spunto M.I.C.",            "M.I.C.",                           "Corrente_spunto",   kRightValueLeft},
    {8395, "Label12", "Lunghezza                         L",  "Length",                           "Lunghezza",         kRightShiftedValueLeft},
    {8718, "Label13", "Larghezza                          B ", "Width",                           "Larghezza",         kRightShiftedValueLeft},
    {9040, "Label14", "Altezza                               H", "Height",                        "Altezza",           kRightShiftedValueLeft},
    {9363, "Label15", "Peso",                                 "Weight",                           "Peso",              kRightShiftedValueLeft},
};
// clang-format on

// The heating-accessory rows: captions and values empty by design.
struct AccessoryRowPlace {
    int top;
    std::string_view captionControl;
    std::string_view valueControl;
};

// clang-format off
constexpr AccessoryRowPlace kAccessoryRows[] = {
    {9901,  "Label41", "Label44"},
    {10224, "Label42", "Label45"},
    {10547, "Label43", "Label46"},
    {10870, "Label30", "Label35"},
    {11193, "Label32", "Label38"},
    {11516, "Label33", "Label39"},
    {11839, "Label34", "Label40"},
};
// clang-format on

template <class Data> struct AccessoryLine {
    std::string_view italian; // both empty: the fuel's caption
    std::string_view english;
    float Data::*value;
    std::string_view unit;
};

// clang-format off
constexpr AccessoryLine<BurnerData> kBurnerLines[] = {
    {"Temp.ingresso aria bruciatore",   "Gas burner inlet temperature",          &BurnerData::Tin,             "  °C"},
    {"Potenza termica bruciatore min",  "Min gas burner power",                  &BurnerData::P_ter_min,       "  kW"},
    {"Potenza termica bruciatore max",  "Max gas burner power",                  &BurnerData::P_ter_max,       "  kW"},
    {"",                                "",                                      &BurnerData::consumo_gas_min, "  Nm3/h"},
    {"",                                "",                                      &BurnerData::consumo_gas_max, "  Nm3/h"},
    {"Temp.uscita aria bruciatore min", "Min outlet air-temperature gas burner", &BurnerData::Tout_min,        "  °C"},
    {"Temp.uscita aria bruciatore max", "Max outlet air-temperature gas burner", &BurnerData::Tout_max,        "  °C"},
};

constexpr AccessoryLine<HotWaterCoilData> kCoilLines[] = {
    {"Temp.ingresso aria in batt.",   "Inlet coil air temperature",       &HotWaterCoilData::Tin,                     "  °C"},
    {"Temp.ingresso acqua in batt.",  "Inlet coil water temperature",     &HotWaterCoilData::TinH2O,                  "  °C"},
    {"Temp.uscita acqua in batt.",    "Outlet coil water temperature",    &HotWaterCoilData::ToutH2O,                 "  °C"},
    {"Resa batteria acqua calda",     "Heat coil capacity",               &HotWaterCoilData::Resa_batteria_acqua,     "  kW"},
    {"Temp.uscita aria batteria",     "Outlet coil air temperature",      &HotWaterCoilData::T_uscita_batteria,       "  °C"},
    {"Umidità uscita  aria batteria", "Outlet coil air moisture",         &HotWaterCoilData::Umidita_uscita_batteria, "  %"},
    {"Portata acqua richiesta",       "Required water flow",              &HotWaterCoilData::Portata_acqua,           "  m3/h"},
};
// clang-format on

constexpr std::size_t kFirstFuelRow = 3;    // rows 4 and 5
constexpr std::size_t kFirstClearedRow = 3; // the heat pump empties rows 4 to 7

struct FuelCaptions {
    std::string_view gas_combustibile;
    std::string_view italianMin;
    std::string_view italianMax;
    std::string_view englishMin;
    std::string_view englishMax;
};

// clang-format off
constexpr FuelCaptions kFuelCaptions[] = {
    {"Metano",  "Consumo di metano min",  "Consumo di metano max",  "Min methane consumption", "Max methane consumption"},
    {"GPL",     "Consumo di GPL min",     "Consumo di GPL max",     "Min LPG consumption",     "Max LPG consumption"},
    {"Gasolio", "Consumo di gasolio min", "Consumo di gasolio max", "Min Oil consumption",     "Max Oil consumption"},
};
// clang-format on

// The burner section that lengthens the unit, mm.
struct BurnerLength {
    std::string_view Tipo_bruciatore;
    int extra;
};

constexpr BurnerLength kBurnerLengths[] = {
    {"BSD1", 500},
    {"BSD2", 700},
    {"BSD3", 1000},
    {"BSD4", 1500},
};

enum class ModeKind { Cooling, Heating };

struct ModeRow {
    std::string_view Tipo_calcolo;
    std::string_view label17;
    std::string_view label21;
    ModeKind kind;
};

// Keyed by the mode word, not by the language: a German screen hands over
// "Cooling" and "Heating". The sensible capacity's caption follows the
// language, as every caption but these two does.
// clang-format off
constexpr ModeRow kModeRows[] = {
    {modeWord(kItalian, ModeClass::Cooling), "Resa frigorifera", "Max temperatura aria esterna",  ModeKind::Cooling},
    {modeWord(kEnglish, ModeClass::Cooling), "Cooling capacity", "Max temperature external air", ModeKind::Cooling},
    {modeWord(kItalian, ModeClass::Heating), "Resa termica",     "Min temperatura aria esterna",  ModeKind::Heating},
    {modeWord(kEnglish, ModeClass::Heating), "Heat capacity",    "Min temperature external air",  ModeKind::Heating},
};
// clang-format on

constexpr std::string_view kBurnerOption = heatingOptionCode(HeatingOption::Burner);
constexpr std::string_view kCoilOption = heatingOptionCode(HeatingOption::HotWaterCoil);
constexpr std::string_view kHeatPumpOption = heatingOptionCode(HeatingOption::HeatPump);

// clang-format off
constexpr SheetLine kLines[] = {
    {120,   120,   11640, 120},   // frame
    {11640, 120,   11640, 12120},
    {120,   12120, 11640, 12120},
    {120,   120,   120,   12120},
    {7320,  120,   7320,  1320},  // beside the client and the date
    {120,   1320,  11640, 1320},
    {120,   2280,  11640, 2280},
    {120,   2880,  11640, 2880},
    {5760,  2280,  5760,  12120}, // between the two columns
};
// clang-format on

constexpr TwipsRect kLogoBox{240, 360, 2550, 630};
constexpr int kSeriesPictureWidth = kSeriesPictureWidthPixels * kTwipsPerPixel;
constexpr int kSeriesPictureHeight = kSeriesPictureHeightPixels * kTwipsPerPixel;
constexpr TwipsRect kSeriesPictureBox{240, 7560, kSeriesPictureWidth, kSeriesPictureHeight};

// Builds a map from the key of each row to the row, once per table.
template <class Row, std::size_t N>
std::unordered_map<std::string_view, const Row*> indexRows(const Row (&rows)[N],
                                                           std::string_view Row::*key) {
    std::unordered_map<std::string_view, const Row*> index;
    for (const Row& row : rows) {
        index.emplace(row.*key, &row);
    }
    return index;
}

template <class Row>
const Row* findIn(const std::unordered_map<std::string_view, const Row*>& index,
                  std::string_view key) {
    const auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

const ModeRow* modeRow(std::string_view mode) {
    static const auto index = indexRows(kModeRows, &ModeRow::Tipo_calcolo);
    return findIn(index, mode);
}

const FuelCaptions* fuelCaptions(std::string_view fuel) {
    static const auto index = indexRows(kFuelCaptions, &FuelCaptions::gas_combustibile);
    return findIn(index, fuel);
}

const BurnerLength* burnerLength(std::string_view burner) {
    static const auto index = indexRows(kBurnerLengths, &BurnerLength::Tipo_bruciatore);
    return findIn(index, burner);
}

// Every label of the page in painting order, as a new window shows it.
std::vector<SheetText> designTexts() {
    std::vector<SheetText> texts;
    const auto add = [&](std::string_view control, TwipsRect box, SheetFont font,
                         std::string_view text) {
        texts.push_back({control, box, font, SheetAlign::Left, false, std::string(text)});
    };
    for (const SheetLabel& label : kHeaderLabels) {
        texts.push_back({label.control, label.box, label.font, label.align, label.wrap,
                         std::string(label.italian)});
    }
    for (const LeftRow& row : kLeftRows) {
        const int left = row.captionControl == "Label8" ? kLabel8Left : kLeftCaptionLeft;
        add(row.captionControl, {left, row.top, kLeftCaptionWidth, kLeftRowHeight},
            SheetFont::Caption, row.italian);
        add(row.valueControl, {kLeftValueLeft, row.top, kLeftValueWidth, kLeftRowHeight},
            SheetFont::Value, "");
    }
    for (const RightRow& row : kRightRows) {
        add(row.captionControl, {kRightCaptionLeft, row.top, kRightCaptionWidth, kRightRowHeight},
            SheetFont::Caption, row.italian);
        add(row.valueControl, {row.valueLeft, row.top, kRightValueWidth, kRightRowHeight},
            SheetFont::Value, "");
    }
    for (const AccessoryRowPlace& row : kAccessoryRows) {
        add(row.captionControl, {kRightCaptionLeft, row.top, kRightCaptionWidth, kRightRowHeight},
            SheetFont::Caption, "");
        add(row.valueControl, {kRightShiftedValueLeft, row.top, kRightValueWidth, kRightRowHeight},
            SheetFont::Value, "");
    }
    return texts;
}

const std::vector<SheetText>& designPageTexts() {
    static const std::vector<SheetText> texts = designTexts();
    return texts;
}

[[noreturn]] void noSuchControl(std::string_view control) {
    std::string what = "data sheet has no control ";
    what += control;
    throw std::out_of_range(what);
}

std::size_t textIndex(const std::vector<SheetText>& texts, std::string_view control) {
    static const auto index = [] {
        std::unordered_map<std::string_view, std::size_t> map;
        const std::vector<SheetText>& design = designPageTexts();
        for (std::size_t i = 0; i < design.size(); ++i) {
            map.emplace(design[i].control, i);
        }
        return map;
    }();
    // A page made by newDataSheetPage has its texts where the design has them.
    const auto it = index.find(control);
    if (it != index.end() && it->second < texts.size() && texts[it->second].control == control) {
        return it->second;
    }
    const auto found = std::find_if(texts.begin(), texts.end(),
                                    [&](const SheetText& t) { return t.control == control; });
    if (found == texts.end()) {
        noSuchControl(control);
    }
    return static_cast<std::size_t>(found - texts.begin());
}

std::size_t pictureIndex(const std::vector<SheetPicture>& pictures, std::string_view control) {
    const auto found = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const SheetPicture& p) { return p.control == control; });
    if (found == pictures.end()) {
        noSuchControl(control);
    }
    return static_cast<std::size_t>(found - pictures.begin());
}

// Writes the page's texts; the number forms N and R of the sheet.
class SheetWriter {
  public:
    SheetWriter(DataSheetPage& page, char separator) : page_(page), separator_(separator) {}

    void set(std::string_view control, std::string text) {
        page_.text(control).text = std::move(text);
    }

    std::string n(float x, std::string_view unit) const {
        return numberTextN(x, separator_) + std::string(unit);
    }

    // One decimal always, so that a column of a quantity reads alike ("92,0"
    // beside "91,1").
    std::string r(float x, std::string_view unit) const {
        return fixedText(static_cast<double>(x), 1, separator_) + std::string(unit);
    }

    // A quotient of the record: no text at all when its divisor was 0.
    std::string rQuotient(float x, std::string_view unit) const {
        return std::isfinite(x) ? r(x, unit) : std::string();
    }

    std::string form(Form f, float x, std::string_view unit) const {
        return f == Form::N ? n(x, unit) : r(x, unit);
    }

  private:
    DataSheetPage& page_;
    char separator_;
};

void writeHeader(SheetWriter& w, DataSheetPage& page, const ReportData& r,
                 const DataSheetContext& context) {
    w.set("Cliente", r.Cliente);
    w.set("Data", context.dateText);
    w.set("Modello", r.Modello);
    // A model text of no series shows no picture.
    const std::optional<ModelIdentity> model = identifyModel(r.Modello);
    page.picture("Picture1").picture = model ? std::string(model->series) : std::string();
    w.set("Refrigerante", r.Refrigerante);
}

void writeFixedValues(SheetWriter& w, const ReportData& r) {
    for (const LeftRow& row : kLeftRows) {
        if (row.value != nullptr) {
            w.set(row.valueControl, w.form(row.form, r.*row.value, row.unit));
        }
    }
    w.set("Resa_compressori", w.rQuotient(r.Resa_compressori / r.Pompaggio, "  kW"));
    w.set("Assorbimento_comp", w.r(r.Assorbimento_comp, "  kW"));
    w.set("T_uscita_pompata", w.r(r.T_uscita_pompata, "  °C"));
    w.set("Umidità_uscita", w.r(r.Umidita_uscita, "  %"));
}

// English for code 1 only; any other code rewrites the sound-pressure caption
// alone and leaves the others as they stand.
void writeCaptions(SheetWriter& w, const ReportData& r, int languageCode) {
    const bool english = originalTextLanguage(languageCode) == MessageLanguage::English;
    if (english) {
        for (const SheetLabel& label : kHeaderLabels) {
            if (!label.english.empty()) {
                w.set(label.control, std::string(label.english));
            }
        }
        for (const LeftRow& row : kLeftRows) {
            w.set(row.captionControl, std::string(row.english));
        }
        for (const RightRow& row : kRightRows) {
            w.set(row.captionControl, std::string(row.english));
        }
    }
    const RightRow& soundPressure =
        *std::find_if(std::begin(kRightRows), std::end(kRightRows),
                      [](const RightRow& row) { return row.captionControl == "Label24"; });
    std::string caption(english ? soundPressure.english : soundPressure.italian);
    caption += w.n(r.distanza, " m");
    w.set("Label24", std::move(caption));
}

// In heating the row shows the heating capacity, all of it sensible heat.
std::string_view sensibleCaption(ModeKind kind, bool english) {
    if (kind == ModeKind::Cooling) {
        return english ? "Sensible capacity" : "Resa sensibile";
    }
    return english ? "Sensible heating capacity" : "Resa termica sensibile";
}

// An unknown mode word leaves these rows as they stand.
void writeModeRows(SheetWriter& w, const ReportData& r, int languageCode) {
    const bool english = originalTextLanguage(languageCode) == MessageLanguage::English;
    const ModeRow* mode = modeRow(r.Tipo_calcolo);
    if (mode == nullptr) {
        return;
    }
    w.set("Label17", std::string(mode->label17));
    w.set("Label21", std::string(mode->label21));
    w.set("Label26", std::string(sensibleCaption(mode->kind, english)));
    if (mode->kind == ModeKind::Cooling) {
        w.set("Resa_compressori", w.rQuotient(r.Resa_compressori / r.Pompaggio, "  kW"));
        w.set("Resa_sensibile", w.r(r.Resa_sensibile, "  kW"));
        w.set("COP", w.r(r.COP, ""));
        w.set("T_max", w.r(r.T_max, "  °C"));
        return;
    }
    // The heating capacity adds the compressors' power, in single precision.
    const float heating = r.Resa_compressori / r.Pompaggio + r.Assorbimento_comp;
    w.set("Resa_compressori", w.rQuotient(heating, "  kW"));
    w.set("Resa_sensibile", w.rQuotient(heating, "  kW"));
    w.set("COP", w.rQuotient(heating / r.Assorbimento_comp, ""));
    w.set("T_max", w.r(r.T_min, "  °C"));
}

void writeElectricalData(SheetWriter& w, const ReportData& r) {
    w.set("Pressione_sonora", w.r(r.Pressione_sonora, " dB(A)"));
    w.set("Potenza_max", w.r(r.Potenza_max, "  kW"));
    w.set("Corrente_max", w.r(r.Corrente_max, "  A"));
    w.set("Corrente_spunto", w.r(r.Corrente_spunto, "  A"));
}

// With the burner the unit is longer by its section; with the burner but no
// known burner model the length is left as it stands, and with no burner
// sized for this unit it is not known.
void writeDimensions(SheetWriter& w, const ReportData& r) {
    if (r.Opzione_riscaldamento == kBurnerOption) {
        if (!burnerSized(r)) {
            w.set("Lunghezza", "");
        } else if (const BurnerLength* burner = burnerLength(r.burner.Tipo_bruciatore)) {
            w.set("Lunghezza", w.n(r.Lunghezza + static_cast<float>(burner->extra), "  mm"));
        }
    } else {
        w.set("Lunghezza", w.n(r.Lunghezza, "  mm"));
    }
    w.set("Larghezza", w.n(r.Larghezza, "  mm"));
    w.set("Altezza", w.n(r.Altezza, "  mm"));
    w.set("Peso", w.n(r.Peso, "  kg"));
    w.set("Label36", "200 Pa");
}

template <class Data, std::size_t N>
void writeAccessoryLines(SheetWriter& w, const AccessoryLine<Data> (&lines)[N], const Data& data,
                         const FuelCaptions* fuel, bool english) {
    static_assert(N == std::size(kAccessoryRows));
    for (std::size_t i = 0; i < N; ++i) {
        const AccessoryRowPlace& place = kAccessoryRows[i];
        const AccessoryLine<Data>& line = lines[i];
        if (!line.italian.empty()) {
            w.set(place.captionControl, std::string(english ? line.english : line.italian));
        } else if (fuel != nullptr) {
            const bool min = i == kFirstFuelRow;
            const std::string_view caption = english ? (min ? fuel->englishMin : fuel->englishMax)
                                                     : (min ? fuel->italianMin : fuel->italianMax);
            w.set(place.captionControl, std::string(caption));
        }
        // One decimal for every figure, as the performance rows have.
        w.set(place.valueControl, w.r(data.*line.value, line.unit));
    }
}

void clearAccessoryRows(SheetWriter& w, std::size_t from) {
    for (std::size_t i = from; i < std::size(kAccessoryRows); ++i) {
        w.set(kAccessoryRows[i].captionControl, "");
        w.set(kAccessoryRows[i].valueControl, "");
    }
}

void writeAccessoryRows(SheetWriter& w, const ReportData& r, int languageCode) {
    const bool english = originalTextLanguage(languageCode) == MessageLanguage::English;
    const std::string_view option = r.Opzione_riscaldamento;
    if (option == kHeatPumpOption) {
        clearAccessoryRows(w, kFirstClearedRow);
        return;
    }
    // Figures saved for another unit are not this one's: none are printed.
    if ((option == kBurnerOption && !burnerSized(r)) ||
        (option == kCoilOption && !hotWaterCoilSized(r))) {
        clearAccessoryRows(w, 0);
        return;
    }
    if (option == kBurnerOption) {
        writeAccessoryLines(w, kBurnerLines, r.burner, fuelCaptions(r.burner.gas_combustibile),
                            english);
    } else if (option == kCoilOption) {
        writeAccessoryLines(w, kCoilLines, r.hotWaterCoil, nullptr, english);
    }
}

// Corvalo, Ustrane and Bristane have no return fan and their own sound power.
void writeSeriesRows(SheetWriter& w, const ReportData& r, const DataSheetContext& context) {
    const auto& marks = context.seriesInUse;
    if (marks[1] || marks[2] || marks[3]) {
        w.set("Potenza_sonora", w.r(r.Potenza_sonora1, " dB(A)"));
        w.set("Label37", "  -  ");
    } else {
        w.set("Potenza_sonora", w.r(r.Potenza_sonora, " dB(A)"));
        w.set("Label37", "150 Pa");
    }
}

} // namespace

const SheetText& DataSheetPage::text(std::string_view control) const {
    return texts[textIndex(texts, control)];
}

SheetText& DataSheetPage::text(std::string_view control) {
    return texts[textIndex(texts, control)];
}

const SheetPicture& DataSheetPage::picture(std::string_view control) const {
    return pictures[pictureIndex(pictures, control)];
}

SheetPicture& DataSheetPage::picture(std::string_view control) {
    return pictures[pictureIndex(pictures, control)];
}

FontSpec sheetFontSpec(SheetFont font) {
    switch (font) {
    case SheetFont::Caption:
        return {"Verdana", 9, false};
    case SheetFont::Value:
        return {"Verdana", 9, true};
    case SheetFont::Heading:
        return {"Verdana", 12, true};
    case SheetFont::Title:
        return {"Verdana", 14.25, true};
    }
    return {"Verdana", 9, false};
}

int sheetLineSpacing(SheetFont font) {
    constexpr double kTwipsPerPoint = 20;
    constexpr double kLeading = 1.25; // Verdana's own is 1.22 of its size
    return static_cast<int>(std::lround(sheetFontSpec(font).pointSize * kTwipsPerPoint * kLeading));
}

DataSheetPage newDataSheetPage() {
    DataSheetPage page;
    page.pictures = {{"Image1", kLogoBox, "logo"}, {"Picture1", kSeriesPictureBox, ""}};
    page.lines.assign(std::begin(kLines), std::end(kLines));
    page.texts = designPageTexts();
    return page;
}

void fillDataSheet(DataSheetPage& page, const ReportData& report, const DataSheetContext& context) {
    SheetWriter w(page, context.decimalSeparator);
    writeHeader(w, page, report, context);
    writeFixedValues(w, report);
    writeCaptions(w, report, context.languageCode);
    writeModeRows(w, report, context.languageCode);
    writeElectricalData(w, report);
    writeDimensions(w, report);
    writeAccessoryRows(w, report, context.languageCode);
    writeSeriesRows(w, report, context);
}

DataSheetPage dataSheetContent(const ReportData& report, const DataSheetContext& context) {
    DataSheetPage page = newDataSheetPage();
    fillDataSheet(page, report, context);
    return page;
}

std::string sheetDateText(int year, int month, int day,
                          const std::array<std::string, 12>& monthAbbreviations) {
    const auto padded = [](int value, std::size_t digits) {
        std::string text = std::to_string(value);
        if (text.size() < digits) {
            text.insert(0, digits - text.size(), '0');
        }
        return text;
    };
    std::string text = padded(day, 2);
    text += ' ';
    text += monthAbbreviations.at(static_cast<std::size_t>(month - 1));
    text += ' ';
    text += padded(year, 4);
    return text;
}

PageScroll pageScroll(int barLeft, int barWidth, double neededHeight, double innerHeight,
                      int value) {
    PageScroll scroll{};
    scroll.bar = {barLeft, 0, barWidth, static_cast<int>(std::lround(innerHeight))};
    scroll.smallStep = 500;
    scroll.largeStep = 1000;
    if (neededHeight > innerHeight) {
        scroll.visible = true;
        scroll.maximum = static_cast<int>(std::nearbyint(neededHeight - innerHeight));
        scroll.value = std::clamp(value, 0, scroll.maximum);
    } else {
        scroll.visible = false;
        scroll.maximum = 0;
        scroll.value = 0;
    }
    scroll.canvasTop = -scroll.value;
    return scroll;
}

SheetScroll sheetScroll(double innerHeight, int value) {
    constexpr int kBarLeft = 11700;
    constexpr int kBarWidth = 250;
    constexpr int kRoomBelowPage = 1800;
    return pageScroll(kBarLeft, kBarWidth, kSheetPageHeight + kRoomBelowPage, innerHeight, value);
}

} // namespace rooftop
