#include "core/calculation/report_data.h"

#include "core/calculation/calculation_driver.h"

namespace rooftop {

bool sameSizedUnit(const SizedUnit& a, const SizedUnit& b) {
    return a.Modello == b.Modello && a.Refrigerante == b.Refrigerante &&
           classifyMode(a.Tipo_calcolo) == classifyMode(b.Tipo_calcolo) &&
           a.Portata_totale == b.Portata_totale;
}

SizedUnit calculatedUnit(const ReportData& record) {
    return {record.Modello, record.Refrigerante, record.Tipo_calcolo, record.Portata_totale};
}

void keepBurnerData(ReportData& record, const BurnerData& burner, const SizedUnit& unit) {
    record.burner = burner;
    record.hotWaterCoil.Tin = burner.Tin;
    record.burnerFor = unit;
}

void keepHotWaterCoilData(ReportData& record, const HotWaterCoilData& coil, const SizedUnit& unit) {
    record.hotWaterCoil = coil;
    record.burner.Tin = coil.Tin;
    record.hotWaterCoilFor = unit;
}

bool burnerSized(const ReportData& record) {
    return record.burnerFor && sameSizedUnit(*record.burnerFor, calculatedUnit(record));
}

bool hotWaterCoilSized(const ReportData& record) {
    return record.hotWaterCoilFor && sameSizedUnit(*record.hotWaterCoilFor, calculatedUnit(record));
}

} // namespace rooftop
