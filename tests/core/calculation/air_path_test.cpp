#include "core/calculation/air_path.h"
#include "core/calculation/air_path_texts.h"
#include "reference_request.h"

#include "core/data/model_catalogue.h"
#include "core/strings/number_text.h"
#include "core/thermo/psychrometrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rooftop {
namespace {

using test::coolingReference;
using test::heatingReference;

std::vector<AirStateKind> kinds(const AirPath& path) {
    std::vector<AirStateKind> out;
    for (const AirState& s : path.states) {
        out.push_back(s.kind);
    }
    return out;
}

using K = AirStateKind;

TEST(AirPath, CoolingStatesAreTheCalculationsOwn) {
    const CalculationOutcome o = calcola(coolingReference(), {});
    ASSERT_TRUE(o.hasResult());
    const std::optional<AirPath> path = airPath(o);
    ASSERT_TRUE(path);
    EXPECT_EQ(kinds(*path),
              (std::vector<K>{K::Return, K::Outdoor, K::Mixed, K::CoilLeaving, K::Supply}));
    const HeatPumpBalanceArgs& a = o.point.args;

    // Hand values: x = 0.622 pv / (760.2 - pv), h = 1.02 t + 2490 x.
    struct Expected {
        K kind;
        double t, rh, x, h;
    };
    const Expected given[] = {
        {K::Return, 26, 50, 10.48675, 52.6320},
        {K::Outdoor, 35, 50, 17.74879, 79.8945},
        {K::Mixed, 27.8, 50, 11.67856, 57.4356}, // 80 % at 26 degC, 20 % at 35 degC
    };
    for (const Expected& e : given) {
        const AirState& s = *path->state(e.kind);
        EXPECT_NEAR(s.temperature, e.t, 1e-12);
        EXPECT_NEAR(s.relativeHumidity, e.rh, 1e-12);
        EXPECT_NEAR(s.humidityRatio, e.x, 5e-6);
        EXPECT_NEAR(s.enthalpy, e.h, 5e-5);
    }
    // The mix is the routine's coil inlet, and its ratio the driver's x_in.
    const AirState& mixed = *path->state(K::Mixed);
    EXPECT_EQ(mixed.temperature, a.T_ingresso);
    EXPECT_EQ(mixed.relativeHumidity, a.Umidita_ingresso);
    const double xIn = humidityRatio(a.T_ingresso, a.Umidita_ingresso);
    EXPECT_EQ(mixed.humidityRatio, xIn * 1000);

    // Leaving the coil: T_uscita with the latent capacity taken off x_in.
    const double xOut = humidityRatioAfterCoil(xIn, a.Resa_batteria - a.Resa_sensibile, 15800);
    const AirState& coil = *path->state(K::CoilLeaving);
    EXPECT_EQ(coil.temperature, a.T_uscita);
    EXPECT_EQ(coil.humidityRatio, xOut * 1000);
    EXPECT_EQ(coil.enthalpy, specificEnthalpy(a.T_uscita, xOut));

    // The supply keeps the water the air leaves the coil with; at 14.9 degC
    // that is more than the air holds, so it is saturated there. The screen's
    // figures, judged at T_uscita, stay.
    const AirState& supply = *path->state(K::Supply);
    EXPECT_EQ(supply.temperature, a.T_uscita_pompata);
    EXPECT_NEAR(supply.temperature, 14.944, 5e-4);
    EXPECT_FALSE(coil.saturated);
    EXPECT_TRUE(supply.saturated);
    EXPECT_EQ(supply.relativeHumidity, 100);
    EXPECT_EQ(supply.humidityRatio, humidityRatio(a.T_uscita_pompata, 100) * 1000);
    EXPECT_LT(supply.humidityRatio, coil.humidityRatio);
    EXPECT_EQ(roundedText(supply.temperature, 1, ','),
              shownText(o.shown, Result::SupplyTemperature, ','));
    EXPECT_EQ(roundedText(coil.relativeHumidity, 1, ','),
              shownText(o.shown, Result::SupplyHumidity, ','));
    EXPECT_NEAR(coil.relativeHumidity, 95.776, 5e-4);
    EXPECT_EQ(static_cast<float>(supplyHumidity(ModeClass::Cooling, a)), o.report->Umidita_uscita);

    // The enthalpy the coil takes off, times the air's mass flow, is its capacity.
    const double massFlow = 15800 * 1.2 / 3600;
    EXPECT_NEAR((mixed.enthalpy - coil.enthalpy) * massFlow, a.Resa_batteria, 1e-9);

    EXPECT_EQ(path->model, "Faroven 78");
    EXPECT_EQ(path->refrigerant, "R407C");
    EXPECT_EQ(path->modeText, "Raffreddamento");
    EXPECT_EQ(path->airFlow, 15800);
    EXPECT_EQ(path->outdoorShare, 20);
}

// Real moist air: the humidity ratio is the relative humidity's at the
// temperature (the two pressures of the relations apart) and the enthalpy
// the ratio's.
void expectRealAir(const AirState& s) {
    SCOPED_TRACE(static_cast<int>(s.kind));
    const double x = s.humidityRatio / 1000;
    EXPECT_GT(s.relativeHumidity, 0);
    EXPECT_LE(s.relativeHumidity, 100);
    EXPECT_NEAR(humidityRatio(s.temperature, s.relativeHumidity), x, x * 1e-3);
    EXPECT_NEAR(s.enthalpy, specificEnthalpy(s.temperature, x), 1e-9);
    EXPECT_LE(x, humidityRatio(s.temperature, 100) * (1 + 1e-12));
}

TEST(AirPath, NoWaterIsAddedOrTakenAfterTheCoil) {
    struct Case {
        Series series;
        const char* model;
        const char* refrigerant;
        const char* mode;
        const char* outdoorShare;
        const char* outdoorTemperature;
        const char* returnHumidity;
        bool saturatedSupply;
    };
    // clang-format off
    const Case cases[] = {
        {Series::Faroven,  "Faroven 78",   "R407C", "Raffreddamento", "20",  "35", "50", true},
        {Series::Faroven,  "Faroven 78",   "R134a", "Raffreddamento", "0",   "35", "50", false},
        {Series::Faroven,  "Faroven 34",   "R22",   "Raffreddamento", "50",  "32", "40", false},
        {Series::Faroven,  "Faroven 257",  "R407C", "Raffreddamento", "100", "30", "60", true},
        {Series::Corvalo,  "Corvalo 120",  "R22",   "Raffreddamento", "10",  "38", "45", false},
        {Series::Corvalo,  "Corvalo 52",   "R134a", "Raffreddamento", "30",  "28", "70", true},
        {Series::Ustrane,  "Ustrane 78",   "R407C", "Raffreddamento", "20",  "35", "45", false},
        {Series::Bristane, "Bristane 78",  "R22",   "Raffreddamento", "",    "35", "50", false},
        {Series::Faroven,  "Faroven 78",   "R407C", "Riscaldamento",  "20",  "5",  "50", false},
        {Series::Corvalo,  "Corvalo 120",  "R22",   "Riscaldamento",  "0",   "0",  "50", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.refrigerant + " " + c.mode + " " +
                     c.outdoorShare + " %");
        CalculationRequest q = coolingReference(',', c.series, c.model);
        q.refrigerant = c.refrigerant;
        q.mode = c.mode;
        const std::optional<Refrigerant> refrigerant = refrigerantFromText(c.refrigerant);
        ASSERT_TRUE(refrigerant);
        ModelRecord record;
        ASSERT_TRUE(lookupModel(c.model, *refrigerant, record));
        q.conditions[Condition::AirFlow] = shortestText(record.nominalAirFlow, ',');
        q.conditions[Condition::OutdoorShare] = c.outdoorShare;
        q.conditions[Condition::OutdoorTemperature] = c.outdoorTemperature;
        q.conditions[Condition::ReturnHumidity] = c.returnHumidity;
        const CalculationOutcome o = calcola(q, {});
        ASSERT_TRUE(o.hasResult());
        const std::optional<AirPath> path = airPath(o);
        ASSERT_TRUE(path);
        for (const AirState& s : path->states) {
            expectRealAir(s);
        }
        const HeatPumpBalanceArgs& a = o.point.args;
        const double leavingRatio = coilOutletHumidityRatio(path->mode, a) * 1000;
        const AirState& supply = *path->state(K::Supply);
        EXPECT_EQ(supply.temperature, a.T_uscita_pompata);
        EXPECT_EQ(supply.saturated, c.saturatedSupply);
        if (supply.saturated) {
            EXPECT_EQ(supply.relativeHumidity, 100);
            EXPECT_EQ(supply.humidityRatio, humidityRatio(supply.temperature, 100) * 1000);
            EXPECT_LT(supply.humidityRatio, leavingRatio);
        } else {
            EXPECT_EQ(supply.humidityRatio, leavingRatio);
        }
        if (const AirState* leaving = path->state(K::CoilLeaving)) {
            EXPECT_FALSE(leaving->saturated);
            EXPECT_EQ(leaving->humidityRatio, leavingRatio);
        }
        // No figure of the screen moves.
        EXPECT_EQ(static_cast<float>(supplyHumidity(path->mode, a)), o.report->Umidita_uscita);
    }
}

TEST(AirPath, HeatingKeepsTheHumidityRatioAcrossTheCondenser) {
    const CalculationOutcome o = calcola(heatingReference(), {});
    ASSERT_TRUE(o.hasResult());
    const std::optional<AirPath> path = airPath(o);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->mode, ModeClass::Heating);
    EXPECT_EQ(kinds(*path), (std::vector<K>{K::Return, K::Outdoor, K::Mixed, K::Supply}));
    const AirState& mixed = *path->state(K::Mixed);
    const AirState& supply = *path->state(K::Supply);
    EXPECT_EQ(mixed.temperature, 17);
    EXPECT_EQ(mixed.relativeHumidity, 56);
    EXPECT_NEAR(path->state(K::Outdoor)->humidityRatio, 4.31050, 5e-6);
    EXPECT_NEAR(path->state(K::Outdoor)->enthalpy, 15.8332, 5e-5);
    // A straight sensible-heating line: the ratio the driver judges the supply by.
    EXPECT_EQ(supply.humidityRatio, mixed.humidityRatio);
    EXPECT_EQ(supply.temperature, o.point.args.T_uscita_pompata);
    EXPECT_EQ(roundedText(supply.temperature, 1, ','),
              shownText(o.shown, Result::SupplyTemperature, ','));
    EXPECT_EQ(roundedText(supply.relativeHumidity, 1, ','),
              shownText(o.shown, Result::SupplyHumidity, ','));
    EXPECT_NEAR(supply.enthalpy - mixed.enthalpy, 1.02 * (supply.temperature - 17), 1e-12);

    const std::vector<ProcessLine> lines = processLines(*path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].from, K::Mixed);
    EXPECT_EQ(lines[2].to, K::Supply);
}

TEST(AirPath, WithoutOutdoorAirTheMixIsTheReturnAir) {
    CalculationRequest noShare = coolingReference();
    noShare.conditions[Condition::OutdoorShare] = "0";
    CalculationRequest bristane = coolingReference(',', Series::Bristane, "Bristane 78");
    bristane.conditions[Condition::OutdoorShare].clear();
    for (const CalculationRequest& q : {noShare, bristane}) {
        SCOPED_TRACE(q.model);
        const std::optional<AirPath> path = airPath(calcola(q, {}));
        ASSERT_TRUE(path);
        EXPECT_EQ(path->state(K::Outdoor), nullptr);
        EXPECT_EQ(path->outdoorShare, 0);
        const AirState& r = *path->state(K::Return);
        const AirState& m = *path->state(K::Mixed);
        EXPECT_EQ(m.temperature, r.temperature);
        EXPECT_EQ(m.humidityRatio, r.humidityRatio);
        const std::vector<ProcessLine> lines = processLines(*path);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].from, K::Return);
        EXPECT_EQ(lines[1].from, K::Mixed);
        EXPECT_EQ(lines[1].to, K::CoilLeaving);
        EXPECT_EQ(lines[2].to, K::Supply);
    }
}

TEST(AirPath, NoResultNoPath) {
    CalculationRequest beyondLimit = coolingReference();
    beyondLimit.refrigerant = "R134a";
    beyondLimit.conditions[Condition::OutdoorTemperature] = "51";
    CalculationRequest empty = coolingReference();
    empty.conditions[Condition::ReturnTemperature].clear();
    CalculationRequest neither = coolingReference();
    neither.mode = "Ventilazione";
    for (const CalculationRequest& q : {beyondLimit, empty, neither}) {
        const CalculationOutcome o = calcola(q, {});
        EXPECT_FALSE(o.hasResult());
        EXPECT_FALSE(airPath(o).has_value());
    }
}

TEST(AirPath, FrameHoldsEveryState) {
    const std::optional<AirPath> path = airPath(calcola(coolingReference(), {}));
    ASSERT_TRUE(path);
    const PsychrometricFrame frame = chartFrame(*path);
    EXPECT_EQ(frame.temperatureMin, 0);
    EXPECT_EQ(frame.temperatureMax, 40);
    EXPECT_EQ(frame.humidityRatioMax, 25); // outdoor 17.7 g/kg
}

TEST(AirPathTexts, ValuesInTheLocalesSeparatorAndTheUsersLanguage) {
    for (const char sep : {',', '.'}) {
        const std::optional<AirPath> path = airPath(calcola(coolingReference(sep), {}));
        ASSERT_TRUE(path);
        const AirState& r = *path->state(K::Return);
        const StateValueTexts v = stateValueTexts(r, sep);
        const std::string decimal(1, sep);
        EXPECT_EQ(v.temperature, "26" + decimal + "0");
        EXPECT_EQ(v.relativeHumidity, "50" + decimal + "0");
        EXPECT_EQ(v.humidityRatio, "10" + decimal + "49");
        EXPECT_EQ(v.enthalpy, "52" + decimal + "6");
        EXPECT_EQ(airPathConditions(*path, 2, sep),
                  "Portata aria totale 15800 m3/h · Percentuale aria esterna 20 %");
        EXPECT_EQ(humidityCurveLabel(100, sep), "100 %");
    }

    const std::optional<AirPath> path = airPath(calcola(coolingReference(), {}));
    ASSERT_TRUE(path);
    const AirState& mixed = *path->state(K::Mixed);
    EXPECT_EQ(stateLines(mixed, 2, ','),
              (std::vector<std::string>{"Aria miscelata", "t = 27,8 °C", "UR = 50,0 %",
                                        "x = 11,68 g/kg", "h = 57,4 kJ/kg"}));
    EXPECT_EQ(stateLines(mixed, 1, ',')[0], "Mixed air");
    EXPECT_EQ(stateLines(mixed, 1, ',')[2], "RH = 50,0 %");

    // English for every language but Italian, Italian before one is chosen.
    struct LanguageCase {
        int code;
        const char* mixed;
    };
    const LanguageCase languages[] = {
        {0, "Aria miscelata"}, {1, "Mixed air"}, {2, "Aria miscelata"}, {3, "Mixed air"},
        {4, "Mixed air"},      {5, "Mixed air"}, {6, "Mixed air"},
    };
    for (const LanguageCase& c : languages) {
        EXPECT_EQ(stateName(K::Mixed, c.code), c.mixed) << c.code;
    }

    const int english = 1;
    EXPECT_EQ(stateTableHeader(english),
              (std::vector<std::string>{"State", "Dry bulb (°C)", "Relative humidity (%)",
                                        "Humidity ratio (g/kg)", "Enthalpy (kJ/kg)"}));
    EXPECT_EQ(stateLegendHeader(english),
              (std::vector<std::string>{"State", "t °C", "RH %", "x g/kg", "h kJ/kg"}));
    EXPECT_EQ(stateLegendHeader(2)[2], "UR %");
    const auto rows = stateTableRows(*path, english, ',');
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Return air", "26,0", "50,0", "10,49", "52,6"}));
    EXPECT_EQ(rows[4][0], "Supply air");
    EXPECT_EQ(rows[4][1],
              shownText(calcola(coolingReference(), {}).shown, Result::SupplyTemperature, ','));
    EXPECT_EQ(enthalpyNote(2, ','),
              "Entalpia h = 1,02 t + 2490 x (kJ/kg aria secca, t in °C, x in kg/kg), con i calori "
              "del calcolo della batteria");
    EXPECT_EQ(enthalpyNote(english, '.').substr(0, 30), "Enthalpy h = 1.02 t + 2490 x (");
    EXPECT_EQ(airPathSubject(*path), "Faroven 78 - R407C - Raffreddamento");

    EXPECT_EQ(airPathFileStem(*path), "Faroven_78_R407C_Raffreddamento_psychrometric");
}

CalculationRequest withoutOutdoorAir() {
    CalculationRequest q = coolingReference();
    q.conditions[Condition::OutdoorShare] = std::string(1, '0');
    return q;
}

TEST(AirPathTexts, NoteTellsHowTheRatingFormsTheMixAndTheSupply) {
    // The mix is named only where there is outdoor air to mix.
    struct NoteCase {
        CalculationRequest request;
        int languageCode;
        const char* begins;
        const char* supplyWords;
    };
    const NoteCase notes[] = {
        {coolingReference(), 1, "Mixed air: as in the unit's rating", "leaving the coil"},
        {coolingReference(), 2, "Aria miscelata: come nella resa", "uscita batteria"},
        {withoutOutdoorAir(), 1, "Supply air: at the rated supply temperature",
         "below the dew point"},
        {heatingReference(), 1, "Mixed air:", "the condenser neither adds"},
        {heatingReference(), 2, "Aria miscelata:", "il condensatore non"},
    };
    for (const NoteCase& c : notes) {
        const std::optional<AirPath> p = airPath(calcola(c.request, {}));
        ASSERT_TRUE(p);
        const std::string note = airPathNote(*p, c.languageCode);
        EXPECT_EQ(note.rfind(c.begins, 0), 0u) << note;
        EXPECT_NE(note.find(c.supplyWords), std::string::npos) << note;
    }
}

} // namespace
} // namespace rooftop
