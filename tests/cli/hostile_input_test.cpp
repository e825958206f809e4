// rooftop-calc fed random and hostile option values and CSV cells: it answers
// with a documented exit status, never crashes, and every JSON it writes is
// valid UTF-8 JSON.
#include "calc_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <string>
#include <vector>

namespace {

using rooftop::test::DirectRun;
using rooftop::test::runCalcDirect;

// Every value comes from one seeded std::mt19937, so a test sees the same sequence on each run and
// a failure can be replayed. value(), randomBytes() and pick() all advance the same generator, so
// adding or reordering a draw changes every later value.
class Hostile {
  public:
    explicit Hostile(unsigned seed) : rng_(seed) {}

    // One draw in four (pick(4) returning 0) gives random bytes. The other three pick uniformly
    // from the fixed list, which is built on the first call and shared by every Hostile.
    std::string value() {
        static const std::vector<std::string> kValues = {
            "", " ", "0", "-0", "NaN", "nan", "inf", "-inf", "1e308", "-1e308", "1e-308",
            "179769313486231570000000000000000000000000000000000000000000000000000000000000000",
            "0.000000000000000000000000000000001", "35", "-5", "26,5", "26.5", "1,000", "1.000",
            "15800", "Faroven 78", "bristane 34", "r22", "R134A", "heating", "Riscaldamento",
            "\"", "\"\"", "'", "\\", ";", ",", "\t", "\n", "\r", "--json", "-", "--",
            "\xff\xfe", "\xc3\x28", "\xe2\x82", "Faroven \xff 78", "\xef\xbb\xbf" "35",
            std::string(100000, '9'), std::string(5000, 'a'), "%s%s%n", "{}", "null",
        };
        switch (pick(4)) {
        case 0:
            return randomBytes();
        default:
            return kValues[pick(kValues.size())];
        }
    }

    std::string randomBytes() {
        // pick(24) gives 0 to 23, so the text is 1 to 24 bytes long and never empty.
        std::string out(1 + pick(24), ' ');
        for (char& c : out) {
            // 1 + pick(255) spans 1 to 255, so every byte value but zero can appear.
            c = static_cast<char>(1 + pick(255)); // no NUL: it cannot pass in argv
        }
        return out;
    }

    // Uniform over 0 to n - 1. n must be at least 1; every call here passes a fixed positive
    // count.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  private:
    std::mt19937 rng_;
};

// MapAndSelect draws only from index 4 on, which leaves --series, --model, --size and --mode to
// its fixed arguments.
const std::vector<std::string> kPointOptions = {
    "--series",     "--model",      "--size",     "--mode",     "--refrigerant", "--return-temp",
    "--return-rh",  "--flow",       "--outdoor-share", "--outdoor-temp", "--outdoor-rh",
    "--distance",   "--locale",     "--language"};

// Holds what every hostile run must keep: no signal, and exit status 0, 1 or 2. JSON output must
// parse whenever any is written, and a status 2 run without --json must write no standard output.
void expectDocumented(const DirectRun& run, const std::vector<std::string>& arguments,
                      bool json) {
    // Each argument is bracketed and clipped to 60 characters, so failure messages stay readable
    // even with the 100000-character values.
    std::string shown;
    for (const std::string& a : arguments) {
        shown += '[';
        shown += a.substr(0, 60);
        shown += "] ";
    }
    ASSERT_EQ(run.signal, 0) << "ended by a signal: " << shown << "\n" << run.err;
    EXPECT_TRUE(run.status == 0 || run.status == 1 || run.status == 2)
        << run.status << ": " << shown << "\n"
        << run.err;
    if (json && !run.out.empty()) {
        EXPECT_TRUE(nlohmann::json::accept(run.out)) << shown << "\n" << run.out;
    }
    if (run.status == 2 && !json) {
        EXPECT_TRUE(run.out.empty()) << "a refusal writes no result: " << shown;
    }
}

TEST(HostileInput, PointOptions) {
    Hostile hostile(14);
    for (int run = 0; run < 200; ++run) {
        // Odd runs name a model the other tests use, so the hostile values reach the other options
        // instead of stopping at the model.
        std::vector<std::string> arguments{"--model", run % 2 ? "Faroven 78" : hostile.value()};
        // One to four option pairs are added, and the same option may be drawn twice.
        const std::size_t options = 1 + hostile.pick(4);
        for (std::size_t i = 0; i < options; ++i) {
            arguments.push_back(kPointOptions[hostile.pick(kPointOptions.size())]);
            arguments.push_back(hostile.value());
        }
        // Runs 0, 3, 6 and so on also try --no-range-check alongside the hostile values.
        if (run % 3 == 0) {
            arguments.push_back("--no-range-check");
        }
        arguments.push_back("--json");
        expectDocumented(runCalcDirect(arguments), arguments, true);
    }
}

TEST(HostileInput, MapAndSelect) {
    Hostile hostile(15);
    for (int run = 0; run < 40; ++run) {
        std::vector<std::string> arguments;
        if (run % 2 == 0) {
            // Even runs draw a map: over outdoor-temp when run is a multiple of 4, over flow
            // otherwise. Odd runs select, with a hostile --load on multiples of 3 and a hostile
            // --series on multiples of 5.
            arguments = {"map", "--vary", run % 4 ? "flow" : "outdoor-temp", "--model",
                         "Corvalo 91", "--json"};
        } else {
            arguments = {"select", "--load", run % 3 ? "60" : hostile.value(), "--series",
                         run % 5 ? "Ustrane" : hostile.value(), "--json"};
        }
        for (int i = 0; i < 2; ++i) {
            const std::string& option = kPointOptions[4 + hostile.pick(kPointOptions.size() - 4)];
            // --flow is never given to select, and the skipped draw leaves that run with one pair
            // fewer.
            if (arguments[0] == "select" && option == "--flow") {
                continue;
            }
            arguments.push_back(option);
            arguments.push_back(hostile.value());
        }
        if (run % 3 == 0) {
            arguments.push_back("--no-range-check");
        }
        expectDocumented(runCalcDirect(arguments), arguments, true);
    }
}

TEST(HostileInput, BatchCells) {
    Hostile hostile(16);
    const std::vector<std::string> columns = {"model", "mode", "refrigerant", "flow",
                                              "outdoor-temp", "return-rh", "tag"};
    for (int run = 0; run < 30; ++run) {
        // Odd runs put three fixed bytes before the header, and runs not divisible by 3 end lines
        // with CR LF, so the reader meets both forms of each.
        std::string csv = run % 2 ? "\xef\xbb\xbf" : "";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            csv += (c ? "," : "") + columns[c];
        }
        csv += run % 3 ? "\r\n" : "\n";
        for (int row = 0; row < 12; ++row) {
            for (std::size_t c = 0; c < columns.size(); ++c) {
                // Odd rows give column 0 a model the other tests use. One cell in three is quoted
                // with its inner quotes doubled, so a"b becomes "a""b".
                std::string cell = c == 0 && row % 2 ? "Faroven 78" : hostile.value();
                if (hostile.pick(3) == 0) {
                    std::string quoted = "\"";
                    for (const char ch : cell) {
                        quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
                    }
                    cell = quoted + "\"";
                }
                csv += (c ? "," : "") + cell;
            }
            csv += run % 3 ? "\r\n" : "\n";
        }
        const std::vector<std::string> arguments{"--input", "-", "--output", "-", "--jobs", "2"};
        const DirectRun result = runCalcDirect(arguments, csv);
        expectDocumented(result, arguments, false);
        // The header names only the fixed columns, so no cell, however hostile, may turn the run
        // into a status 2 refusal.
        EXPECT_NE(result.status, 2) << "the header is usable: " << result.err;
        EXPECT_NE(result.err.find("rows, "), std::string::npos) << result.err;
    }
}

} // namespace
