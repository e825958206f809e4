#pragma once

#include "core/calculation/calculation_driver.h"

#include <string>
#include <utility>

namespace rooftop::test {

// The cooling example of the tests: Faroven 78, R407C, 15800 m3/h, return air
// 26 degC 50 %, 20 % outdoor air at 35 degC 50 %, listening at 10 m.
inline CalculationRequest coolingReference(char sep = ',', Series series = Series::Faroven,
                                           std::string model = "Faroven 78") {
    CalculationRequest q;
    q.series = series;
    q.model = std::move(model);
    q.refrigerant = "R407C";
    q.mode = "Raffreddamento";
    q.returnTemperature = "26";
    q.returnHumidity = "50";
    q.airFlow = "15800";
    q.outdoorShare = "20";
    q.outdoorTemperature = "35";
    q.outdoorHumidity = "50";
    q.distance = "10";
    q.languageCode = 2;
    q.decimalSeparator = sep;
    return q;
}

// The heating example: the cooling one in the screen's heating mode, with return
// air at 20 degC 50 % and outdoor air at 5 degC 80 %.
inline CalculationRequest heatingReference(char sep = ',', Series series = Series::Faroven,
                                           std::string model = "Faroven 78") {
    CalculationRequest q = coolingReference(sep, series, std::move(model));
    q.mode = "Riscaldamento";
    q.returnTemperature = "20";
    q.outdoorTemperature = "5";
    q.outdoorHumidity = "80";
    return q;
}

// The heat pump of the project examples: Corvalo 120, R22, 25000 m3/h, return
// air 20 degC 50 %, no outdoor air, 0 degC 50 % outdoors, listening at 15 m.
inline CalculationRequest corvaloHeatingReference(char sep = ',') {
    CalculationRequest q = coolingReference(sep, Series::Corvalo, "Corvalo 120");
    q.refrigerant = "R22";
    q.mode = "Riscaldamento";
    q.returnTemperature = "20";
    q.airFlow = "25000";
    q.outdoorShare = "0";
    q.outdoorTemperature = "0";
    q.distance = "15";
    return q;
}

} // namespace rooftop::test
