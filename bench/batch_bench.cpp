// The command-line batch against what it cannot avoid: the calculations of its
// rows (the Calculate command, texts included) plus reading and writing CSV.
#include "cli/batch.h"
#include "cli/csv.h"
#include "cli/point_request.h"
#include "core/data/model_catalogue.h"
#include "core/strings/csv_text.h"

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

using namespace rooftop;

// A batch over the whole catalogue in both modes, conditions drawn over what
// the screens accept.
const std::string& batchInput() {
    static const std::string text = [] {
        std::mt19937 rng(1);
        auto uniform = [&](double a, double b) {
            return std::to_string(std::uniform_real_distribution(a, b)(rng));
        };
        std::string out = "series,size,mode,refrigerant,return-temp,return-rh,outdoor-temp,"
                          "outdoor-rh,distance\n";
        for (int repeat = 0; repeat < 6; ++repeat) {
            for (std::string_view series : kSeriesNames) {
                for (int size : kSizes) {
                    for (Refrigerant refrigerant : kRefrigerants) {
                        for (const bool heating : {false, true}) {
                            out += std::string(series) + "," + std::to_string(size) + "," +
                                   (heating ? "heating," : "cooling,") +
                                   std::string(refrigerantText(refrigerant)) + "," +
                                   (heating ? uniform(20, 22) : uniform(20, 35)) + "," +
                                   uniform(40, 70) + "," +
                                   (heating ? uniform(-5, 20) : uniform(20, 45)) + "," +
                                   uniform(40, 70) + ",15\n";
                        }
                    }
                }
            }
        }
        return out;
    }();
    return text;
}

std::vector<CalculationRequest> requests() {
    const auto lines = cli::parseCsv(batchInput(), ',');
    std::vector<CalculationRequest> out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        cli::PointFields fields;
        for (std::size_t f = 0; f < lines[0].fields.size(); ++f) {
            fields[lines[0].fields[f]] = lines[i].fields[f];
        }
        out.push_back(std::get<CalculationRequest>(cli::buildRequest(fields, {})));
    }
    return out;
}

// The whole batch, streamed from text to text, with as many jobs as the
// argument says (0: one per core).
void BM_Batch(benchmark::State& state) {
    cli::BatchSettings settings;
    settings.jobs = state.range(0) > 0 ? static_cast<int>(state.range(0))
                                       : static_cast<int>(std::thread::hardware_concurrency());
    cli::BatchSummary summary;
    cli::BatchError error;
    for (auto _ : state) {
        std::istringstream in(batchInput());
        std::ostringstream out;
        cli::runBatch(in, out, settings, summary, error);
        benchmark::DoNotOptimize(out.str().data());
    }
    state.SetItemsProcessed(state.iterations() * summary.rows);
    state.counters["jobs"] = settings.jobs;
}
BENCHMARK(BM_Batch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CalculationsOnly(benchmark::State& state) {
    const std::vector<CalculationRequest> all = requests();
    const ReportData report;
    for (auto _ : state) {
        for (const CalculationRequest& request : all) {
            CalculationOutcome outcome = calcola(request, report);
            benchmark::DoNotOptimize(outcome.shown.capacity);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(all.size()));
}
BENCHMARK(BM_CalculationsOnly)->Unit(benchmark::kMillisecond);

// Rows whose model cell is a long text no model is (a paste gone wrong): each
// is refused as any unknown model is, and its time should not grow with the
// cell beyond reading and copying it. The argument is the cell's length.
void BM_LongCells(benchmark::State& state) {
    const std::string cell = "Faroven " + std::string(static_cast<std::size_t>(state.range(0)), '7');
    std::string input = "model,outdoor-temp\n";
    constexpr int kRows = 10;
    for (int row = 0; row < kRows; ++row) {
        input += cell + ",35\n";
    }
    cli::BatchSettings settings;
    settings.jobs = 1;
    cli::BatchSummary summary;
    cli::BatchError error;
    std::size_t written = 0;
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out;
        cli::runBatch(in, out, settings, summary, error);
        written = out.str().size();
    }
    state.SetItemsProcessed(state.iterations() * summary.rows);
    state.counters["bytesPerRowOut"] = static_cast<double>(written) / kRows;
}
BENCHMARK(BM_LongCells)
    ->Arg(16)
    ->Arg(1024)
    ->Arg(64 * 1024)
    ->Arg(1000 * 1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Reading the input rows and writing rows the size of the results.
void BM_CsvReadWrite(benchmark::State& state) {
    long rows = 0;
    for (auto _ : state) {
        const auto lines = cli::parseCsv(batchInput(), ',');
        std::string out;
        for (const cli::CsvLine& line : lines) {
            cli::CsvRow row = line.fields;
            row.insert(row.end(),
                       {"ok", "", "81.2", "23.3", "3.5", "14.9", "95.8", "42", "88.6", "60.6"});
            appendCsvRow(out, row, ',');
        }
        benchmark::DoNotOptimize(out.data());
        rows = static_cast<long>(lines.size());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CsvReadWrite)->Unit(benchmark::kMillisecond);

} // namespace
