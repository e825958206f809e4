#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The heating option buttons of the calculation screens and the code each
// leaves in the record (Opzione_riscaldamento) and in project files. The codes
// are spelled here only.

namespace rooftop {

// No button chosen leaves the code empty.
enum class HeatingOption { Burner, HotWaterCoil, HeatPump };

struct HeatingOptionRow {
    HeatingOption option;
    std::string_view code;
};

// clang-format off
inline constexpr std::array<HeatingOptionRow, 3> kHeatingOptions{{
    {HeatingOption::Burner,       "bruc"},
    {HeatingOption::HotWaterCoil, "btr"},
    {HeatingOption::HeatPump,     "pompa"},
}};
// clang-format on

constexpr std::string_view heatingOptionCode(HeatingOption option) {
    return kHeatingOptions[static_cast<std::size_t>(option)].code;
}

// The option of a code exactly as kept; none for the empty code and any
// other text.
constexpr std::optional<HeatingOption> heatingOptionOf(std::string_view code) {
    for (const HeatingOptionRow& row : kHeatingOptions) {
        if (row.code == code) {
            return row.option;
        }
    }
    return std::nullopt;
}

// Whether `code` is empty (no option) or an option's.
constexpr bool isHeatingOptionCode(std::string_view code) {
    return code.empty() || heatingOptionOf(code).has_value();
}

// Whether `code` is the code of `option`.
constexpr bool isHeatingOption(std::string_view code, HeatingOption option) {
    return code == heatingOptionCode(option);
}

} // namespace rooftop
