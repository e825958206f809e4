#include "core/calculation/report_data.h"

namespace rooftop {

void keepBurnerData(ReportData& record, const BurnerData& burner) {
    record.burner = burner;
    record.hotWaterCoil.Tin = burner.Tin;
}

void keepHotWaterCoilData(ReportData& record, const HotWaterCoilData& coil) {
    record.hotWaterCoil = coil;
    record.burner.Tin = coil.Tin;
}

} // namespace rooftop
