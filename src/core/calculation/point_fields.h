#pragma once

#include "core/calculation/report_data.h"
#include "core/thermo/balance_args.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// The balance routine's outputs by name: what project files keep of an
// operating point, what rooftop-calc shows of it and what the Calculate
// command copies into the record.

namespace rooftop {

struct PointField {
    std::string_view key; // in project files and rooftop-calc's JSON
    double HeatPumpBalanceArgs::*value;
    float ReportData::*report; // the record's copy; null where the record has none
    int jsonPlace;             // place in rooftop-calc's "point" object, from 1; 0: not there
};

inline constexpr std::size_t kPointFieldCount = 27;

// Every output, in the routines' order (that of project files).
// clang-format off
inline constexpr std::array<PointField, kPointFieldCount> kPointFields{{
    {"Potenza_max",       &HeatPumpBalanceArgs::Potenza_max,       &ReportData::Potenza_max,       0},
    {"Corrente_max",      &HeatPumpBalanceArgs::Corrente_max,      &ReportData::Corrente_max,      0},
    {"Corrente_spunto",   &HeatPumpBalanceArgs::Corrente_spunto,   &ReportData::Corrente_spunto,   0},
    {"Lunghezza",         &HeatPumpBalanceArgs::Lunghezza,         &ReportData::Lunghezza,         0},
    {"Larghezza",         &HeatPumpBalanceArgs::Larghezza,         &ReportData::Larghezza,         0},
    {"Altezza",           &HeatPumpBalanceArgs::Altezza,           &ReportData::Altezza,           0},
    {"Peso",              &HeatPumpBalanceArgs::Peso,              &ReportData::Peso,              0},
    {"Potenza_sonora",    &HeatPumpBalanceArgs::Potenza_sonora,    &ReportData::Potenza_sonora,    0},
    {"Potenza_sonora1",   &HeatPumpBalanceArgs::Potenza_sonora1,   &ReportData::Potenza_sonora1,   0},
    {"Prezzo",            &HeatPumpBalanceArgs::Prezzo,            &ReportData::Prezzo,            0},
    {"T_uscita_pompata",  &HeatPumpBalanceArgs::T_uscita_pompata,  &ReportData::T_uscita_pompata,  12},
    {"Pompaggio",         &HeatPumpBalanceArgs::Pompaggio,         &ReportData::Pompaggio,         15},
    {"Beta",              &HeatPumpBalanceArgs::Beta,              nullptr,                        14},
    {"Beta_pompa_evap",   &HeatPumpBalanceArgs::Beta_pompa_evap,   nullptr,                        0},
    {"Beta_pompa_cond",   &HeatPumpBalanceArgs::Beta_pompa_cond,   nullptr,                        0},
    {"Resa_sensibile",    &HeatPumpBalanceArgs::Resa_sensibile,    &ReportData::Resa_sensibile,    6},
    {"e",                 &HeatPumpBalanceArgs::e,                 nullptr,                        1},
    {"c",                 &HeatPumpBalanceArgs::c,                 nullptr,                        2},
    {"T_ingresso",        &HeatPumpBalanceArgs::T_ingresso,        nullptr,                        9},
    {"Umidita_ingresso",  &HeatPumpBalanceArgs::Umidita_ingresso,  nullptr,                        10},
    {"Resa_compressori",  &HeatPumpBalanceArgs::Resa_compressori,  &ReportData::Resa_compressori,  3},
    {"Assorbimento_comp", &HeatPumpBalanceArgs::Assorbimento_comp, &ReportData::Assorbimento_comp, 4},
    {"T_uscita",          &HeatPumpBalanceArgs::T_uscita,          nullptr,                        11},
    {"Resa_batteria",     &HeatPumpBalanceArgs::Resa_batteria,     nullptr,                        5},
    {"Resa_condensante",  &HeatPumpBalanceArgs::Resa_condensante,  nullptr,                        7},
    {"errore_totale",     &HeatPumpBalanceArgs::errore_totale,     nullptr,                        8},
    {"Pressione_sonora",  &HeatPumpBalanceArgs::Pressione_sonora,  &ReportData::Pressione_sonora,  13},
}};
// clang-format on

// The fields of rooftop-calc's "point" object, in its order.
inline constexpr std::size_t kJsonPointFieldCount = 15;

constexpr std::array<const PointField*, kJsonPointFieldCount> jsonPointFields() {
    std::array<const PointField*, kJsonPointFieldCount> fields{};
    for (const PointField& field : kPointFields) {
        if (field.jsonPlace > 0) {
            fields.at(static_cast<std::size_t>(field.jsonPlace - 1)) = &field;
        }
    }
    return fields;
}

static_assert(std::ranges::none_of(jsonPointFields(),
                                   [](const PointField* field) { return field == nullptr; }),
              "every place of the point object has its field");

} // namespace rooftop
