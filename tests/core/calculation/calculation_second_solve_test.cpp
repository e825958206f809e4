// The Calculate command where the routine's own passes find no point: the
// fallback's point is a result like any other and says so after the results;
// without a point the error names the reason.
#include "core/calculation/calculation_driver.h"
#include "reference_request.h"

#include <gtest/gtest.h>

#include <string>

namespace rooftop {
namespace {

using test::coolingReference;

ReportData earlierRecord() {
    ReportData r;
    r.Modello = "Ustrane 34";
    r.Resa_compressori = 12.5f;
    r.Opzione_riscaldamento = "btr";
    return r;
}

TEST(SecondSolve, APointOfTheFallbackIsAResultThatSaysSoAfterwards) {
    // The R134a passes at 40 degC collapse onto their first midpoint.
    for (const int language : {2, 1}) {
        CalculationRequest q = coolingReference();
        q.refrigerant = "R134a";
        q.conditions[Condition::OutdoorTemperature] = "40";
        q.languageCode = language;
        const CalculationOutcome o = calcola(q, earlierRecord());
        SCOPED_TRACE(language);
        ASSERT_TRUE(o.hasResult());
        EXPECT_EQ(o.point.solvedBy, SolvedBy::Fallback);
        EXPECT_TRUE(o.messages.empty()) << "nothing before the results";
        EXPECT_EQ(shownText(o.shown, Result::Capacity, ','), "62,0");
        EXPECT_EQ(shownText(o.shown, Result::AbsorbedPower, ','), "16,1");
        EXPECT_EQ(shownText(o.shown, Result::OutdoorLimit, ','), "50");
        ASSERT_TRUE(o.report.has_value());
        EXPECT_EQ(o.report->Resa_compressori, static_cast<float>(o.point.args.Resa_compressori));
        EXPECT_EQ(o.report->Opzione_riscaldamento, "btr") << "the other fields are kept";
        const Message notice{MessageIcon::Information,
                             language == 1 ? "Operating point found by the fallback method"
                                           : "Punto di funzionamento calcolato con il metodo di "
                                             "riserva"};
        EXPECT_EQ(o.afterResults, Messages{notice});
    }
    // Where the passes converge, nothing is said.
    const CalculationOutcome own = calcola(coolingReference(), earlierRecord());
    EXPECT_EQ(own.point.solvedBy, SolvedBy::Iteration);
    EXPECT_TRUE(own.afterResults.empty());
}

TEST(SecondSolve, NoBalancePointIsExplained) {
    struct Case {
        const char* what;
        const char* refrigerant;
        const char* model;
        const char* returnTemperature;
        const char* returnHumidity;
        const char* airFlow;
        const char* outdoorShare;
        const char* outdoorTemperature;
        const char* outdoorHumidity;
        NoBalanceReason reason;
        const char* italian;
        const char* english;
    };
    const Case cases[] = {
        {"above", "R134a", "Faroven 78", "35", "70", "15800", "50", "45", "70",
         NoBalanceReason::EvaporatingAboveRange,
         "Nessun punto di funzionamento della macchina con questi dati: l'equilibrio "
         "richiederebbe una temperatura di evaporazione superiore a 20 °C, sopra il campo dei "
         "compressori (da 0 a 20 °C). Modificare le condizioni di progetto.",
         "No operating point of the unit with these data: the balance would need an evaporating "
         "temperature above 20 °C, over the compressors' range (0 to 20 °C). Change the design "
         "conditions."},
        {"below", "R22", "Faroven 40", "21,3", "62", "5031", "0", "20,9", "49",
         NoBalanceReason::EvaporatingBelowRange,
         "Nessun punto di funzionamento della macchina con questi dati: l'equilibrio "
         "richiederebbe una temperatura di evaporazione inferiore a 0 °C, sotto il campo dei "
         "compressori (da 0 a 30 °C). Modificare le condizioni di progetto.",
         "No operating point of the unit with these data: the balance would need an evaporating "
         "temperature below 0 °C, under the compressors' range (0 to 30 °C). Change the design "
         "conditions."},
        {"coil", "R134a", "Faroven 78", "30,5", "70", "15800", "0", "40", "50",
         NoBalanceReason::CoilWithoutValue,
         "Nessun punto di funzionamento della macchina con questi dati: il modello della "
         "batteria non ha valore alle condizioni dell'aria in ingresso (30,5 °C, 70 %) dove "
         "cadrebbe l'equilibrio. Modificare le condizioni di progetto.",
         "No operating point of the unit with these data: the coil model has no value at the "
         "coil inlet air state (30.5 °C, 70 %) where the balance would lie. Change the design "
         "conditions."},
    };
    for (const Case& c : cases) {
        for (const int language : {2, 1}) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(language));
            const char sep = language == 1 ? '.' : ',';
            auto typed = [sep](std::string text) {
                for (char& ch : text) {
                    ch = ch == ',' ? sep : ch;
                }
                return text;
            };
            CalculationRequest q = coolingReference(sep);
            q.refrigerant = c.refrigerant;
            q.model = c.model;
            q.conditions[Condition::ReturnTemperature] = typed(c.returnTemperature);
            q.conditions[Condition::ReturnHumidity] = c.returnHumidity;
            q.conditions[Condition::AirFlow] = c.airFlow;
            q.conditions[Condition::OutdoorShare] = c.outdoorShare;
            q.conditions[Condition::OutdoorTemperature] = typed(c.outdoorTemperature);
            q.conditions[Condition::OutdoorHumidity] = c.outdoorHumidity;
            q.languageCode = language;
            const CalculationOutcome o = calcola(q, earlierRecord());
            EXPECT_FALSE(o.hasResult());
            EXPECT_EQ(o.update, ResultUpdate::EmptyLimited);
            EXPECT_FALSE(o.report.has_value());
            EXPECT_EQ(o.point.status, BalanceStatus::NotConverged);
            EXPECT_EQ(o.point.noBalance.reason, c.reason);
            const Message expected{MessageIcon::Error, language == 1 ? c.english : c.italian};
            EXPECT_EQ(o.messages, Messages{expected});
            EXPECT_TRUE(o.afterResults.empty());
        }
    }
}

} // namespace
} // namespace rooftop
