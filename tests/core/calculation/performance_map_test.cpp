/*
 * Checks that a performance map sweeps outdoor temperature or air flow by running the Calculate
 * command (calcola) once per value, so that each point, and the map's own operating point, equals
 * a standalone calcola run with the value typed into its box, compared field by field and bit for
 * bit. The helpers build comma-locale cooling and heating reference requests, blank boxes the
 * screen lacks, and compare outcomes in groups. Later tests cover what each kind of gap reports,
 * the fallback solver on R134a, the outdoor limit line, refused requests, refrigerants side by
 * side, and the table, CSV and file-name texts made from a map.
 */
#include "core/calculation/performance_map.h"
#include "core/calculation/performance_map_table.h"
#include "core/calculation/point_fields.h"
#include "reference_request.h"

#include "core/strings/number_text.h"
#include "core/texts/result_messages.h"
#include "core/thermo/balance_outcome.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rooftop {
namespace {

// The Bristane screen has no outdoor share.
CalculationRequest onScreen(CalculationRequest q) {
    // Only Bristane requests lose the outdoor share; every other series keeps the reference value,
    // so the request matches what that screen can hold.
    if (q.series == Series::Bristane) {
        q.conditions[Condition::OutdoorShare] = "";
    }
    return q;
}

// Defaults to a Faroven 78 with the comma as decimal separator; the sweeps below rely on this
// model's nominal flow and limits.
CalculationRequest summer(Series series = Series::Faroven, std::string model = "Faroven 78") {
    return onScreen(test::coolingReference(',', series, std::move(model)));
}

CalculationRequest winter(Series series = Series::Faroven, std::string model = "Faroven 78") {
    return onScreen(test::heatingReference(',', series, std::move(model)));
}

// A record as an earlier run and the accessory windows left it: the points
// carry its other fields through, as the Calculate command does.
ReportData earlierRecord() {
    // The same record goes to both the map and each standalone calcola, so any difference in how
    // these fields are carried into the report shows up in sameOutcome's report comparison.
    ReportData r;
    r.Modello = "Ustrane 34";
    r.Opzione_riscaldamento = "btr";
    r.hotWaterCoil.Tin = 14;
    return r;
}

// Every field the Calculate command hands out, the routine's doubles bit for
// bit.
testing::AssertionResult sameOutcome(const CalculationOutcome& a, const CalculationOutcome& b) {
    // The checks run in groups so that a failure names which part differed; the capacities are
    // printed only to help read a failure.
    if (a.update != b.update || a.messages != b.messages || a.afterResults != b.afterResults ||
        !(a.shown == b.shown)) {
        return testing::AssertionFailure()
               << "results or messages differ: " << a.shown.capacity << " / " << b.shown.capacity;
    }
    if (a.captions != b.captions || a.report != b.report) {
        return testing::AssertionFailure() << "captions or ReportData differ";
    }
    const OperatingPoint& p = a.point;
    const OperatingPoint& q = b.point;
    // The iteration's own bookkeeping must match too, so a point that reached the same numbers by
    // another path still fails.
    if (p.mode != q.mode || p.routineRan != q.routineRan || p.status != q.status ||
        p.outerPasses != q.outerPasses || p.bisectionSteps != q.bisectionSteps ||
        p.solvedBy != q.solvedBy || p.noBalance.reason != q.noBalance.reason) {
        return testing::AssertionFailure() << "iteration differs";
    }
    // Bit for bit, every argument but the model text, which is a view of the
    // driver's own copy, gone once it returns.
    const auto same = [](double x, double y) {
        // Comparing bit patterns rather than using == tells -0.0 from 0.0 and lets two NaNs with
        // the same bits count as equal.
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    };
    // kPointFields pairs each double argument's member pointer with its key, so the loop covers
    // every argument without naming it and the key names the one that differs.
    for (const PointField& field : kPointFields) {
        if (!same(p.args.*field.value, q.args.*field.value)) {
            return testing::AssertionFailure() << field.key << " differs";
        }
    }
    return testing::AssertionSuccess();
}

// Accumulates by repeated addition; with the whole-number steps used here the sums stay exact, so
// the last value is included: 20 to 45 by 1 gives 26 values, 9480 to 17380 by 790 gives 11.
std::vector<double> range(double first, double last, double step) {
    std::vector<double> values;
    for (double v = first; v <= last; v += step) {
        values.push_back(v);
    }
    return values;
}

// std::get throws if the result is a refusal, so a test that expects a map fails at once when it
// gets a refusal instead.
PerformanceMap made(std::variant<PerformanceMap, MapRefusal> result) {
    return std::get<PerformanceMap>(std::move(result));
}

// box names the condition whose text the swept value replaces when the same point is computed
// alone.
struct SweepCase {
    const char* name;
    CalculationRequest request;
    MapVariable variable;
    std::vector<double> values;
    Condition box;
};

// Each case expects the map's default grid for its variable to be exactly the listed values; the
// flow grid 9480 to 17380 by 790 is 0.6 to 1.1 of 15800 m3/h in steps of 0.05.
TEST(PerformanceMap, EveryPointIsTheCalculateCommandAtItsInputs) {
    CalculationRequest r134a = summer();
    r134a.refrigerant = "R134a";
    CalculationRequest corvaloR22 = winter(Series::Corvalo, "Corvalo 78");
    corvaloR22.refrigerant = "R22";
    CalculationRequest fresh = summer(Series::Ustrane, "Ustrane 78");
    fresh.conditions[Condition::OutdoorShare] = "100";
    CalculationRequest english = summer();
    english.mode = "Cooling";
    english.languageCode = 1;
    english.decimalSeparator = '.';
    const auto outdoor = Condition::OutdoorTemperature;
    const auto flow = Condition::AirFlow;
    const SweepCase cases[] = {
        {"cooling R407C", summer(), MapVariable::OutdoorTemperature, range(20, 45, 1), outdoor},
        {"cooling R134a to its cap", r134a, MapVariable::OutdoorTemperature, range(20, 50, 1),
         outdoor},
        {"heating, Faroven constants", winter(), MapVariable::OutdoorTemperature, range(-5, 20, 1),
         outdoor},
        {"heating R22", corvaloR22, MapVariable::OutdoorTemperature, range(-5, 20, 1), outdoor},
        {"all outdoor air, stops and warnings", fresh, MapVariable::OutdoorTemperature,
         range(20, 45, 1), outdoor},
        {"cooling over flow", summer(), MapVariable::AirFlow, range(9480, 17380, 790), flow},
        {"Bristane heating over flow", winter(Series::Bristane, "Bristane 78"),
         MapVariable::AirFlow, range(9480, 17380, 790), flow},
        {"point locale, English mode word", english, MapVariable::AirFlow, range(9480, 17380, 790),
         flow},
    };
    const ReportData record = earlierRecord();
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = computePerformanceMap(c.request, c.variable, record);
        ASSERT_TRUE(std::holds_alternative<PerformanceMap>(result));
        const PerformanceMap map = made(result);
        // map.current is the outcome at the screen's own inputs and must equal a plain calcola run
        // of the unchanged request.
        EXPECT_TRUE(sameOutcome(map.current, calcola(c.request, record)));
        ASSERT_EQ(map.points.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            const MapPoint& point = map.points[i];
            SCOPED_TRACE(c.values[i]);
            EXPECT_EQ(point.value, c.values[i]);
            // The box holds what a user would type for the value.
            CalculationRequest typed = c.request;
            // Every swept value here is whole, so the int cast loses nothing: 10270 is typed as
            // "10270" and no decimal separator is needed.
            typed.conditions[c.box] = std::to_string(static_cast<int>(c.values[i]));
            const CalculationOutcome alone = calcola(typed, record);
            EXPECT_TRUE(sameOutcome(point.outcome, alone));
            // The point's status must be the one derived from the standalone outcome, not one
            // worked out separately by the map.
            EXPECT_EQ(point.status, pointStatus(alone));
        }
    }
}

TEST(PerformanceMap, GapsCarryTheirReason) {
    struct Gap {
        PointStatus status;
        Messages messages;
        std::string note; // in Italian
    };
    struct Case {
        const char* name;
        CalculationRequest request;
        MapVariable variable;
        // expected maps each swept value to its status, which fixes the boundaries where results
        // begin and end for the case.
        std::function<PointStatus(double)> expected;
        std::vector<Gap> gaps;
    };
    CalculationRequest fresh = summer(Series::Ustrane, "Ustrane 78");
    fresh.conditions[Condition::OutdoorShare] = "100";
    // Hot outdoor air through a warm humid coil inlet: R134a would need to
    // evaporate above 20 degC.
    CalculationRequest aboveRange = summer();
    aboveRange.refrigerant = "R134a";
    aboveRange.conditions[Condition::ReturnTemperature] = "35";
    aboveRange.conditions[Condition::ReturnHumidity] = "70";
    aboveRange.conditions[Condition::OutdoorShare] = "50";
    aboveRange.conditions[Condition::OutdoorHumidity] = "70";
    // The 0 and 20 are the evaporating range that the expected note quotes as "da 0 a 20 °C".
    const NoBalance above{NoBalanceReason::EvaporatingAboveRange, 0, 20};
    CalculationRequest noDistance = summer();
    noDistance.conditions[Condition::Distance] = "0";
    const Message distanceRefused{
        MessageIcon::Error, "Il campo \"Distanza dalla macchina\" deve contenere una distanza "
                            "maggiore di 0 m: correggere il dato e ripetere il calcolo."};
    const Message coldInlet{MessageIcon::Error, "Temperatura aria di mandata troppo bassa"};
    // beyondLimit is shared by two cases, so the outdoor-limit gap reads the same whatever came
    // before it on the sweep.
    const Gap beyondLimit{PointStatus::OutdoorLimit,
                          {outdoorLimitMessage()},
                          "oltre il limite di temperatura esterna"};
    const Case cases[] = {
        {"beyond T_max",
         summer(),
         MapVariable::OutdoorTemperature,
         [](double t) { return t <= 42 ? PointStatus::Result : PointStatus::OutdoorLimit; },
         {beyondLimit}},
        {"all outdoor air: coil inlet too cold, then beyond T_max",
         fresh,
         MapVariable::OutdoorTemperature,
         [](double t) {
             // Stopped up to 21 degC, results from 22 to 38, and past the outdoor limit from 39
             // on.
             return t <= 21 ? PointStatus::Stopped
                            : (t <= 38 ? PointStatus::Result : PointStatus::OutdoorLimit);
         },
         {{PointStatus::Stopped, {coldInlet}, "fermato: " + coldInlet.text}, beyondLimit}},
        {"no balance point",
         aboveRange,
         MapVariable::OutdoorTemperature,
         [](double t) { return t <= 40 ? PointStatus::Result : PointStatus::NotConverged; },
         {{PointStatus::NotConverged,
           {noBalanceMessage(above, {}, 2, ',')},
           "nessun punto di funzionamento: evaporazione sopra il campo dei compressori (da 0 a "
           "20 °C)"}}},
        {"inputs refused",
         noDistance,
         MapVariable::AirFlow,
         [](double) { return PointStatus::Refused; },
         {{PointStatus::Refused, {distanceRefused}, "rifiutato: " + distanceRefused.text}}},
    };
    // Language code 2 gives Italian notes, the language the expected gap texts are written in.
    const int italian = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PerformanceMap map = made(computePerformanceMap(c.request, c.variable));
        ASSERT_FALSE(map.points.empty());
        for (const MapPoint& point : map.points) {
            SCOPED_TRACE(point.value);
            EXPECT_EQ(point.status, c.expected(point.value));
            // A point's own hasResult must agree with its outcome's, and shownValues exists just
            // for points with a result.
            EXPECT_EQ(point.hasResult(), point.outcome.hasResult());
            EXPECT_EQ(shownValues(point).has_value(), point.hasResult());
            // Only points whose status matches a listed gap have their messages and note checked;
            // result points are checked by status alone.
            for (const Gap& gap : c.gaps) {
                if (gap.status == point.status) {
                    EXPECT_EQ(point.outcome.messages, gap.messages);
                    EXPECT_EQ(pointNote(point, italian), gap.note);
                }
            }
        }
    }
}

TEST(PerformanceMap, R134aMapHasAPointAtEveryDegreeSmoothAcrossTheFallback) {
    // Between 39 and 42 degC the routine's own passes collapse onto the first
    // midpoint; the fallback finds the points between their neighbours.
    CalculationRequest q = summer();
    q.refrigerant = "R134a";
    const PerformanceMap map = made(computePerformanceMap(q, MapVariable::OutdoorTemperature));
    // 31 points are 20 to 50 degC by 1, the longer sweep that R134a allows.
    ASSERT_EQ(map.points.size(), 31u);
    const int italian = 2;
    std::vector<double> capacity;
    for (const MapPoint& point : map.points) {
        SCOPED_TRACE(point.value);
        ASSERT_TRUE(point.hasResult());
        // Exactly the points from 39 to 42 degC must be solved by the fallback, and only they
        // carry its note and message.
        const bool fallback = point.value >= 39 && point.value <= 42;
        EXPECT_EQ(point.outcome.point.solvedBy,
                  fallback ? SolvedBy::Fallback : SolvedBy::Iteration);
        EXPECT_EQ(pointNote(point, italian), fallback ? "metodo di riserva" : "");
        EXPECT_EQ(point.outcome.afterResults, fallback ? Messages{fallbackMessage(2)} : Messages{});
        capacity.push_back(curveValues(point)->capacity);
    }
    // Interior points only, since each needs both neighbours: capacity must fall strictly, and
    // each point must sit within 0.02 of its neighbours' mean, which a fallback point off the
    // curve would break.
    for (std::size_t i = 1; i + 1 < capacity.size(); ++i) {
        SCOPED_TRACE(map.points[i].value);
        EXPECT_LT(capacity[i], capacity[i - 1]) << "capacity falls as the outdoor air warms";
        EXPECT_NEAR(capacity[i], (capacity[i - 1] + capacity[i + 1]) / 2, 0.02);
    }
}

TEST(PerformanceMap, OutdoorLimitGapsBeginPastTheWholePartOfTheirOwnTmax) {
    // By hand: T_max = 60 - (capacity + power) / Beta with the routine's
    // values, capped at 45; each point runs up to the whole part of its own.
    const PerformanceMap map =
        made(computePerformanceMap(summer(), MapVariable::OutdoorTemperature));
    int gaps = 0;
    for (const MapPoint& point : map.points) {
        const HeatPumpBalanceArgs& a = point.outcome.point.args;
        ASSERT_EQ(point.outcome.point.status, BalanceStatus::Converged);
        // With capacity and power summing to 55 and Beta 3, 60 - 18.33 gives 41.67; the cap of 45
        // takes over only when the formula goes above it.
        const double tMax =
            std::min(60 - (a.Resa_compressori + a.Assorbimento_comp) / a.Beta, 45.0);
        // A T_max of 42.7 truncates to 42, so 42 degC still has a result and 43 is a gap.
        EXPECT_EQ(point.hasResult(), point.value <= std::trunc(tMax)) << point.value;
        gaps += point.status == PointStatus::OutdoorLimit ? 1 : 0;
    }
    // On the 20 to 45 sweep the gaps are 43, 44 and 45, matching the first case of
    // GapsCarryTheirReason, where results stop after 42.
    EXPECT_EQ(gaps, 3);
}

// Curve values are unrounded; written with one decimal they must give the screen's box text, for
// both modes and both swept variables.
TEST(PerformanceMap, CurvesRoundToTheScreensBoxes) {
    for (const CalculationRequest& q :
         {summer(), winter(), winter(Series::Ustrane, "Ustrane 78")}) {
        for (const MapVariable variable : {MapVariable::OutdoorTemperature, MapVariable::AirFlow}) {
            const PerformanceMap map = made(computePerformanceMap(q, variable));
            for (const MapPoint& point : map.points) {
                const std::optional<CurveValues> curve = curveValues(point);
                ASSERT_EQ(curve.has_value(), point.hasResult());
                if (!curve) {
                    continue;
                }
                const PerResult<std::string> r = shownTexts(point.outcome.shown, ',');
                EXPECT_EQ(fixedText(curve->capacity, 1, ','), r[Result::Capacity])
                    << q.mode << point.value;
                EXPECT_EQ(fixedText(curve->cop, 1, ','), r[Result::Cop]) << q.mode << point.value;
                const std::optional<ShownResults> shown = shownValues(point);
                // roundHalfEven sends an exact tie to the even digit: 12.25 becomes 12.2 and 12.75
                // becomes 12.8.
                EXPECT_EQ(shown->capacity, roundHalfEven(curve->capacity, 1));
            }
        }
    }
}

TEST(PerformanceMap, FlowSweepEndsSitOnTheRoutinesOwnBoundsForEveryModel) {
    // 0.6 and 1.1 of the nominal flow are accepted by the routine's flow check,
    // so neither end of any model's sweep is stopped by it.
    const Messages tooLow{{MessageIcon::Error, "Portata aria troppo bassa"}};
    const Messages tooHigh{{MessageIcon::Error, "Portata aria troppo alta"}};
    // Every series, size and refrigerant in the catalogue lists, so no model's nominal flow puts
    // an end of its sweep outside the routine's accepted range.
    for (std::size_t s = 0; s < kSeriesNames.size(); ++s) {
        for (const int size : kSizes) {
            for (const Refrigerant refrigerant : kRefrigerants) {
                CalculationRequest q =
                    summer(static_cast<Series>(s), modelText(kSeriesNames[s], size));
                q.refrigerant = std::string(refrigerantText(refrigerant));
                const PerformanceMap map = made(computePerformanceMap(q, MapVariable::AirFlow));
                // 11 points, as 0.6 to 1.1 of the nominal flow in steps of 0.05.
                ASSERT_EQ(map.points.size(), 11u);
                for (const MapPoint* end : {&map.points.front(), &map.points.back()}) {
                    EXPECT_NE(end->outcome.messages, tooLow) << q.model << " " << q.refrigerant;
                    EXPECT_NE(end->outcome.messages, tooHigh) << q.model << " " << q.refrigerant;
                }
            }
        }
    }
}

TEST(PerformanceMap, StatusOfAnOutcome) {
    struct Case {
        bool routineRan;
        NoResult noResult;
        ResultUpdate update;
        PointStatus expected;
    };
    // clang-format off
    const Case cases[] = {
        {true,  NoResult::None,            ResultUpdate::All,          PointStatus::Result},
        {true,  NoResult::OutdoorLimit,    ResultUpdate::EmptyLimited, PointStatus::OutdoorLimit},
        {true,  NoResult::Stopped,         ResultUpdate::EmptyLimited, PointStatus::Stopped},
        {true,  NoResult::NotConverged,    ResultUpdate::EmptyLimited, PointStatus::NotConverged},
        // Values the driver will not show end as a failed balance does.
        {true,  NoResult::Unrepresentable, ResultUpdate::EmptyLimited, PointStatus::NotConverged},
        {false, NoResult::NotRun,          ResultUpdate::EmptyLimited, PointStatus::Refused},
        {false, NoResult::NotRun,          ResultUpdate::None,         PointStatus::Refused},
    };
    // clang-format on
    for (const Case& c : cases) {
        CalculationOutcome outcome;
        outcome.point.routineRan = c.routineRan;
        outcome.noResult = c.noResult;
        outcome.update = c.update;
        EXPECT_EQ(pointStatus(outcome), c.expected) << pointStatusName(c.expected);
    }
}

TEST(PerformanceMap, LimitLineIsTheCalculateCommandsTmaxOrTmin) {
    struct Case {
        CalculationRequest request;
        // A member pointer picks the report's T_max for cooling requests and T_min for heating
        // ones, so one loop checks both.
        float ReportData::*limit;
    };
    CalculationRequest r134a = summer();
    r134a.refrigerant = "R134a";
    const Case cases[] = {
        {summer(), &ReportData::T_max},
        {r134a, &ReportData::T_max},
        {winter(), &ReportData::T_min},
        {winter(Series::Corvalo, "Corvalo 78"), &ReportData::T_min},
    };
    for (const Case& c : cases) {
        for (const MapVariable variable : {MapVariable::OutdoorTemperature, MapVariable::AirFlow}) {
            const PerformanceMap map = made(computePerformanceMap(c.request, variable));
            // An empty ReportData is enough here, since only the limit field is read from the
            // report.
            const CalculationOutcome alone = calcola(c.request, ReportData{});
            ASSERT_TRUE(alone.report);
            ASSERT_TRUE(map.outdoorLimit);
            EXPECT_EQ(*map.outdoorLimit, (*alone.report).*c.limit) << c.request.mode;
            // The table marks the operating point, whose limit is Text21.
            const MapTable table = mapTable(map, 2);
            ASSERT_TRUE(table.currentRow) << c.request.mode;
            // The cell in the current row's limit column must be exactly the screen's text for
            // that result.
            EXPECT_EQ(
                table.rows[*table.currentRow][static_cast<std::size_t>(MapColumn::OutdoorLimit)],
                shownText(alone.shown, Result::OutdoorLimit, ','));
        }
    }
}

TEST(PerformanceMap, WithoutAResultAtTheScreensInputsThereIsNoLimitNorOperatingPoint) {
    CalculationRequest q = summer();
    // 44 degC lies inside the 20 to 45 sweep, but the 42 degC limit leaves the operating point
    // without a result.
    q.conditions[Condition::OutdoorTemperature] = "44"; // beyond T_max, but on the sweep
    const PerformanceMap map = made(computePerformanceMap(q, MapVariable::OutdoorTemperature));
    EXPECT_FALSE(map.current.hasResult());
    EXPECT_FALSE(map.outdoorLimit);
    EXPECT_FALSE(map.currentValue);
    EXPECT_FALSE(mapTable(map, 2).currentRow);
    // operatingPoint still returns the point, with the outdoor-limit status of its gap.
    EXPECT_EQ(operatingPoint(map).status, PointStatus::OutdoorLimit);
    EXPECT_TRUE(map.points.front().hasResult()) << "the sweep itself is unchanged";
}

TEST(PerformanceMap, AnOperatingPointOffTheSweepIsNotARow) {
    CalculationRequest q = summer();
    // The comma is the request's decimal separator, so "35,5" reads as 35.5, which falls between
    // the whole-degree rows.
    q.conditions[Condition::OutdoorTemperature] = "35,5";
    const PerformanceMap map = made(computePerformanceMap(q, MapVariable::OutdoorTemperature));
    ASSERT_TRUE(map.currentValue);
    EXPECT_EQ(*map.currentValue, 35.5);
    // With no row at 35.5 no row is marked current, even though the operating point itself has a
    // result.
    EXPECT_FALSE(mapTable(map, 2).currentRow);
    EXPECT_TRUE(operatingPoint(map).hasResult());
}

TEST(PerformanceMap, RequestsWithoutAMapAreRefused) {
    CalculationRequest neither = summer();
    neither.mode = "Ventilazione";
    CalculationRequest refrigerant = summer();
    refrigerant.refrigerant = "R410A";
    CalculationRequest model = summer();
    model.model = "Faroven 79";
    struct Case {
        CalculationRequest request;
        MapVariable variable;
        std::string text;
    };
    const Case cases[] = {
        {neither, MapVariable::OutdoorTemperature,
         "Mappa prestazioni: tipo di calcolo \"Ventilazione\" non riconosciuto."},
        {refrigerant, MapVariable::AirFlow,
         "Mappa prestazioni: gas refrigerante \"R410A\" non previsto."},
        {model, MapVariable::AirFlow,
         "Mappa prestazioni: modello \"Faroven 79\" non presente nel catalogo."},
    };
    for (const Case& c : cases) {
        const auto result = computePerformanceMap(c.request, c.variable);
        ASSERT_TRUE(std::holds_alternative<MapRefusal>(result)) << c.text;
        EXPECT_EQ(std::get<MapRefusal>(result).message, (Message{MessageIcon::Error, c.text}));
    }
    // Over outdoor temperature an unknown model still has a sweep: each point
    // says what the Calculate command says of it.
    const PerformanceMap map = made(computePerformanceMap(model, MapVariable::OutdoorTemperature));
    EXPECT_EQ(map.points.front().status, PointStatus::Stopped);
}

TEST(PerformanceMap, RefrigerantsSideBySide) {
    const auto result = computeRefrigerantMaps(summer(), MapVariable::OutdoorTemperature);
    const auto& maps = std::get<std::vector<PerformanceMap>>(result);
    // One map per entry of kRefrigerants, in that order, each equal point by point to a map
    // computed for that refrigerant alone.
    ASSERT_EQ(maps.size(), 3u);
    for (std::size_t i = 0; i < maps.size(); ++i) {
        EXPECT_EQ(maps[i].refrigerant, kRefrigerants[i]);
        CalculationRequest q = summer();
        q.refrigerant = std::string(refrigerantText(kRefrigerants[i]));
        const PerformanceMap alone =
            made(computePerformanceMap(q, MapVariable::OutdoorTemperature));
        ASSERT_EQ(maps[i].points.size(), alone.points.size());
        for (std::size_t p = 0; p < alone.points.size(); ++p) {
            EXPECT_TRUE(sameOutcome(maps[i].points[p].outcome, alone.points[p].outcome));
        }
    }
    // Index 2 is R134a, whose sweep reaches 50 degC, unlike the 26 points of the others.
    EXPECT_EQ(maps[2].points.size(), 31u) << "R134a runs up to 50 degC";
}

// ---- the table -------------------------------------------------------------

TEST(PerformanceMapTable, ColumnsFollowTheModeAndTheLanguage) {
    struct Case {
        CalculationRequest request;
        MapVariable variable;
        int languageCode;
        std::vector<std::string> header;
    };
    // clang-format off
    const Case cases[] = {
        {summer(), MapVariable::OutdoorTemperature, 2,
         {"Temperatura aria esterna (°C)", "Resa frigorifera (kW)", "Potenza assorbita compressori (kW)", "COP",
          "Temperatura aria di mandata (°C)", "Umidità aria di mandata (%)", "Max temperatura aria esterna (°C)", "Note"}},
        {winter(), MapVariable::AirFlow, 1,
         {"Total air flow (m3/h)", "Heating capacity (kW)", "Compressor absorbed power (kW)", "COP",
          "Supply air temperature (°C)", "Supply air humidity (%)", "Min outdoor air temperature (°C)", "Notes"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const MapTable table =
            mapTable(made(computePerformanceMap(c.request, c.variable)), c.languageCode);
        EXPECT_EQ(table.header, c.header);
    }
    // English for every language but Italian, Italian before one is chosen.
    const PerformanceMap map =
        made(computePerformanceMap(summer(), MapVariable::OutdoorTemperature));
    // Codes 1 and 3 to 6 give English headers, while 0 and 2 give Italian ones.
    for (const int code : {1, 3, 4, 5, 6}) {
        EXPECT_EQ(mapTable(map, code).header.back(), "Notes") << code;
    }
    for (const int code : {0, 2}) {
        EXPECT_EQ(mapTable(map, code).header.back(), "Note") << code;
    }
}

TEST(PerformanceMapTable, RowsShowTheScreensTexts) {
    CalculationRequest q = summer(Series::Ustrane, "Ustrane 78");
    q.conditions[Condition::OutdoorShare] = "100";
    const PerformanceMap map = made(computePerformanceMap(q, MapVariable::OutdoorTemperature));
    const MapTable table = mapTable(map, 2, MessageLanguage::Italian, MapNumbers::AsShown);
    ASSERT_EQ(table.rows.size(), map.points.size());
    // Row 15 is 35 degC, the screen's outdoor temperature on the 20 to 45 sweep.
    ASSERT_EQ(table.currentRow, std::optional<std::size_t>(15));
    const std::vector<std::string> stopped{
        "20", "", "", "", "", "", "", "fermato: Temperatura aria di mandata troppo bassa"};
    EXPECT_EQ(table.rows[0], stopped);
    const PerResult<std::string> r = shownTexts(map.current.shown, ',');
    const std::vector<std::string> current{"35",
                                           r[Result::Capacity],
                                           r[Result::AbsorbedPower],
                                           r[Result::Cop],
                                           r[Result::SupplyTemperature],
                                           r[Result::SupplyHumidity],
                                           r[Result::OutdoorLimit],
                                           ""};
    EXPECT_EQ(table.rows[15], current);
    EXPECT_NE(r[Result::Capacity].find(','), std::string::npos) << "the locale's separator";
    // A point with a result keeps the routine's warning as its note.
    EXPECT_EQ(table.rows[2].back(), "ATTENZIONE!!! Temperatura aria mandata troppo bassa");
}

TEST(PerformanceMapTable, AlignedColumnsKeepTheirPlacesAndTheShownValues) {
    // Places after the separator of each result column, Capacity to OutdoorLimit.
    const std::size_t places[] = {1, 1, 1, 1, 1, 0};
    for (const char sep : {',', '.'}) {
        CalculationRequest q = summer();
        q.decimalSeparator = sep;
        const PerformanceMap map = made(computePerformanceMap(q, MapVariable::OutdoorTemperature));
        const MapTable aligned = mapTable(map, 2);
        const MapTable shown = mapTable(map, 2, MessageLanguage::Italian, MapNumbers::AsShown);
        ASSERT_EQ(aligned.rows.size(), shown.rows.size());
        bool trailingZero = false;
        for (std::size_t r = 0; r < aligned.rows.size(); ++r) {
            EXPECT_EQ(aligned.rows[r].front(), shown.rows[r].front()) << "whole steps stay whole";
            EXPECT_EQ(aligned.rows[r].back(), shown.rows[r].back());
            for (std::size_t i = 0; i < kMapResults.size(); ++i) {
                const std::size_t c = static_cast<std::size_t>(MapColumn::Capacity) + i;
                const std::string& text = aligned.rows[r][c];
                SCOPED_TRACE(text);
                if (shown.rows[r][c].empty()) {
                    EXPECT_TRUE(text.empty());
                    continue;
                }
                const std::size_t at = text.find(sep);
                // The count of characters after the separator must equal the column's places; a
                // text with no separator counts zero.
                EXPECT_EQ(at == std::string::npos ? 0 : text.size() - at - 1, places[i]);
                // Aligning only pads the text: parsed back, it is the same number the screen
                // shows.
                EXPECT_EQ(parseNumber(text, sep), parseNumber(shown.rows[r][c], sep));
                trailingZero = trailingZero || text.back() == '0';
            }
        }
        // Needs at least one padded zero, or the run would not show that aligning changes any
        // text.
        EXPECT_TRUE(trailingZero) << "some value ends in a zero the screen drops";
    }
}

TEST(PerformanceMapTable, AlignedSweepColumnTakesThePlacesOfItsFinestStep) {
    CalculationRequest q = summer();
    q.decimalSeparator = ',';
    // The values are 30, 32.5, 35, 37.5 and 40; the finest step, 2.5, has one decimal, so every
    // aligned cell gets one decimal while shown cells drop it where it is zero.
    const std::vector<double> values = rangeValues({30, 40, 2.5});
    const PerformanceMap map =
        made(computePerformanceMap(q, MapVariable::OutdoorTemperature, {}, values));
    std::vector<std::string> aligned;
    std::vector<std::string> shown;
    for (const auto& row : mapTable(map, 2).rows) {
        aligned.push_back(row.front());
    }
    for (const auto& row : mapTable(map, 2, MessageLanguage::Italian, MapNumbers::AsShown).rows) {
        shown.push_back(row.front());
    }
    EXPECT_EQ(aligned, (std::vector<std::string>{"30,0", "32,5", "35,0", "37,5", "40,0"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"30", "32,5", "35", "37,5", "40"}));
}

TEST(PerformanceMapTable, CsvSeparatesFieldsAsTheDecimalSeparatorAllows) {
    MapTable table;
    table.header = {"T (°C)", "Note"};
    table.rows = {{"20,5", "fermato: a; b"}, {"21", "detto \"così\""}};
    // With a comma decimal separator fields are split by semicolons; a field that holds the field
    // separator is quoted, and quotes inside are doubled.
    EXPECT_EQ(mapCsv(table, ','),
              "T (°C);Note\n20,5;\"fermato: a; b\"\n21;\"detto \"\"così\"\"\"\n");
    table.rows = {{"20.5", "a, b"}};
    // With a point decimal separator fields are split by commas, so "a, b" has to be quoted.
    EXPECT_EQ(mapCsv(table, '.'), "T (°C),Note\n20.5,\"a, b\"\n");
}

TEST(PerformanceMapTable, SubjectConditionsAndFileName) {
    const PerformanceMap outdoor =
        made(computePerformanceMap(summer(), MapVariable::OutdoorTemperature));
    EXPECT_EQ(mapSubject(outdoor), "Faroven 78 - R407C - Raffreddamento");
    // The swept outdoor temperature is left out of the conditions; the others are listed in the
    // chosen language.
    EXPECT_EQ(mapConditions(outdoor, 2), "Ricircolo 26 °C, UR 50 % · Portata 15800 m3/h · "
                                         "Aria esterna 20 % · Esterna UR 50 % · Distanza 10 m");
    EXPECT_EQ(mapFileStem(outdoor), "Faroven_78_R407C_Raffreddamento_outdoor-temp");
    const PerformanceMap flow =
        made(computePerformanceMap(winter(Series::Bristane, "Bristane 78"), MapVariable::AirFlow));
    // For a flow sweep the flow is left out, and Bristane lists no outdoor share since onScreen
    // blanks it.
    EXPECT_EQ(mapConditions(flow, 1),
              "Return air 20 °C, RH 50 % · Outdoor 5 °C, RH 80 % · Distance 10 m");
}

} // namespace
} // namespace rooftop
