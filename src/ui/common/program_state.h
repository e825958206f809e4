#pragma once

#include "core/calculation/report_data.h"

#include "ui/common/project_link.h"

#include <array>

namespace rooftop {

// What the windows share for the whole run; created by the entry point and
// handed to the windows that need it.
struct ProgramState {
    // 0 until a language is chosen; then 1 English, 2 Italian, 3 German,
    // 4 French, 5 Spanish, 6 Romanian.
    int LanguageCode = 0;
    // Series-in-use marks, in the order Faroven, Corvalo, Ustrane, Bristane.
    std::array<bool, 4> seriesInUse{};
    ReportData report;
    // The project unit whose calculation the record holds, if any: its
    // Cliente is the project's client.
    ProjectLink reportUnit;
};

} // namespace rooftop
