#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rooftop {

// What the burner window saved (single precision, as the record keeps it).
struct BurnerData {
    std::string Tipo_bruciatore;
    std::string gas_combustibile;
    float Tin = 0;
    float P_ter_min = 0;
    float P_ter_max = 0;
    float consumo_gas_min = 0;
    float consumo_gas_max = 0;
    float Tout_min = 0;
    float Tout_max = 0;
    // The air flow the window computed the temperatures with, m3/h; 0 in
    // files of earlier versions, which did not keep it.
    float Portata_aria = 0;

    friend bool operator==(const BurnerData&, const BurnerData&) = default;
};

// What the hot-water coil window saved.
struct HotWaterCoilData {
    float Tin = 0;
    float TinH2O = 0;
    float ToutH2O = 0;
    float Resa_batteria_acqua = 0;
    float T_uscita_batteria = 0;
    float Umidita_uscita_batteria = 0;
    float Portata_acqua = 0; // m3/h
    // The row code and the inlet air humidity (%) the figures were computed
    // with; empty and 0 in files of earlier versions, which did not keep them.
    std::string Ranghi;
    float Umidita_ingresso = 0;

    friend bool operator==(const HotWaterCoilData&, const HotWaterCoilData&) = default;
};

// The unit an accessory was sized for. Its figures belong to that unit alone:
// another model, refrigerant, mode or air flow is another unit.
struct SizedUnit {
    std::string Modello;
    std::string Refrigerante;
    std::string Tipo_calcolo;
    float Portata_totale = 0;

    friend bool operator==(const SizedUnit&, const SizedUnit&) = default;
};

// The same machine at the same air flow: model and refrigerant alike, the
// mode of one class in whatever language, the air flow equal.
bool sameSizedUnit(const SizedUnit& a, const SizedUnit& b);

// The last successful calculation and the saved accessory data, for the data
// sheet. Single precision, as the record has always been; never cleared.
struct ReportData {
    // Written by the Calculate command; the conditions from its input (see
    // kConditions), the rest from the routine's outputs (see kPointFields).
    std::string Tipo_calcolo;
    std::string Modello;
    std::string Refrigerante;
    float T_ricircolo = 0;         // the return-air temperature
    float Umidita_ricircolo = 0;   // the return-air humidity
    float Portata_totale = 0;      // the air flow
    float Percentuale_esterna = 0; // the outdoor share
    float T_esterna = 0;           // the outdoor temperature
    float Umidita_esterna = 0;     // the outdoor humidity
    float distanza = 0;            // the listening distance
    float Resa_compressori = 0;
    float Assorbimento_comp = 0;
    float T_uscita_pompata = 0;
    float Pompaggio = 0;
    float Umidita_uscita = 0;
    float T_max = 0;
    float T_min = 0;
    float Pressione_sonora = 0;
    float Resa_sensibile = 0;
    float COP = 0;
    float Potenza_sonora = 0;
    float Potenza_sonora1 = 0;
    float Potenza_max = 0;
    float Corrente_max = 0;
    float Corrente_spunto = 0;
    float Lunghezza = 0;
    float Larghezza = 0;
    float Altezza = 0;
    float Peso = 0;
    float Prezzo = 0;

    // Heating option buttons: a code of kHeatingOptions, or empty.
    std::string Opzione_riscaldamento;

    // The accessory windows' saves. The record has one inlet air temperature
    // Tin for both windows: whichever saves writes it into both.
    BurnerData burner;
    HotWaterCoilData hotWaterCoil;
    // The unit each window's save was for; none before the first save.
    std::optional<SizedUnit> burnerFor;
    std::optional<SizedUnit> hotWaterCoilFor;

    std::string Cliente; // nothing writes it

    friend bool operator==(const ReportData&, const ReportData&) = default;
};

// The unit the record's calculation is of.
SizedUnit calculatedUnit(const ReportData& record);

// The saved data of one accessory window into the record, with the inlet air
// temperature the two windows share, as sized for `unit`.
void keepBurnerData(ReportData& record, const BurnerData& burner, const SizedUnit& unit);
void keepHotWaterCoilData(ReportData& record, const HotWaterCoilData& coil, const SizedUnit& unit);

// Whether the record's accessory data were saved for the unit it holds, and so
// belong on its data sheet.
bool burnerSized(const ReportData& record);
bool hotWaterCoilSized(const ReportData& record);

struct ReportField {
    std::string_view key; // in rooftop-calc's JSON
    float ReportData::*value;
};

// The numbers the Calculate command derives itself; it copies the conditions
// and the routine's outputs through their own tables (kConditions,
// kPointFields).
// clang-format off
inline constexpr std::array<ReportField, 4> kDerivedReportFields{{
    {"Umidita_uscita", &ReportData::Umidita_uscita},
    {"T_max",          &ReportData::T_max},
    {"T_min",          &ReportData::T_min},
    {"COP",            &ReportData::COP},
}};
// clang-format on

} // namespace rooftop
