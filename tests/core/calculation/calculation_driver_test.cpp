/*
 * Tests for calcola, which turns a CalculationRequest (box texts, mode word, refrigerant, model,
 * series, language, decimal separator) plus the record an earlier run left into a
 * CalculationOutcome. That outcome holds messages, an update kind, shown numbers, captions, an
 * optional report and the balance point the routine reached. Each test starts from
 * coolingReference or heatingReference and changes one or a few fields, so every expected number
 * depends on those reference requests. The tests follow the driver's stages in order:
 * completeness, mode and refrigerant classification, reference points with traced numbers,
 * outdoor-limit acceptance, record handling, locales and refused values. expectSane holds the
 * invariants that the wide sweeps rely on.
 */
#include "core/calculation/calculation_driver.h"
#include "reference_request.h"

#include "core/data/model_catalogue.h"
#include "core/strings/number_text.h"
#include "core/texts/result_messages.h"
#include "core/thermo/psychrometrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rooftop {
namespace {

// Compared by value, icon and text together, wherever the driver sets a converged point aside, so
// its text must match the driver's text exactly.
const Message kLimitMessage{MessageIcon::Error, "Temperatura esterna oltre i limiti"};

using test::coolingReference;
using test::heatingReference;

// A record as an earlier run and the accessory windows could have left it.
ReportData earlierRecord() {
    // Calculated fields get values that differ from what the cooling reference run computes, so an
    // overwritten field shows up; the accessory-window fields are later compared to prove the run
    // passes them through untouched.
    ReportData r;
    r.Tipo_calcolo = "Riscaldamento";
    r.Modello = "Ustrane 34";
    r.Refrigerante = "R22";
    r.Resa_compressori = 12.5f;
    r.T_max = 41;
    r.T_min = -3;
    r.Opzione_riscaldamento = "btr";
    r.hotWaterCoil.Tin = 14;
    r.hotWaterCoil.Portata_acqua = 2.5f;
    r.burner.Tipo_bruciatore = "B1";
    r.burner.Tout_max = 40;
    return r;
}

// A result as the screen writes it.
std::string shown(const CalculationOutcome& o, Result result, char separator = ',') {
    // The comma default suits most tests, which compare against comma-written text; the locale
    // test passes '.' to read the same values in point form.
    return shownText(o.shown, result, separator);
}

// What any run must satisfy: a result is whole and every number on it is
// finite; a run without result shows and stores nothing.
void expectSane(const CalculationOutcome& o, const CalculationRequest& q, const std::string& what) {
    SCOPED_TRACE(what);
    // A full update must show only finite numbers and carry a report whose calculated fields are
    // finite; any other update must leave the shown results default-constructed, with no report
    // and no captions.
    if (o.update == ResultUpdate::All) {
        for (const ResultInfo& info : kResults) {
            // The member pointer in each kResults entry reads its field, so a result added to that
            // table is covered here with no change to this check.
            EXPECT_TRUE(std::isfinite(o.shown.*info.value)) << quantityRow(info.result).key;
        }
        ASSERT_TRUE(o.report.has_value());
        const ReportData& r = *o.report;
        // Only the calculated fields are checked, because accessory fields come from the earlier
        // record and are not the run's doing.
        for (const ReportField& field : calculatedReportFields()) {
            EXPECT_TRUE(std::isfinite(r.*field.value)) << field.key;
        }
        // The caption is the prefix, the distance text and two trailing characters, as in
        // "Pressione sonora a 12,5 m"; the middle, "12,5", must parse back as a number in the
        // request's own separator.
        if (const std::optional<std::string>& label = o.captions[Result::SoundPressure]) {
            const std::string prefix = "Pressione sonora a ";
            // Asserted first, so that the substr length below cannot underflow on a short caption.
            ASSERT_GT(label->size(), prefix.size() + 2);
            const std::string number =
                label->substr(prefix.size(), label->size() - prefix.size() - 2);
            EXPECT_TRUE(parseNumber(number, q.decimalSeparator).has_value()) << *label;
        }
    } else {
        EXPECT_FALSE(o.report.has_value());
        // Equality with a default-constructed ShownResults catches any single leftover value.
        EXPECT_EQ(o.shown, ShownResults{});
        for (const ResultInfo& info : kResults) {
            EXPECT_FALSE(o.captions[info.result].has_value()) << quantityRow(info.result).key;
        }
    }
    // Applies to both branches: a message, whatever its icon, must carry text.
    for (const Message& m : o.messages) {
        EXPECT_FALSE(m.text.empty());
    }
}

// Turns comma text into point text for the locale comparison, for example "34,5" into "34.5";
// every comma is replaced, not only the first.
std::string withPoint(std::string text) {
    for (char& ch : text) {
        if (ch == ',') {
            ch = '.';
        }
    }
    return text;
}

// ---------------------------------------------------------------- completeness

TEST(CalculationDriver, EmptyBoxOrModelIsRefusedInItalianUnlessEnglish) {
    using Clear = std::function<void(CalculationRequest&)>;
    // The names are the screen control names, used only for the trace; each lambda empties one box
    // or the model, and every case must end in the same unit-size request.
    const std::pair<const char*, Clear> fields[] = {
        {"Text1",
         [](CalculationRequest& q) { q.conditions[Condition::ReturnTemperature].clear(); }},
        {"Text2", [](CalculationRequest& q) { q.conditions[Condition::ReturnHumidity].clear(); }},
        {"Text3", [](CalculationRequest& q) { q.conditions[Condition::AirFlow].clear(); }},
        {"Text4", [](CalculationRequest& q) { q.conditions[Condition::OutdoorShare].clear(); }},
        {"Text5",
         [](CalculationRequest& q) { q.conditions[Condition::OutdoorTemperature].clear(); }},
        {"Text6", [](CalculationRequest& q) { q.conditions[Condition::OutdoorHumidity].clear(); }},
        {"Text25", [](CalculationRequest& q) { q.conditions[Condition::Distance].clear(); }},
        {"Combo1", [](CalculationRequest& q) { q.model.clear(); }},
    };
    // Only language code 1 gets the English text; codes 0, 2, 3 and 6 all get the Italian one.
    const std::pair<int, const char*> languages[] = {
        {0, "Selezionare la taglia macchina"}, {1, "Select unit size"},
        {2, "Selezionare la taglia macchina"}, {3, "Selezionare la taglia macchina"},
        {6, "Selezionare la taglia macchina"},
    };
    // Eight fields by five languages gives forty runs, each expected to end before the routine,
    // with exactly one error and no report.
    for (const auto& [name, clear] : fields) {
        for (const auto& [language, text] : languages) {
            CalculationRequest q = coolingReference();
            q.languageCode = language;
            clear(q);
            const CalculationOutcome o = calcola(q, earlierRecord());
            SCOPED_TRACE(std::string(name) + " language " + std::to_string(language));
            EXPECT_EQ(o.messages, (Messages{{MessageIcon::Error, text}}));
            EXPECT_EQ(o.update, ResultUpdate::None);
            EXPECT_FALSE(o.point.routineRan);
            EXPECT_FALSE(o.report.has_value());
        }
    }
}

// An empty mode or refrigerant is not an empty box: there is no message, yet the results are
// cleared, because an empty mode word classifies as Neither and nothing runs.
TEST(CalculationDriver, ModeAndRefrigerantListsAreNotCheckedForCompleteness) {
    CalculationRequest q = coolingReference();
    q.mode.clear();
    q.refrigerant.clear();
    const CalculationOutcome o = calcola(q, earlierRecord());
    EXPECT_TRUE(o.messages.empty());
    EXPECT_EQ(o.update, ResultUpdate::EmptyLimited);
}

// On this series the share box plays no part: empty, numeric and non-numeric text all give a
// result with a zero share, and the coil inlet equals the return temperature of the cooling
// reference.
TEST(CalculationDriver, BristaneHasNoOutdoorShareAndMixesNoOutdoorAir) {
    for (const char* share : {"", "20", "abc"}) {
        CalculationRequest q = coolingReference();
        q.series = Series::Bristane;
        q.model = "Bristane 78";
        q.conditions[Condition::OutdoorShare] = share;
        const CalculationOutcome o = calcola(q, earlierRecord());
        SCOPED_TRACE(share);
        EXPECT_TRUE(o.messages.empty());
        ASSERT_TRUE(o.hasResult());
        EXPECT_EQ(o.point.args.Percentuale_esterna, 0);
        EXPECT_EQ(o.point.args.T_ingresso, 26) << "return air only";
        EXPECT_EQ(o.report->Percentuale_esterna, 0);
    }
    // The other screens do need the share.
    CalculationRequest q = coolingReference();
    // With the share box emptied on the reference series, the completeness check refuses the run
    // and nothing is updated.
    q.conditions[Condition::OutdoorShare].clear();
    EXPECT_EQ(calcola(q, earlierRecord()).update, ResultUpdate::None);
}

// ------------------------------------------------------------- classification

TEST(CalculationDriver, ModeWordsOfEveryLanguageAreClassifiedExactly) {
    // Matching is exact. Case, a trailing space and a missing or added accent all fall to Neither:
    // "Incãlzirea" is Cooling but "Incalzirea" is not, and "Calefaccion" is Heating but
    // "Calefacción" is not.
    const std::pair<const char*, ModeClass> cases[] = {
        {"Raffreddamento", ModeClass::Cooling},
        {"Cooling", ModeClass::Cooling},
        {"Enfriamiento", ModeClass::Cooling},
        {"Incãlzirea", ModeClass::Cooling}, // Romanian list, first entry
        {"Riscaldamento", ModeClass::Heating},
        {"Heating", ModeClass::Heating},
        {"Calefaccion", ModeClass::Heating},
        {"Recirea", ModeClass::Heating},
        {"raffreddamento", ModeClass::Neither},
        {"Cooling ", ModeClass::Neither},
        {"Incalzirea", ModeClass::Neither},
        {"Calefacción", ModeClass::Neither},
        {"Kühlung", ModeClass::Neither},
        {"", ModeClass::Neither},
    };
    for (const auto& [word, mode] : cases) {
        EXPECT_EQ(classifyMode(word), mode) << word;
    }
}

TEST(CalculationDriver, ModeWordChoosesTheRoutineAndTheCaptions) {
    // label7 and label33 are the expected capacity and outdoor-limit captions for that word's
    // language.
    struct Case {
        const char* word;
        ModeClass mode;
        const char* label7; // nullptr: captions left as they are
        const char* label33;
    };
    // clang-format off
    const Case cases[] = {
        {"Raffreddamento", ModeClass::Cooling, "Resa Frigorifera",          "Max temperatura aria esterna"},
        {"Cooling",        ModeClass::Cooling, "Cooling capacity",          "Max temperature external air"},
        {"Enfriamiento",   ModeClass::Cooling, "Capacidad de enfriamiento", "Max temperatura del aire exterior"},
        {"Incãlzirea",     ModeClass::Cooling, nullptr,                     nullptr},
        {"Riscaldamento",  ModeClass::Heating, "Resa Termica",              "Min temperatura aria esterna"},
        {"Heating",        ModeClass::Heating, "Heat capacity",             "Min temperature external air"},
        {"Calefaccion",    ModeClass::Heating, "Capacidad de enfriamiento calefaccion", "Min temperatura del aire exterior"},
        {"Recirea",        ModeClass::Heating, nullptr,                     nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Heating words start from the heating reference, so the heat-pump routine runs on its own
        // reference conditions.
        CalculationRequest q =
            c.mode == ModeClass::Cooling ? coolingReference() : heatingReference();
        q.mode = c.word;
        const CalculationOutcome o = calcola(q, earlierRecord());
        SCOPED_TRACE(c.word);
        ASSERT_TRUE(o.hasResult());
        EXPECT_EQ(o.point.mode, c.mode);
        EXPECT_TRUE(o.point.routineRan);
        // Only the heat-pump routine reads the outdoor-coil coefficient; only
        // the cooling routine writes a sensible capacity.
        if (c.mode == ModeClass::Cooling) {
            EXPECT_EQ(o.point.args.Beta_pompa_evap, 0);
            EXPECT_GT(o.point.args.Resa_sensibile, 0);
            EXPECT_FALSE(o.captions[Result::SoundPressure].has_value());
        } else {
            // 2.36 is what the heating reference point reads; the sound-pressure caption carries
            // that request's distance of 10 m.
            EXPECT_EQ(o.point.args.Beta_pompa_evap, 2.36);
            EXPECT_EQ(o.point.args.Resa_sensibile, 0);
            EXPECT_EQ(o.captions[Result::SoundPressure], "Pressione sonora a 10 m");
        }
        if (c.label7) {
            EXPECT_EQ(o.captions[Result::Capacity], c.label7);
            EXPECT_EQ(o.captions[Result::OutdoorLimit], c.label33);
        } else {
            EXPECT_FALSE(o.captions[Result::Capacity].has_value());
            EXPECT_FALSE(o.captions[Result::OutdoorLimit].has_value());
        }
        // The record keeps the mode word as typed, not its class.
        EXPECT_EQ(o.report->Tipo_calcolo, c.word);
    }
}

TEST(CalculationDriver, UnknownModeOrRefrigerantRunsNothingAndSaysNothing) {
    struct Case {
        const char* mode;
        const char* refrigerant;
        const char* returnTemperature;
    };
    // The unknown cases cover mode words outside the lists and refrigerants outside the known set:
    // "R410A", lower-case "r22" and an empty text. Each must end silently.
    const Case cases[] = {
        {"Kühlung", "R407C", "26"},
        {"", "R407C", "26"},
        // Nothing is read for a mode of neither class.
        {"Xyz", "R407C", "2,,6"},
        {"Raffreddamento", "R410A", "26"},
        {"Riscaldamento", "r22", "20"},
        {"Raffreddamento", "", "26"},
    };
    for (const Case& c : cases) {
        CalculationRequest q = coolingReference();
        q.mode = c.mode;
        q.refrigerant = c.refrigerant;
        q.conditions[Condition::ReturnTemperature] = c.returnTemperature;
        const CalculationOutcome o = calcola(q, earlierRecord());
        SCOPED_TRACE(std::string(c.mode) + " / " + c.refrigerant);
        EXPECT_TRUE(o.messages.empty());
        // A cleared result with no message: no routine, no report and no capacity, limit or
        // sound-pressure caption.
        EXPECT_EQ(o.update, ResultUpdate::EmptyLimited);
        EXPECT_FALSE(o.point.routineRan);
        EXPECT_FALSE(o.report.has_value());
        EXPECT_FALSE(o.captions[Result::Capacity] || o.captions[Result::OutdoorLimit] ||
                     o.captions[Result::SoundPressure]);
    }
}

// ------------------------------------------------------- reference operating points

TEST(CalculationDriver, CoolingReferencePoint) {
    const CalculationOutcome o = calcola(coolingReference(), earlierRecord());
    ASSERT_TRUE(o.hasResult());
    EXPECT_TRUE(o.messages.empty());
    EXPECT_EQ(o.point.status, BalanceStatus::Converged);
    EXPECT_GT(o.point.outerPasses, 0);
    const HeatPumpBalanceArgs& a = o.point.args;
    // A tolerance of 5e-5 pins the compressor capacity and absorbed power to four decimals.
    EXPECT_NEAR(a.Resa_compressori, 76.2882, 5e-5);
    EXPECT_NEAR(a.Assorbimento_comp, 23.3199, 5e-5);

    const PerResult<std::string> r = shownTexts(o.shown, ',');
    // The shown capacity is the compressor capacity divided by 0.94, the value stored as
    // Pompaggio: 76.2882 / 0.94 = 81.158, which rounds to 81,2.
    EXPECT_EQ(r[Result::Capacity], roundedText(76.2882 / 0.94, 1, ',')); // "81,2"
    EXPECT_EQ(r[Result::Capacity], "81,2");
    EXPECT_EQ(r[Result::AbsorbedPower], "23,3");
    EXPECT_EQ(r[Result::Cop], "3,5"); // 81.157 / 23.32 = 3.48
    EXPECT_EQ(r[Result::SupplyTemperature], "14,9");
    // The limit is shown as its whole part, while the record below keeps the unrounded 42.5249.
    EXPECT_EQ(r[Result::OutdoorLimit], "42"); // 60 - 99.608 / 5.7 = 42.52
    EXPECT_EQ(r[Result::SoundPower], "88,6");
    EXPECT_EQ(r[Result::SoundPressure], "60,6");
    // Judged at the coil-outlet temperature with the latent load taken off.
    const double xOut =
        humidityRatioAfterCoil(humidityRatio(27.8, 50), a.Resa_batteria - a.Resa_sensibile, 15800);
    EXPECT_EQ(r[Result::SupplyHumidity],
              roundedText(supplyRelativeHumidity(a.T_uscita, xOut), 1, ','));
    // Makes sure the driver judges humidity at T_uscita and not at T_uscita_pompata; the two give
    // different texts at this point.
    EXPECT_NE(r[Result::SupplyHumidity],
              roundedText(supplyRelativeHumidity(a.T_uscita_pompata, xOut), 1, ','));

    const ReportData& d = *o.report;
    EXPECT_EQ(d.Tipo_calcolo, "Raffreddamento");
    EXPECT_EQ(d.Modello, "Faroven 78");
    EXPECT_EQ(d.Refrigerante, "R407C");
    EXPECT_EQ(d.T_ricircolo, 26.0f);
    EXPECT_EQ(d.Umidita_ricircolo, 50.0f);
    EXPECT_EQ(d.Portata_totale, 15800.0f);
    EXPECT_EQ(d.Percentuale_esterna, 20.0f);
    EXPECT_EQ(d.T_esterna, 35.0f);
    EXPECT_EQ(d.Umidita_esterna, 50.0f);
    EXPECT_EQ(d.distanza, 10.0f);
    // The record keeps the capacity before the division by 0.94, unlike the shown value.
    EXPECT_EQ(d.Resa_compressori, static_cast<float>(a.Resa_compressori)) << "not divided";
    EXPECT_EQ(d.Assorbimento_comp, static_cast<float>(a.Assorbimento_comp));
    EXPECT_EQ(d.T_uscita_pompata, static_cast<float>(a.T_uscita_pompata));
    EXPECT_EQ(d.Pompaggio, 0.94f);
    EXPECT_EQ(d.Umidita_uscita, static_cast<float>(supplyRelativeHumidity(a.T_uscita, xOut)));
    // 5.7 is the Beta the cooling routine returns at this point, as the limit test recomputes it
    // from a.Beta.
    EXPECT_EQ(d.T_max, static_cast<float>(60 - (a.Resa_compressori + a.Assorbimento_comp) / 5.7))
        << "not truncated";
    EXPECT_NEAR(d.T_max, 42.5249, 1e-3);
    // In cooling the heating limit is stored as zero, and in heating the cooling limit is stored
    // as zero.
    EXPECT_EQ(d.T_min, 0.0f);
    EXPECT_EQ(d.Pressione_sonora, static_cast<float>(a.Pressione_sonora));
    EXPECT_EQ(d.Resa_sensibile, static_cast<float>(a.Resa_sensibile));
    // The record's COP is the divided capacity over power: 81.158 / 23.32 = 3.48.
    EXPECT_EQ(d.COP, static_cast<float>((a.Resa_compressori / 0.94) / a.Assorbimento_comp));
    // These four values are fixed for this model and refrigerant; none is derived from the balance
    // arguments.
    EXPECT_EQ(d.Potenza_sonora, 88.6f);
    EXPECT_EQ(d.Potenza_sonora1, 87.9f);
    EXPECT_EQ(d.Prezzo, 26830.0f);
    EXPECT_EQ(d.Lunghezza, 5800.0f);
    EXPECT_EQ(d.Potenza_max, static_cast<float>(a.Potenza_max));
    EXPECT_EQ(d.Corrente_max, static_cast<float>(a.Corrente_max));
    EXPECT_EQ(d.Corrente_spunto, static_cast<float>(a.Corrente_spunto));
    EXPECT_EQ(d.Larghezza, static_cast<float>(a.Larghezza));
    EXPECT_EQ(d.Altezza, static_cast<float>(a.Altezza));
    EXPECT_EQ(d.Peso, static_cast<float>(a.Peso));

    // Fields of the accessory windows stay as they were.
    const ReportData before = earlierRecord();
    EXPECT_EQ(d.Opzione_riscaldamento, before.Opzione_riscaldamento);
    EXPECT_EQ(d.hotWaterCoil.Tin, before.hotWaterCoil.Tin);
    EXPECT_EQ(d.hotWaterCoil.Portata_acqua, before.hotWaterCoil.Portata_acqua);
    EXPECT_EQ(d.burner.Tipo_bruciatore, before.burner.Tipo_bruciatore);
    EXPECT_EQ(d.burner.Tout_max, before.burner.Tout_max);
}

TEST(CalculationDriver, HeatingReferencePointOnTheFarovenScreen) {
    const CalculationOutcome o = calcola(heatingReference(), earlierRecord());
    ASSERT_TRUE(o.hasResult());
    EXPECT_TRUE(o.messages.empty());
    const HeatPumpBalanceArgs& a = o.point.args;
    // e converges to -5.9375 on this screen; the next test shows that the other series reach a
    // different value.
    EXPECT_NEAR(a.e, -5.9375, 5e-5);
    EXPECT_NEAR(a.Resa_compressori, 51.5044, 5e-5);
    EXPECT_NEAR(a.Assorbimento_comp, 19.5439, 5e-5);

    const PerResult<std::string> r = shownTexts(o.shown, ',');
    // The screen adds the compressor power to the capacity, and so does its COP.
    EXPECT_EQ(r[Result::Capacity], roundedText(51.5044 / 0.94 + 19.5439, 1, ',')); // 74.34
    EXPECT_EQ(r[Result::Capacity], "74,3");
    EXPECT_EQ(r[Result::AbsorbedPower], "19,5");
    EXPECT_EQ(r[Result::Cop], "3,8"); // 74.34 / 19.54 = 3.80
    EXPECT_EQ(r[Result::SupplyTemperature], "30,2");
    // 51.5 / (2 x 2.36) - 20 = -9.09, floored at -5.
    EXPECT_EQ(r[Result::OutdoorLimit], "-5");
    EXPECT_EQ(r[Result::SoundPower], "88,6");
    EXPECT_EQ(r[Result::SoundPressure], "60,6");
    // The coil-inlet humidity ratio unchanged (17 degC, 56 % after mixing).
    EXPECT_EQ(r[Result::SupplyHumidity],
              roundedText(supplyRelativeHumidity(a.T_uscita, humidityRatio(17, 56)), 1, ','));

    const ReportData& d = *o.report;
    // The record keeps capacity over power, unlike the screen.
    EXPECT_EQ(d.COP, static_cast<float>((a.Resa_compressori / 0.94) / a.Assorbimento_comp));
    EXPECT_NEAR(d.COP, 2.8035, 1e-3);
    EXPECT_EQ(d.T_min, -5.0f);
    EXPECT_EQ(d.T_max, 0.0f);
    EXPECT_EQ(d.Resa_sensibile, 0.0f);
    EXPECT_EQ(d.Tipo_calcolo, "Riscaldamento");
    EXPECT_EQ(o.captions[Result::SoundPressure], "Pressione sonora a 10 m");
}

// Each case gives the series, the refrigerant and the converged e expected; R407C heating
// converges to -5.9375 on one series and to -5.9189 on every other.
TEST(CalculationDriver, OnlyTheFarovenScreenIteratesR407CHeatingWithItsOwnConstants) {
    struct Case {
        Series series;
        const char* refrigerant;
        double e;
    };
    const Case cases[] = {
        {Series::Faroven, "R407C", -5.9375},
        {Series::Corvalo, "R407C", -5.9189},
        {Series::Ustrane, "R407C", -5.9189},
        {Series::Bristane, "R407C", -5.9189},
        // Size 78 with SM160-R22, as on every screen but Corvalo.
        {Series::Faroven, "R22", -5.9591},
    };
    for (const Case& c : cases) {
        CalculationRequest q = heatingReference();
        q.series = c.series;
        q.refrigerant = c.refrigerant;
        // That series has no share box, so the share is cleared as its screen would leave it.
        if (c.series == Series::Bristane) {
            q.conditions[Condition::OutdoorShare].clear();
        }
        // An empty record is passed, since only the point is checked here.
        const CalculationOutcome o = calcola(q, ReportData{});
        SCOPED_TRACE(static_cast<int>(c.series));
        ASSERT_EQ(o.point.status, BalanceStatus::Converged);
        // A zero share moves that series' point, so only a loose bound is checked instead of an
        // exact e.
        if (c.series != Series::Bristane) {
            EXPECT_NEAR(o.point.args.e, c.e, 5e-5);
        } else {
            // Without outdoor air the point moves; the constants still are the common ones.
            EXPECT_GT(o.point.args.e, -30);
        }
    }
}

// ------------------------------------------------------------ outdoor limit

TEST(CalculationDriver, CoolingLimitIsHeldToItsWholePart) {
    // At 42 degC outdoors T_max is about 42.46; at 42.3 it is still about
    // 42.46, yet 42.3 is beyond its whole part.
    struct Case {
        const char* outdoor;
        bool accepted;
    };
    for (const Case c : {Case{"42", true}, Case{"42,3", false}, Case{"42,5", false}}) {
        CalculationRequest q = coolingReference();
        q.conditions[Condition::OutdoorTemperature] = c.outdoor;
        const CalculationOutcome o = calcola(q, earlierRecord());
        SCOPED_TRACE(c.outdoor);
        const HeatPumpBalanceArgs& a = o.point.args;
        // T_max is recomputed from the returned arguments. The two asserts keep the scenario
        // between 42.3 and 43, where the whole part is 42, so the cases below test truncation and
        // not the formula.
        const double tMax = 60 - (a.Resa_compressori + a.Assorbimento_comp) / a.Beta;
        ASSERT_GT(tMax, 42.3);
        ASSERT_LT(tMax, 43);
        // Accepted only when the outdoor temperature is at most the whole part: 42 passes, while
        // 42.3 and 42.5 are refused although both lie below the raw 42.46.
        if (c.accepted) {
            ASSERT_TRUE(o.hasResult());
            EXPECT_EQ(shown(o, Result::OutdoorLimit), "42");
            EXPECT_EQ(o.report->T_max, static_cast<float>(tMax));
        } else {
            EXPECT_EQ(o.messages, Messages{kLimitMessage});
            EXPECT_EQ(o.update, ResultUpdate::EmptyLimited);
            EXPECT_FALSE(o.report.has_value());
            // The routine did find a point; the driver set it aside.
            EXPECT_EQ(o.point.status, BalanceStatus::Converged);
        }
    }
}

TEST(CalculationDriver, R134aAtFiftyOneDegreesIsAlwaysRefused) {
    // Three models by three flow shares gives nine runs, all at 51 degC with R134a.
    for (const char* model : {"Faroven 34", "Faroven 78", "Faroven 257"}) {
        for (const char* flowShare : {"0,6", "1", "1,1"}) {
            CalculationRequest q = coolingReference();
            q.model = model;
            q.refrigerant = "R134a";
            q.conditions[Condition::OutdoorTemperature] = "51";
            ModelRecord record;
            ASSERT_TRUE(lookupModel(model, Refrigerant::R134a, record));
            // The flow text is the model's nominal flow times the share, written in its shortest
            // comma form; 0,6 gives 60 % of the nominal flow.
            q.conditions[Condition::AirFlow] =
                shortestText(record.nominalAirFlow * *parseNumber(flowShare, ','), ',');
            const CalculationOutcome o = calcola(q, earlierRecord());
            SCOPED_TRACE(std::string(model) + " flow " + q.conditions[Condition::AirFlow]);
            // The routine may add its own messages first; the limit message is expected last.
            ASSERT_FALSE(o.messages.empty());
            // Whatever the routine said comes first.
            EXPECT_EQ(o.messages.back(), kLimitMessage);
            EXPECT_EQ(o.update, ResultUpdate::EmptyLimited);
            EXPECT_FALSE(o.report.has_value());
            // The outcome says why, whatever else the routine said.
            EXPECT_EQ(o.noResult,
                      o.point.status == BalanceStatus::Converged ? NoResult::OutdoorLimit
                      : o.point.status == BalanceStatus::Stopped ? NoResult::Stopped
                                                                 : NoResult::NotConverged);
        }
    }
}

TEST(CalculationDriver, FewerCompressorsRunInCoolingOnlyAndFromOneToThoseFitted) {
    struct Case {
        bool heating;
        int count;
        const char* refusal; // empty: computed
    };
    // The Faroven 78 has two compressors fitted.
    // clang-format off
    const Case cases[] = {
        {false, 1, ""},
        {false, 2, ""},
        {false, 0, "un numero intero da 1 a 2, i compressori del Faroven 78"},
        {false, 3, "un numero intero da 1 a 2, i compressori del Faroven 78"},
        {true,  1, "una pompa di calore fa funzionare tutti i compressori; meno compressori solo in raffreddamento"},
        {true,  2, "una pompa di calore fa funzionare tutti i compressori; meno compressori solo in raffreddamento"},
    };
    // clang-format on
    for (const Case& c : cases) {
        CalculationRequest q = c.heating ? heatingReference() : coolingReference();
        q.compressors = c.count;
        const CalculationOutcome o = calcola(q, earlierRecord());
        SCOPED_TRACE(std::to_string(c.count) + (c.heating ? " heating" : " cooling"));
        // An empty refusal text marks a case expected to compute.
        if (*c.refusal == 0) {
            EXPECT_TRUE(o.hasResult());
            EXPECT_EQ(o.noResult, NoResult::None);
            continue;
        }
        // Refusals of the compressor count come before the routine: one error, nothing updated and
        // NotRun as the reason.
        EXPECT_EQ(o.update, ResultUpdate::None);
        EXPECT_EQ(o.noResult, NoResult::NotRun);
        ASSERT_EQ(o.messages.size(), 1u);
        EXPECT_EQ(o.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(o.messages[0].text, c.refusal);
    }
}

TEST(CalculationDriver, HeatingLimitFloorAndTruncationTowardZero) {
    struct Case {
        const char* model;
        const char* refrigerant;
        const char* returnTemperature;
        const char* flow;
        const char* share;
        const char* outdoor;
        const char* text21; // nullptr: refused
    };
    // clang-format off
    const Case cases[] = {
        {"Faroven 78", "R407C", "20",  "15800", "20", "-5",   "-5"},    // the floor passes
        {"Faroven 78", "R407C", "20",  "15800", "20", "-5,5", nullptr}, // below the floor
        {"Corvalo 78", "R134a", "20",  "15800", "20", "15",   "-3"},    // T_min -3.94
        {"Corvalo 78", "R407C", "20",  "15800", "20", "20",   "-4"},    // T_min -4.84
        // Cold return air lowers the condensing temperature enough to lift
        // T_min above the floor at a low outdoor temperature.
        {"Corvalo 52", "R134a", "-15", "9600",  "0",  "-4",   "-4"},    // T_min -4.22
        {"Corvalo 52", "R134a", "-15", "9600",  "0",  "-4,1", nullptr}, // T_min -4.25
    };
    // clang-format on
    for (const Case& c : cases) {
        CalculationRequest q = heatingReference();
        q.series = Series::Corvalo;
        q.model = c.model;
        q.refrigerant = c.refrigerant;
        q.conditions[Condition::ReturnTemperature] = c.returnTemperature;
        q.conditions[Condition::AirFlow] = c.flow;
        q.conditions[Condition::OutdoorShare] = c.share;
        q.conditions[Condition::OutdoorTemperature] = c.outdoor;
        const CalculationOutcome o = calcola(q, earlierRecord());
        SCOPED_TRACE(std::string(c.model) + " " + c.refrigerant + " at " + c.outdoor);
        const HeatPumpBalanceArgs& a = o.point.args;
        // The raw heating limit is capacity over twice Beta_pompa_evap, plus -15 for R134a or -20
        // otherwise. The shown value is floored at -5 and truncated toward zero, so -3.94 shows as
        // -3 and -4.84 as -4.
        const double tMin = a.Resa_compressori / (2 * a.Beta_pompa_evap) +
                            (std::string(c.refrigerant) == "R134a" ? -15 : -20);
        if (c.text21) {
            ASSERT_TRUE(o.hasResult());
            EXPECT_EQ(shown(o, Result::OutdoorLimit), c.text21);
            // The record keeps the floored value without truncation: -4.22 is stored as is, and
            // -9.09 would be stored as -5.
            EXPECT_EQ(o.report->T_min, static_cast<float>(std::max(tMin, -5.0)))
                << "stored without truncation";
            // In heating, the cooling limit is stored as zero.
            EXPECT_EQ(o.report->T_max, 0.0f);
        } else {
            EXPECT_EQ(o.messages, Messages{kLimitMessage});
            EXPECT_EQ(o.update, ResultUpdate::EmptyLimited);
            // Refusals here come after a converged point, not from the routine.
            EXPECT_EQ(o.point.status, BalanceStatus::Converged);
        }
    }
    // The last refusal is the whole part's doing: the outdoor air is warmer
    // than T_min itself.
    CalculationRequest q = heatingReference();
    q.series = Series::Corvalo;
    q.model = "Corvalo 52";
    q.refrigerant = "R134a";
    q.conditions[Condition::ReturnTemperature] = "-15";
    q.conditions[Condition::AirFlow] = "9600";
    q.conditions[Condition::OutdoorShare] = "0";
    q.conditions[Condition::OutdoorTemperature] = "-4,1";
    // The args are taken only to recompute the raw limit for the -4,1 case.
    const HeatPumpBalanceArgs a = calcola(q, earlierRecord()).point.args;
    // A raw limit of about -4.25 lies below -4.1, so that temperature would pass on the raw value;
    // only the truncated -4 refuses it.
    EXPECT_LT(a.Resa_compressori / (2 * a.Beta_pompa_evap) - 15, -4.1);
}

TEST(CalculationDriver, RoutineMessagesComeBeforeTheDriversAndWarningsKeepTheResult) {
    // A low flow of humid air: the supply air nearly saturates.
    CalculationRequest q = coolingReference();
    // A low flow of humid return air with no outdoor air brings the supply air near saturation,
    // which triggers the routine's warning.
    q.refrigerant = "R22";
    q.conditions[Condition::ReturnTemperature] = "22";
    q.conditions[Condition::ReturnHumidity] = "60";
    q.conditions[Condition::AirFlow] = "9480";
    q.conditions[Condition::OutdoorShare] = "0";
    const Message warning{MessageIcon::Warning,
                          "ATTENZIONE!!! Temperatura aria mandata troppo bassa"};

    const CalculationOutcome kept = calcola(q, earlierRecord());
    ASSERT_TRUE(kept.hasResult());
    // A warning keeps the result: it is the only message and the result stays.
    EXPECT_EQ(kept.messages, Messages{warning});
    EXPECT_EQ(shown(kept, Result::SupplyHumidity), "99,8");
    // 99.82 is stored, and shown rounded to 99,8.
    EXPECT_EQ(kept.report->Umidita_uscita, 99.82f);
    EXPECT_EQ(shown(kept, Result::OutdoorLimit), "44");
    // The shown 44 is the whole part of a limit above 44.5, which the record keeps in full.
    EXPECT_GT(kept.report->T_max, 44.5f) << "stored without truncation";

    // Warmer outdoor air lowers the capacity: the limit reaches its cap.
    q.conditions[Condition::OutdoorTemperature] = "43";
    const CalculationOutcome capped = calcola(q, earlierRecord());
    ASSERT_TRUE(capped.hasResult());
    const HeatPumpBalanceArgs& a = capped.point.args;
    EXPECT_GT(60 - (a.Resa_compressori + a.Assorbimento_comp) / a.Beta, 45);
    EXPECT_EQ(shown(capped, Result::OutdoorLimit), "45");
    EXPECT_EQ(capped.report->T_max, 45.0f);

    q.conditions[Condition::OutdoorTemperature] = "45,5";
    const CalculationOutcome refused = calcola(q, earlierRecord());
    // Above the cap, the routine's warning stays first and the limit message follows.
    EXPECT_EQ(refused.messages, (Messages{warning, kLimitMessage}));
    EXPECT_EQ(refused.update, ResultUpdate::EmptyLimited);
}

// ------------------------------------------------------------- the record

TEST(CalculationDriver, RunWithoutResultLeavesTheRecordAsTheLastSuccessLeftIt) {
    const CalculationOutcome success = calcola(heatingReference(), earlierRecord());
    ASSERT_TRUE(success.report.has_value());
    // Each failing run below is handed this successful record.
    const ReportData record = *success.report;

    using Spoil = std::function<void(CalculationRequest&)>;
    // The cases end at different stages: outdoor air below the -5 floor, a routine stop, a model
    // missing from the catalogue, an unknown mode word, a flow text that is no number, and an
    // empty box.
    const std::pair<const char*, Spoil> failures[] = {
        {"limit",
         [](CalculationRequest& q) { q.conditions[Condition::OutdoorTemperature] = "-6"; }},
        {"routine stop",
         [](CalculationRequest& q) { q.conditions[Condition::ReturnHumidity] = "30"; }},
        {"model missing", [](CalculationRequest& q) { q.model = "Faroven 79"; }},
        {"unknown mode", [](CalculationRequest& q) { q.mode = "Freddo"; }},
        {"no number", [](CalculationRequest& q) { q.conditions[Condition::AirFlow] = "15.800"; }},
        {"empty box", [](CalculationRequest& q) { q.conditions[Condition::Distance].clear(); }},
    };
    for (const auto& [what, spoil] : failures) {
        CalculationRequest q = heatingReference();
        spoil(q);
        const CalculationOutcome o = calcola(q, record);
        SCOPED_TRACE(what);
        EXPECT_FALSE(o.hasResult());
        // No report comes back, so whatever the caller holds, here the last successful record,
        // stays as it was.
        EXPECT_FALSE(o.report.has_value());
        EXPECT_FALSE(o.captions[Result::Capacity] || o.captions[Result::OutdoorLimit] ||
                     o.captions[Result::SoundPressure]);
    }
}

TEST(CalculationDriver, CommaAndPointLocalesGiveTheSameNumbers) {
    for (CalculationRequest comma : {coolingReference(','), heatingReference(',')}) {
        // Half-degree values make the separator matter; whole numbers would parse the same in
        // either locale.
        comma.conditions[Condition::ReturnTemperature] =
            comma.mode == "Raffreddamento" ? "26,5" : "19,5";
        comma.conditions[Condition::OutdoorTemperature] =
            comma.mode == "Raffreddamento" ? "34,5" : "4,5";
        comma.conditions[Condition::Distance] = "12,5";
        // The copy differs only in the separator and in its numeric texts.
        CalculationRequest point = comma;
        point.decimalSeparator = '.';
        point.conditions[Condition::ReturnTemperature] =
            withPoint(comma.conditions[Condition::ReturnTemperature]);
        point.conditions[Condition::OutdoorTemperature] =
            withPoint(comma.conditions[Condition::OutdoorTemperature]);
        point.conditions[Condition::Distance] = withPoint(comma.conditions[Condition::Distance]);

        const CalculationOutcome a = calcola(comma, earlierRecord());
        const CalculationOutcome b = calcola(point, earlierRecord());
        SCOPED_TRACE(comma.mode);
        ASSERT_TRUE(a.hasResult());
        ASSERT_TRUE(b.hasResult());
        // Reports and shown values must be equal exactly, not just close.
        EXPECT_EQ(a.report, b.report);
        EXPECT_EQ(a.shown, b.shown);
        for (const ResultInfo& info : kResults) {
            // The shown texts of the two runs may differ only in the decimal separator.
            EXPECT_EQ(withPoint(shown(a, info.result)), shown(b, info.result, '.'));
        }
        EXPECT_EQ(a.report->distanza, 12.5f);
        if (comma.mode == "Riscaldamento") {
            // The caption writes the distance with the request's own separator.
            EXPECT_EQ(a.captions[Result::SoundPressure], "Pressione sonora a 12,5 m");
            EXPECT_EQ(b.captions[Result::SoundPressure], "Pressione sonora a 12.5 m");
        }
        // The comma is a decimal separator in a point locale too.
        EXPECT_EQ(calcola(comma, earlierRecord()).report, [&] {
            CalculationRequest mixed = comma;
            mixed.decimalSeparator = '.';
            return calcola(mixed, earlierRecord()).report;
        }());
    }
}

// ------------------------------------------------------------- refused values

TEST(CalculationDriver, BoxWithoutANumberIsRefusedNamingItsCaption) {
    struct Case {
        Condition box;
        const char* caption;
    };
    // The captions the driver quotes in its refusal, in screen order.
    const Case boxes[] = {
        {Condition::ReturnTemperature, "Temperatura aria ricircolo"},
        {Condition::ReturnHumidity, "Umidità aria ricircolo"},
        {Condition::AirFlow, "Portata aria totale"},
        {Condition::OutdoorShare, "Percentuale aria esterna"},
        {Condition::OutdoorTemperature, "Temperatura aria esterna"},
        {Condition::OutdoorHumidity, "Umidità aria esterna"},
        {Condition::Distance, "Distanza dalla macchina"},
    };
    // None of these parses: a double comma, a lone minus, an inner minus, letters, a leading space
    // and a trailing comma after a point.
    for (const char* text : {"2,,6", "-", "1-5", "abc", " 5", "1.5,"}) {
        for (const Case& c : boxes) {
            // Six texts by seven boxes by two references gives eighty-four runs, each refused
            // before the routine with the caption quoted.
            for (CalculationRequest q : {coolingReference(), heatingReference()}) {
                q.conditions[c.box] = text;
                const CalculationOutcome o = calcola(q, earlierRecord());
                SCOPED_TRACE(std::string(c.caption) + " = \"" + text + "\"");
                ASSERT_EQ(o.messages.size(), 1u);
                EXPECT_EQ(o.messages[0].icon, MessageIcon::Error);
                EXPECT_NE(o.messages[0].text.find(std::string("\"") + c.caption + "\""),
                          std::string::npos)
                    << o.messages[0].text;
                EXPECT_EQ(o.update, ResultUpdate::None);
                EXPECT_FALSE(o.point.routineRan);
            }
        }
    }
    // One message, for the first box in screen order.
    CalculationRequest q = coolingReference();
    q.conditions[Condition::OutdoorHumidity] = "x";
    q.conditions[Condition::ReturnHumidity] = "y";
    const CalculationOutcome o = calcola(q, earlierRecord());
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_NE(o.messages[0].text.find("Umidità aria ricircolo"), std::string::npos);
}

TEST(CalculationDriver, ValuesTheFormulasCannotTakeAreRefusedOrLeftToTheRoutine) {
    // message holds the routine's exact text when routineRuns is set, and otherwise the caption
    // that the driver's own message must contain.
    struct Case {
        const char* what;
        Condition box;
        const char* text;
        const char* model;
        ResultUpdate update;
        const char* message; // exact text, or the caption the driver's message names
        bool routineRuns;
    };
    // clang-format off
    const Case cases[] = {
        {"distance 0",        Condition::Distance,       "0",   "Faroven 78", ResultUpdate::None, "Distanza dalla macchina", false},
        {"distance -1",       Condition::Distance,       "-1",  "Faroven 78", ResultUpdate::None, "Distanza dalla macchina", false},
        {"share 150",         Condition::OutdoorShare,   "150", "Faroven 78", ResultUpdate::None, "Percentuale aria esterna", false},
        {"share -1",          Condition::OutdoorShare,   "-1",  "Faroven 78", ResultUpdate::None, "Percentuale aria esterna", false},
        {"flow 0, no model",  Condition::AirFlow,        "0",   "Faroven 79", ResultUpdate::None, "Portata aria totale", false},
        {"flow -5, no model", Condition::AirFlow,        "-5",  "Faroven 79", ResultUpdate::None, "Portata aria totale", false},
        {"flow 0",            Condition::AirFlow,        "0",   "Faroven 78", ResultUpdate::EmptyLimited, "Portata aria troppo bassa", true},
        {"flow -5",           Condition::AirFlow,        "-5",  "Faroven 78", ResultUpdate::EmptyLimited, "Portata aria troppo bassa", true},
        {"humidity 0",        Condition::ReturnHumidity, "0",   "Faroven 78", ResultUpdate::EmptyLimited, "Umidità troppo bassa contattare azienda", true},
        {"no model",          Condition::AirFlow,        "15800", "Faroven 79", ResultUpdate::EmptyLimited, "Portata aria troppo alta", true},
        {"share 100",         Condition::OutdoorShare,   "100", "Faroven 78", ResultUpdate::All, nullptr, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Both references run each case, so the cooling and heating paths must agree.
        for (CalculationRequest q : {coolingReference(), heatingReference()}) {
            q.conditions[c.box] = c.text;
            q.model = c.model;
            const CalculationOutcome o = calcola(q, earlierRecord());
            SCOPED_TRACE(std::string(c.what) + " in " + q.mode);
            EXPECT_EQ(o.update, c.update);
            EXPECT_EQ(o.point.routineRan, c.routineRuns);
            expectSane(o, q, c.what);
            if (c.update == ResultUpdate::All) {
                continue;
            }
            // Exactly one message: the driver adds no limit message after a routine refusal or a
            // missing model.
            ASSERT_EQ(o.messages.size(), 1u) << "no limit message after a missing model";
            EXPECT_EQ(o.messages[0].icon, MessageIcon::Error);
            if (c.routineRuns) {
                EXPECT_EQ(o.messages[0].text, c.message);
            } else {
                // Driver messages are only checked for the caption they quote.
                EXPECT_NE(o.messages[0].text.find(c.message), std::string::npos)
                    << o.messages[0].text;
            }
        }
    }
}

TEST(CalculationDriver, NumbersBeyondSinglePrecisionEndWithoutResult) {
    // The routine converges, but the record could not hold these values.
    using Set = std::function<void(CalculationRequest&)>;
    const std::pair<const char*, Set> cases[] = {
        {"distance",
         [](CalculationRequest& q) {
             // 1 followed by sixty zeros, 1e60, is beyond the largest float, about 3.4e38, so the
             // value cannot be stored in the record.
             q.conditions[Condition::Distance] = "1" + std::string(60, '0');
         }},
        {"outdoor humidity",
         [](CalculationRequest& q) {
             // A zero share keeps the huge outdoor humidity out of the mixed air, and the routine
             // still converges.
             q.conditions[Condition::OutdoorShare] = "0";
             q.conditions[Condition::OutdoorHumidity] = "1" + std::string(60, '0');
         }},
    };
    for (const auto& [what, set] : cases) {
        for (CalculationRequest q : {coolingReference(), heatingReference()}) {
            set(q);
            const CalculationOutcome o = calcola(q, earlierRecord());
            SCOPED_TRACE(std::string(what) + " in " + q.mode);
            EXPECT_EQ(o.point.status, BalanceStatus::Converged);
            // The only message is the language's text for values the record cannot hold, and the
            // results are cleared.
            EXPECT_EQ(o.messages, Messages{unrepresentableMessage(q.languageCode)});
            EXPECT_EQ(o.update, ResultUpdate::EmptyLimited);
            expectSane(o, q, what);
        }
    }
}

TEST(CalculationDriver, OddBoxTextsNeverShowAnythingButNumbers) {
    // clang-format off
    const char* const oddTexts[] = {
        "0", "-0", ",", "-,5", "0,0000001", "-1", "-20", "-21", "-273,16", "-300", "21",
        "40", "99,9", "100", "101", "1000", "99999999999999999999", "-99999999999999999999",
        "1" "00000000000000000000000000000000000000000", "1,2,3", "nan", "inf",
    };
    // clang-format on
    using Box = Condition;
    // All seven boxes are swept, with every odd text placed in each box.
    const Box boxes[] = {
        Condition::ReturnTemperature, Condition::ReturnHumidity,     Condition::AirFlow,
        Condition::OutdoorShare,      Condition::OutdoorTemperature, Condition::OutdoorHumidity,
        Condition::Distance,
    };
    // Two words of each class and one of neither; R410A, listed next, is outside the known
    // refrigerants. That gives 5 × 4 × 7 × 22 = 3080 runs.
    const char* const modes[] = {"Raffreddamento", "Riscaldamento", "Incãlzirea", "Recirea",
                                 "Neither"};
    const char* const refrigerants[] = {"R407C", "R22", "R134a", "R410A"};
    for (const char* mode : modes) {
        for (const char* refrigerant : refrigerants) {
            for (const Box box : boxes) {
                for (const char* text : oddTexts) {
                    // Heating words start from the heating reference; the others, including
                    // Neither, start from the cooling one.
                    CalculationRequest q = classifyMode(mode) == ModeClass::Heating
                                               ? heatingReference()
                                               : coolingReference();
                    q.mode = mode;
                    q.refrigerant = refrigerant;
                    q.conditions[box] = text;
                    const CalculationOutcome o = calcola(q, earlierRecord());
                    // No particular result is expected; whether refused, cleared or computed, each
                    // outcome must pass the invariants.
                    expectSane(o, q, std::string(mode) + " " + refrigerant + " \"" + text + "\"");
                }
            }
        }
    }
}

} // namespace
} // namespace rooftop
