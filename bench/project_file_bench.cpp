// Opening the largest project the reader takes: 1000 units in a file just
// under the 8 MiB limit. Reading is the text to the tree and the checks;
// opening adds the recomputation of every unit, which is what the window
// waits for. Finding a member's line and column is the cost of a refusal.
#include "core/documents/project_file.h"
#include "project_samples.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace rooftop;

// The sample's units over and over, each with long saved messages so the file
// comes as near the limit as a file may.
std::string largestProjectFile() {
    const Project sample = samples::sampleProject();
    const auto build = [&](std::size_t messageLength) {
        Project project = sample;
        project.info.notes = std::string(kMaxNotesLength, 'n');
        project.units.clear();
        for (std::size_t i = 0; i < kMaxUnits; ++i) {
            ProjectUnit unit = sample.units[i % sample.units.size()];
            unit.tag = "RTU-" + std::to_string(i + 1);
            for (int k = 0; k < 4; ++k) {
                unit.results.messages.push_back(
                    {MessageIcon::Information, std::string(messageLength, 'm')});
            }
            project.units.push_back(std::move(unit));
        }
        return writeProjectFile(project);
    };
    // The longest message that keeps the file within the limit.
    std::size_t low = 0;
    std::size_t high = 2000; // the longest message a file keeps
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (build(mid).size() <= kMaxProjectFileBytes) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return build(low);
}

const std::string& largestFile() {
    static const std::string file = largestProjectFile();
    return file;
}

void BM_ReadLargestProject(benchmark::State& state) {
    const std::string& file = largestFile();
    for (auto _ : state) {
        ProjectReading read = readProjectFile(file);
        benchmark::DoNotOptimize(read);
        if (!read.project) {
            state.SkipWithError("the file was refused");
        }
    }
    state.counters["MiB"] = static_cast<double>(file.size()) / (1 << 20);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadLargestProject)->Unit(benchmark::kMillisecond);

void BM_OpenLargestProject(benchmark::State& state) {
    const std::string& file = largestFile();
    for (auto _ : state) {
        OpenedProject opened = openProjectFile(file);
        benchmark::DoNotOptimize(opened);
    }
}
BENCHMARK(BM_OpenLargestProject)->Unit(benchmark::kMillisecond);

// A refusal of the last unit: its line and column found by reading the text again.
void BM_RefuseLastUnitOfLargestProject(benchmark::State& state) {
    std::string file = largestFile();
    const std::size_t at = file.rfind("\"quantity\": ");
    file.replace(at, 13, "\"quantity\": 0");
    for (auto _ : state) {
        ProjectReading read = readProjectFile(file);
        benchmark::DoNotOptimize(read);
        if (!read.error || read.error->line == 0) {
            state.SkipWithError("no refusal with its line");
        }
    }
}
BENCHMARK(BM_RefuseLastUnitOfLargestProject)->Unit(benchmark::kMillisecond);

} // namespace
