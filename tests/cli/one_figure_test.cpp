// One quantity, one number: a unit's figures as the selection, the project
// schedule, the data sheet and every JSON output give them.

#include "cli/json_output.h"
#include "cli/outcome_output.h"
#include "cli/point_request.h"
#include "cli/project_output.h"
#include "cli/selection_output.h"
#include "core/calculation/load_selection.h"
#include "core/documents/data_sheet_content.h"
#include "core/documents/project.h"
#include "core/documents/project_schedule.h"
#include "core/strings/number_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace rooftop::cli {
namespace {

using Q = Quantity;

// One calculation to check: the model, refrigerant and mode as a user types them, and only the
// conditions that differ from the defaults. An empty map runs the mode's defaults.
struct Case {
    std::string model;
    std::string refrigerant;
    std::string mode;
    PointFields conditions; // besides the defaults a model choice fills in
};

// clang-format off
const Case kCases[] = {
    {"Faroven 61",  "R407C", "cooling", {}},
    {"Faroven 78",  "R134a", "cooling", {{"outdoor-temp", "40"}, {"outdoor-share", "20"}}},
    {"Corvalo 120", "R22",   "cooling", {{"return-rh", "60"}}},
    {"Ustrane 181", "R407C", "cooling", {{"return-temp", "24.5"}, {"outdoor-temp", "32"}}},
    {"Bristane 91", "R22",   "cooling", {}},
    {"Faroven 34",  "R407C", "heating", {}},
    {"Corvalo 52",  "R134a", "heating", {{"outdoor-temp", "2"}}},
    {"Ustrane 257", "R22",   "heating", {{"flow", "30000"}}},
};
// clang-format on

// The data sheet's figures: the number before the unit.
const std::map<Q, std::string_view> kSheetControls{
    {Q::Capacity, "Resa_compressori"},
    {Q::SensibleCapacity, "Resa_sensibile"},
    {Q::AbsorbedPower, "Assorbimento_comp"},
    {Q::SupplyTemperature, "T_uscita_pompata"},
    {Q::SoundPressure, "Pressione_sonora"},
    {Q::MaxAbsorbedPower, "Potenza_max"},
    {Q::Weight, "Peso"},
};

// Gives each quantity put into `expected` below its schedule column. `.at` throws, and so fails
// the test, if a quantity gets an expected value without a column here. Cop and ListPrice have a
// column but no data-sheet control, so they are checked only in the schedule and the JSON.
const std::map<Q, ScheduleColumn> kScheduleColumnOf{
    {Q::Capacity, ScheduleColumn::Capacity},
    {Q::SensibleCapacity, ScheduleColumn::SensibleCapacity},
    {Q::AbsorbedPower, ScheduleColumn::AbsorbedPower},
    {Q::Cop, ScheduleColumn::Cop},
    {Q::SupplyTemperature, ScheduleColumn::SupplyTemperature},
    {Q::SoundPressure, ScheduleColumn::SoundPressure},
    {Q::MaxAbsorbedPower, ScheduleColumn::MaxAbsorbedPower},
    {Q::Weight, ScheduleColumn::Weight},
    {Q::ListPrice, ScheduleColumn::ListPrice},
};

// Rounds to the decimals the quantity's row gives, so a full-precision value and a figure already
// printed at those decimals compare as equal doubles.
double rounded(Q quantity, double value) {
    return roundHalfEven(value, quantityRow(quantity).decimals);
}

// The quantity's JSON key as a std::string, both for indexing the Json objects and for labelling
// the trace.
std::string key(Q quantity) {
    return std::string(quantityRow(quantity).key);
}

// For each case, one request feeds the single calculation, a one-unit project schedule, a data
// sheet and a load selection. Each quantity must then round to the same number in all of them and
// in their JSON.
TEST(OneFigure, EachQuantityIsOneNumberInTheSelectionScheduleDataSheetAndJson) {
    for (const Case& c : kCases) {
        // A failure names the case it happened in.
        SCOPED_TRACE(c.model + " " + c.refrigerant + " " + c.mode);
        PointFields fields = c.conditions;
        // The case's conditions go in first, so these three fields override any key of the same
        // name.
        fields["model"] = c.model;
        fields["refrigerant"] = c.refrigerant;
        fields["mode"] = c.mode;
        const auto built = buildRequest(fields, PointReading{});
        // ASSERT stops here, since every later step reads the request.
        ASSERT_TRUE(std::holds_alternative<CalculationRequest>(built));
        const CalculationRequest& request = std::get<CalculationRequest>(built);
        const CalculationOutcome outcome = calcola(request, ReportData{});
        // outcome.report and outcome.point are read below, so a calculation without a result must
        // stop the test.
        ASSERT_TRUE(outcome.hasResult());

        // The project schedule of the unit, and its JSON.
        const std::optional<ProjectUnit> unit = unitFromScreen(request, {}, "RTU-1", 1);
        // The schedule comes from a project holding only this unit, so its JSON unit is at index
        // 0.
        ASSERT_TRUE(unit.has_value());
        Project project;
        project.units.push_back(*unit);
        const Json scheduled = Json::parse(scheduleJson(project, {}, MessageLanguage::English));
        const Json& unitJson = scheduled["units"][0];

        // The data sheet of the same calculation.
        DataSheetContext context;
        // The sheet is written with '.', the same separator parseNumber is given at the bottom to
        // read its text back.
        context.decimalSeparator = '.';
        const DataSheetPage sheet = dataSheetContent(*outcome.report, context);

        // The selection, holding the same conditions, and its JSON.
        LoadSelectionRequest selecting;
        // The selection only has to rank the case's model, not choose it: a load of 1 with no
        // oversize limit is asked, and the assertion below fails if the model is not among the
        // ranked candidates.
        selecting.requiredCapacity = 1;
        selecting.maxOversize.reset();
        selecting.series = request.series;
        selecting.refrigerant = refrigerantFromText(request.refrigerant);
        // The mode and conditions are taken verbatim from the request, so the selection computes
        // at the same operating point.
        selecting.conditions = {request.mode, request.conditions};
        selecting.languageCode = request.languageCode;
        selecting.decimalSeparator = request.decimalSeparator;
        const LoadSelection selection = selectByLoad(selecting);
        const auto found = std::find_if(selection.ranked.begin(), selection.ranked.end(),
                                        [&](const Candidate& m) { return m.model == c.model; });
        ASSERT_NE(found, selection.ranked.end());
        const UnitPerformance& performance = *found->performance;
        const Json selected =
            Json::parse(selectionJson(selecting, selection, MessageLanguage::English));
        const Json& candidate =
            selected["ranked"][static_cast<std::size_t>(found - selection.ranked.begin())];
        const Json point = outcomeJson(request, outcome, MessageLanguage::English);

        // Most expected values are the selection candidate's performance figures. The exceptions
        // are the maximum absorbed power, taken from the single calculation's arguments, and the
        // weight and price, taken from the candidate itself.
        std::map<Q, double> expected;
        expected[Q::Capacity] = performance.capacity;
        expected[Q::SensibleCapacity] = performance.sensibleCapacity;
        expected[Q::AbsorbedPower] = performance.absorbedPower;
        expected[Q::Cop] = performance.cop;
        expected[Q::SupplyTemperature] = performance.supplyTemperature;
        expected[Q::SoundPressure] = performance.soundPressure;
        expected[Q::MaxAbsorbedPower] = outcome.point.args.Potenza_max;
        expected[Q::Weight] = found->weight;
        expected[Q::ListPrice] = found->price;
        for (const auto& [quantity, value] : expected) {
            SCOPED_TRACE(key(quantity));
            const double figure = rounded(quantity, value);
            const ScheduleColumn column = kScheduleColumnOf.at(quantity);
            // scheduleFigure gives the unrounded value, so it is rounded before comparing.
            EXPECT_EQ(rounded(quantity, *scheduleFigure(*unit, column)), figure);
            // A schedule unit carries each quantity either at its top level or under "shown", and
            // it must be the rounded figure exactly, as a JSON number.
            EXPECT_EQ(unitJson.contains(key(quantity)) ? unitJson[key(quantity)]
                                                       : unitJson["shown"][key(quantity)],
                      Json(figure));
            // The candidate's top-level figures may be unrounded, so they are rounded first, and
            // only keys it has are checked.
            if (candidate.contains(key(quantity))) {
                EXPECT_EQ(rounded(quantity, candidate[key(quantity)].get<double>()), figure);
            }
            // Figures the single point shows must match exactly, in its JSON and in the
            // candidate's "shown" object alike.
            if (point["shown"].contains(key(quantity))) {
                EXPECT_EQ(point["shown"][key(quantity)], Json(figure));
                EXPECT_EQ(candidate["shown"][key(quantity)], Json(figure));
            }
            if (const auto control = kSheetControls.find(quantity);
                control != kSheetControls.end()) {
                // The sheet's text holds the number and then the unit. With no blank, find gives
                // npos and substr keeps the whole text.
                const std::string& text = sheet.text(control->second).text;
                const std::optional<double> shown =
                    parseNumber(text.substr(0, text.find(' ')), '.');
                // The text is streamed so that a sheet value that does not parse shows what it
                // was.
                ASSERT_TRUE(shown.has_value()) << text;
                EXPECT_EQ(rounded(quantity, *shown), figure) << text;
            }
        }
    }
}

} // namespace
} // namespace rooftop::cli
