#pragma once

#include <string_view>

// The argument lists the calculation driver and a balance routine share. Field
// order is the routines' own; the routine reads the inputs and overwrites the
// outputs. Everything starts at 0 on every calculation.

namespace rooftop {

struct CoolingBalanceArgs {
    double Potenza_max = 0;
    double Corrente_max = 0;
    double Corrente_spunto = 0;
    double Lunghezza = 0;
    double Larghezza = 0;
    double Altezza = 0;
    double Peso = 0;
    double Potenza_sonora = 0;
    double Potenza_sonora1 = 0;
    double Prezzo = 0;
    double T_uscita_pompata = 0;
    double Pompaggio = 0;
    double Beta = 0;
    double Resa_sensibile = 0; // not written in heating
    double e = 0;
    double c = 0;
    double T_ingresso = 0;
    double Umidita_ingresso = 0;
    double Resa_compressori = 0;
    double Assorbimento_comp = 0;
    double T_uscita = 0;
    double Umidita_ricircolo = 0; // in
    double Resa_batteria = 0;     // heating: taken from the outdoor air
    double Resa_condensante = 0;  // heating: the indoor-coil balance value
    double errore_totale = 0;
    double T_ricircolo = 0;         // in
    double Portata_totale = 0;      // in
    double Percentuale_esterna = 0; // in
    double T_aria_esterna = 0;      // in
    double Umidita_esterna = 0;     // in
    double Pressione_sonora = 0;
    double distanza = 0;      // in
    std::string_view Modello; // in
};

// The heat-pump routines take the cooling list and the outdoor coil's two
// coefficients; a cooling run leaves these at 0.
struct HeatPumpBalanceArgs : CoolingBalanceArgs {
    double Beta_pompa_evap = 0;
    double Beta_pompa_cond = 0;
};

} // namespace rooftop
