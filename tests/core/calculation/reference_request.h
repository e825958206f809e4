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
    using enum Condition;
    q.conditions[ReturnTemperature] = "26";
    q.conditions[ReturnHumidity] = "50";
    q.conditions[AirFlow] = "15800";
    q.conditions[OutdoorShare] = "20";
    q.conditions[OutdoorTemperature] = "35";
    q.conditions[OutdoorHumidity] = "50";
    q.conditions[Distance] = "10";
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
    q.conditions[Condition::ReturnTemperature] = "20";
    // Whole strings moved in: GCC 12 at -O3 takes the assignment of a shorter
    // literal over "35" for an overlapping copy (-Wrestrict, GCC bug 105329).
    q.conditions[Condition::OutdoorTemperature] = std::string("5");
    q.conditions[Condition::OutdoorHumidity] = "80";
    return q;
}

// The heat pump of the project examples: Corvalo 120, R22, 25000 m3/h, return
// air 20 degC 50 %, no outdoor air, 0 degC 50 % outdoors, listening at 15 m.
inline CalculationRequest corvaloHeatingReference(char sep = ',') {
    CalculationRequest q = coolingReference(sep, Series::Corvalo, "Corvalo 120");
    q.refrigerant = "R22";
    q.mode = "Riscaldamento";
    using enum Condition;
    q.conditions[ReturnTemperature] = "20";
    q.conditions[AirFlow] = "25000";
    q.conditions[OutdoorShare] = "0";
    q.conditions[OutdoorTemperature] = "0";
    q.conditions[Distance] = "15";
    return q;
}

} // namespace rooftop::test
