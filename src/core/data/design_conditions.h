#pragma once

#include <cstddef>

namespace rooftop {

// The design conditions of a calculation, in the order of the screens' boxes.
enum class Condition {
    ReturnTemperature,  // degC
    ReturnHumidity,     // %
    AirFlow,            // m3/h, the total
    OutdoorShare,       // % of the air flow
    OutdoorTemperature, // degC
    OutdoorHumidity,    // %
    Distance,           // m, where the sound pressure is heard
};

inline constexpr std::size_t kConditionCount = 7;

struct DesignConditions {
    double returnTemperature = 0;
    double returnHumidity = 0;
    double airFlow = 0;
    double outdoorShare = 0;
    double outdoorTemperature = 0;
    double outdoorHumidity = 0;
    double distance = 0;

    friend bool operator==(const DesignConditions&, const DesignConditions&) = default;
};

// The conditions a model choice fills in, by mode; the air flow is the
// model's nominal flow, so it is 0 here.
inline constexpr DesignConditions kCoolingDefaults{.returnTemperature = 26,
                                                   .returnHumidity = 50,
                                                   .outdoorShare = 0,
                                                   .outdoorTemperature = 35,
                                                   .outdoorHumidity = 50,
                                                   .distance = 15};
inline constexpr DesignConditions kHeatingDefaults{.returnTemperature = 20,
                                                   .returnHumidity = 50,
                                                   .outdoorShare = 0,
                                                   .outdoorTemperature = 10,
                                                   .outdoorHumidity = 50,
                                                   .distance = 15};

// What a model choice fills in: the mode's defaults with the model's nominal
// air flow.
constexpr DesignConditions defaultConditions(bool heating, double nominalAirFlow) {
    DesignConditions conditions = heating ? kHeatingDefaults : kCoolingDefaults;
    conditions.airFlow = nominalAirFlow;
    return conditions;
}

} // namespace rooftop
