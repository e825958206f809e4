#pragma once

namespace rooftop {

// The conditions a model choice fills in, by mode; the air flow is the model's
// nominal flow.
struct DefaultConditions {
    double returnTemperature;
    double returnHumidity;
    double outdoorShare;
    double outdoorTemperature;
    double outdoorHumidity;
    double distance;
};

inline constexpr DefaultConditions kCoolingDefaults{26, 50, 0, 35, 50, 15};
inline constexpr DefaultConditions kHeatingDefaults{20, 50, 0, 10, 50, 15};

} // namespace rooftop
