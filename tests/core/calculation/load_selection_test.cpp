/*
 * Tests selectByLoad, which runs the calculation of every series, model and refrigerant against a
 * required load. It splits the candidates into a ranked list and a rejected list, or returns a
 * refusal with both lists empty. The helpers build Italian cooling and heating requests on
 * selectionDefaults, rerun one candidate alone through calcola using calculationRequestFor, and
 * look candidates up by model and refrigerant. The selection tests cover the ranking order (size,
 * then margin, then price among equal figures), the oversizing limit, each rejection reason with
 * its text, that every figure equals the model's single calculation, and the refusals. The last
 * group tests the window's box helpers: the defaults, the leave checks per screen, the key filter
 * and the texts by language.
 */
#include "core/calculation/load_selection.h"

#include "core/strings/number_text.h"
#include "core/texts/language_texts.h"
#include "core/thermo/psychrometrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace rooftop {
namespace {

// Builds an Italian cooling request on the "Raffreddamento" defaults. sep is passed both to the
// defaults and to the request, so the default texts and any text a test types are read with the
// same separator.
LoadSelectionRequest cooling(double load, char sep = '.') {
    LoadSelectionRequest r;
    r.requiredCapacity = load;
    r.conditions = selectionDefaults("Raffreddamento", sep);
    r.maxOversize.reset(); // the limit is tried on its own
    r.languageCode = kItalian;
    r.decimalSeparator = sep;
    return r;
}

// Starts from cooling(load), so the language, the '.' separator and the removed oversizing limit
// carry over. Only the conditions are replaced, with the "Riscaldamento" defaults.
LoadSelectionRequest heating(double load) {
    LoadSelectionRequest r = cooling(load);
    r.conditions = selectionDefaults("Riscaldamento", '.');
    return r;
}

// Reruns one candidate on its own: calculationRequestFor rebuilds the request its screen would
// hold, and calcola runs it with an empty ReportData. The tests compare this outcome with what the
// selection stored for that candidate.
CalculationOutcome singleCalculation(const LoadSelectionRequest& request, const Candidate& c) {
    return calcola(calculationRequestFor(request, c.series, c.model, c.refrigerant), ReportData{});
}

// Linear search for the first candidate with this model and refrigerant. It returns nullptr when
// there is none. The pointer aims into the vector, so it is valid only while the LoadSelection
// that owns the list is alive.
const Candidate* find(const std::vector<Candidate>& list, std::string_view model,
                      Refrigerant refrigerant) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Candidate& c) {
        return c.model == model && c.refrigerant == refrigerant;
    });
    return found == list.end() ? nullptr : &*found;
}

// Compares only the shown (rounded) capacity and COP, so two units whose unrounded figures differ
// slightly still count as equal. It dereferences performance without a check and is used only on
// ranked candidates.
bool samePerformance(const Candidate& a, const Candidate& b) {
    return a.performance->shown.capacity == b.performance->shown.capacity &&
           a.performance->shown.cop == b.performance->shown.cop;
}

// Dereferences each rejected candidate's rejection, so every rejected candidate is expected to
// carry a reason. The tests use the result to count the reasons.
std::vector<Rejection> reasons(const LoadSelection& selection) {
    std::vector<Rejection> out;
    for (const Candidate& c : selection.rejected) {
        out.push_back(*c.rejection);
    }
    return out;
}

// ---- ranking and margins -------------------------------------------------

TEST(LoadSelection, RanksTheSmallestSizeFirstThenTheSmallestMargin) {
    // 60 kW in cooling at the default conditions, with no oversizing limit, so TooSmall is the
    // only reason a unit can be left out.
    const LoadSelection s = selectByLoad(cooling(60));
    ASSERT_FALSE(s.refusal);

    // Every model of every series and refrigerant, once.
    std::set<std::tuple<std::string, Refrigerant>> seen;
    // Collects the candidates from both lists. The set keeps one entry per model and refrigerant,
    // so a duplicate would make it smaller than the list total checked below.
    for (const auto* list : {&s.ranked, &s.rejected}) {
        for (const Candidate& c : *list) {
            seen.insert({c.model, c.refrigerant});
        }
    }
    // Set size and list total must both equal 56 × 3: no candidate is missing and none appears
    // twice.
    EXPECT_EQ(seen.size(), 56u * 3u);
    EXPECT_EQ(s.ranked.size() + s.rejected.size(), 56u * 3u);

    // At 26 degC and 50 %, 35 degC outdoors, the size 52 units give at most
    // 51.9 kW, the size 61 ones 61.3 (R407C) and 62.0 (R22); at size 78 R134a
    // gives 60.2, Corvalo's own R22 compressors 66.6, R407C 77.8. Equal
    // figures go cheapest first: Bristane, Ustrane, Corvalo, Faroven.
    struct Row {
        const char* model;
        Refrigerant refrigerant;
    };
    constexpr auto R407C = Refrigerant::R407C;
    constexpr auto R22 = Refrigerant::R22;
    constexpr auto R134a = Refrigerant::R134a;
    // Size 61 R407C (61.3 kW, margin about 2.2 %) comes before size 61 R22 (62.0 kW, larger
    // margin), and every size 61 unit comes before size 78, whatever its margin. Within each equal
    // group, the price decides the order.
    const Row expected[] = {
        {"Bristane 61", R407C}, {"Ustrane 61", R407C},  {"Corvalo 61", R407C},
        {"Faroven 61", R407C},  {"Bristane 61", R22},   {"Ustrane 61", R22},
        {"Corvalo 61", R22},    {"Faroven 61", R22},    {"Bristane 78", R134a},
        {"Ustrane 78", R134a},  {"Corvalo 78", R134a},  {"Faroven 78", R134a},
        {"Corvalo 78", R22},    {"Bristane 78", R407C},
    };
    ASSERT_GE(s.ranked.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(s.ranked[i].model, expected[i].model) << "rank " << i + 1;
        EXPECT_EQ(s.ranked[i].refrigerant, expected[i].refrigerant) << "rank " << i + 1;
    }
    // shownText renders the rounded shown figure with the given separator.
    EXPECT_EQ(shownText(s.ranked[0].performance->shown, Result::Capacity, '.'), "61.3");
    // The margin is the excess over the load as a percentage of the load: (61.3 − 60) / 60 × 100 ≈
    // 2.17, shown as "2.2".
    EXPECT_EQ(roundedText(s.ranked[0].margin, 1, '.'), "2.2");
    // Rank 9 is Bristane 78 R134a, shown as 60.2 kW. "0.4" shows that the margin uses the
    // unrounded capacity: it lies between 0.35 % and 0.45 %, so the capacity is between 60.21 and
    // 60.27 kW. A capacity of exactly 60.2 kW would give 0.33 %.
    EXPECT_EQ(roundedText(s.ranked[8].margin, 1, '.'), "0.4");

    // Checks the whole ranking. Sizes never decrease. Within a size the margins never decrease,
    // except between units of equal shown performance, which are ordered by price.
    for (std::size_t i = 1; i < s.ranked.size(); ++i) {
        const Candidate& a = s.ranked[i - 1];
        const Candidate& b = s.ranked[i];
        EXPECT_TRUE(a.size < b.size ||
                    (a.size == b.size && (a.margin <= b.margin || samePerformance(a, b))))
            << a.model << " before " << b.model;
    }
    // Ranked means the load is met on the unrounded capacity: capacity ≥ required.
    for (const Candidate& c : s.ranked) {
        EXPECT_GE(c.performance->capacity, 60) << c.model;
    }
    // A TooSmall unit has a capacity below the load, and therefore a negative margin.
    for (const Candidate& c : s.rejected) {
        EXPECT_EQ(c.rejection, Rejection::TooSmall) << c.model;
        EXPECT_LT(c.performance->capacity, 60) << c.model;
        EXPECT_LT(c.margin, 0) << c.model;
    }
}

TEST(LoadSelection, MarginIsTheShareOfTheLoadAboveIt) {
    // A load of 1 kW makes sure Ustrane 78 R22 is ranked, so its exact capacity can be read.
    LoadSelectionRequest one = cooling(1);
    one.series = Series::Ustrane;
    one.refrigerant = Refrigerant::R22;
    // Copies the candidate, because the selection it points into is a temporary that ends with
    // this statement.
    const Candidate unit = *find(selectByLoad(one).ranked, "Ustrane 78", Refrigerant::R22);
    const double capacity = unit.performance->capacity;

    // The load equal to the capacity is met with no margin; the next double up
    // is not; half of it leaves a margin of 100 %.
    // Each selection is kept: the candidates found point into it.
    one.requiredCapacity = capacity;
    // A load equal to the capacity still ranks the unit, with a margin of exactly 0: the
    // comparison includes equality.
    const LoadSelection atCapacity = selectByLoad(one);
    const Candidate* exact = find(atCapacity.ranked, "Ustrane 78", Refrigerant::R22);
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->margin, 0);

    // The next representable double above the capacity is enough to reject the unit as TooSmall,
    // so the comparison has no tolerance.
    one.requiredCapacity = std::nextafter(capacity, 1e9);
    const LoadSelection aboveCapacity = selectByLoad(one);
    const Candidate* over = find(aboveCapacity.rejected, "Ustrane 78", Refrigerant::R22);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->rejection, Rejection::TooSmall);

    // With the load at half the capacity, (c − c/2) / (c/2) × 100 = 100. EXPECT_DOUBLE_EQ allows
    // the few units of rounding the division may leave.
    one.requiredCapacity = capacity / 2;
    const LoadSelection halfCapacity = selectByLoad(one);
    const Candidate* half = find(halfCapacity.ranked, "Ustrane 78", Refrigerant::R22);
    ASSERT_NE(half, nullptr);
    EXPECT_DOUBLE_EQ(half->margin, 100);
}

// ---- the oversizing limit and the price order -------------------------------

TEST(LoadSelection, UnitsLargerThanTheLimitAllowsAreLeftOutAsTooLarge) {
    // A default-constructed request carries a 25 % limit. That is why cooling() removes it, and
    // why the tests that need a limit set one themselves.
    EXPECT_EQ(LoadSelectionRequest{}.maxOversize, 25.0);

    LoadSelectionRequest r = cooling(60);
    r.maxOversize.reset();
    const LoadSelection unlimited = selectByLoad(r);
    ASSERT_FALSE(unlimited.refusal);
    // At least one ranked unit exceeds the load by more than 100 %. Every limit tried below then
    // leaves out something, so the comparison has something to check.
    ASSERT_TRUE(std::any_of(unlimited.ranked.begin(), unlimited.ranked.end(),
                            [](const Candidate& c) { return c.margin > 100; }));
    // With no limit, no candidate is called TooLarge.
    for (const Candidate& c : unlimited.rejected) {
        EXPECT_NE(c.rejection, Rejection::TooLarge) << c.model;
    }

    // A limit of 0 keeps only exact fits; 100 keeps units up to twice the load.
    for (const double limit : {0.0, 10.0, kDefaultMaxOversize, 100.0}) {
        r.maxOversize = limit;
        const LoadSelection s = selectByLoad(r);
        ASSERT_FALSE(s.refusal) << limit;
        // The units that meet the load and are within the limit are ranked in
        // the order they had without it; the others meet it too, by more.
        std::vector<std::tuple<std::string, Refrigerant>> within, tooLarge;
        // Splits the unlimited ranking by margin ≤ limit. within keeps the ranked order. tooLarge
        // is sorted later, because the order of the rejected list is not compared.
        for (const Candidate& c : unlimited.ranked) {
            (c.margin <= limit ? within : tooLarge).emplace_back(c.model, c.refrigerant);
        }
        std::vector<std::tuple<std::string, Refrigerant>> ranked, leftOut;
        for (const Candidate& c : s.ranked) {
            ranked.emplace_back(c.model, c.refrigerant);
        }
        for (const Candidate& c : s.rejected) {
            if (c.rejection == Rejection::TooLarge) {
                leftOut.emplace_back(c.model, c.refrigerant);
                // A TooLarge unit always exceeds the limit strictly. Its text does not depend on
                // the separator.
                EXPECT_GT(c.margin, limit) << c.model;
                EXPECT_EQ(rejectionText(c, kItalian, '.'), "Resa eccessiva");
                EXPECT_EQ(rejectionText(c, kEnglish, '.'), "Capacity too large");
            }
        }
        std::sort(tooLarge.begin(), tooLarge.end());
        std::sort(leftOut.begin(), leftOut.end());
        // The limit removes units from the ranking without changing the order of the ones that
        // remain.
        EXPECT_EQ(ranked, within) << limit;
        EXPECT_EQ(leftOut, tooLarge) << limit;
        // Units beyond the limit are moved to the rejected list, not dropped.
        EXPECT_EQ(s.ranked.size() + s.rejected.size(), 56u * 3u) << limit;
    }

    // A margin equal to the limit is within it.
    LoadSelectionRequest one = cooling(60);
    one.series = Series::Corvalo;
    one.refrigerant = Refrigerant::R22;
    one.maxOversize.reset();
    // Copies the candidate out of the temporary selection, as above.
    const Candidate unit = *find(selectByLoad(one).ranked, "Corvalo 78", Refrigerant::R22);
    // Setting the limit to exactly the unit's own margin keeps the unit ranked: the limit includes
    // equality.
    one.maxOversize = unit.margin;
    const LoadSelection atLimit = selectByLoad(one);
    EXPECT_NE(find(atLimit.ranked, "Corvalo 78", Refrigerant::R22), nullptr);
    // The next double below the margin, towards 0, turns the same unit into TooLarge.
    one.maxOversize = std::nextafter(unit.margin, 0.0);
    const LoadSelection belowLimit = selectByLoad(one);
    const Candidate* over = find(belowLimit.rejected, "Corvalo 78", Refrigerant::R22);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->rejection, Rejection::TooLarge);
}

TEST(LoadSelection, AUnitThatFailsTheLoadIsNotCalledTooLarge) {
    // With no oversizing allowed, a unit whose total is met but whose sensible
    // capacity is not keeps that reason.
    LoadSelectionRequest r = cooling(60);
    // The sensible requirement is 58 kW, below the 60 kW total. A value above the total is
    // refused, as the refusal test shows.
    r.requiredSensible = 58;
    // With a limit of 0 every unit that meets both loads with any excess is TooLarge. Only one
    // rejected for its sensible part can show which reason takes precedence.
    r.maxOversize = 0;
    const LoadSelection s = selectByLoad(r);
    ASSERT_FALSE(s.refusal);
    int sensibleShort = 0;
    // The expected precedence: a short total gives TooSmall, then a short sensible capacity gives
    // SensibleTooSmall, and only after both does TooLarge apply.
    for (const Candidate& c : s.rejected) {
        // Skips units rejected without figures, such as those stopped or not converged, because
        // they have no capacity to judge.
        if (!c.performance) {
            continue;
        }
        if (c.performance->capacity < 60) {
            EXPECT_EQ(c.rejection, Rejection::TooSmall) << c.model;
        } else if (c.performance->sensibleCapacity < 58) {
            EXPECT_EQ(c.rejection, Rejection::SensibleTooSmall) << c.model;
            ++sensibleShort;
        } else {
            EXPECT_EQ(c.rejection, Rejection::TooLarge) << c.model;
        }
    }
    // Makes sure the sensible branch was reached at least once, so the precedence was actually
    // tested.
    EXPECT_GT(sensibleShort, 0);
}

TEST(LoadSelection, UnitsOfEqualPerformanceAreRankedCheapestFirst) {
    LoadSelectionRequest coolingAll = cooling(60);
    coolingAll.maxOversize.reset();
    LoadSelectionRequest heatingAll = heating(40);
    heatingAll.maxOversize.reset();
    int equalPairs = 0;
    // Cooling 60 and heating 40, both with no limit, and cooling 120, which also has none because
    // cooling() removes it.
    for (const LoadSelectionRequest& r : {coolingAll, heatingAll, cooling(120)}) {
        const LoadSelection s = selectByLoad(r);
        ASSERT_FALSE(s.refusal);
        const std::vector<Candidate>& ranked = s.ranked;
        for (std::size_t i = 1; i < ranked.size(); ++i) {
            const Candidate& a = ranked[i - 1];
            const Candidate& b = ranked[i];
            // Sizes never decrease in any of the three rankings.
            ASSERT_LE(a.size, b.size) << a.model << " before " << b.model;
            // Within a size, units of equal shown performance must be in non-decreasing price
            // order.
            if (a.size == b.size && samePerformance(a, b)) {
                EXPECT_LE(a.price, b.price) << a.model << " before " << b.model;
                ++equalPairs;
            }
        }
        // Equal units stand together, and the groups of a size follow one
        // another by their smallest margin.
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            for (std::size_t k = i + 2; k < ranked.size() && ranked[k].size == ranked[i].size;
                 ++k) {
                if (samePerformance(ranked[i], ranked[k])) {
                    EXPECT_TRUE(samePerformance(ranked[i], ranked[k - 1]))
                        << ranked[k - 1].model << " between " << ranked[i].model << " and "
                        << ranked[k].model;
                }
            }
        }
        // A sentinel below any real margin. It is reset at each new size, because margins are
        // compared only within a size.
        double groupMargin = -1e300;
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            // Only the first member of each group is processed. The rest were covered when the
            // group's smallest margin was found.
            if (i > 0 && ranked[i].size == ranked[i - 1].size &&
                samePerformance(ranked[i], ranked[i - 1])) {
                continue;
            }
            if (i > 0 && ranked[i].size != ranked[i - 1].size) {
                groupMargin = -1e300;
            }
            // The group's smallest margin. Successive groups of one size must come in
            // non-decreasing order of it, since price reorders only within a group.
            double smallest = ranked[i].margin;
            for (std::size_t j = i; j < ranked.size() && ranked[j].size == ranked[i].size &&
                                    samePerformance(ranked[i], ranked[j]);
                 ++j) {
                smallest = std::min(smallest, ranked[j].margin);
            }
            EXPECT_GE(smallest, groupMargin) << ranked[i].model;
            groupMargin = smallest;
        }
    }
    // The price order bites: equal units of different prices were met.
    EXPECT_GT(equalPairs, 0);
}

// ---- the figures are the model's own calculation ----------------------------

void expectFiguresOfTheSingleCalculation(const LoadSelectionRequest& request) {
    // Runs the whole selection, then reruns each candidate alone and compares the two, field by
    // field.
    const LoadSelection s = selectByLoad(request);
    ASSERT_FALSE(s.refusal);
    // The mode's class decides how capacity and sensible capacity are derived below.
    const bool heats = classifyMode(request.conditions.mode) == ModeClass::Heating;
    int compared = 0;
    // Rejected candidates are checked as well. Even units without figures must carry the messages,
    // solver, price and weight of their single calculation.
    for (const auto* list : {&s.ranked, &s.rejected}) {
        for (const Candidate& c : *list) {
            const CalculationOutcome single = singleCalculation(request, c);
            EXPECT_EQ(c.messages, single.allMessages()) << c.model;
            EXPECT_EQ(c.solvedBy, single.point.solvedBy) << c.model;
            const HeatPumpBalanceArgs& a = single.point.args;
            EXPECT_EQ(c.price, a.Prezzo) << c.model;
            EXPECT_EQ(c.weight, a.Peso) << c.model;
            // A candidate has figures exactly when its single calculation produced a result.
            EXPECT_EQ(c.performance.has_value(), single.hasResult()) << c.model;
            if (!c.performance) {
                continue;
            }
            ++compared;
            const UnitPerformance& p = *c.performance;
            EXPECT_EQ(p.shown, single.shown) << c.model;

            // The compressors' capacity is divided by Pompaggio. In heating, the compressor
            // absorbed power is added on top.
            const double compressors = a.Resa_compressori / a.Pompaggio;
            // EXPECT_EQ on doubles requires the same arithmetic, in the same order, as the
            // selection.
            EXPECT_EQ(p.capacity, heats ? compressors + a.Assorbimento_comp : compressors);
            // The shown capacity is the capacity rounded half-even to one decimal, so 61.25 would
            // show as 61.2.
            EXPECT_EQ(roundHalfEven(p.capacity, 1), p.shown.capacity);
            EXPECT_EQ(p.absorbedPower, a.Assorbimento_comp);
            // The COP uses the unrounded capacity, not the shown one.
            EXPECT_EQ(p.cop, p.capacity / a.Assorbimento_comp);
            EXPECT_EQ(p.supplyTemperature, a.T_uscita_pompata);
            EXPECT_EQ(p.soundPressure, a.Pressione_sonora);
            // The data sheet's: the routine's sensible part in cooling, all the
            // heat in heating.
            EXPECT_EQ(p.sensibleCapacity, heats ? p.capacity : a.Resa_sensibile);
        }
    }
    // Makes sure at least one candidate had figures, so the per-figure checks ran.
    EXPECT_GT(compared, 0);
}

TEST(LoadSelection, EveryFigureIsTheModelsSingleCalculationInCooling) {
    // A comma separator, so "27,5" is read as a number. The outdoor share and the distance change
    // the calculation from the defaults. The sensible requirement exercises that path.
    LoadSelectionRequest r = cooling(60, ',');
    r.conditions.conditions[Condition::OutdoorShare] = "20";
    r.conditions.conditions[Condition::ReturnTemperature] = "27,5";
    r.conditions.conditions[Condition::Distance] = "10";
    r.series = Series::Faroven;
    r.requiredSensible = 40;
    expectFiguresOfTheSingleCalculation(r);
}

TEST(LoadSelection, EveryFigureIsTheModelsSingleCalculationInHeating) {
    // Faroven iterates R407C heating with its own constants; the other series
    // must not borrow them.
    for (const Series series : {Series::Faroven, Series::Corvalo}) {
        // Heating 80 kW at −5 °C outdoors, R407C, run for each series on its own.
        LoadSelectionRequest r = heating(80);
        r.conditions.conditions[Condition::OutdoorTemperature] = "-5";
        r.series = series;
        r.refrigerant = Refrigerant::R407C;
        expectFiguresOfTheSingleCalculation(r);
    }
}

TEST(LoadSelection, TheModelsRequestIsWhatItsScreenHolds) {
    LoadSelectionRequest r = cooling(60, ',');
    r.conditions.conditions[Condition::OutdoorShare] = "20";
    // No air flow is given, so the request takes the model choice's default for Faroven 34.
    const CalculationRequest faroven =
        calculationRequestFor(r, Series::Faroven, "Faroven 34", Refrigerant::R134a);
    EXPECT_EQ(faroven.conditions[Condition::AirFlow], "6500"); // the model choice's default
    EXPECT_EQ(faroven.conditions[Condition::OutdoorShare], "20");
    // The request carries the refrigerant and the mode as the screen's texts.
    EXPECT_EQ(faroven.refrigerant, "R134a");
    EXPECT_EQ(faroven.mode, "Raffreddamento");
    EXPECT_EQ(faroven.decimalSeparator, ',');
    // No share box on the Bristane screen.
    EXPECT_TRUE(calculationRequestFor(r, Series::Bristane, "Bristane 34", Refrigerant::R22)
                    .conditions[Condition::OutdoorShare]
                    .empty());
    // A flow the user typed replaces the model's default.
    r.conditions.conditions[Condition::AirFlow] = "7000";
    EXPECT_EQ(calculationRequestFor(r, Series::Ustrane, "Ustrane 34", Refrigerant::R22)
                  .conditions[Condition::AirFlow],
              "7000");
}

// ---- models left out -------------------------------------------------------

TEST(LoadSelection, FixedFlowSkipsModelsWhoseWindowExcludesIt) {
    // Faroven 34: nominal 6500 m3/h, window 3900 to 7150; Faroven 40: 8200,
    // window 4920 to 9020.
    struct Case {
        const char* flow;
        bool skips34;
        bool skips40;
    };
    // Each window edge is accepted and the value one beyond it is refused. For example, 7150 keeps
    // Faroven 34 and 7151 skips it, while both stay inside Faroven 40's window.
    const Case cases[] = {
        {"3899", true, true},   {"3900", false, true}, {"4920", false, false},
        {"7150", false, false}, {"7151", true, false}, {"9020", true, false},
        {"9021", true, true},
    };
    for (const Case& k : cases) {
        // A load of 1 kW means every model that is calculated ranks, so a model that is not
        // skipped must be found in ranked.
        LoadSelectionRequest r = cooling(1);
        r.series = Series::Faroven;
        r.refrigerant = Refrigerant::R407C;
        r.conditions.conditions[Condition::AirFlow] = k.flow;
        const LoadSelection s = selectByLoad(r);
        for (const auto& [model, skips] :
             {std::pair{"Faroven 34", k.skips34}, std::pair{"Faroven 40", k.skips40}}) {
            const Candidate* left = find(s.rejected, model, Refrigerant::R407C);
            const Candidate* met = find(s.ranked, model, Refrigerant::R407C);
            // The candidate comes from whichever list holds it. Its recorded flow is the typed
            // one, even when the model was skipped.
            const Candidate& c = left ? *left : *met;
            EXPECT_EQ(c.airFlow, std::stod(k.flow));
            if (skips) {
                ASSERT_NE(left, nullptr) << model << " at " << k.flow;
                EXPECT_EQ(left->rejection, Rejection::FlowOutsideWindow);
                // A skipped model carries no messages, because the routine was never run for it.
                EXPECT_TRUE(left->messages.empty()) << "skipped, not calculated";
            } else {
                // Inside the window the routine accepts the flow as well.
                ASSERT_NE(met, nullptr) << model << " at " << k.flow;
                // Inside the window the model's own calculation also returns a result.
                EXPECT_TRUE(singleCalculation(r, c).hasResult());
            }
        }
    }

    // All series at 3899 m3/h. Bristane 34's text shows the same 3900 to 7150 window.
    LoadSelectionRequest r = cooling(1);
    r.conditions.conditions[Condition::AirFlow] = "3899";
    const LoadSelection s = selectByLoad(r);
    const Candidate& skipped = *find(s.rejected, "Bristane 34", Refrigerant::R22);
    // The window's numbers are whole, so the separator does not show in the text.
    EXPECT_EQ(rejectionText(skipped, kItalian, ','),
              "Portata fuori dai limiti del modello: 3900 - 7150 m3/h");
    EXPECT_EQ(rejectionText(skipped, kEnglish, '.'),
              "Air flow outside the model's range: 3900 - 7150 m3/h");
    // With each model's nominal flow nothing is skipped.
    const std::vector<Rejection> nominal = reasons(selectByLoad(cooling(1)));
    EXPECT_EQ(std::count(nominal.begin(), nominal.end(), Rejection::FlowOutsideWindow), 0);
}

TEST(LoadSelection, StopsOfTheRoutineAreListedWithItsMessage) {
    struct Case {
        const char* returnTemperature;
        const char* returnHumidity;
        const char* text;
    };
    const Case cases[] = {
        {"26", "35", "Calcolo interrotto: Umidità troppo bassa contattare azienda"},
        // The coil inlet must be above 21 degC in cooling.
        {"21", "50", "Calcolo interrotto: Temperatura aria di mandata troppo bassa"},
    };
    for (const Case& k : cases) {
        // Bristane only, at 10 kW. Both return states stop the routine for every model.
        LoadSelectionRequest r = cooling(10);
        r.series = Series::Bristane;
        r.conditions.conditions[Condition::ReturnTemperature] = k.returnTemperature;
        r.conditions.conditions[Condition::ReturnHumidity] = k.returnHumidity;
        const LoadSelection s = selectByLoad(r);
        EXPECT_TRUE(s.ranked.empty());
        // All 14 Bristane models in each of the three refrigerants are rejected. Even then the
        // selection is not refused.
        ASSERT_EQ(s.rejected.size(), 14u * 3u);
        for (const Candidate& c : s.rejected) {
            EXPECT_EQ(c.rejection, Rejection::Stopped);
            // The rejection text is the routine's own message behind a "Calcolo interrotto: "
            // prefix.
            EXPECT_EQ(rejectionText(c, kItalian, '.'), k.text);
        }
    }
}

TEST(LoadSelection, OutdoorLimitLeavesOutTheModelsTheCalculationRefuses) {
    // At 44 degC outdoors, T_max = 60 - (capacity + power) / Beta decides per model.
    LoadSelectionRequest r = cooling(60);
    r.series = Series::Faroven;
    r.refrigerant = Refrigerant::R407C;
    r.conditions.conditions[Condition::OutdoorTemperature] = "44";
    const LoadSelection s = selectByLoad(r);

    // Recomputes the outdoor limit from the routine's own figures. If, say, (capacity + power) /
    // Beta were 16.4, then 60 − 16.4 = 43.6, which truncates to 43 < 44, and the model would be
    // left out.
    auto limitOf = [&](const char* model) {
        // The routine's figures, before the driver's limit check.
        const HeatPumpBalanceArgs a =
            calcola(calculationRequestFor(r, Series::Faroven, model, Refrigerant::R407C),
                    ReportData{})
                .point.args;
        return std::trunc(60 - (a.Resa_compressori + a.Assorbimento_comp) / a.Beta);
    };
    for (const char* model : {"Faroven 78", "Faroven 105", "Faroven 153"}) {
        EXPECT_LT(limitOf(model), 44) << model;
        const Candidate* c = find(s.rejected, model, Refrigerant::R407C);
        ASSERT_NE(c, nullptr) << model;
        EXPECT_EQ(c->rejection, Rejection::OutdoorLimit);
        // A model refused by the outdoor limit carries no figures.
        EXPECT_FALSE(c->performance);
        EXPECT_EQ(rejectionText(*c, kItalian, '.'), "Temperatura esterna oltre i limiti");
    }
    // Faroven 91's limit reaches 44, so the limit does not leave it out, and it heads the ranking.
    EXPECT_GE(limitOf("Faroven 91"), 44);
    ASSERT_FALSE(s.ranked.empty());
    EXPECT_EQ(s.ranked.front().model, "Faroven 91");
}

TEST(LoadSelection, NotConvergedIsItsOwnReason) {
    // A cool, damp return air with no outdoor air: several units find no point,
    // the coil correlation turning towards its pole above their balance.
    LoadSelectionRequest r = cooling(1);
    r.series = Series::Faroven;
    r.conditions.conditions[Condition::ReturnTemperature] = "22";
    r.conditions.conditions[Condition::ReturnHumidity] = "70";
    r.conditions.conditions[Condition::OutdoorTemperature] = "20";
    const LoadSelection s = selectByLoad(r);
    int notConverged = 0;
    for (const Candidate& c : s.rejected) {
        // In this case every rejected unit fails for NotConverged, and for no other reason.
        ASSERT_EQ(c.rejection, Rejection::NotConverged) << c.model;
        // The routine's own status agrees, and the reason reported is CoilWithoutValue.
        EXPECT_EQ(singleCalculation(r, c).point.status, BalanceStatus::NotConverged);
        EXPECT_EQ(c.noBalance.reason, NoBalanceReason::CoilWithoutValue);
        EXPECT_EQ(rejectionText(c, kEnglish, '.'),
                  "No operating point: coil model without value at the inlet air state");
        EXPECT_EQ(
            rejectionText(c, kItalian, ','),
            "Nessun punto di funzionamento: batteria senza valore alle condizioni d'ingresso");
        ++notConverged;
    }
    EXPECT_GT(notConverged, 0);
    // Other Faroven units still find a point and rank, so the whole request is not refused.
    EXPECT_FALSE(s.ranked.empty());
}

TEST(LoadSelection, SensibleRequirementIsJudgedOnItsOwn) {
    // Faroven 61 R407C: 61.3 kW total, 48.3 kW sensible at the defaults.
    LoadSelectionRequest r = cooling(60);
    r.series = Series::Faroven;
    r.refrigerant = Refrigerant::R407C;
    // 50 kW is above the 48.3 kW sensible capacity of Faroven 61, although its 61.3 kW total meets
    // the 60 kW load.
    r.requiredSensible = 50;
    const LoadSelection s = selectByLoad(r);
    const Candidate* c61 = find(s.rejected, "Faroven 61", Refrigerant::R407C);
    ASSERT_NE(c61, nullptr);
    EXPECT_EQ(c61->rejection, Rejection::SensibleTooSmall);
    EXPECT_EQ(roundedText(c61->performance->sensibleCapacity, 1, '.'), "48.3");
    // The total and sensible margins are judged separately: positive for the total, negative for
    // the sensible part.
    EXPECT_GT(c61->margin, 0);
    EXPECT_LT(*c61->sensibleMargin, 0);
    // The next size, Faroven 78, meets both requirements and heads the ranking.
    EXPECT_EQ(s.ranked.front().model, "Faroven 78");
    EXPECT_GE(*s.ranked.front().sensibleMargin, 0);

    // At 48 kW, below 48.3, Faroven 61 meets both requirements and ranks first again.
    r.requiredSensible = 48;
    EXPECT_EQ(selectByLoad(r).ranked.front().model, "Faroven 61");
}

TEST(LoadSelection, BristaneIsLeftOutWhenOutdoorAirIsAsked) {
    LoadSelectionRequest r = cooling(1);
    // A 20 % outdoor share with all series: only Bristane is left out, because its screen has no
    // share box.
    r.conditions.conditions[Condition::OutdoorShare] = "20";
    const LoadSelection s = selectByLoad(r);
    for (const Candidate& c : s.rejected) {
        EXPECT_EQ(c.series, Series::Bristane);
        EXPECT_EQ(c.rejection, Rejection::NoOutdoorShare);
    }
    EXPECT_EQ(s.rejected.size(), 14u * 3u);
    // The three other series, 14 models each, in three refrigerants, all rank at 1 kW.
    EXPECT_EQ(s.ranked.size(), 3u * 14u * 3u);

    // Bristane alone needs no share at all.
    r.series = Series::Bristane;
    // With Bristane alone, an empty share is accepted. With all series the same empty box is
    // refused, as the refusal test shows.
    r.conditions.conditions[Condition::OutdoorShare].clear();
    EXPECT_EQ(selectByLoad(r).ranked.size(), 14u * 3u);
}

// ---- refusals ----------------------------------------------------------------

TEST(LoadSelection, RefusesRequestsItCannotCalculate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        void (*change)(LoadSelectionRequest&);
        const char* italian;
    };
    // Each case changes one thing in a valid 60 kW request with a comma separator and must be
    // refused with the Italian text. The NaN limit gets the same text as a negative limit.
    const Case cases[] = {
        {"mode of neither class", [](LoadSelectionRequest& r) { r.conditions.mode = "Kühlung"; },
         "Scegliere raffreddamento o riscaldamento"},
        {"no load", [](LoadSelectionRequest& r) { r.requiredCapacity = 0; },
         "La resa richiesta deve essere maggiore di 0 kW"},
        {"negative load", [](LoadSelectionRequest& r) { r.requiredCapacity = -5; },
         "La resa richiesta deve essere maggiore di 0 kW"},
        {"sensible above total", [](LoadSelectionRequest& r) { r.requiredSensible = 61; },
         "La resa sensibile richiesta supera la resa totale"},
        {"sensible of 0", [](LoadSelectionRequest& r) { r.requiredSensible = 0; },
         "La resa sensibile richiesta deve essere maggiore di 0 kW"},
        {"sensible in heating",
         [](LoadSelectionRequest& r) {
             r.conditions.mode = "Riscaldamento";
             r.requiredSensible = 10;
         },
         "La resa sensibile si richiede solo in raffreddamento"},
        {"two separators",
         [](LoadSelectionRequest& r) {
             // Two separators in a row make the box invalid. The refusal names the box by its
             // caption.
             r.conditions.conditions[Condition::ReturnTemperature] = "26,,5";
         },
         "Dato non valido: Temperatura aria ricircolo"},
        {"empty share",
         [](LoadSelectionRequest& r) { r.conditions.conditions[Condition::OutdoorShare].clear(); },
         "Dato non valido: Percentuale aria esterna"},
        {"pasted flow",
         [](LoadSelectionRequest& r) { r.conditions.conditions[Condition::AirFlow] = "1 000"; },
         "Dato non valido: Portata aria totale"},
        {"negative oversizing limit", [](LoadSelectionRequest& r) { r.maxOversize = -1; },
         "Il sovradimensionamento massimo non può essere negativo"},
        {"oversizing limit not a number",
         [](LoadSelectionRequest& r) { r.maxOversize = std::numeric_limits<double>::quiet_NaN(); },
         "Il sovradimensionamento massimo non può essere negativo"},
        // The Calculate command's own refusal, once, and nothing is computed.
        {"distance of 0",
         [](LoadSelectionRequest& r) { r.conditions.conditions[Condition::Distance] = "0"; },
         "Il campo \"Distanza dalla macchina\" deve contenere una distanza maggiore di 0 m: "
         "correggere il dato e ripetere il calcolo."},
    };
    for (const Case& k : cases) {
        LoadSelectionRequest r = cooling(60, ',');
        k.change(r);
        const LoadSelection s = selectByLoad(r);
        // A refusal is an error message, and it leaves both lists empty.
        ASSERT_TRUE(s.refusal) << k.name;
        EXPECT_EQ(s.refusal->icon, MessageIcon::Error) << k.name;
        EXPECT_EQ(s.refusal->text, k.italian) << k.name;
        EXPECT_TRUE(s.ranked.empty() && s.rejected.empty()) << k.name;
    }
    // A NaN load is refused as well. Its text is not checked here.
    LoadSelectionRequest r = cooling(nan);
    EXPECT_TRUE(selectByLoad(r).refusal);

    r = cooling(60);
    // With English selected, the refusal uses the English caption of the box.
    r.languageCode = kEnglish;
    r.conditions.conditions[Condition::ReturnHumidity] = "x";
    EXPECT_EQ(selectByLoad(r).refusal->text, "Value not valid: Moisture inside the room");
}

// ---- the window's boxes --------------------------------------------------------

TEST(LoadSelectionInputs, DefaultsAreThoseOfAModelChoiceWithoutTheFlow) {
    using enum Condition;
    // "Cooling" yields the same six cooling defaults as the Italian mode word. AirFlow is absent,
    // so each model later takes its nominal flow.
    const SelectionConditions c = selectionDefaults("Cooling", ',');
    EXPECT_EQ(c.mode, "Cooling");
    ConditionTexts cooling;
    cooling[ReturnTemperature] = "26";
    cooling[ReturnHumidity] = "50";
    cooling[OutdoorShare] = "0";
    cooling[OutdoorTemperature] = "35";
    cooling[OutdoorHumidity] = "50";
    cooling[Distance] = "15";
    EXPECT_EQ(c.conditions, cooling) << "no air flow";
    // "Recirea" yields a return of 20 and an outdoor temperature of 10. A mode word of neither
    // class, such as "Kühlung", leaves the boxes empty.
    const SelectionConditions h = selectionDefaults("Recirea", ',');
    EXPECT_EQ(std::tie(h.conditions[ReturnTemperature], h.conditions[OutdoorTemperature]),
              std::make_tuple("20", "10"));
    EXPECT_TRUE(selectionDefaults("Kühlung", ',').conditions[ReturnTemperature].empty());
}

TEST(LoadSelectionInputs, ConditionMustPassEveryScreenTheSelectionMayOpen) {
    // An empty series or refrigerant means the value must pass every screen the selection could
    // open.
    constexpr std::optional<Series> kAll;
    constexpr std::optional<Refrigerant> kAny;
    const Message temperatureWrong{MessageIcon::Error, "Temperatura aria non corretta"};
    const Message outdoorWrong{MessageIcon::Error, "Temperatura aria esterna non corretta"};
    struct Case {
        Condition box;
        const char* text;
        const char* mode;
        std::optional<Series> series;
        std::optional<Refrigerant> refrigerant;
        Messages refusal; // empty: accepted
    };
    // Faroven alone accepts 18 in heating. With all series, another screen refuses it with its own
    // message.
    const Case cases[] = {
        // Faroven heating takes 5 to 22, the other screens 20 to 35 in any mode.
        {Condition::ReturnTemperature, "18", "Riscaldamento", Series::Faroven, kAny, {}},
        {Condition::ReturnTemperature,
         "18",
         "Riscaldamento",
         kAll,
         kAny,
         {temperatureWrong, {MessageIcon::Information, "Inserire temperature: 22°C < T < 35°C"}}},
        {Condition::ReturnTemperature, "21", "Riscaldamento", kAll, kAny, {}},
        // Faroven checks nothing under another language's mode word.
        {Condition::ReturnTemperature, "50", "Cooling", Series::Faroven, kAny, {}},
        {Condition::ReturnTemperature,
         "50",
         "Cooling",
         Series::Ustrane,
         kAny,
         {temperatureWrong, {MessageIcon::Information, "Inserire temperatura: 22°C < T < 35°C"}}},
        // R134a alone goes to 52 degC outdoors.
        {Condition::OutdoorTemperature, "48", "Raffreddamento", kAll, Refrigerant::R134a, {}},
        {Condition::OutdoorTemperature,
         "48",
         "Raffreddamento",
         kAll,
         kAny,
         {outdoorWrong, {MessageIcon::Information, "Inserire 20°C < T < 45°C"}}},
        {Condition::ReturnHumidity,
         "30",
         "Raffreddamento",
         Series::Corvalo,
         kAny,
         {{MessageIcon::Error, "Percentuale umidità non corretta"},
          {MessageIcon::Information, " 40% < Percentuale umidità  < 70%"}}},
        // The flow is judged per model: any number, or nothing for the nominal flows.
        {Condition::AirFlow, "", "Raffreddamento", kAll, kAny, {}},
        {Condition::AirFlow, "99999", "Raffreddamento", kAll, kAny, {}},
        {Condition::AirFlow,
         "1,,2",
         "Raffreddamento",
         kAll,
         kAny,
         {{MessageIcon::Error, "Valore non numerico"},
          {MessageIcon::Information, "Inserire un numero in m3/h"}}},
        // The Bristane screen has no share box to check.
        {Condition::OutdoorShare, "150", "Raffreddamento", Series::Bristane, kAny, {}},
    };
    // Accepted exactly when no messages come back. A refused value also sets emptyBox.
    for (const Case& k : cases) {
        const LeaveVerdict v =
            conditionLeaveCheck(k.box, k.text, k.mode, k.series, k.refrigerant, ',');
        EXPECT_EQ(v.accepted, k.refusal.empty()) << quantityRow(k.box).option << " " << k.text;
        EXPECT_EQ(v.messages, k.refusal) << quantityRow(k.box).option << " " << k.text;
        EXPECT_EQ(v.emptyBox, !k.refusal.empty()) << quantityRow(k.box).option << " " << k.text;
    }
}

TEST(LoadSelectionInputs, RequiredCapacityBoxes) {
    // Either decimal separator in every locale, as the calculation screens.
    for (const char32_t key : {U'0', U'9', U',', U'.', U'\b'}) {
        EXPECT_TRUE(loadKeyAccepted(key, ',')) << static_cast<int>(key);
    }
    for (const char32_t key : {U'-', U'a', U' '}) {
        EXPECT_FALSE(loadKeyAccepted(key, ',')) << static_cast<int>(key);
    }
    EXPECT_TRUE(loadKeyAccepted(U'.', '.'));

    // The first argument selects the sensible box. An empty total capacity is refused without
    // emptyBox.
    const LeaveVerdict missing = loadLeaveCheck(false, "", kItalian, ',');
    EXPECT_EQ(missing,
              (LeaveVerdict{false, {{MessageIcon::Error, "Inserire la resa richiesta"}}, false}));
    // An empty sensible box is accepted, because the sensible requirement is optional.
    EXPECT_TRUE(loadLeaveCheck(true, "", kItalian, ',').accepted);
    EXPECT_TRUE(loadLeaveCheck(false, "12,5", kItalian, ',').accepted);
    // A sensible capacity of 0 is refused with emptyBox set, and the text follows the language
    // code.
    const LeaveVerdict zero = loadLeaveCheck(true, "0", kEnglish, ',');
    EXPECT_EQ(zero, (LeaveVerdict{
                        false,
                        {{MessageIcon::Error, "The required sensible capacity must be above 0 kW"}},
                        true}));
    // "1,2,3" has more than one separator, so it is refused.
    EXPECT_FALSE(loadLeaveCheck(false, "1,2,3", kItalian, ',').accepted);
}

TEST(LoadSelectionInputs, TextsAreEnglishForEveryLanguageButItalian) {
    const auto missing = [](int code) { return loadLeaveCheck(false, "", code, ',').messages; };
    // Every one of these languages gets the English texts.
    for (const int code : {kEnglish, kGerman, kFrench, kSpanish, kRomanian}) {
        EXPECT_EQ(missing(code), (Messages{{MessageIcon::Error, "Enter the required capacity"}}))
            << code;
        EXPECT_EQ(loadSelectionCaption(CaptionRole::Distance, code), "Noise level distance")
            << code;
    }
    // kNoLanguage gets the Italian texts, just like kItalian.
    for (const int code : {kNoLanguage, kItalian}) {
        EXPECT_EQ(missing(code), (Messages{{MessageIcon::Error, "Inserire la resa richiesta"}}))
            << code;
        EXPECT_EQ(loadSelectionCaption(CaptionRole::Distance, code), "Distanza dalla macchina")
            << code;
    }
}

} // namespace
} // namespace rooftop
