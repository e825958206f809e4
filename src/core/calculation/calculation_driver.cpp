#include "core/calculation/calculation_driver.h"

#include "core/calculation/screen_commands.h"

#include "core/common/message_texts.h"
#include "core/common/number_text.h"
#include "core/data/model_catalogue.h"
#include "core/texts/result_messages.h"
#include "core/thermo/cooling_balance.h"
#include "core/thermo/heat_pump_balance.h"
#include "core/thermo/psychrometrics.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace rooftop {

namespace {

// The entries each language puts in the mode list. The Romanian list has its
// two words the other way round; they are classified as they stand.
constexpr std::string_view kCoolingWords[] = {"Raffreddamento", "Cooling", "Enfriamiento",
                                              "Incãlzirea"};
constexpr std::string_view kHeatingWords[] = {"Riscaldamento", "Heating", "Calefaccion", "Recirea"};

struct CaptionRow {
    std::string_view mode;
    std::string_view label7;
    std::string_view label33;
};

// clang-format off
constexpr CaptionRow kCaptions[] = {
    {"Raffreddamento", "Resa Frigorifera",                      "Max temperatura aria esterna"},
    {"Cooling",        "Cooling capacity",                      "Max temperature external air"},
    {"Enfriamiento",   "Capacidad de enfriamiento",             "Max temperatura del aire exterior"},
    {"Riscaldamento",  "Resa Termica",                          "Min temperatura aria esterna"},
    {"Heating",        "Heat capacity",                         "Mix temperature external air"},
    {"Calefaccion",    "Capacidad de enfriamiento calefaccion", "Min temperatura del aire exterior"},
};
// clang-format on

struct OutdoorLimitRow {
    Refrigerant refrigerant;
    double condensing;  // cooling: T_max = condensing - (capacity + power) / Beta
    double cap;         // cooling: highest T_max
    double evaporating; // heating: T_min = capacity / (2 Beta_pompa_evap) + evaporating
};

// clang-format off
constexpr OutdoorLimitRow kOutdoorLimits[] = {
    // refrigerant        T_cond  cap  T_evap
    {Refrigerant::R407C,  60,     45,  -20},
    {Refrigerant::R22,    60,     45,  -20},
    {Refrigerant::R134a,  65,     50,  -15},
};
// clang-format on

constexpr double kHeatingLimitFloor = -5;
constexpr double kOutdoorCoilMultiplier = 2;

const OutdoorLimitRow& outdoorLimits(Refrigerant refrigerant) {
    return *std::find_if(
        std::begin(kOutdoorLimits), std::end(kOutdoorLimits),
        [&](const OutdoorLimitRow& row) { return row.refrigerant == refrigerant; });
}

// One number box of the screen, with its caption as the user reads it.
struct NumberBox {
    std::string CalculationRequest::*text;
    double SelectionInput::*value;
    std::string_view caption;
    bool outdoorShare;
};

// clang-format off
constexpr NumberBox kNumberBoxes[] = {
    {&CalculationRequest::returnTemperature,  &SelectionInput::T_ricircolo,         "Temperatura aria ricircolo", false},
    {&CalculationRequest::returnHumidity,     &SelectionInput::Umidita_ricircolo,   "Umidità aria ricircolo",     false},
    {&CalculationRequest::airFlow,            &SelectionInput::Portata_totale,      "Portata aria totale",        false},
    {&CalculationRequest::outdoorShare,       &SelectionInput::Percentuale_esterna, "Percentuale aria esterna",   true},
    {&CalculationRequest::outdoorTemperature, &SelectionInput::T_aria_esterna,      "Temperatura aria esterna",   false},
    {&CalculationRequest::outdoorHumidity,    &SelectionInput::Umidita_esterna,     "Umidità aria esterna",       false},
    {&CalculationRequest::distance,           &SelectionInput::distanza,            "Distanza dalla macchina",    false},
};
// clang-format on

bool hasBox(const CalculationRequest& request, const NumberBox& box) {
    return !box.outdoorShare || hasOutdoorShare(request.series);
}

bool inputsComplete(const CalculationRequest& request) {
    for (const NumberBox& box : kNumberBoxes) {
        if (hasBox(request, box) && (request.*box.text).empty()) {
            return false;
        }
    }
    return !request.model.empty();
}

// Reads every box; the first one that holds no number refuses the run.
std::optional<Message> readInput(const CalculationRequest& request, SelectionInput& input) {
    input.Modello = request.model;
    input.Refrigerante = request.refrigerant;
    input.Tipo_calcolo = request.mode;
    for (const NumberBox& box : kNumberBoxes) {
        if (!hasBox(request, box)) {
            input.*box.value = 0;
            continue;
        }
        const std::optional<double> value =
            parseNumber(request.*box.text, request.decimalSeparator);
        if (!value) {
            return makeMessage("field_not_a_number", {std::string(box.caption),
                                                      std::string(1, request.decimalSeparator)});
        }
        input.*box.value = *value;
    }
    return std::nullopt;
}

// Values the balance routines cannot take because a formula would divide by
// zero or take the logarithm of a non-positive number before any of their own
// checks. A zero or negative flow is the routine's own "Portata aria troppo
// bassa" when the model has a nominal flow; without one the mixing would divide
// by the zero flow.
std::optional<Message> refuseUnusable(const SelectionInput& input, Refrigerant refrigerant) {
    if (input.Portata_totale <= 0) {
        ModelRecord record;
        if (!lookupModel(input.Modello, refrigerant, record)) {
            return makeMessage("flow_not_positive");
        }
    }
    if (input.Percentuale_esterna < 0 || input.Percentuale_esterna > 100) {
        return makeMessage("share_outside_0_100");
    }
    if (input.distanza <= 0) {
        return makeMessage("distance_not_positive");
    }
    return std::nullopt;
}

template <class Args> void fillInputs(const SelectionInput& input, Args& args) {
    args.Umidita_ricircolo = input.Umidita_ricircolo;
    args.T_ricircolo = input.T_ricircolo;
    args.Portata_totale = input.Portata_totale;
    args.Percentuale_esterna = input.Percentuale_esterna;
    args.T_aria_esterna = input.T_aria_esterna;
    args.Umidita_esterna = input.Umidita_esterna;
    args.distanza = input.distanza;
    args.Modello = input.Modello;
}

HeatPumpBalanceArgs asHeatPumpArgs(const CoolingBalanceArgs& a) {
    HeatPumpBalanceArgs h;
    h.Potenza_max = a.Potenza_max;
    h.Corrente_max = a.Corrente_max;
    h.Corrente_spunto = a.Corrente_spunto;
    h.Lunghezza = a.Lunghezza;
    h.Larghezza = a.Larghezza;
    h.Altezza = a.Altezza;
    h.Peso = a.Peso;
    h.Potenza_sonora = a.Potenza_sonora;
    h.Potenza_sonora1 = a.Potenza_sonora1;
    h.Prezzo = a.Prezzo;
    h.T_uscita_pompata = a.T_uscita_pompata;
    h.Pompaggio = a.Pompaggio;
    h.Beta = a.Beta;
    h.Resa_sensibile = a.Resa_sensibile;
    h.e = a.e;
    h.c = a.c;
    h.T_ingresso = a.T_ingresso;
    h.Umidita_ingresso = a.Umidita_ingresso;
    h.Resa_compressori = a.Resa_compressori;
    h.Assorbimento_comp = a.Assorbimento_comp;
    h.T_uscita = a.T_uscita;
    h.Umidita_ricircolo = a.Umidita_ricircolo;
    h.Resa_batteria = a.Resa_batteria;
    h.Resa_condensante = a.Resa_condensante;
    h.errore_totale = a.errore_totale;
    h.T_ricircolo = a.T_ricircolo;
    h.Portata_totale = a.Portata_totale;
    h.Percentuale_esterna = a.Percentuale_esterna;
    h.T_aria_esterna = a.T_aria_esterna;
    h.Umidita_esterna = a.Umidita_esterna;
    h.Pressione_sonora = a.Pressione_sonora;
    h.distanza = a.distanza;
    h.Modello = a.Modello;
    return h;
}

// Runs the routine of the mode and refrigerant; the point gets its arguments as
// the routine left them.
void runBalance(ModeClass mode, Refrigerant refrigerant, Series series, const SelectionInput& input,
                const CalculationRequest& request, OperatingPoint& point, Messages& messages) {
    BalanceOutcome balance;
    if (mode == ModeClass::Cooling) {
        CoolingBalanceArgs args;
        fillInputs(input, args);
        const RunningCompressors running = request.compressors
                                               ? RunningCompressors::first(*request.compressors)
                                               : RunningCompressors::all();
        balance = runCoolingBalance(coolingConstants(refrigerant), args, running);
        point.args = asHeatPumpArgs(args);
    } else {
        HeatPumpBalanceArgs args;
        fillInputs(input, args);
        balance =
            runHeatPumpBalance(heatPumpConstants(refrigerant, series == Series::Faroven), args);
        point.args = args;
    }
    // The model text lives in this run's input; the point outlives it.
    point.args.Modello = {};
    point.routineRan = true;
    point.status = balance.status;
    point.outerPasses = balance.outerPasses;
    point.bisectionSteps = balance.bisectionSteps;
    point.solvedBy = balance.solvedBy;
    point.noBalance = balance.noBalance;
    messages.insert(messages.end(), balance.messages.begin(), balance.messages.end());
    if (balance.status == BalanceStatus::NotConverged) {
        const CoilInlet inlet{point.args.T_ingresso, point.args.Umidita_ingresso};
        messages.push_back(noBalanceMessage(balance.noBalance, inlet, request.languageCode,
                                            request.decimalSeparator));
    }
}

// T_max in cooling, T_min in heating; none when the model has no coefficient to
// divide by (a model text missing from the catalogue).
std::optional<double> outdoorLimit(ModeClass mode, const OutdoorLimitRow& row,
                                   const HeatPumpBalanceArgs& a) {
    if (mode == ModeClass::Cooling) {
        if (a.Beta == 0) {
            return std::nullopt;
        }
        const double tMax = row.condensing - (a.Resa_compressori + a.Assorbimento_comp) / a.Beta;
        return tMax > row.cap ? row.cap : tMax;
    }
    if (a.Beta_pompa_evap == 0) {
        return std::nullopt;
    }
    const double tMin =
        a.Resa_compressori / (kOutdoorCoilMultiplier * a.Beta_pompa_evap) + row.evaporating;
    return tMin < kHeatingLimitFloor ? kHeatingLimitFloor : tMin;
}

// The limit is held to its whole part, so 38.7 lets 38 pass and refuses 38.5.
bool outdoorBeyondLimit(ModeClass mode, double limit, double outdoorTemperature) {
    return mode == ModeClass::Cooling ? outdoorTemperature > std::trunc(limit)
                                      : outdoorTemperature < std::trunc(limit);
}

double shownLimit(ModeClass mode, const OutdoorLimitRow& row, double limit) {
    if (mode == ModeClass::Cooling) {
        return limit >= row.cap ? row.cap : std::trunc(limit);
    }
    return limit <= kHeatingLimitFloor ? kHeatingLimitFloor : std::trunc(limit);
}

bool calcolaFieldsFinite(const ReportData& r) {
    // clang-format off
    const float written[] = {
        r.T_ricircolo,       r.Umidita_ricircolo, r.Portata_totale,   r.Percentuale_esterna,
        r.T_esterna,         r.Umidita_esterna,   r.distanza,         r.Resa_compressori,
        r.Assorbimento_comp, r.T_uscita_pompata,  r.Pompaggio,        r.Umidita_uscita,
        r.T_max,             r.T_min,             r.Pressione_sonora, r.Resa_sensibile,
        r.COP,               r.Potenza_sonora,    r.Potenza_sonora1,  r.Potenza_max,
        r.Corrente_max,      r.Corrente_spunto,   r.Lunghezza,        r.Larghezza,
        r.Altezza,           r.Peso,              r.Prezzo,
    };
    // clang-format on
    return std::all_of(std::begin(written), std::end(written),
                       [](float v) { return std::isfinite(v); });
}

ReportData handOver(const ReportData& current, const CalculationRequest& request,
                    const SelectionInput& input, ModeClass mode, const HeatPumpBalanceArgs& a,
                    double supplyHumidityValue, double limit) {
    ReportData r = current;
    r.Tipo_calcolo = request.mode;
    r.Modello = request.model;
    r.Refrigerante = request.refrigerant;
    r.T_ricircolo = static_cast<float>(input.T_ricircolo);
    r.Umidita_ricircolo = static_cast<float>(input.Umidita_ricircolo);
    r.Portata_totale = static_cast<float>(input.Portata_totale);
    r.Percentuale_esterna = static_cast<float>(input.Percentuale_esterna);
    r.T_esterna = static_cast<float>(input.T_aria_esterna);
    r.Umidita_esterna = static_cast<float>(input.Umidita_esterna);
    r.distanza = static_cast<float>(input.distanza);
    r.Resa_compressori = static_cast<float>(a.Resa_compressori);
    r.Assorbimento_comp = static_cast<float>(a.Assorbimento_comp);
    r.T_uscita_pompata = static_cast<float>(a.T_uscita_pompata);
    r.Pompaggio = static_cast<float>(a.Pompaggio);
    r.Umidita_uscita = static_cast<float>(supplyHumidityValue);
    r.T_max = mode == ModeClass::Cooling ? static_cast<float>(limit) : 0.0f;
    r.T_min = mode == ModeClass::Heating ? static_cast<float>(limit) : 0.0f;
    r.Pressione_sonora = static_cast<float>(a.Pressione_sonora);
    r.Resa_sensibile = static_cast<float>(a.Resa_sensibile);
    // Capacity over power in heating too, unlike the screen.
    r.COP = static_cast<float>((a.Resa_compressori / a.Pompaggio) / a.Assorbimento_comp);
    r.Potenza_sonora = static_cast<float>(a.Potenza_sonora);
    r.Potenza_sonora1 = static_cast<float>(a.Potenza_sonora1);
    r.Potenza_max = static_cast<float>(a.Potenza_max);
    r.Corrente_max = static_cast<float>(a.Corrente_max);
    r.Corrente_spunto = static_cast<float>(a.Corrente_spunto);
    r.Lunghezza = static_cast<float>(a.Lunghezza);
    r.Larghezza = static_cast<float>(a.Larghezza);
    r.Altezza = static_cast<float>(a.Altezza);
    r.Peso = static_cast<float>(a.Peso);
    r.Prezzo = static_cast<float>(a.Prezzo);
    return r;
}

} // namespace

double coilOutletHumidityRatio(ModeClass mode, const HeatPumpBalanceArgs& a) {
    const double inletRatio = humidityRatio(a.T_ingresso, a.Umidita_ingresso);
    return mode == ModeClass::Cooling
               ? humidityRatioAfterCoil(inletRatio, a.Resa_batteria - a.Resa_sensibile,
                                        a.Portata_totale)
               : inletRatio;
}

double supplyHumidity(ModeClass mode, const HeatPumpBalanceArgs& a) {
    return supplyRelativeHumidity(a.T_uscita, coilOutletHumidityRatio(mode, a));
}

double coolingLimitCap(Refrigerant refrigerant) {
    return outdoorLimits(refrigerant).cap;
}

std::vector<std::string> limitedResultBoxes() {
    return {"Text7", "Text8", "Text9", "Text10", "Text21"};
}

Message outdoorLimitMessage() {
    return makeMessage("outdoor_beyond_limit");
}

ModeClass classifyMode(std::string_view modeText) {
    auto among = [&](const auto& words) {
        return std::find(std::begin(words), std::end(words), modeText) != std::end(words);
    };
    if (among(kCoolingWords)) {
        return ModeClass::Cooling;
    }
    if (among(kHeatingWords)) {
        return ModeClass::Heating;
    }
    return ModeClass::Neither;
}

CalculationOutcome calcola(const CalculationRequest& request, const ReportData& current) {
    CalculationOutcome outcome;
    if (!inputsComplete(request)) {
        outcome.messages.push_back(selectUnitSizeMessage(request.languageCode));
        return outcome;
    }

    const ModeClass mode = classifyMode(request.mode);
    outcome.point.mode = mode;
    // From here on a run that finds nothing empties the limited boxes.
    outcome.update = ResultUpdate::EmptyLimited;
    if (mode == ModeClass::Neither) {
        return outcome;
    }

    SelectionInput input;
    if (std::optional<Message> refusal = readInput(request, input)) {
        outcome.messages.push_back(std::move(*refusal));
        outcome.update = ResultUpdate::None;
        return outcome;
    }
    const std::optional<Refrigerant> refrigerant = refrigerantFromText(input.Refrigerante);
    if (!refrigerant) {
        return outcome;
    }
    if (std::optional<Message> refusal = refuseUnusable(input, *refrigerant)) {
        outcome.messages.push_back(std::move(*refusal));
        outcome.update = ResultUpdate::None;
        return outcome;
    }

    runBalance(mode, *refrigerant, request.series, input, request, outcome.point, outcome.messages);
    HeatPumpBalanceArgs args = outcome.point.args;
    const double supplyHumidityValue = args.Resa_compressori != 0 ? supplyHumidity(mode, args) : 0;

    // A stopped routine still meets the limit check, as it always has.
    const OutdoorLimitRow& limits = outdoorLimits(*refrigerant);
    const std::optional<double> limit = outdoorLimit(mode, limits, args);
    if (limit && outdoorBeyondLimit(mode, *limit, args.T_aria_esterna)) {
        outcome.messages.push_back(outdoorLimitMessage());
        args.Resa_compressori = 0;
    }
    if (args.Resa_compressori == 0) {
        return outcome;
    }

    const double shownCapacity =
        mode == ModeClass::Cooling
            ? args.Resa_compressori / args.Pompaggio
            : args.Resa_compressori / args.Pompaggio + args.Assorbimento_comp;
    const double shownCop = shownCapacity / args.Assorbimento_comp;
    const ReportData report =
        handOver(current, request, input, mode, args, supplyHumidityValue, limit.value_or(0));
    // Nothing that is not a number may reach the screen or the data sheet.
    bool finite = limit.has_value() && calcolaFieldsFinite(report);
    for (const double v : {shownCapacity, shownCop}) {
        finite = finite && std::isfinite(v);
    }
    if (!finite) {
        outcome.messages.push_back(unrepresentableMessage(request.languageCode));
        return outcome;
    }

    const char sep = request.decimalSeparator;
    SelectionResult& result = outcome.result;
    result.Text7 = roundedText(shownCapacity, 1, sep);
    result.Text8 = roundedText(args.Assorbimento_comp, 1, sep);
    result.Text9 = roundedText(args.T_uscita_pompata, 1, sep);
    result.Text10 = roundedText(supplyHumidityValue, 1, sep);
    result.Text22 = roundedText(shownCop, 1, sep);
    if (mode == ModeClass::Heating) {
        outcome.Label44 = "Pressione sonora a " + shortestText(input.distanza, sep) + " m";
    }
    for (const CaptionRow& row : kCaptions) {
        if (row.mode == input.Tipo_calcolo) {
            outcome.Label7 = std::string(row.label7);
            outcome.Label33 = std::string(row.label33);
            break;
        }
    }
    result.Text24 = roundedText(args.Pressione_sonora, 1, sep);
    result.Text23 = shortestText(args.Potenza_sonora, sep);
    result.Text21 = shortestText(shownLimit(mode, limits, *limit), sep);

    outcome.report = report;
    outcome.update = ResultUpdate::All;
    if (outcome.point.solvedBy == SolvedBy::Fallback) {
        outcome.afterResults.push_back(fallbackMessage(request.languageCode));
    }
    return outcome;
}

} // namespace rooftop
