#pragma once

#include "core/calculation/quantities.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The boxes and caption labels of the calculation screens by object name: the
// windows' names for the core's conditions and results. The selection-by-load
// window names its condition boxes the same way.

namespace rooftop {

struct ConditionBox {
    Condition condition;
    const char* box;
    const char* caption;
};

struct ResultBox {
    Result result;
    const char* box;
    const char* caption;
};

// In Condition order.
// clang-format off
inline constexpr std::array<ConditionBox, kConditionCount> kConditionBoxes{{
    {Condition::ReturnTemperature,  "Text1",  "Label1"},
    {Condition::ReturnHumidity,     "Text2",  "Label2"},
    {Condition::AirFlow,            "Text3",  "Label3"},
    {Condition::OutdoorShare,       "Text4",  "Label4"},
    {Condition::OutdoorTemperature, "Text5",  "Label5"},
    {Condition::OutdoorHumidity,    "Text6",  "Label6"},
    {Condition::Distance,           "Text25", "Label46"},
}};

// In Result order.
inline constexpr std::array<ResultBox, kResultCount> kResultBoxes{{
    {Result::Capacity,          "Text7",  "Label7"},
    {Result::AbsorbedPower,     "Text8",  "Label8"},
    {Result::Cop,               "Text22", "Label52"},
    {Result::SupplyTemperature, "Text9",  "Label9"},
    {Result::SupplyHumidity,    "Text10", "Label10"},
    {Result::OutdoorLimit,      "Text21", "Label33"},
    {Result::SoundPower,        "Text23", "Label45"},
    {Result::SoundPressure,     "Text24", "Label44"},
}};
// clang-format on

constexpr bool inQuantityOrder() {
    for (std::size_t i = 0; i < kConditionBoxes.size(); ++i) {
        if (static_cast<std::size_t>(kConditionBoxes[i].condition) != i) {
            return false;
        }
    }
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        if (static_cast<std::size_t>(kResultBoxes[i].result) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inQuantityOrder(), "the box tables are looked up by position");

constexpr const ConditionBox& conditionBox(Condition condition) {
    return kConditionBoxes[static_cast<std::size_t>(condition)];
}

constexpr const ResultBox& resultBox(Result result) {
    return kResultBoxes[static_cast<std::size_t>(result)];
}

// The condition whose box has that object name.
constexpr std::optional<Condition> conditionOfBox(std::string_view name) {
    for (const ConditionBox& row : kConditionBoxes) {
        if (name == row.box) {
            return row.condition;
        }
    }
    return std::nullopt;
}

} // namespace rooftop
