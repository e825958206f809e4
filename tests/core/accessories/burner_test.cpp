/*
 * Tests the burner accessory in the order a screen uses it. Dati_tecnici picks a burner type from
 * the unit size, takes outputs and consumptions from that burner and the fuel, and works out
 * outlet temperatures from air flow and inlet temperature. activateBurner fills the window's boxes
 * from a unit record. chooseFuel computes and writes Text3 to Text8 with the given decimal
 * separator and returns messages, the updated record and the unit it sized for. saveBurner then
 * stores what the boxes show, but only when it gets that same sized unit back; burnerCaptions
 * gives Italian captions except for code 1.
 */
#include "core/accessories/burner.h"

#include "core/data/model_catalogue.h"
#include "core/strings/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace rooftop {
namespace {

// The record's heating option is the burner. The hot water coil inlet and the burner's minimum
// output are set so that whole-record comparisons catch any write the window should not make.
ReportData unitRecord(std::string model = "Faroven 34", float airFlow = 10000) {
    ReportData r;
    r.Modello = std::move(model);
    r.Portata_totale = airFlow;
    r.Opzione_riscaldamento = "bruc";
    r.hotWaterCoil.TinH2O = 70; // fields the window does not own
    r.burner.P_ter_min = 1;
    return r;
}

// Gives the boxes just as the window shows them when it opens for the report.
BurnerBoxes openedWindow(const ReportData& report, char sep = ',') {
    BurnerBoxes boxes;
    activateBurner(boxes, report, sep);
    return boxes;
}

// Returns the text of the first caption for the control. "<missing>" makes an absent control fail
// its comparison instead of returning an empty view.
std::string_view captionOf(const std::vector<AccessoryCaption>& captions,
                           std::string_view control) {
    for (const AccessoryCaption& c : captions) {
        if (c.control == control) {
            return c.text;
        }
    }
    return "<missing>";
}

// The burner follows the size alone: 34 to 52 get BSD1, 61 to 91 BSD2, 105 to 181 BSD3 and 217 to
// 257 BSD4, in every series of kSeriesNames.
TEST(DatiTecnici, BurnerModelFollowsTheUnitSizeInEverySeries) {
    struct Case {
        int size;
        const char* burner;
    };
    // clang-format off
    const Case cases[] = {
        {34, "BSD1"},  {40, "BSD1"},  {52, "BSD1"},
        {61, "BSD2"},  {78, "BSD2"},  {91, "BSD2"},
        {105, "BSD3"}, {120, "BSD3"}, {137, "BSD3"}, {153, "BSD3"}, {181, "BSD3"},
        {217, "BSD4"}, {239, "BSD4"}, {257, "BSD4"},
    };
    // clang-format on
    for (const std::string_view series : kSeriesNames) {
        for (const Case& c : cases) {
            DatiTecniciArgs args;
            args.Modello = modelText(series, c.size);
            args.gas_combustibile = "Metano";
            ASSERT_TRUE(Dati_tecnici(10000, args)) << args.Modello;
            EXPECT_EQ(args.Tipo_bruciatore, c.burner) << args.Modello;
        }
    }
}

// Outputs depend only on the burner, whatever the series, and Gasolio has zero consumption in both
// columns.
TEST(DatiTecnici, OutputsAndConsumptionsComeFromTheBurnerAndFuel) {
    struct Case {
        const char* model;
        const char* fuel;
        double pMin, pMax, useMin, useMax;
    };
    // clang-format off
    const Case cases[] = {
        {"Faroven 34",   "Metano",  16,  52,  1.6, 5.8},
        {"Corvalo 40",   "GPL",     16,  52,  0.6, 2.2},
        {"Ustrane 52",   "Gasolio", 16,  52,  0,   0},
        {"Bristane 61",  "Metano",  35,  91,  3.5, 9.1},
        {"Faroven 78",   "GPL",     35,  91,  1.4, 3.6},
        {"Corvalo 91",   "Gasolio", 35,  91,  0,   0},
        {"Ustrane 105",  "Metano",  65,  189, 6.5, 19},
        {"Bristane 181", "GPL",     65,  189, 2.5, 6},
        {"Faroven 153",  "Gasolio", 65,  189, 0,   0},
        {"Corvalo 217",  "Metano",  110, 246, 11,  24.8},
        {"Ustrane 257",  "GPL",     110, 246, 4.5, 9.3},
        {"Bristane 239", "Gasolio", 110, 246, 0,   0},
    };
    // clang-format on
    for (const Case& c : cases) {
        DatiTecniciArgs args;
        args.Modello = c.model;
        args.gas_combustibile = c.fuel;
        args.Tin = 20;
        ASSERT_TRUE(Dati_tecnici(10000, args)) << c.model;
        EXPECT_EQ(args.P_ter_min, c.pMin) << c.model << ' ' << c.fuel;
        EXPECT_EQ(args.P_ter_max, c.pMax) << c.model << ' ' << c.fuel;
        EXPECT_EQ(args.consumo_gas_min, c.useMin) << c.model << ' ' << c.fuel;
        EXPECT_EQ(args.consumo_gas_max, c.useMax) << c.model << ' ' << c.fuel;
        // 10000 × 1.2 / 3600 × 1.02 = 3.4, so 16 kW from 20 °C gives 20 + 16 / 3.4 ≈ 24.71 and 52
        // kW gives about 35.29.
        const double capacityFlow = 10000 * 1.2 / 3600 * 1.02;
        // The comparison is exact, so the expected value follows the same steps in the same order.
        EXPECT_EQ(args.Tout_min, 20 + c.pMin / capacityFlow);
        EXPECT_EQ(args.Tout_max, 20 + c.pMax / capacityFlow);
    }
}

// Size 35 is in no table: the call returns false and blanks the burner type, but leaves the
// figures from before as they were.
TEST(DatiTecnici, ModelOfNoKnownSizeSelectsNothingAndLeavesTheOutputs) {
    DatiTecniciArgs args;
    args.Modello = "Faroven 35";
    args.Tipo_bruciatore = "BSD2";
    args.P_ter_min = 7;
    args.Tout_max = 9;
    args.gas_combustibile = "GPL";
    EXPECT_FALSE(Dati_tecnici(10000, args));
    EXPECT_EQ(args.Tipo_bruciatore, "");
    EXPECT_EQ(args.P_ter_min, 7);
    EXPECT_EQ(args.Tout_max, 9);
}

// Opening writes only the record's air flow, with a comma as separator, and the inlet temperature
// of 20 over the "31" that was there. Text3 and Text7 keep what they held.
TEST(BurnerWindow, ActivationFillsAirFlowAndInletOnly) {
    BurnerBoxes boxes;
    boxes.Text2 = "31";
    boxes.Text3 = "16";
    boxes.Text7 = "24,7";
    activateBurner(boxes, unitRecord("Faroven 34", 6500.25f), ',');
    EXPECT_EQ(boxes.Text1, "6500,25");
    EXPECT_EQ(boxes.Text2, "20");
    EXPECT_EQ(boxes.Text3, "16");
    EXPECT_EQ(boxes.Text7, "24,7");
}

// Boxes are listed Text1 to Text8, with the first two left empty and filled in below. At 5000 m³/h
// the divisor is 1.7, so 16 kW gives 29.4 and 52 kW gives 50.6, while outputs and consumptions
// stay the same.
TEST(BurnerWindow, FuelClickReproducesTheExamples) {
    struct Case {
        const char* model;
        const char* fuel;
        const char* airFlow;
        BurnerBoxes shown; // Text3 to Text8
        const char* burner;
    };
    // clang-format off
    const Case cases[] = {
        {"Faroven 34", "Metano", "10000", {"", "", "16", "52", "1,6", "5,8", "24,7", "35,3"}, "BSD1"},
        {"Corvalo 257", "GPL", "10000", {"", "", "110", "246", "4,5", "9,3", "52,4", "92,4"}, "BSD4"},
        {"Ustrane 105", "Gasolio", "10000", {"", "", "65", "189", "0", "0", "39,1", "75,6"}, "BSD3"},
        // Only the temperatures follow a changed air flow.
        {"Faroven 34", "Metano", "5000", {"", "", "16", "52", "1,6", "5,8", "29,4", "50,6"}, "BSD1"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ReportData unit = unitRecord(c.model);
        BurnerBoxes boxes = openedWindow(unit);
        boxes.Text1 = c.airFlow;
        // The air flow typed into Text1 is used, not the record's 10000.
        const BurnerOutcome o = chooseFuel(boxes, c.fuel, unit, ',');
        ASSERT_TRUE(o.computed()) << c.model;
        EXPECT_TRUE(o.messages.empty());
        BurnerBoxes expected = c.shown;
        expected.Text1 = c.airFlow;
        expected.Text2 = "20";
        // All eight boxes are compared, so any extra write would show.
        EXPECT_EQ(boxes, expected) << c.model << ' ' << c.fuel;

        // The burner model and fuel reach the record at once; nothing else does.
        ReportData record = unit;
        // Of the whole record, only the burner type and the fuel may differ from the unit passed
        // in.
        record.burner.Tipo_bruciatore = c.burner;
        record.burner.gas_combustibile = c.fuel;
        ASSERT_TRUE(o.report.has_value());
        EXPECT_EQ(*o.report, record);
    }
}

// The separator passed to chooseFuel decides how every figure is written.
TEST(BurnerWindow, PointSeparatorWritesPoints) {
    const ReportData unit = unitRecord();
    BurnerBoxes boxes = openedWindow(unit, '.');
    chooseFuel(boxes, "Metano", unit, '.');
    EXPECT_EQ(boxes.Text5, "1.6");
    EXPECT_EQ(boxes.Text7, "24.7");
}

// An earlier good click fills Text3 to Text8; each bad entry must then leave one error and clear
// them, with no record returned. The last flow is positive but so small that the result itself is
// refused.
TEST(BurnerWindow, RefusesEntriesBeforeAnythingIsWritten) {
    struct Case {
        const char* text1;
        const char* text2;
        const char* mentions;
    };
    const Case cases[] = {
        {"", "20", "Porta d'aria totale"},
        {"diecimila", "20", "Porta d'aria totale"},
        {"0", "20", "maggiore di 0"},
        {"-100", "20", "maggiore di 0"},
        {"10000", "", "Temperatura ingresso"},
        {"10000", "2,,0", "Temperatura ingresso"},
        {"0,0000000000000000000000000000000000000000000001", "20", "risultato"},
    };
    const ReportData unit = unitRecord();
    for (const Case& c : cases) {
        BurnerBoxes boxes = openedWindow(unit);
        chooseFuel(boxes, "Metano", unit, ','); // an earlier click
        boxes.Text1 = c.text1;
        boxes.Text2 = c.text2;
        const BurnerOutcome o = chooseFuel(boxes, "GPL", unit, ',');
        EXPECT_FALSE(o.computed()) << c.text1 << " / " << c.text2;
        EXPECT_FALSE(o.report.has_value()) << c.text1 << " / " << c.text2;
        ASSERT_EQ(o.messages.size(), 1u);
        EXPECT_EQ(o.messages[0].icon, MessageIcon::Error);
        EXPECT_NE(o.messages[0].text.find(c.mentions), std::string::npos) << o.messages[0].text;
        // Only the two typed boxes may keep text after a refusal.
        const BurnerBoxes nothing{c.text1, c.text2, "", "", "", "", "", ""};
        EXPECT_EQ(boxes, nothing);
    }
}

// An empty model and a size with no burner still hand on the chosen fuel, with the earlier burner
// type blanked and no figures shown.
TEST(BurnerWindow, ModelOfNoKnownSizeStillHandsOverFuelAndNoBurner) {
    for (const char* model : {"", "Faroven 35"}) {
        ReportData unit = unitRecord(model);
        unit.burner.Tipo_bruciatore = "BSD3"; // from an earlier fuel click
        BurnerBoxes boxes = openedWindow(unit);
        boxes.Text1 = "10000";
        const BurnerOutcome o = chooseFuel(boxes, "GPL", unit, ',');
        EXPECT_FALSE(o.computed()) << model;
        ASSERT_EQ(o.messages.size(), 1u);
        ASSERT_TRUE(o.report.has_value());
        EXPECT_EQ(o.report->burner.Tipo_bruciatore, "");
        EXPECT_EQ(o.report->burner.gas_combustibile, "GPL");
        EXPECT_TRUE(boxes.Text3.empty() && boxes.Text8.empty());
    }
}

// Fuels are matched by their Italian words; "Methane", the English caption, is not one of them.
TEST(BurnerWindow, UnknownFuelWordIsRefused) {
    const ReportData unit = unitRecord();
    BurnerBoxes boxes = openedWindow(unit);
    const BurnerOutcome o = chooseFuel(boxes, "Methane", unit, ',');
    EXPECT_FALSE(o.computed());
    EXPECT_FALSE(o.report.has_value());
    EXPECT_EQ(o.messages.size(), 1u);
}

// Without a sized unit nothing is saved. The one error is English for language code 1 and Italian
// for the other codes tried.
TEST(BurnerSave, BeforeAnyFuelRefusesInEnglishOnlyForCode1) {
    const BurnerBoxes boxes = openedWindow(unitRecord());
    for (const int code : {0, 1, 2, 3, 4, 5, 6}) {
        const AccessorySaveOutcome o = saveBurner(boxes, unitRecord(), std::nullopt, code, ',');
        EXPECT_FALSE(o.saved());
        ASSERT_EQ(o.messages.size(), 1u);
        EXPECT_EQ(o.messages[0],
                  (Message{MessageIcon::Error, code == 1 ? "Select gas burner" : "Prima calcola"}))
            << code;
    }
}

// The save takes the boxes as they stand: the typed 20,5 becomes the minimum output, while the
// outlet temperatures stay those worked out for 16 kW. The inlet temperature goes to the burner
// and to the hot water coil, the air flow comes from Text1, and burnerFor records the unit.
TEST(BurnerSave, StoresWhatTheBoxesShowWithoutRecomputing) {
    ReportData unit = unitRecord();
    BurnerBoxes boxes = openedWindow(unit);
    const BurnerOutcome chosen = chooseFuel(boxes, "Metano", unit, ',');
    unit = *chosen.report;
    boxes.Text3 = "20,5"; // typed over the table's output
    const AccessorySaveOutcome o = saveBurner(boxes, unit, chosen.sizedFor, 2, ',');
    ASSERT_TRUE(o.saved());
    ReportData expected = unit;
    expected.burner.Tin = 20;
    expected.burner.Portata_aria = 10000; // the air flow of Text1
    expected.burnerFor = calculatedUnit(unit);
    expected.hotWaterCoil.Tin = 20; // the one inlet temperature of the record
    expected.burner.P_ter_min = 20.5f;
    expected.burner.P_ter_max = 52;
    expected.burner.consumo_gas_min = 1.6f;
    expected.burner.consumo_gas_max = 5.8f;
    expected.burner.Tout_min = 24.7f; // still the temperature of 16 kW
    expected.burner.Tout_max = 35.3f;
    EXPECT_EQ(*o.report, expected);
    EXPECT_EQ(o.report->burner.Tipo_bruciatore, "BSD1");
    EXPECT_EQ(o.report->burner.gas_combustibile, "Metano");
}

// Each pair names a box and the caption its error must mention; boxes.*box writes "x" into that
// member.
TEST(BurnerSave, RefusesABoxThatHoldsNoNumber) {
    const ReportData unit = unitRecord();
    for (const auto& [box, caption] :
         {std::pair{&BurnerBoxes::Text2, "Temperatura ingresso"},
          std::pair{&BurnerBoxes::Text4, "Potenza termica bruciatore max"}}) {
        BurnerBoxes boxes = openedWindow(unit);
        const std::optional<SizedUnit> sizedFor = chooseFuel(boxes, "GPL", unit, ',').sizedFor;
        boxes.*box = "x";
        const AccessorySaveOutcome o = saveBurner(boxes, unit, sizedFor, 1, ',');
        EXPECT_FALSE(o.saved());
        ASSERT_EQ(o.messages.size(), 1u);
        EXPECT_NE(o.messages[0].text.find(caption), std::string::npos) << o.messages[0].text;
    }
}

// The figures were sized for Faroven 34 at 10000. A different model, or the same model at 9000, is
// refused with a message naming the first unit, and saving against the first unit still works.
TEST(BurnerSave, RefusesFiguresComputedForAnotherUnit) {
    // Chosen for one unit; the screen then calculates another model, or the
    // same at another air flow, before the save.
    const ReportData first = unitRecord("Faroven 34", 10000);
    BurnerBoxes boxes = openedWindow(first);
    const BurnerOutcome chosen = chooseFuel(boxes, "Metano", first, ',');
    ASSERT_TRUE(chosen.computed());
    for (const ReportData& now :
         {unitRecord("Faroven 78", 10000), unitRecord("Faroven 34", 9000)}) {
        const AccessorySaveOutcome o = saveBurner(boxes, now, chosen.sizedFor, 2, ',');
        EXPECT_FALSE(o.saved()) << now.Modello;
        ASSERT_EQ(o.messages.size(), 1u);
        EXPECT_NE(o.messages[0].text.find("Faroven 34"), std::string::npos) << o.messages[0].text;
    }
    EXPECT_TRUE(saveBurner(boxes, first, chosen.sizedFor, 2, ',').saved());
}

// Only code 1 switches to English; the form title stays "Bruciatore" for every code. The count
// pins the captions at 13, written as 1 + 8 + 3 + 1.
TEST(BurnerCaptions, EnglishForCode1Only) {
    for (const int code : {0, 1, 2, 3, 4, 5, 6}) {
        const bool english = code == 1;
        const std::vector<AccessoryCaption> captions = burnerCaptions(code);
        EXPECT_EQ(captionOf(captions, "Form6"), "Bruciatore");
        EXPECT_EQ(captionOf(captions, "Label1"), english ? "Total air flow" : "Porta d'aria totale")
            << code;
        EXPECT_EQ(captionOf(captions, "Label8"),
                  english ? "Max gas burner consumption" : "Consumo di combustibile max");
        EXPECT_EQ(captionOf(captions, "Label6"),
                  english ? "Min outlet air temperature" : "Temp. aria di mandata min.");
        EXPECT_EQ(captionOf(captions, "Metano"), english ? "Methane" : "Metano");
        EXPECT_EQ(captionOf(captions, "GPL"), english ? "LPG" : "GPL");
        EXPECT_EQ(captionOf(captions, "Gasolio"), english ? "Oil" : "Gasolio");
        EXPECT_EQ(captionOf(captions, "Command2"), english ? "Save data and go back to calculation"
                                                           : "Salva i dati e torna indietro ");
        EXPECT_EQ(captions.size(), 1u + 8u + 3u + 1u);
    }
}

} // namespace
} // namespace rooftop
