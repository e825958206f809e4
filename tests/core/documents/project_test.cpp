#include "core/documents/project.h"

#include "core/documents/project_file.h"
#include "core/documents/project_messages.h"
#include "core/documents/project_schedule.h"
#include "core/strings/number_text.h"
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
        EXPECT_EQ(
            scheduleCell(scheduleRow(unit, reviews[c.unit].state, 1), ScheduleColumn::State).text,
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
    const auto italian = projectSchedule(project, reviews, 2);
    ASSERT_EQ(italian.size(), 4u);
    const auto cell = [](const ScheduleRow& row, ScheduleColumn column) {
        return scheduleCellText(row, column, ',');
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

    const auto english = projectSchedule(project, reviews, 1);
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
    // The capacity the screen showed, as the routine's outputs give it.
    const bool heating = classifyMode(unit.mode) == ModeClass::Heating;
    set("Resa_compressori", heating ? shown.capacity - shown.absorbedPower : shown.capacity);
    set("Pompaggio", 1);
    set("Assorbimento_comp", shown.absorbedPower);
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
    const auto rows = projectSchedule(scheduledProject(), {}, 1);
    const auto cell = [&](std::size_t row, ScheduleColumn column) {
        return scheduleCellText(rows[row], column, '.');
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
        {0, C::Ieer,               "6.50 C"}, // the model's on the compressors, as rooftop-calc rating gives it
        {1, C::Ieer,               ""},       // a heat pump's heating row: the IEER rates cooling
        {2, C::Ieer,               "6.50 C"}, // not the unit's conditions or results
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(cell(c.row, c.column), c.text)
            << c.row << " " << scheduleColumnInfo(c.column).key;
    }
    // Any figure: exactly its column's decimals.
    for (const ScheduleRow& row : rows) {
        for (const ScheduleColumnInfo& info : kScheduleColumns) {
            const std::string text = scheduleCellText(row, info.column, '.');
            // The IEER carries its basis's mark after the figure.
            if (info.decimals < 0 || text.empty() || info.column == C::Ieer) {
                continue;
            }
            const std::size_t point = text.find('.');
            const std::size_t places = point == std::string::npos ? 0 : text.size() - point - 1;
            EXPECT_EQ(places, static_cast<std::size_t>(info.decimals)) << info.key << " " << text;
        }
    }
}

TEST(ProjectSchedule, EachUnitsIeerIsOnItsOwnBasisAndMarkedSo) {
    Project project = scheduledProject();
    // A unit with the powers of its fans and controls; one the catalogue does
    // not know; one beyond the standard's scope.
    project.units[0].ratingPowers = {4.5, 1.6, 0.2};
    project.units[1].mode = "Cooling";
    project.units[1].refrigerant = "R12";
    project.units[2].model = "Faroven 239";
    const auto rows = projectSchedule(project, {}, 1);
    const auto ieer = [&](std::size_t row) {
        return scheduleCellText(rows[row], ScheduleColumn::Ieer, '.');
    };
    EXPECT_EQ(ieer(0), "3.17 U");
    EXPECT_EQ(ieer(1), "");
    EXPECT_EQ(ieer(2), "6.88 C*");
    const ScheduleIeer unit = scheduleIeer(project.units[0]);
    EXPECT_EQ(unit.basis, RatingBasis::Unit);
    EXPECT_NEAR(*unit.value, 3.1732, 1e-4);
    EXPECT_FALSE(scheduleIeer(project.units[2]).withinScope);
    // Every unit of the catalogue is rated now: the model whose first step of
    // four has no point at C and D too.
    project.units[1].refrigerant = "R407C";
    project.units[1].model = "Faroven 105";
    EXPECT_TRUE(scheduleIeer(project.units[1]).value);
    const std::string note(scheduleIeerNote(1));
    for (const char* says : {"not a certified figure", "C: compressors only", "U: the unit",
                             "*: outside the scope of AHRI 340/360", "None for heating units"}) {
        EXPECT_NE(note.find(says), std::string::npos) << says;
    }
}

// A unit with a hot-water coil or a burner, as its windows saved them.
ProjectUnit withCoil(ProjectUnit unit, float capacity) {
    unit.heatingOption = "btr";
    unit.hotWaterCoil = HotWaterCoilData{};
    unit.hotWaterCoil->Resa_batteria_acqua = capacity;
    return unit;
}

ProjectUnit withBurner(ProjectUnit unit, float maximum) {
    unit.heatingOption = "bruc";
    unit.burner = BurnerData{};
    unit.burner->P_ter_max = maximum;
    return unit;
}

TEST(ProjectSchedule, TotalsAddLikeWithLikeEachUnitTimesItsQuantity) {
    const ShownResults cooling{81.2, 23, 3.5, 14.9, 95.8, 42, 88.6, 60.6};
    const ShownResults heating{95.6, 26.7, 3.6, 30.8, 26.4, -5, 92.5, 61};
    const auto unit = [](const char* mode, int quantity, const ShownResults& shown) {
        return scheduledUnit("X", mode, quantity, shown, 0, 40, 1000, 20000);
    };
    ProjectUnit none = unit("Cooling", 3, cooling);
    none.results = {};
    struct Case {
        const char* what;
        std::vector<ProjectUnit> units;
        ScheduleTotals totals;
    };
    // machines, cooling, heating machines, cooling and heating capacity,
    // cooling and heating absorbed power, max power, weight, price, coils,
    // their heat, burners, their maximum.
    // clang-format off
    const Case cases[] = {
        {"cooling and heating apart", {unit("Cooling", 2, cooling), unit("Heating", 1, heating)},
         {3, 2, 1, 162.4, 95.6, 46.0, 26.7, 120, 3000, 60000, 0, 0, 0, 0}},
        {"a unit without result is a machine without figures",
         {unit("Raffreddamento", 1, cooling), none},
         {4, 1, 0, 81.2, 0, 23, 0, 40, 1000, 20000, 0, 0, 0, 0}},
        {"hot-water coils on their own line", {withCoil(unit("Cooling", 2, cooling), 124.4f)},
         {2, 2, 0, 162.4, 0, 46.0, 0, 80, 2000, 40000, 2, 2 * double(124.4f), 0, 0}},
        {"burners' maximum on its own line",
         {withBurner(unit("Heating", 1, heating), 120.f), withBurner(unit("Cooling", 2, cooling), 95.5f)},
         {3, 2, 1, 162.4, 95.6, 46.0, 26.7, 120, 3000, 60000, 0, 0, 3, 120 + 2 * 95.5}},
        {"the accessory of a unit without result is not counted", {withCoil(none, 124.4f)},
         {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"an empty project", {}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project project;
        project.units = c.units;
        const ScheduleTotals t = scheduleTotals(project);
        EXPECT_EQ(t.machines, c.totals.machines);
        EXPECT_EQ(t.coolingMachines, c.totals.coolingMachines);
        EXPECT_EQ(t.heatingMachines, c.totals.heatingMachines);
        EXPECT_NEAR(t.coolingCapacity, c.totals.coolingCapacity, 1e-9);
        EXPECT_NEAR(t.heatingCapacity, c.totals.heatingCapacity, 1e-9);
        EXPECT_NEAR(t.coolingAbsorbedPower, c.totals.coolingAbsorbedPower, 1e-9);
        EXPECT_NEAR(t.heatingAbsorbedPower, c.totals.heatingAbsorbedPower, 1e-9);
        EXPECT_NEAR(t.maxAbsorbedPower, c.totals.maxAbsorbedPower, 1e-9);
        EXPECT_NEAR(t.weight, c.totals.weight, 1e-9);
        EXPECT_NEAR(t.listPrice, c.totals.listPrice, 1e-9);
        EXPECT_EQ(t.hotWaterCoils, c.totals.hotWaterCoils);
        EXPECT_NEAR(t.hotWaterCoilCapacity, c.totals.hotWaterCoilCapacity, 1e-4);
        EXPECT_EQ(t.burners, c.totals.burners);
        EXPECT_NEAR(t.burnerMaxCapacity, c.totals.burnerMaxCapacity, 1e-4);
    }
}

TEST(ProjectSchedule, TotalsRowsAndLinesShowEachSumUnderItsOwnName) {
    Project project = scheduledProject();
    project.units.push_back(
        withCoil(scheduledUnit("D", "Cooling", 1, {81.2, 23, 3.5, 14.9, 95.8, 42, 88.6, 60.6},
                               61.27, 40, 1250, 20000),
                 124.4f));
    const ScheduleTotals totals = scheduleTotals(project);
    const std::vector<ScheduleRow> rows = scheduleTotalsRows(totals, 2);
    const auto cell = [&](std::size_t row, ScheduleColumn column) {
        return scheduleCellText(rows[row], column, ',');
    };
    ASSERT_EQ(rows.size(), 4u);
    using C = ScheduleColumn;
    struct Case {
        std::size_t row;
        ScheduleColumn column;
        const char* text;
    };
    // What each sums stands where a unit's row says what the unit is.
    // clang-format off
    const Case cases[] = {
        {0, C::Tag, "Totale"}, {0, C::Quantity, "3"}, {0, C::Mode, "Raffreddamento"},
        {0, C::Capacity, "243,6"},            {0, C::AbsorbedPower, "69,0"},
        {1, C::Tag, "Totale"}, {1, C::Quantity, "1"}, {1, C::Mode, "Riscaldamento"},
        {1, C::Capacity, "95,6"},             {1, C::AbsorbedPower, "26,7"},
        {2, C::Model, "Batterie ad acqua calda"}, {2, C::Quantity, "1"}, {2, C::Capacity, "124,4"},
        {2, C::AbsorbedPower, ""},
        {3, C::Tag, "Totale"},                {3, C::Quantity, "7"}, {3, C::Model, ""},
        {3, C::Capacity, ""},                 {3, C::AbsorbedPower, ""},
        {3, C::MaxAbsorbedPower, "182,4"},    {3, C::Weight, "5850"}, {3, C::ListPrice, "94640"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(cell(c.row, c.column), c.text)
            << c.row << " " << scheduleColumnInfo(c.column).key;
    }
    EXPECT_EQ(scheduleTotalsLines(totals, 1, '.'),
              (std::vector<std::string>{
                  "Totals (times quantity): 7 machines; max absorbed power 182.4 kW; weight 5850 "
                  "kg; list price 94640 €",
                  "Cooling units: 3 machines, cooling capacity 243.6 kW, absorbed power 69.0 kW",
                  "Heating units: 1 machines, heating capacity 95.6 kW, absorbed power 26.7 kW",
                  "Hot-water coils: 1, heating capacity 124.4 kW"}));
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
