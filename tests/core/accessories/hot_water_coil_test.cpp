#include "core/accessories/hot_water_coil.h"

#include "core/data/model_catalogue.h"
#include "core/strings/number_text.h"
#include "core/thermo/psychrometrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace rooftop {
namespace {

constexpr char kSeparators[] = {',', '.'};

double relativeError(double got, double expected) {
    return std::fabs(got - expected) / std::fabs(expected);
}

ReportData unitRecord(std::string model = "Faroven 34", float airFlow = 10000) {
    ReportData r;
    r.Modello = std::move(model);
    r.Portata_totale = airFlow;
    r.burner.Tipo_bruciatore = "BSD2"; // fields the window does not own
    r.Opzione_riscaldamento = "btr";
    return r;
}

HotWaterCoilBoxes openedWindow(const ReportData& report, char sep = ',') {
    HotWaterCoilBoxes boxes;
    activateHotWaterCoil(boxes, report, sep);
    return boxes;
}

// What the window would show for one field: a caption lookup by control.
std::string_view captionOf(const std::vector<AccessoryCaption>& captions,
                           std::string_view control) {
    for (const AccessoryCaption& c : captions) {
        if (c.control == control) {
            return c.text;
        }
    }
    return "<missing>";
}

TEST(ResaH2O, ReproducesTheSize34ExampleForEveryRowCount) {
    struct Case {
        const char* rows;
        double heatOutput;
        double tolerance;
    };
    const Case cases[] = {{"2R", 48.7356, 5e-5}, {"3R", 63.356, 5e-4}, {"4R", 73.103, 5e-4}};
    for (const std::string_view series : kSeriesNames) {
        for (const Case& c : cases) {
            const std::optional<double> q = Resa_H2O(modelText(series, 34), c.rows, 20, 70, 50, 0);
            ASSERT_TRUE(q.has_value()) << series << ' ' << c.rows;
            EXPECT_NEAR(*q, c.heatOutput, c.tolerance) << series << ' ' << c.rows;
        }
    }
    EXPECT_NEAR(*Resa_H2O("Faroven 34", "2R", 20, 70, 50, 0) / 60.1, 0.810909, 5e-7);
}

TEST(ResaH2O, FollowsTheCorrectionAtOtherTemperatures) {
    // Hand-evaluated with the coefficients, powers as products.
    struct Case {
        const char* model;
        const char* rows;
        double tin;
        double tinH2O;
        double expected;
    };
    const Case cases[] = {
        {"Ustrane 105", "3R", -5, 50, 243.89683763318376},
        {"Bristane 257", "4R", 12.5, 85, 673.2520586087477},
    };
    for (const Case& c : cases) {
        const std::optional<double> q = Resa_H2O(c.model, c.rows, c.tin, c.tinH2O, 0, 0);
        ASSERT_TRUE(q.has_value());
        EXPECT_LT(relativeError(*q, c.expected), 1e-12) << c.model;
    }
}

TEST(ResaH2O, NominalOutputFollowsTheSize) {
    struct Case {
        int size;
        double nominal;
    };
    // clang-format off
    const Case cases[] = {
        {34, 60.1}, {40, 74.5}, {52, 92.3}, {61, 118}, {78, 131}, {91, 158}, {105, 202},
        {120, 217}, {137, 252}, {153, 264}, {181, 312}, {217, 323}, {239, 354}, {257, 360},
    };
    // clang-format on
    const double f = *Resa_H2O("Faroven 34", "2R", 20, 70, 0, 0) / 60.1;
    for (const Case& c : cases) {
        for (const std::string_view series : kSeriesNames) {
            const std::optional<double> q = Resa_H2O(modelText(series, c.size), "2R", 20, 70, 0, 0);
            ASSERT_TRUE(q.has_value()) << series << ' ' << c.size;
            EXPECT_LT(relativeError(*q / f, c.nominal), 1e-12) << series << ' ' << c.size;
        }
    }
}

TEST(ResaH2O, IgnoresOutletWaterTemperatureAndAirFlow) {
    const double q = *Resa_H2O("Corvalo 91", "3R", 18, 75, 55, 12000);
    EXPECT_EQ(*Resa_H2O("Corvalo 91", "3R", 18, 75, -300, 0), q);
    EXPECT_EQ(*Resa_H2O("Corvalo 91", "3R", 18, 75, 75, -1), q);
}

TEST(ResaH2O, GivesNothingForUnknownModelOrRowCode) {
    EXPECT_FALSE(Resa_H2O("Faroven 35", "2R", 20, 70, 50, 0));
    EXPECT_FALSE(Resa_H2O("", "2R", 20, 70, 50, 0));
    EXPECT_FALSE(Resa_H2O("Faroven 34 ", "2R", 20, 70, 50, 0));
    EXPECT_FALSE(Resa_H2O("Faroven 34", "5R", 20, 70, 50, 0));
    EXPECT_FALSE(Resa_H2O("Faroven 34", "2 Ranghi", 20, 70, 50, 0));
}

TEST(HotWaterCoilWindow, ActivationFillsTheEntriesAndKeepsTheResults) {
    HotWaterCoilBoxes boxes;
    boxes.Text2 = "31";
    boxes.Text6 = "48,7";
    boxes.Text9 = "2,4";
    activateHotWaterCoil(boxes, unitRecord("Faroven 34", 15800.5f), ',');
    EXPECT_EQ(boxes.Text1, "15800,5");
    EXPECT_EQ(boxes.Text2, "20");
    EXPECT_EQ(boxes.Text3, "70");
    EXPECT_EQ(boxes.Text4, "50");
    EXPECT_EQ(boxes.Text5, "50");
    EXPECT_EQ(boxes.Text6, "48,7");
    EXPECT_EQ(boxes.Text9, "2,4");
}

TEST(HotWaterCoilWindow, OutletWaterFollowsInletTwentyBelowAndEmptiesWhileRetyped) {
    struct Case {
        const char* text3;
        const char* text4;
    };
    const Case cases[] = {
        {"85", "65"}, {"70,5", "50,5"}, {"70.5", "50,5"}, {"12", "-8"},  {"20", "0"},
        {"", ""},     {"-", ""},        {"7a", ""},       {"1,2,3", ""},
    };
    for (const Case& c : cases) {
        HotWaterCoilBoxes boxes = openedWindow(unitRecord());
        boxes.Text3 = c.text3;
        inletWaterChanged(boxes, ',');
        EXPECT_EQ(boxes.Text4, c.text4) << c.text3;
    }
}

TEST(HotWaterCoilWindow, RowButtonsReproduceTheExampleInBothSeparators) {
    struct Case {
        const char* rows;
        const char* text6;
        const char* text7;
        const char* text8;
        const char* text9;
    };
    const Case cases[] = {
        {"2R", "48.7", "34.3", "21.6", "2.1"},
        {"3R", "63.4", "38.6", "17.1", "2.8"},
        {"4R", "73.1", "41.5", "14.6", "3.2"},
    };
    for (const char sep : kSeparators) {
        for (const Case& c : cases) {
            HotWaterCoilBoxes boxes = openedWindow(unitRecord(), sep);
            const HotWaterCoilOutcome outcome =
                computeHotWaterCoil(boxes, c.rows, unitRecord(), sep);
            ASSERT_TRUE(outcome.computed()) << c.rows;
            EXPECT_TRUE(outcome.messages.empty());
            const auto shown = [&](const char* text) {
                std::string s = text;
                for (char& ch : s) {
                    ch = ch == '.' ? sep : ch;
                }
                return s;
            };
            EXPECT_EQ(boxes.Text6, shown(c.text6)) << c.rows;
            EXPECT_EQ(boxes.Text7, shown(c.text7)) << c.rows;
            EXPECT_EQ(boxes.Text8, shown(c.text8)) << c.rows;
            EXPECT_EQ(boxes.Text9, shown(c.text9)) << c.rows;
        }
    }
}

TEST(HotWaterCoilWindow, OutletHumidityIsJudgedAtTheShownTemperature) {
    HotWaterCoilBoxes boxes = openedWindow(unitRecord());
    const HotWaterCoilResult r = *computeHotWaterCoil(boxes, "2R", unitRecord(), ',').result;
    EXPECT_NEAR(r.airHeatCapacityFlow, 3.4, 1e-12);
    EXPECT_EQ(r.outletTemperature, 34.3);
    const double x = humidityRatio(20, 50);
    EXPECT_EQ(r.outletHumidity, relativeHumidity(34.3, x));
    EXPECT_NE(r.outletHumidity, relativeHumidity(20 + r.heatOutput / r.airHeatCapacityFlow, x));
    EXPECT_NEAR(r.outletHumidity, 21.6175, 1e-4);
}

TEST(HotWaterCoilWindow, WaterFlowIsTheVolumeAtTheMeanWaterTemperature) {
    // By hand: 124.4 kW from 70 to 50 degC. Water at the mean 60 degC and
    // 0.3 MPa: 983.30 kg/m3, 4.1823 kJ/(kg K). 124.4 / (4.1823 x 20) =
    // 1.48722 kg/s; x 3600 / 983.30 = 5.4449 m3/h. The heat over the drop,
    // 124.4 / 20 = 6.2, is no volume flow.
    EXPECT_NEAR(*waterVolumeFlow(124.4, 70, 50), 5.4449, 5e-4);
    // 85/65 degC: water at 75 degC, 974.94 kg/m3 and 4.1911 kJ/(kg K).
    EXPECT_NEAR(*waterVolumeFlow(100, 85, 65), 100 / (4.1911 * 20) * 3600 / 974.94, 2e-3);

    // Faroven 61 with three rows, as the window shows it.
    const ReportData unit = unitRecord("Faroven 61", 12600);
    HotWaterCoilBoxes boxes = openedWindow(unit);
    const HotWaterCoilResult r = *computeHotWaterCoil(boxes, "3R", unit, ',').result;
    EXPECT_EQ(boxes.Text6, "124,4");
    EXPECT_EQ(r.waterFlow, *waterVolumeFlow(r.heatOutput, 70, 50));
    EXPECT_EQ(boxes.Text9, "5,4");

    for (const auto& [tin, tout] : {std::pair{70.0, 70.0}, {150.0, 130.0}, {5.0, -15.0}}) {
        EXPECT_FALSE(waterVolumeFlow(100, tin, tout).has_value()) << tin << '/' << tout;
    }
}

struct Refusal {
    const char* what;
    ReportData report;
    HotWaterCoilBoxes boxes;
    const char* mentions; // a part of the message
};

std::vector<Refusal> refusals() {
    const ReportData unit = unitRecord();
    const HotWaterCoilBoxes opened = openedWindow(unit);
    std::vector<Refusal> cases;
    const auto with = [&](const char* what, auto change, const char* mentions, ReportData report) {
        HotWaterCoilBoxes boxes = opened;
        change(boxes);
        cases.push_back({what, std::move(report), boxes, mentions});
    };
    // clang-format off
    with("empty inlet air", [](auto& b) { b.Text2 = ""; }, "Temperatura ingresso", unit);
    with("inlet water being retyped",
         [](auto& b) {
             b.Text3 = "";
             inletWaterChanged(b, ',');
         },
         "Temperatura acqua ingresso", unit);
    with("two separators", [](auto& b) { b.Text2 = "2,0,1"; }, "Temperatura ingresso", unit);
    with("letters in humidity", [](auto& b) { b.Text5 = "cinquanta"; }, "Umidità in ingresso", unit);
    with("no outlet water", [](auto& b) { b.Text4 = ""; }, "Temperatura acqua uscita", unit);
    with("beyond single precision", [](auto& b) { b.Text2 = std::string(40, '9'); },
         "Temperatura ingresso", unit);
    with("no air flow", [](auto&) {}, "portata", unitRecord("Faroven 34", 0));
    with("negative air flow", [](auto&) {}, "portata", unitRecord("Faroven 34", -100));
    with("no unit calculated yet", [](auto&) {}, "calcolare prima", ReportData{});
    with("model of no known size", [](auto&) {}, "Faroven 35", unitRecord("Faroven 35"));
    with("no water temperature drop", [](auto& b) { b.Text4 = "70"; }, "acqua", unit);
    with("water too hot for its properties",
         [](auto& b) {
             b.Text3 = "160";
             inletWaterChanged(b, ',');
         },
         "temperatura media dell'acqua", unit);
    with("air at absolute zero", [](auto& b) { b.Text2 = "-273,16"; }, "risultato", unit);
    // clang-format on
    return cases;
}

TEST(HotWaterCoilWindow, RefusesWithAnItalianMessageAndShowsNothingComputed) {
    for (const Refusal& c : refusals()) {
        HotWaterCoilBoxes boxes = c.boxes;
        boxes.Text6 = "48,7"; // from an earlier row click
        boxes.Text7 = "34,3";
        boxes.Text8 = "21,6";
        boxes.Text9 = "2,4";
        const HotWaterCoilOutcome outcome = computeHotWaterCoil(boxes, "2R", c.report, ',');
        EXPECT_FALSE(outcome.computed()) << c.what;
        ASSERT_EQ(outcome.messages.size(), 1u) << c.what;
        EXPECT_EQ(outcome.messages[0].icon, MessageIcon::Error) << c.what;
        EXPECT_NE(outcome.messages[0].text.find(c.mentions), std::string::npos)
            << c.what << ": " << outcome.messages[0].text;
        EXPECT_EQ(boxes.Text6, "") << c.what;
        EXPECT_EQ(boxes.Text7, "") << c.what;
        EXPECT_EQ(boxes.Text8, "") << c.what;
        EXPECT_EQ(boxes.Text9, "") << c.what;
        EXPECT_EQ(boxes.Text2, c.boxes.Text2) << c.what;
        EXPECT_EQ(boxes.Text5, c.boxes.Text5) << c.what;
    }
}

TEST(HotWaterCoilWindow, WhateverIsTypedEveryShownResultReadsAsAFiniteNumber) {
    const std::string entries[] = {"",
                                   "-",
                                   ",",
                                   "0",
                                   "20",
                                   "-40",
                                   "150",
                                   "-273,16",
                                   "1000000",
                                   "0,000001",
                                   std::string(38, '9')};
    for (const float airFlow : {0.0f, 1e-30f, 10000.0f, 3e38f}) {
        const ReportData unit = unitRecord("Corvalo 153", airFlow);
        for (const std::string& tin : entries) {
            for (const std::string& water : entries) {
                for (const std::string& humidity : entries) {
                    HotWaterCoilBoxes boxes = openedWindow(unit);
                    boxes.Text2 = tin;
                    boxes.Text3 = water;
                    inletWaterChanged(boxes, ',');
                    boxes.Text5 = humidity;
                    const HotWaterCoilOutcome o = computeHotWaterCoil(boxes, "4R", unit, ',');
                    const std::string where = tin + " | " + water + " | " + humidity;
                    if (!o.computed()) {
                        EXPECT_EQ(o.messages.size(), 1u) << where;
                        EXPECT_TRUE(boxes.Text6.empty() && boxes.Text9.empty()) << where;
                        continue;
                    }
                    for (const std::string* text :
                         {&boxes.Text6, &boxes.Text7, &boxes.Text8, &boxes.Text9}) {
                        const std::optional<double> v = parseNumber(*text, ',');
                        ASSERT_TRUE(v.has_value()) << where << " shows " << *text;
                        EXPECT_TRUE(std::isfinite(static_cast<float>(*v))) << where;
                    }
                }
            }
        }
    }
}

TEST(HotWaterCoilSave, BeforeAnyRowClickRefusesInEnglishOnlyForCode1) {
    const HotWaterCoilBoxes boxes = openedWindow(unitRecord());
    for (const int code : {0, 1, 2, 3, 4, 5, 6}) {
        const AccessorySaveOutcome o =
            saveHotWaterCoil(boxes, unitRecord(), std::nullopt, code, ',');
        EXPECT_FALSE(o.saved()) << code;
        ASSERT_EQ(o.messages.size(), 1u);
        EXPECT_EQ(
            o.messages[0],
            (Message{MessageIcon::Error, code == 1 ? "Select rank" : "Scegliere numero di ranghi"}))
            << code;
    }
}

TEST(HotWaterCoilSave, StoresWhatTheBoxesShowInSinglePrecision) {
    const ReportData unit = unitRecord();
    HotWaterCoilBoxes boxes = openedWindow(unit);
    const std::optional<CoilSizing> sizing = computeHotWaterCoil(boxes, "2R", unit, ',').sizing;
    boxes.Text2 = "25,5"; // edited after the click: stored as shown, not recomputed
    boxes.Text5 = "";     // the humidity kept is the one the figures were computed with
    const AccessorySaveOutcome o = saveHotWaterCoil(boxes, unit, sizing, 2, ',');
    ASSERT_TRUE(o.saved());
    EXPECT_TRUE(o.messages.empty());
    ReportData expected = unit;
    expected.hotWaterCoil.Tin = 25.5f;
    expected.burner.Tin = 25.5f; // the one inlet temperature of the record
    expected.hotWaterCoil.TinH2O = 70;
    expected.hotWaterCoil.ToutH2O = 50;
    expected.hotWaterCoil.Resa_batteria_acqua = 48.7f;
    expected.hotWaterCoil.T_uscita_batteria = 34.3f;
    expected.hotWaterCoil.Umidita_uscita_batteria = 21.6f;
    expected.hotWaterCoil.Portata_acqua = 2.1f;
    expected.hotWaterCoil.Ranghi = "2R";
    expected.hotWaterCoil.Umidita_ingresso = 50;
    expected.hotWaterCoilFor = calculatedUnit(unit);
    EXPECT_EQ(*o.report, expected);
}

TEST(HotWaterCoilSave, RefusesABoxThatHoldsNoNumberAndStoresNothing) {
    const ReportData unit = unitRecord();
    struct Case {
        std::string HotWaterCoilBoxes::*box;
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {&HotWaterCoilBoxes::Text2, "", "Temperatura ingresso"},
        {&HotWaterCoilBoxes::Text3, "7O", "Temperatura acqua ingresso"},
        {&HotWaterCoilBoxes::Text4, "", "Temperatura acqua uscita"},
        {&HotWaterCoilBoxes::Text2, "1000000000000000000000000000000000000000",
         "Temperatura ingresso"},
    };
    for (const Case& c : cases) {
        HotWaterCoilBoxes boxes = openedWindow(unit);
        const auto sizing = computeHotWaterCoil(boxes, "2R", unit, ',').sizing;
        boxes.*c.box = c.text;
        const AccessorySaveOutcome o = saveHotWaterCoil(boxes, unit, sizing, 1, ',');
        EXPECT_FALSE(o.saved()) << c.text;
        ASSERT_EQ(o.messages.size(), 1u);
        EXPECT_NE(o.messages[0].text.find(c.caption), std::string::npos) << o.messages[0].text;
    }
}

TEST(HotWaterCoilSave, RefusesFiguresComputedForAnotherUnit) {
    const ReportData first = unitRecord("Faroven 61", 12600);
    HotWaterCoilBoxes boxes = openedWindow(first);
    const std::optional<CoilSizing> sizing = computeHotWaterCoil(boxes, "3R", first, ',').sizing;
    ASSERT_TRUE(sizing.has_value());
    ReportData otherRefrigerant = unitRecord("Faroven 61", 12600);
    otherRefrigerant.Refrigerante = "R134a";
    for (const ReportData& now :
         {unitRecord("Faroven 78", 15800), unitRecord("Faroven 61", 11000), otherRefrigerant}) {
        const AccessorySaveOutcome o = saveHotWaterCoil(boxes, now, sizing, 2, ',');
        EXPECT_FALSE(o.saved()) << now.Modello;
        ASSERT_EQ(o.messages.size(), 1u);
        EXPECT_NE(o.messages[0].text.find("Faroven 61"), std::string::npos) << o.messages[0].text;
    }
    // The mode word of another language is the same mode.
    ReportData english = first;
    english.Tipo_calcolo = "Heating";
    ReportData italian = first;
    italian.Tipo_calcolo = "Riscaldamento";
    HotWaterCoilBoxes again = openedWindow(english);
    const auto heating = computeHotWaterCoil(again, "3R", english, ',').sizing;
    EXPECT_TRUE(saveHotWaterCoil(again, italian, heating, 2, ',').saved());
}

TEST(HotWaterCoilCaptions, EnglishForCodes1And3ItalianOtherwise) {
    for (const int code : {0, 1, 2, 3, 4, 5, 6}) {
        const bool english = code == 1 || code == 3;
        const std::vector<AccessoryCaption> captions = hotWaterCoilCaptions(code);
        EXPECT_EQ(captionOf(captions, "Form5"), "Batteria acqua calda") << code;
        EXPECT_EQ(captionOf(captions, "Label1"),
                  english ? "Total air flow" : "Porta d'aria totale");
        EXPECT_EQ(captionOf(captions, "Label9"),
                  english ? "Inlet moisture air" : "Umidità in ingresso");
        EXPECT_EQ(captionOf(captions, "Label8"),
                  english ? "Required water flow" : "Portata acqua necessaria");
        EXPECT_EQ(captionOf(captions, "R3"), english ? "3 Rank" : "3Ranghi") << code;
        EXPECT_EQ(captionOf(captions, "R4"), english ? "4 Rank" : "4 Ranghi") << code;
        EXPECT_EQ(captionOf(captions, "Indietro"), english ? "Save data and go back to calculation"
                                                           : "Salva i dati e torna indietro");
        EXPECT_EQ(captions.size(), 1u + 9u + 3u + 1u);
    }
}

} // namespace
} // namespace rooftop
