// rooftop-calc: the Calculate command of a calculation screen, from the shell.
#include "cli/batch.h"
#include "cli/cli_options.h"
#include "cli/map_command.h"
#include "cli/outcome_output.h"
#include "cli/point_request.h"
#include "cli/select_command.h"
#include "core/data/model_catalogue.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace rooftop;

constexpr const char* kUsage = R"(usage:
  rooftop-calc [--series NAME] (--model TEXT | --size N) [conditions] [--json] [--locale NAME]
  rooftop-calc --input points.csv --output results.csv [--locale NAME]
  rooftop-calc catalogue
  rooftop-calc map --vary outdoor-temp|flow ...   (see rooftop-calc map --help)
  rooftop-calc select --load KW ...               (see rooftop-calc select --help)

Computes what the Calculate command of the series' calculation screen computes.

  --series NAME         Faroven, Corvalo, Ustrane or Bristane (taken from --model if not given)
  --model TEXT          model text, e.g. "Faroven 78"
  --size N              size, with --series
  --mode WORD           cooling, heating, or a word of the screen's mode list
                        (Raffreddamento, Riscaldamento, Cooling, Heating, ...); default cooling
  --refrigerant NAME    R407C, R22 or R134a; default R407C
  --return-temp T       return-air temperature, degC
  --return-rh RH        return-air relative humidity, %
  --flow V              total air flow, m3/h (default: the model's nominal flow)
  --outdoor-share S     share of outdoor air, % (not on the Bristane screen)
  --outdoor-temp T      outdoor-air temperature, degC
  --outdoor-rh RH       outdoor-air relative humidity, %
  --distance D          listening distance, m
  Conditions not given take the values a model choice fills in on the screen.

  --json                one JSON object instead of the table
  --locale NAME         read and write numbers as in this locale (it_IT, de, en_GB, C...);
                        default: a point as decimal separator
  --input FILE          CSV with a header naming the options above (without --), one point
                        per row; empty cells take the defaults
  --output FILE         where the result rows go ("-" for standard output)

Exit status: 0 with a result (every row, in batch), 1 without, 2 for bad usage.
)";

int usageError(const std::string& why) {
    std::fprintf(stderr, "rooftop-calc: %s\n(see rooftop-calc --help)\n", why.c_str());
    return 2;
}

int printCatalogue() {
    std::printf("%-14s %-7s %-13s %-13s %-13s %9s %8s\n", "Model", "Refrig.", "Compr. 1-2",
                "Compr. 3-4", "Coil", "Air m3/h", "Price");
    for (std::string_view series : kSeriesNames) {
        for (int size : kSizes) {
            const std::string model = modelText(series, size);
            for (Refrigerant refrigerant : kRefrigerants) {
                ModelRecord record;
                if (!lookupModel(model, refrigerant, record)) {
                    continue;
                }
                const std::string pair1(record.compressor1Code);
                const std::string pair2 =
                    record.compressor3Fitted == 1 ? std::string(record.compressor3Code) : "-";
                std::printf("%-14s %-7s %-13s %-13s %-13s %9.0f %8.0f\n", model.c_str(),
                            std::string(refrigerantText(refrigerant)).c_str(), pair1.c_str(),
                            pair2.c_str(), std::string(record.coilCode).c_str(),
                            record.nominalAirFlow, record.price);
            }
        }
    }
    return 0;
}

void showProgress(int done, int total) {
    constexpr int kWidth = 40;
    const int filled = total > 0 ? done * kWidth / total : kWidth;
    std::fprintf(stderr, "\r[%.*s%*s] %d/%d", filled, "########################################",
                 kWidth - filled, "", done, total);
    if (done == total) {
        std::fputc('\n', stderr);
    }
}

int runBatchFiles(const std::string& inputPath, const std::string& outputPath, char separator) {
    std::ifstream in(inputPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "rooftop-calc: cannot read %s\n", inputPath.c_str());
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        std::fprintf(stderr, "rooftop-calc: cannot read %s\n", inputPath.c_str());
        return 2;
    }
    cli::BatchResult result;
    cli::BatchError error;
    if (!cli::runBatch(text.str(), separator, isatty(STDERR_FILENO) ? showProgress : nullptr,
                       result, error)) {
        std::fprintf(stderr, "rooftop-calc: %s: %s\n", inputPath.c_str(), error.text.c_str());
        return 2;
    }
    if (outputPath == "-") {
        std::fwrite(result.csv.data(), 1, result.csv.size(), stdout);
        std::fflush(stdout);
    } else {
        std::ofstream out(outputPath, std::ios::binary);
        out.write(result.csv.data(), static_cast<std::streamsize>(result.csv.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "rooftop-calc: cannot write %s\n", outputPath.c_str());
            return 2;
        }
    }
    std::fprintf(stderr, "%d rows, %d with a result\n", result.summary.rows,
                 result.summary.withResult);
    return result.summary.withResult == result.summary.rows ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "map") {
        return runMapCommand(argc - 1, argv + 1);
    }
    if (argc > 1 && std::string_view(argv[1]) == "select") {
        return cli::runSelectCommand(argc - 1, argv + 1);
    }
    if (argc > 1 && std::string_view(argv[1]) == "catalogue") {
        return argc == 2 ? printCatalogue() : usageError("catalogue takes no options");
    }

    cli::PointFields fields;
    bool json = false;
    std::string input, output;
    cli::CommonOptions common;
    const std::string bad = cli::readOptions(
        argc, argv, {"--json"},
        [&](std::string_view) {
            json = true;
            return std::string();
        },
        [&](const std::string& name, const std::string& value) {
            if (name == "input") {
                input = value;
            } else if (name == "output") {
                output = value;
            } else if (cli::isPointField(name)) {
                fields[name] = value;
            } else {
                return false;
            }
            return true;
        },
        common);
    if (!bad.empty()) {
        return usageError(bad);
    }
    if (common.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const char separator = common.separator;

    if (!input.empty() || !output.empty()) {
        if (input.empty() || output.empty()) {
            return usageError("--input and --output go together");
        }
        if (!fields.empty() || json) {
            return usageError("a batch takes its points from the input file");
        }
        return runBatchFiles(input, output, separator);
    }
    if (fields.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const auto request = cli::buildRequest(fields, separator);
    if (const auto* bad = std::get_if<cli::RequestError>(&request)) {
        return usageError(bad->text);
    }
    const CalculationRequest& req = std::get<CalculationRequest>(request);
    const CalculationOutcome outcome = calcola(req, ReportData{});
    const std::string text =
        json ? cli::outcomeJson(req, outcome) : cli::outcomeTable(req, outcome);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return outcome.hasResult() ? 0 : 1;
}
