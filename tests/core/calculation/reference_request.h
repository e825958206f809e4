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

} // namespace rooftop::test
