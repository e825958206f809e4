#include "core/documents/project.h"

#include "core/common/number_text.h"
#include "core/documents/project_file.h"
#include "core/documents/project_messages.h"
#include "core/documents/project_schedule.h"
#include "project_samples.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace rooftop {
namespace {

using samples::farovenCooling;
using samples::unitOf;

TEST(Project, UnitReopenedComputesWhatItsScreenShowed) {
    std::vector<CalculationRequest> screens;
    for (const char sep : {'.', ','}) {
        CalculationRequest cooling = farovenCooling(sep);
        cooling.conditions[Condition::ReturnTemperature] = sep == ',' ? "26,5" : "26.5";
        screens.push_back(cooling);
        CalculationRequest heating = test::corvaloHeatingReference(sep);
        heating.conditions[Condition::OutdoorShare] = "20"; // outdoor air mixed in too
        heating.conditions[Condition::Distance] = "10";
        screens.push_back(heating);
        CalculationRequest bristane = farovenCooling(sep);
        bristane.series = Series::Bristane;
        bristane.model = "Bristane 34";
        bristane.conditions[Condition::OutdoorShare].clear();
        bristane.conditions[Condition::AirFlow] = "6500";
        screens.push_back(bristane);
    }
    for (const CalculationRequest& screen : screens) {
        const CalculationOutcome shown = calcola(screen, ReportData{});
        ASSERT_TRUE(shown.hasResult()) << screen.model;
        const ProjectUnit unit = unitOf(screen, "RTU-1");
        ASSERT_TRUE(unit.results.hasResult);
        EXPECT_EQ(unit.results.shown, shown.shown)
            << screen.model << " " << screen.decimalSeparator;
        // Typed back into a screen of either separator, the boxes come out the same.
        for (const char sep : {'.', ','}) {
            const CalculationOutcome again = calcola(unitRequest(unit, sep), ReportData{});
            EXPECT_EQ(shownTexts(unit.results.shown, sep), shownTexts(again.shown, sep));
            EXPECT_EQ(again.report->T_ricircolo, shown.report->T_ricircolo);
        }
    }
}

TEST(Project, ConditionsOfARequestRefuseWhatIsNoNumber) {
    CalculationRequest request = farovenCooling(',');
    request.conditions[Condition::AirFlow] = "15 800";
    using Read = std::variant<DesignConditions, Condition>;
    EXPECT_EQ(readConditions(request), Read(Condition::AirFlow));
    request.conditions[Condition::AirFlow] = "15800";
    request.conditions[Condition::OutdoorShare] = "";
    EXPECT_EQ(readConditions(request), Read(Condition::OutdoorShare));
    // The Bristane has no share to read.
    request.series = Series::Bristane;
    const Read read = readConditions(request);
    ASSERT_TRUE(std::holds_alternative<DesignConditions>(read));
    EXPECT_EQ(std::get<DesignConditions>(read).outdoorShare, 0);
    EXPECT_EQ(std::get<DesignConditions>(read).airFlow, 15800);
}

TEST(Project, ReviewSaysWhichFiguresChanged) {
    const ProjectUnit unit = unitOf(farovenCooling(), "RTU-1");
    EXPECT_EQ(reviewResults(unit.results, unit.results).state, UnitState::Unchanged);
    EXPECT_TRUE(reviewResults(unit.results, unit.results).differences.empty());

    UnitResults saved = unit.results;
    saved.shown.capacity += 0.1;
    saved.point.outputs[0] += 1; // Potenza_max: a catalogue figure the boxes do not show
    const UnitReview review = reviewResults(saved, unit.results);
    EXPECT_EQ(review.state, UnitState::Changed);
    ASSERT_EQ(review.differences.size(), 2u);
    EXPECT_EQ(review.differences[0].key, "capacity");
    EXPECT_EQ(review.differences[0].now, shortestText(unit.results.shown.capacity, '.'));
    EXPECT_EQ(review.differences[1].key, "Potenza_max");

    CalculationRequest tooHot = farovenCooling();
    tooHot.refrigerant = "R134a";
    tooHot.conditions[Condition::OutdoorTemperature] = "51";
    const ProjectUnit noResult = unitOf(tooHot, "RTU-2");
    ASSERT_FALSE(noResult.results.hasResult);
    ASSERT_FALSE(noResult.results.messages.empty());
    const UnitReview lost = reviewResults(unit.results, noResult.results);
    EXPECT_EQ(lost.state, UnitState::NoResult);
    EXPECT_EQ(lost.differences.front().key, "result");
    // A unit that gave no result and still gives none is not news, but it is
    // still a unit without result.
    EXPECT_EQ(reviewResults(noResult.results, noResult.results).state, UnitState::NoResult);
}

TEST(Project, RecomputingKeepsEveryUnitAndTakesTodaysResults) {
    Project project = samples::sampleProject();
    const Project asSaved = project;
    project.units[0].results.shown.cop = 9.9; // as a file from another engine
    project.units[1].results.point.bisectionSteps += 1;
    const std::vector<UnitReview> reviews = recomputeProject(project);
    ASSERT_EQ(reviews.size(), 4u);
    EXPECT_EQ(reviews[0].state, UnitState::Changed);
    EXPECT_EQ(reviews[1].state, UnitState::Changed);
    EXPECT_EQ(reviews[2].state, UnitState::Unchanged);
    EXPECT_EQ(reviews[3].state, UnitState::NoResult);
    EXPECT_EQ(project, asSaved);
}

// A file may hold conditions the screen's boxes would never have let through:
// such a unit opens refused with the boxes' own words, is not computed, and
// keeps its values to be saved as they are.
TEST(Project, UnitsWhoseConditionsTheScreenRefusesAreNotComputed) {
    // clang-format off
    const struct {
        const char* name;
        std::size_t unit;
        double DesignConditions::*condition;
        double value;
        const char* said; // the box's own message, in English
    } cases[] = {
        {"return air too warm",     0, &DesignConditions::returnTemperature, 50,    "Air temperature not correct / Enter temperature: 22°C < T < 35°C"},
        {"air flow too high",       0, &DesignConditions::airFlow,           1e6,   "Air flow too high"},
        {"outdoor beyond the table",0, &DesignConditions::outdoorTemperature, 46,    "Outdoor-air temperature not correct / Enter 20°C < T < 45°C"},
        {"heating outdoor too low", 1, &DesignConditions::outdoorTemperature, -6,    "Outdoor-air temperature not correct"},
        {"humidity above 70 %",     2, &DesignConditions::returnHumidity, 70.5,  "Humidity percentage not correct"},
        {"share above 100 %",       0, &DesignConditions::outdoorShare, 101, "Air flow not correct"},
    };
    // clang-format on
    for (const auto& c : cases) {
        Project project = samples::sampleProject();
        project.units[c.unit].conditions.*c.condition = c.value;
        const Project asWritten = project;
        const std::vector<UnitReview> reviews = recomputeProject(project);
        const ProjectUnit& unit = project.units[c.unit];
        EXPECT_EQ(reviews[c.unit].state, UnitState::Refused) << c.name;
        EXPECT_FALSE(unit.results.hasResult) << c.name;
        EXPECT_EQ(unit.conditions, asWritten.units[c.unit].conditions) << c.name;
        ASSERT_FALSE(unit.results.messages.empty()) << c.name;
        EXPECT_EQ(unit.results.messages.front().icon, MessageIcon::Error) << c.name;
        const std::string line = unitReviewText(unit, reviews[c.unit], 1, '.');
        EXPECT_EQ(line.rfind(unit.tag + ": no result, conditions its calculation screen does not "
                                        "accept (",
                             0),
                  0u)
            << line;
        EXPECT_NE(line.find(c.said), std::string::npos) << c.name << ": " << line;
        // The other units are computed as ever.
        for (std::size_t i = 0; i < project.units.size(); ++i) {
            EXPECT_EQ(reviews[i].state == UnitState::Refused, i == c.unit) << c.name << " " << i;
        }
        // No data sheet, a row without figures, and the values saved as they were.
        EXPECT_FALSE(unitReport(unit, "Rossi")) << c.name;
        EXPECT_EQ(scheduleRow(unit, reviews[c.unit].state, 1,
                              '.')[static_cast<std::size_t>(ScheduleColumn::State)],
                  "No result");
        const ProjectReading again = readProjectFile(writeProjectFile(project));
        ASSERT_TRUE(again.project) << c.name << ": " << again.error->path;
        EXPECT_EQ(again.project->units[c.unit].conditions.*c.condition, c.value) << c.name;
    }
}

TEST(Project, UnitsArePlacedDuplicatedMovedAndRemovedInOrder) {
    Project project = samples::sampleProject();
    const auto tags = [&] {
        std::vector<std::string> out;
        for (const ProjectUnit& u : project.units) {
            out.push_back(u.tag);
        }
        return out;
    };
    ProjectUnit updated = project.units[1];
    updated.quantity = 5;
    EXPECT_EQ(placeUnit(project, updated), 1u);
    EXPECT_EQ(project.units[1].quantity, 5);
    EXPECT_EQ(tags(), (std::vector<std::string>{"RTU-1", "RTU-2", "RTU-3", "Tetto ovest 1"}));

    EXPECT_EQ(duplicateUnit(project, 0), 1u);
    EXPECT_EQ(tags(),
              (std::vector<std::string>{"RTU-1", "RTU-4", "RTU-2", "RTU-3", "Tetto ovest 1"}));
    EXPECT_EQ(project.units[1].conditions, project.units[0].conditions);
    EXPECT_EQ(project.units[1].burner, project.units[0].burner);
    EXPECT_EQ(duplicateUnit(project, 4), 5u);
    EXPECT_EQ(project.units[5].tag, "Tetto ovest 2");

    EXPECT_TRUE(moveUnit(project, 1, +1));
    EXPECT_FALSE(moveUnit(project, 0, -1));
    EXPECT_FALSE(moveUnit(project, 5, +1));
    removeUnit(project, 0);
    EXPECT_EQ(tags(), (std::vector<std::string>{"RTU-2", "RTU-4", "RTU-3", "Tetto ovest 1",
                                                "Tetto ovest 2"}));
}

TEST(Project, DataSheetRecordCarriesTheClientAndTheAccessory) {
    const Project project = samples::sampleProject();
    const auto burner = unitReport(project.units[0], "Rossi");
    ASSERT_TRUE(burner);
    EXPECT_EQ(burner->Cliente, "Rossi");
    EXPECT_EQ(burner->Opzione_riscaldamento, "bruc");
    EXPECT_EQ(burner->burner.Tipo_bruciatore, "BSD2");
    EXPECT_EQ(burner->burner.Tout_max, 36.9f); // the window's, at 15800 m3/h
    EXPECT_EQ(burner->Modello, "Faroven 78");
    EXPECT_EQ(burner->Percentuale_esterna, 20.0f);

    const auto coil = unitReport(project.units[1], "");
    ASSERT_TRUE(coil);
    EXPECT_EQ(coil->Opzione_riscaldamento, "btr");
    EXPECT_EQ(coil->hotWaterCoil.Resa_batteria_acqua, 228.8f); // three rows of a size 120
    EXPECT_EQ(coil->burner.Tipo_bruciatore, "");

    EXPECT_FALSE(unitReport(project.units[3], "Rossi"));
    EXPECT_EQ(unitSeriesMarks(project.units[1]), (std::array<bool, 4>{false, true, false, false}));
}

TEST(Project, TimestampsAreUtcAndChecked) {
    EXPECT_EQ(isoTimestamp(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(isoTimestamp(1714558500), "2024-05-01T10:15:00Z");
    EXPECT_EQ(isoTimestamp(951782400), "2000-02-29T00:00:00Z");
    for (const char* good : {"2024-05-01T10:15:00Z", "2000-02-29T23:59:59Z"}) {
        EXPECT_TRUE(isIsoTimestamp(good)) << good;
    }
    for (const char* bad : {"2023-02-29T10:15:00Z", "2024-13-01T10:15:00Z", "2024-05-01T24:00:00Z",
                            "2024-05-01 10:15:00Z", "2024-05-01T10:15:00", "", "2024-5-1T1:1:1Z"}) {
        EXPECT_FALSE(isIsoTimestamp(bad)) << bad;
    }
    Project project = newProject("2024-05-01T10:15:00Z");
    stampProject(project, "2024-06-02T08:00:00Z");
    EXPECT_EQ(project.info.created, "2024-05-01T10:15:00Z");
    EXPECT_EQ(project.info.modified, "2024-06-02T08:00:00Z");
    EXPECT_EQ(project.info.programVersion, programVersionText());
}

TEST(ProjectSchedule, RowsShowTheBoxesInTheUsersLanguageAndSeparator) {
    Project project = samples::sampleProject();
    const std::vector<UnitReview> reviews{{UnitState::Unchanged, {}, {}},
                                          {UnitState::Changed, {}, {}},
                                          {UnitState::Unchanged, {}, {}}};
    const auto italian = projectSchedule(project, reviews, 2, ',');
    ASSERT_EQ(italian.size(), 4u);
    const auto cell = [](const ScheduleRow& row, ScheduleColumn column) {
        return row[static_cast<std::size_t>(column)];
    };
    EXPECT_EQ(cell(italian[0], ScheduleColumn::Tag), "RTU-1");
    EXPECT_EQ(cell(italian[0], ScheduleColumn::Quantity), "2");
    // As the unit's screen shows them.
    EXPECT_EQ(cell(italian[0], ScheduleColumn::Capacity), "81,2");
    EXPECT_EQ(cell(italian[0], ScheduleColumn::Cop), "3,5");
    EXPECT_EQ(cell(italian[0], ScheduleColumn::SoundPressure), "60,6");
    EXPECT_EQ(cell(italian[0], ScheduleColumn::Mode), "Raffreddamento");
    EXPECT_EQ(cell(italian[0], ScheduleColumn::State), "");
    // The heating unit was saved with the English word; the schedule speaks Italian.
    EXPECT_EQ(cell(italian[1], ScheduleColumn::Mode), "Riscaldamento");
    EXPECT_EQ(cell(italian[1], ScheduleColumn::State), "Risultati cambiati");
    EXPECT_EQ(cell(italian[3], ScheduleColumn::Capacity), "");
    EXPECT_EQ(cell(italian[3], ScheduleColumn::State), "Nessun risultato");

    const auto english = projectSchedule(project, reviews, 1, '.');
    EXPECT_EQ(cell(english[0], ScheduleColumn::Mode), "Cooling");
    EXPECT_EQ(cell(english[3], ScheduleColumn::State), "No result");
    EXPECT_EQ(machineCount(project), 5);
}

// A unit with the figures its selection gave, set by hand.
ProjectUnit scheduledUnit(std::string tag, std::string mode, int quantity, ShownResults shown,
                          double sensible, double maxPower, double weight, double price) {
    ProjectUnit unit;
    unit.tag = std::move(tag);
    unit.mode = std::move(mode);
    unit.quantity = quantity;
    unit.model = "Faroven 78";
    unit.refrigerant = "R407C";
    unit.conditions = {26, 47.5, 15800, 20, 35, 50, 7.5};
    unit.results.hasResult = true;
    unit.results.shown = shown;
    const auto set = [&](std::string_view key, double value) {
        for (std::size_t i = 0; i < kPointFieldCount; ++i) {
            if (kPointFields[i].key == key) {
                unit.results.point.outputs[i] = value;
            }
        }
    };
    set("Resa_sensibile", sensible);
    set("Potenza_max", maxPower);
    set("Peso", weight);
    set("Prezzo", price);
    return unit;
}

Project scheduledProject() {
    Project project;
    project.units.push_back(scheduledUnit("A", "Raffreddamento", 2,
                                          {81.2, 23, 3.5, 14.9, 95.8, 42, 88.6, 60.6}, 61.27, 40.25,
                                          1250, 20000));
    project.units.push_back(scheduledUnit(
        "B", "Heating", 1, {95.6, 26.7, 3.6, 30.8, 26.4, -5, 92.5, 61}, 0, 61.9, 2100, 34640));
    ProjectUnit none = scheduledUnit("C", "Cooling", 3, {}, 0, 0, 0, 0);
    none.results = {};
    project.units.push_back(none);
    return project;
}

TEST(ProjectSchedule, EveryFigureHasItsColumnsDecimals) {
    const auto rows = projectSchedule(scheduledProject(), {}, 1, '.');
    const auto cell = [&](std::size_t row, ScheduleColumn column) {
        return rows[row][static_cast<std::size_t>(column)];
    };
    struct Case {
        std::size_t row;
        ScheduleColumn column;
        const char* text;
    };
    using C = ScheduleColumn;
    // clang-format off
    const Case cases[] = {
        {0, C::AbsorbedPower,      "23.0"},  // beside 26.7, not "23"
        {1, C::SoundPressure,      "61.0"},
        {0, C::AirFlow,            "15800"},
        {0, C::ReturnTemperature,  "26.0"},
        {0, C::ReturnHumidity,     "47.5"},
        {0, C::OutdoorShare,       "20.0"},
        {0, C::OutdoorTemperature, "35.0"},
        {0, C::OutdoorHumidity,    "50.0"},
        {0, C::SoundDistance,      "7.5"},   // where the sound pressure is taken
        {0, C::SensibleCapacity,   "61.3"},
        {1, C::SensibleCapacity,   "95.6"},  // a heat pump's heat is all sensible
        {0, C::MaxAbsorbedPower,   "40.2"},
        {0, C::Weight,             "1250"},
        {1, C::ListPrice,          "34640"},
        {2, C::Capacity,           ""},      // no result, no figures of it
        {2, C::Weight,             ""},
        {2, C::AirFlow,            "15800"}, // the conditions stay
        {0, C::Ieer,               "6.50"},  // the model's, as rooftop-calc rating gives it
        {1, C::Ieer,               "6.50"},  // a heat pump's too: it rates the machine in cooling
        {2, C::Ieer,               "6.50"},  // not the unit's conditions or results
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(cell(c.row, c.column), c.text)
            << c.row << " " << scheduleColumnInfo(c.column).key;
    }
    // Any figure: exactly its column's decimals.
    for (const ScheduleRow& row : rows) {
        for (const ScheduleColumnInfo& info : kScheduleColumns) {
            const std::string& text = row[static_cast<std::size_t>(info.column)];
            if (info.decimals < 0 || text.empty()) {
                continue;
            }
            const std::size_t point = text.find('.');
            const std::size_t places = point == std::string::npos ? 0 : text.size() - point - 1;
            EXPECT_EQ(places, static_cast<std::size_t>(info.decimals)) << info.key << " " << text;
        }
    }
}

TEST(ProjectSchedule, IeerIsBlankWhereTheModelHasNone) {
    Project project = scheduledProject();
    // A rating point of this model has no operating point, and one model the
    // catalogue does not know.
    project.units[0].model = "Corvalo 120";
    project.units[0].refrigerant = "R22";
    project.units[1].refrigerant = "R12";
    const auto rows = projectSchedule(project, {}, 1, '.');
    EXPECT_EQ(rows[0][static_cast<std::size_t>(ScheduleColumn::Ieer)], "");
    EXPECT_EQ(rows[1][static_cast<std::size_t>(ScheduleColumn::Ieer)], "");
    EXPECT_EQ(rows[2][static_cast<std::size_t>(ScheduleColumn::Ieer)], "6.50");
}

TEST(ProjectSchedule, TotalsCountEachUnitTimesItsQuantity) {
    const ScheduleTotals totals = scheduleTotals(scheduledProject());
    EXPECT_EQ(totals.machines, 6); // the unit without a result is a machine all the same
    EXPECT_NEAR(totals.coolingCapacity, 162.4, 1e-9);
    EXPECT_NEAR(totals.heatingCapacity, 95.6, 1e-9);
    EXPECT_NEAR(totals.absorbedPower, 72.7, 1e-9);
    EXPECT_NEAR(totals.maxAbsorbedPower, 142.4, 1e-9);
    EXPECT_NEAR(totals.weight, 4600, 1e-9);
    EXPECT_NEAR(totals.listPrice, 74640, 1e-9);
    EXPECT_EQ(scheduleTotalsText(totals, 1, '.'),
              "Totals (times quantity): 6 machines; cooling capacity 162.4 kW; heating capacity "
              "95.6 kW; absorbed power 72.7 kW; weight 4600 kg; list price 74640 €");
    const ScheduleRow row = scheduleTotalsRow(totals, 2, ',');
    EXPECT_EQ(row[static_cast<std::size_t>(ScheduleColumn::Tag)], "Totale");
    EXPECT_EQ(row[static_cast<std::size_t>(ScheduleColumn::Quantity)], "6");
    EXPECT_EQ(row[static_cast<std::size_t>(ScheduleColumn::AbsorbedPower)], "72,7");
    EXPECT_EQ(row[static_cast<std::size_t>(ScheduleColumn::ListPrice)], "74640");
    // Cooling and heating capacities do not add up into one figure.
    EXPECT_EQ(row[static_cast<std::size_t>(ScheduleColumn::Capacity)], "");
}

TEST(ProjectSchedule, ReadingOrderHoldsEveryColumnOnce) {
    std::set<ScheduleColumn> seen(kScheduleReadingOrder.begin(), kScheduleReadingOrder.end());
    EXPECT_EQ(seen.size(), kScheduleColumnCount);
    for (std::size_t i = 0; i < kScheduleColumnCount; ++i) {
        EXPECT_EQ(static_cast<std::size_t>(kScheduleColumns[i].column), i);
    }
    // The columns files have always had come first, in their order.
    const char* kept[] = {"tag",           "quantity", "model",
                          "refrigerant",   "mode",     "capacity",
                          "absorbedPower", "cop",      "supplyTemperature",
                          "soundPressure", "state"};
    for (std::size_t i = 0; i < std::size(kept); ++i) {
        EXPECT_EQ(kScheduleColumns[i].key, kept[i]);
    }
}

} // namespace
} // namespace rooftop
