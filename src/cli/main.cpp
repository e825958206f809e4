#include "data/model_catalogue.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

int printCatalogue() {
    std::printf("%-14s %-8s %-12s %-12s %-12s %9s %8s\n", "Model", "Refrig.", "Compressors",
                "", "Coil", "Air m3/h", "Price");
    for (std::string_view series : rooftop::kSeriesNames) {
        for (int size : rooftop::kSizes) {
            const std::string model = rooftop::modelText(series, size);
            for (rooftop::Refrigerant refrigerant : rooftop::kRefrigerants) {
                rooftop::ModelRecord record;
                if (!rooftop::lookupModel(model, refrigerant, record)) {
                    continue;
                }
                const std::string_view pair2 =
                    record.compressor3Fitted == 1 ? record.compressor3Code : "-";
                std::printf("%-14s %-8s %-12.*s %-12.*s %-12.*s %9.0f %8.0f\n", model.c_str(),
                            std::string(rooftop::refrigerantText(refrigerant)).c_str(),
                            static_cast<int>(record.compressor1Code.size()),
                            record.compressor1Code.data(), static_cast<int>(pair2.size()),
                            pair2.data(), static_cast<int>(record.coilCode.size()),
                            record.coilCode.data(), record.nominalAirFlow, record.price);
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "catalogue";
    if (command == "catalogue") {
        return printCatalogue();
    }
    std::fprintf(stderr, "usage: rooftop-calc catalogue\n");
    return 2;
}
