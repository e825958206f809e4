#pragma once

#include <string>

namespace rooftop {

// The last successful calculation and the saved accessory data, for the data
// sheet. Single precision, as the record has always been; never cleared.
struct ReportData {
    // Written by the Calculate command.
    std::string Tipo_calcolo;
    std::string Modello;
    std::string Refrigerante;
    float T_ricircolo = 0;
    float Umidita_ricircolo = 0;
    float Portata_totale = 0;
    float Percentuale_esterna = 0;
    float T_esterna = 0;
    float Umidita_esterna = 0;
    float distanza = 0;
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

    // Heating option buttons: "bruc", "btr" or "pompa".
    std::string Opzione_riscaldamento;

    // Hot-water coil and burner windows (Tin is shared by both).
    float Tin = 0;
    float TinH2O = 0;
    float ToutH2O = 0;
    float Resa_batteria_acqua = 0;
    float T_uscita_batteria = 0;
    float Umidita_uscita_batteria = 0;
    float Portata_acqua = 0;
    std::string Tipo_bruciatore;
    std::string gas_combustibile;
    float P_ter_min = 0;
    float P_ter_max = 0;
    float consumo_gas_min = 0;
    float consumo_gas_max = 0;
    float Tout_min = 0;
    float Tout_max = 0;

    std::string Cliente; // nothing writes it

    friend bool operator==(const ReportData&, const ReportData&) = default;
};

} // namespace rooftop
