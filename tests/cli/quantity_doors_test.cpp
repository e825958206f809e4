// Every condition goes in and comes out under its one key, through every
// door: the option, the batch column, the project file, and the select and
// project JSON.

#include "cli/json_output.h"
#include "cli/point_request.h"
#include "cli/project_output.h"
#include "cli/selection_output.h"
#include "core/calculation/load_selection.h"
#include "core/documents/project.h"
#include "core/documents/project_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace rooftop::cli {
namespace {

struct Given {
    Condition condition;
    std::string text; // not the default of a Faroven 78 in cooling
    double value;
};

// clang-format off
const Given kGiven[] = {
    {Condition::ReturnTemperature,  "24.5",  24.5},
    {Condition::ReturnHumidity,     "55",    55},
    {Condition::AirFlow,            "14000", 14000},
    {Condition::OutdoorShare,       "20",    20},
    {Condition::OutdoorTemperature, "33.5",  33.5},
    {Condition::OutdoorHumidity,    "45",    45},
    {Condition::Distance,           "7.5",   7.5},
};
// clang-format on

TEST(QuantityDoors, EveryConditionRoundTripsUnderItsKey) {
    static_assert(std::size(kGiven) == kConditionCount);
    for (const Given& g : kGiven) {
        const QuantityRow& row = quantityRow(g.condition);
        SCOPED_TRACE(std::string(row.key));

        // A batch column is named as the option, in any case and with blanks.
        // Built piece by piece: GCC 12 warns of an overlap in " " + string
        // (-Wrestrict, GCC bug 105329).
        std::string column(1, ' ');
        column.append(row.option).append(1, ' ');
        ASSERT_EQ(pointField(column), row.option);
        std::string shouting(row.option);
        for (char& c : shouting) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        ASSERT_EQ(pointField(shouting), row.option);

        // The option.
        PointFields fields{{"model", "Faroven 78"}, {std::string(row.option), g.text}};
        const auto built = buildRequest(fields, PointReading{});
        ASSERT_TRUE(std::holds_alternative<CalculationRequest>(built))
            << describe(std::get<RequestError>(built), "--");
        const CalculationRequest& request = std::get<CalculationRequest>(built);
        EXPECT_EQ(request.conditions[g.condition], g.text);

        // The project file, and the project's JSON.
        const std::optional<ProjectUnit> unit = unitFromScreen(request, {}, "RTU-1", 1);
        ASSERT_TRUE(unit.has_value());
        EXPECT_EQ(conditionValue(unit->conditions, g.condition), g.value);
        Project project = newProject("2026-01-01T00:00:00Z");
        project.units.push_back(*unit);
        const ProjectReading read = readProjectFile(writeProjectFile(project));
        ASSERT_TRUE(read.project.has_value());
        EXPECT_EQ(conditionValue(read.project->units.at(0).conditions, g.condition), g.value);
        const Json scheduled =
            Json::parse(scheduleJson(*read.project, {}, MessageLanguage::English));
        EXPECT_EQ(scheduled["units"][0]["conditions"][std::string(row.key)], Json(g.value));

        // The selection's JSON.
        LoadSelectionRequest selecting;
        selecting.requiredCapacity = 50;
        selecting.series = Series::Faroven;
        selecting.conditions = {request.mode, request.conditions};
        selecting.decimalSeparator = '.';
        const LoadSelection selection = selectByLoad(selecting);
        ASSERT_FALSE(selection.refusal.has_value());
        const Json selected =
            Json::parse(selectionJson(selecting, selection, MessageLanguage::English));
        EXPECT_EQ(selected["request"][std::string(row.key)], Json(g.value));
    }
}

// rooftop-calc's page has the one table of keys, and it says what the program
// writes.
TEST(QuantityDoors, ThePageListsEveryKeyWithItsOptionAndUnitOnce) {
    std::ifstream file(std::string(ROOFTOP_SOURCE_DIR) + "/docs/rooftop-calc.md");
    std::stringstream page;
    page << file.rdbuf();
    const std::string text = page.str();
    for (const QuantityRow& row : kQuantities) {
        const std::string option = row.option.empty() ? "" : "`--" + std::string(row.option) + "`";
        const std::string line = "| `" + std::string(row.key) + "` | " + option + " | " +
                                 std::string(row.unit.empty() ? "(a ratio)" : row.unit) + " | " +
                                 std::to_string(row.decimals) + " | ";
        const std::size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        EXPECT_EQ(text.find("| `" + std::string(row.key) + "` |", at + 1), std::string::npos)
            << row.key << " twice";
    }
}

} // namespace
} // namespace rooftop::cli
