#pragma once

#include "../calculation/reference_request.h"
#include "core/documents/project.h"
#include "core/program/project_accessories.h"

#include <string>
#include <variant>

// Small projects for the tests: units as screens would give them, computed
// with the engine of the build.

namespace rooftop::samples {

inline CalculationRequest farovenCooling(char sep = '.') {
    return test::coolingReference(sep);
}

inline ProjectUnit unitOf(const CalculationRequest& request, std::string tag,
                          std::string heatingOption = "") {
    ProjectUnit unit;
    unit.tag = std::move(tag);
    unit.series = request.series;
    unit.model = request.model;
    unit.refrigerant = request.refrigerant;
    unit.mode = request.mode;
    unit.heatingOption = std::move(heatingOption);
    unit.conditions = std::get<DesignConditions>(readConditions(request));
    unit.results = unitResults(calculateUnit(unit));
    return unit;
}

inline BurnerData burnerBsd2() {
    return {"BSD2", "Metano", 20, 35, 91, 3.5f, 9.1f, 26.6f, 37.2f, 0};
}

inline HotWaterCoilData coil3Rows() {
    // As an earlier version saved them: no rows, no inlet humidity.
    return {20, 70, 50, 63.4f, 34.3f, 21.6f, 3.2f, "", 0};
}

// Four units: a Faroven with a burner, a Corvalo heat pump with a coil, a
// Bristane, and a unit that gives no result; notes on two lines.
inline Project sampleProject() {
    Project p = newProject("2024-05-01T10:15:00Z");
    p.info.name = "Centro commerciale Le Vele";
    p.info.client = "Rossi Impianti S.r.l.";
    p.info.reference = "Via Roma 1, Cagliari — tetto est";
    p.info.notes = "Offerta 2024/117\nRevisione B";

    ProjectUnit rtu1 = unitOf(farovenCooling(), "RTU-1", "bruc");
    rtu1.quantity = 2;
    // Each accessory as its window sized it for the unit.
    rtu1.burner = resizedBurner(burnerBsd2(), sizedUnitOf(rtu1));
    p.units.push_back(rtu1);

    CalculationRequest heating = test::corvaloHeatingReference('.');
    heating.mode = "Heating";
    ProjectUnit rtu2 = unitOf(heating, "RTU-2", "btr");
    rtu2.hotWaterCoil = resizedHotWaterCoil(coil3Rows(), sizedUnitOf(rtu2));
    p.units.push_back(rtu2);

    CalculationRequest bristane = farovenCooling();
    bristane.series = Series::Bristane;
    bristane.model = "Bristane 34";
    bristane.refrigerant = "R134a";
    bristane.conditions[Condition::AirFlow] = "6500";
    bristane.conditions[Condition::OutdoorShare] = "";
    bristane.conditions[Condition::ReturnTemperature] = "26.5";
    p.units.push_back(unitOf(bristane, "RTU-3", "pompa"));

    CalculationRequest tooHot = farovenCooling();
    tooHot.refrigerant = "R134a";
    tooHot.conditions[Condition::OutdoorTemperature] = "51";
    p.units.push_back(unitOf(tooHot, "Tetto ovest 1"));
    return p;
}

} // namespace rooftop::samples
