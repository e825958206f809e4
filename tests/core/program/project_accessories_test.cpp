#include "core/program/project_accessories.h"

#include "../documents/project_samples.h"
#include "core/accessories/hot_water_coil.h"
#include "core/documents/project_file.h"
#include "core/documents/project_messages.h"
#include "core/strings/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace rooftop {
namespace {

// A Faroven heat pump with a hot-water coil.
ProjectUnit farovenWithCoil(const char* tag, const char* model, const char* refrigerant,
                            const char* flow) {
    CalculationRequest heating = test::heatingReference('.');
    heating.model = model;
    heating.refrigerant = refrigerant;
    heating.conditions[Condition::AirFlow] = flow;
    heating.conditions[Condition::OutdoorHumidity] = "50";
    return samples::unitOf(heating, tag, "btr");
}

HotWaterCoilData windowFigures(const char* model, float airFlow, const char* rows) {
    ReportData record;
    record.Modello = model;
    record.Portata_totale = airFlow;
    HotWaterCoilBoxes boxes;
    activateHotWaterCoil(boxes, record, '.');
    const HotWaterCoilOutcome o = computeHotWaterCoil(boxes, rows, record, '.');
    EXPECT_TRUE(o.computed());
    const auto number = [](const std::string& text) {
        return static_cast<float>(*parseNumber(text, '.'));
    };
    return {20,
            70,
            50,
            number(boxes.Text6),
            number(boxes.Text7),
            number(boxes.Text8),
            number(boxes.Text9),
            rows,
            50};
}

// An earlier version saved what the screen carried from one unit to the
// next: RTU-2, a Faroven 78, with the three-row coil figures of RTU-1's
// Faroven 61 (124.4 kW, 49 degC at 12600 m3/h) and the heat over the water
// drop as its water flow; neither the rows nor the inlet humidity were kept.
Project carriedOverProject() {
    Project p = newProject("2024-05-01T10:15:00Z");
    ProjectUnit rtu1 = farovenWithCoil("RTU-1", "Faroven 61", "R407C", "12600");
    ProjectUnit rtu2 = farovenWithCoil("RTU-2", "Faroven 78", "R134a", "15800");
    HotWaterCoilData earlier = windowFigures("Faroven 61", 12600, "3R");
    earlier.Portata_acqua = 6.2f; // 124.4 / 20
    earlier.Ranghi.clear();
    earlier.Umidita_ingresso = 0;
    rtu1.hotWaterCoil = earlier;
    rtu2.hotWaterCoil = earlier;
    p.units = {rtu1, rtu2};
    return p;
}

TEST(ProjectAccessories, CarriedOverCoilFiguresAreSizedAgainForTheirUnit) {
    const Project saved = carriedOverProject();
    ASSERT_EQ(saved.units[1].hotWaterCoil->Resa_batteria_acqua, 124.4f);

    // Through the file, as a project is opened.
    OpenedProject opened = openProjectFile(writeProjectFile(saved));
    ASSERT_TRUE(opened.project.has_value());
    resizeAccessories(*opened.project, opened.reviews);
    const Project& project = *opened.project;

    // RTU-2's own coil: three rows of a Faroven 78 at 15800 m3/h, 138.1 kW
    // and 45.7 degC; its water flow in m3/h at 60 degC.
    const HotWaterCoilData& own = *project.units[1].hotWaterCoil;
    EXPECT_EQ(own.Resa_batteria_acqua, 138.1f);
    EXPECT_EQ(own.T_uscita_batteria, 45.7f);
    EXPECT_EQ(own.Ranghi, "3R");
    EXPECT_EQ(own.Umidita_ingresso, 50);
    EXPECT_EQ(own.Portata_acqua, 6.0f); // 138.1 kW: 6.04 m3/h
    EXPECT_EQ(own, windowFigures("Faroven 78", 15800, "3R"));
    // RTU-1's figures were its own; only its water flow was the heat over the drop.
    EXPECT_EQ(*project.units[0].hotWaterCoil, windowFigures("Faroven 61", 12600, "3R"));
    EXPECT_EQ(project.units[0].hotWaterCoil->Portata_acqua, 5.4f);

    ASSERT_TRUE(opened.reviews[1].accessory.has_value());
    const AccessoryReview& review = *opened.reviews[1].accessory;
    EXPECT_EQ(review.accessory, "hotWaterCoil");
    EXPECT_FALSE(review.removed);
    EXPECT_EQ(review.differences.front(),
              (ResultDifference{"Resa_batteria_acqua", "124.4", "138.1"}));
    ASSERT_TRUE(opened.reviews[0].accessory.has_value());
    EXPECT_EQ(opened.reviews[0].accessory->differences,
              (std::vector<ResultDifference>{{"Portata_acqua", "6.2", "5.4"}}));

    // Said on opening, unit by unit.
    const std::optional<Message> said = reviewMessage(project, opened.reviews, kEnglish, '.');
    ASSERT_TRUE(said.has_value());
    EXPECT_NE(said->text.find("RTU-2: the hot-water coil sized again for the Faroven 78 (heat "
                              "output kW 124.4 → 138.1; outlet air temperature °C 49.0 → 45.7"),
              std::string::npos)
        << said->text;
    EXPECT_NE(said->text.find("RTU-1: the hot-water coil sized again for the Faroven 61 (water "
                              "flow m3/h 6.2 → 5.4)"),
              std::string::npos)
        << said->text;

    // Saved and opened again, nothing is left to size.
    OpenedProject again = openProjectFile(writeProjectFile(project));
    resizeAccessories(*again.project, again.reviews);
    EXPECT_FALSE(again.reviews[0].accessory.has_value());
    EXPECT_FALSE(again.reviews[1].accessory.has_value());
    EXPECT_EQ(again.project->units[1].hotWaterCoil, project.units[1].hotWaterCoil);
}

TEST(ProjectAccessories, FiguresOfNoSizingAreTakenOutAndSaidSo) {
    Project p = carriedOverProject();
    p.units[1].hotWaterCoil->Resa_batteria_acqua = 123.45f; // no row count gives it
    std::vector<UnitReview> reviews(p.units.size());
    resizeAccessories(p, reviews);
    EXPECT_FALSE(p.units[1].hotWaterCoil.has_value());
    ASSERT_TRUE(reviews[1].accessory.has_value());
    EXPECT_TRUE(reviews[1].accessory->removed);
    const std::optional<Message> said = reviewMessage(p, reviews, kItalian, ',');
    ASSERT_TRUE(said.has_value());
    EXPECT_NE(said->text.find("RTU-2: i valori della batteria acqua calda salvati non "
                              "appartengono a nessun dimensionamento per Faroven 78"),
              std::string::npos)
        << said->text;
}

TEST(ProjectAccessories, CarriedOverBurnerIsTheUnitsOwn) {
    // A Faroven 34 (BSD1) saved with the BSD2 of a Faroven 78 at its air flow.
    CalculationRequest cooling = samples::farovenCooling();
    cooling.model = "Faroven 34";
    cooling.conditions[Condition::AirFlow] = "6500";
    ProjectUnit unit = samples::unitOf(cooling, "RTU-3", "bruc");
    unit.burner = BurnerData{"BSD2", "Metano", 20, 35, 91, 3.5f, 9.1f, 26.5f, 36.9f, 0};
    Project p = newProject("2024-05-01T10:15:00Z");
    p.units = {unit};
    std::vector<UnitReview> reviews(1);
    resizeAccessories(p, reviews);
    const BurnerData& own = *p.units[0].burner;
    EXPECT_EQ(own.Tipo_bruciatore, "BSD1");
    EXPECT_EQ(own.P_ter_min, 16);
    EXPECT_EQ(own.P_ter_max, 52);
    EXPECT_EQ(own.consumo_gas_max, 5.8f);
    EXPECT_EQ(own.Portata_aria, 6500);
    // 6500 m3/h: C = 2.21 kW/K; 20 + 16 / 2.21 = 27.2, 20 + 52 / 2.21 = 43.5.
    EXPECT_EQ(own.Tout_min, 27.2f);
    EXPECT_EQ(own.Tout_max, 43.5f);
    ASSERT_TRUE(reviews[0].accessory.has_value());
    EXPECT_EQ(reviews[0].accessory->differences.front(),
              (ResultDifference{"Tipo_bruciatore", "BSD2", "BSD1"}));
}

} // namespace
} // namespace rooftop
