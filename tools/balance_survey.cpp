// Runs the Calculate command on random inputs that the calculation screens
// accept and tells, per balance routine, how the calculations end: a result
// from the routine's own passes or from the fallback solve, or no result and
// why. Also gives the mean processor time of a calculation and the slowest
// one that needed the fallback.
//
//   balance_survey [COUNT per routine, default 50000] [SEED, default 1]
#include "core/calculation/calculation_driver.h"
#include "core/data/model_catalogue.h"
#include "core/strings/number_text.h"
#include "core/thermo/cooling_balance.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace rooftop;

enum Ending {
    ByIteration,
    BySecondPasses, // the passes again, the bisection's coil factor on every evaluation
    ByDirectSolve,  // the condensing temperature solved for directly
    Stopped,        // a check of the routine before its passes
    OutdoorLimit,   // beyond the limit the driver computes
    BelowRange,
    AboveRange,
    CoilWithoutValue,
    Cycling,
    Other, // no result for any other reason
    kEndingCount
};

constexpr const char* kEndingNames[kEndingCount] = {
    "result, passes",
    "result, fallback (a)",
    "result, fallback (b)",
    "stopped by a check",
    "outdoor limit",
    "below e range",
    "above e range",
    "coil no value",
    "cycling",
    "other",
};

struct Routine {
    const char* name;
    Refrigerant refrigerant;
    bool heating;
};

constexpr Routine kRoutines[] = {
    {"convergenza_totale (R407C cooling)", Refrigerant::R407C, false},
    {"convergenza_totale1 (R22 cooling)", Refrigerant::R22, false},
    {"convergenza_totale2 (R134a cooling)", Refrigerant::R134a, false},
    {"convergenza_pompa (R407C heat pump)", Refrigerant::R407C, true},
    {"convergenza_pompa1 (R22 heat pump)", Refrigerant::R22, true},
    {"convergenza_pompa2 (R134a heat pump)", Refrigerant::R134a, true},
};

// What a calculation screen lets through its leave checks, in Italian.
CalculationRequest draw(std::mt19937_64& rng, const Routine& routine) {
    auto whole = [&](int a, int b) { return std::uniform_int_distribution(a, b)(rng); };
    auto tenths = [&](double a, double b) {
        return whole(static_cast<int>(a * 10), static_cast<int>(b * 10)) / 10.0;
    };
    const char sep = ',';
    const auto series = static_cast<Series>(whole(0, 3));
    const int size = kSizes[static_cast<std::size_t>(whole(0, 13))];
    CalculationRequest q;
    q.series = series;
    q.model = modelText(seriesName(series), size);
    q.refrigerant = std::string(refrigerantText(routine.refrigerant));
    q.mode = routine.heating ? "Riscaldamento" : "Raffreddamento";
    ModelRecord record;
    lookupModel(q.model, Refrigerant::R407C, record);
    const bool farovenHeating = routine.heating && series == Series::Faroven;
    using enum Condition;
    q.conditions[ReturnTemperature] =
        shortestText(farovenHeating ? tenths(5, 22) : tenths(20, 35), sep);
    q.conditions[ReturnHumidity] = std::to_string(whole(40, 70));
    q.conditions[AirFlow] =
        std::to_string(whole(static_cast<int>(std::ceil(0.6 * record.nominalAirFlow)),
                             static_cast<int>(std::floor(1.1 * record.nominalAirFlow))));
    if (hasCondition(series, OutdoorShare)) {
        q.conditions[OutdoorShare] = std::to_string(whole(0, 100));
    }
    const double outdoorHighest =
        routine.heating ? 20 : (routine.refrigerant == Refrigerant::R134a ? 52 : 45);
    q.conditions[OutdoorTemperature] =
        shortestText(tenths(routine.heating ? -5 : 20, outdoorHighest), sep);
    q.conditions[OutdoorHumidity] = std::to_string(whole(40, 70));
    q.conditions[Distance] = std::to_string(whole(1, 50));
    q.languageCode = 2;
    q.decimalSeparator = sep;
    return q;
}

// Whether the routine's passes with the bisection's coil factor on the first
// evaluation as well converge: the first stage of the fallback.
bool secondPassesConverge(const CalculationRequest& q, const Routine& routine) {
    if (routine.heating) {
        return false;
    }
    CoolingConstants k = coolingConstants(routine.refrigerant);
    if (k.firstCoilFactor == k.bisectionCoilFactor) {
        return false;
    }
    k.firstCoilFactor = k.bisectionCoilFactor;
    CoolingBalanceArgs args;
    fillBalanceInputs(std::get<DesignConditions>(readConditions(q)), q.model, args);
    const BalanceOutcome outcome = runCoolingBalance(k, args);
    return outcome.status == BalanceStatus::Converged && outcome.solvedBy == SolvedBy::Iteration;
}

Ending endingOf(const CalculationOutcome& o, const CalculationRequest& q, const Routine& routine) {
    if (o.hasResult()) {
        if (o.point.solvedBy == SolvedBy::Iteration) {
            return ByIteration;
        }
        return secondPassesConverge(q, routine) ? BySecondPasses : ByDirectSolve;
    }
    switch (o.point.status) {
    case BalanceStatus::Stopped:
        return Stopped;
    case BalanceStatus::Converged:
        for (const Message& m : o.messages) {
            if (m == outdoorLimitMessage()) {
                return OutdoorLimit;
            }
        }
        return Other;
    case BalanceStatus::NotConverged:
        break;
    }
    switch (o.point.noBalance.reason) {
    case NoBalanceReason::EvaporatingBelowRange:
        return BelowRange;
    case NoBalanceReason::EvaporatingAboveRange:
        return AboveRange;
    case NoBalanceReason::CoilWithoutValue:
        return CoilWithoutValue;
    case NoBalanceReason::Cycling:
        return Cycling;
    case NoBalanceReason::None:
        break;
    }
    return Other;
}

struct WithoutPoint {
    const char* routine;
    long passesFail, below, above, coil, cycling, unexplained;
};

struct Timed {
    double microseconds = 0;
    CalculationRequest request;
};

constexpr std::size_t kRetimed = 20;
constexpr int kRepeats = 20;

double microsecondsOf(const CalculationRequest& q) {
    const auto start = std::chrono::steady_clock::now();
    const CalculationOutcome o = calcola(q, ReportData{});
    const auto end = std::chrono::steady_clock::now();
    volatile bool keep = o.hasResult();
    (void)keep;
    return std::chrono::duration<double, std::micro>(end - start).count();
}

double bestTime(const CalculationRequest& q) {
    double best = microsecondsOf(q);
    for (int i = 1; i < kRepeats; ++i) {
        best = std::min(best, microsecondsOf(q));
    }
    return best;
}

std::string describe(const CalculationRequest& q) {
    const ConditionTexts& c = q.conditions;
    using enum Condition;
    return q.model + " " + q.refrigerant + " " + q.mode + ": " + c[ReturnTemperature] + " °C " +
           c[ReturnHumidity] + " %, " + c[AirFlow] + " m3/h, share " +
           (c[OutdoorShare].empty() ? "-" : c[OutdoorShare]) + " %, outdoor " +
           c[OutdoorTemperature] + " °C " + c[OutdoorHumidity] + " %";
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 50000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;

    std::printf("| routine | draws |");
    for (const char* name : kEndingNames) {
        std::printf(" %s |", name);
    }
    std::printf(" mean µs | slowest fallback µs |\n|---|---|");
    for (int i = 0; i < kEndingCount; ++i) {
        std::printf("---|");
    }
    std::printf("---|---|\n");

    std::vector<std::string> slowest;
    std::vector<WithoutPoint> withoutPoint;
    for (const Routine& routine : kRoutines) {
        std::mt19937_64 rng(seed * 1000003u + static_cast<unsigned>(&routine - kRoutines));
        long endings[kEndingCount] = {};
        long passesFail = 0;  // what the routine's passes alone left without a point
        long unexplained = 0; // no balance point and no reason for it
        double slowestFallback = 0;
        CalculationRequest slowestRequest;
        std::vector<Timed> fallbacks;
        double cpuSeconds = 0;
        for (int i = 0; i < count; ++i) {
            const CalculationRequest q = draw(rng, routine);
            const std::clock_t cpuStart = std::clock();
            const auto start = std::chrono::steady_clock::now();
            const CalculationOutcome o = calcola(q, ReportData{});
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
            cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
            ++endings[endingOf(o, q, routine)];
            // Every calculation whose own passes failed went through the fallback.
            const bool fallback = o.point.status == BalanceStatus::NotConverged ||
                                  o.point.solvedBy == SolvedBy::Fallback;
            if (o.point.status == BalanceStatus::NotConverged &&
                o.point.noBalance.reason == NoBalanceReason::None) {
                ++unexplained;
            }
            if (fallback) {
                ++passesFail;
                fallbacks.push_back({us, q});
            }
        }
        // One timing can catch the machine busy with something else: the
        // slowest few are timed again and keep their best time.
        std::sort(fallbacks.begin(), fallbacks.end(),
                  [](const Timed& a, const Timed& b) { return a.microseconds > b.microseconds; });
        fallbacks.resize(std::min<std::size_t>(fallbacks.size(), kRetimed));
        for (Timed& t : fallbacks) {
            t.microseconds = bestTime(t.request);
            if (t.microseconds > slowestFallback) {
                slowestFallback = t.microseconds;
                slowestRequest = t.request;
            }
        }
        std::printf("| %s | %d |", routine.name, count);
        for (const long n : endings) {
            std::printf(" %.2f %% |", 100.0 * static_cast<double>(n) / count);
        }
        std::printf(" %.1f | %.0f |\n", 1e6 * cpuSeconds / count, slowestFallback);
        withoutPoint.push_back({routine.name, passesFail, endings[BelowRange], endings[AboveRange],
                                endings[CoilWithoutValue], endings[Cycling], unexplained});
        if (slowestFallback > 0) {
            slowest.push_back(describe(slowestRequest));
        }
    }
    // Before the second solve every calculation whose passes failed ended
    // with the one generic error; after it, only those without a balance
    // point, each with its reason.
    std::printf("\n| routine | before: not converged | after: below e range | above e range | "
                "coil no value | cycling | not converged |\n|---|---|---|---|---|---|---|\n");
    for (const WithoutPoint& w : withoutPoint) {
        auto share = [count](long n) { return 100.0 * static_cast<double>(n) / count; };
        std::printf("| %s | %.2f %% | %.2f %% | %.2f %% | %.2f %% | %.2f %% | %.2f %% |\n",
                    w.routine, share(w.passesFail), share(w.below), share(w.above), share(w.coil),
                    share(w.cycling), share(w.unexplained));
    }
    std::printf("\nSlowest calculations that needed the fallback:\n");
    for (const std::string& s : slowest) {
        std::printf("  %s\n", s.c_str());
    }
    return 0;
}
