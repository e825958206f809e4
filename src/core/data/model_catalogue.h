#pragma once

#include "core/data/series.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rooftop {

enum class Refrigerant { R407C, R22, R134a };

inline constexpr std::array<Refrigerant, 3> kRefrigerants{Refrigerant::R407C, Refrigerant::R22,
                                                          Refrigerant::R134a};

// "R407C", "R22", "R134a"; anything else (any other spelling) is no refrigerant.
std::optional<Refrigerant> refrigerantFromText(std::string_view text);
std::string_view refrigerantText(Refrigerant refrigerant);

inline constexpr std::array<int, 14> kSizes{34,  40,  52,  61,  78,  91,  105,
                                            120, 137, 153, 181, 217, 239, 257};

// "Faroven 34": the series word, one blank, the size.
std::string modelText(std::string_view series, int size);

// One model in one refrigerant. Codes point into constant tables.
struct ModelRecord {
    std::string_view compressor1Code;
    std::string_view compressor2Code;
    double compressor1Fitted = 0;
    double compressor2Fitted = 0;
    std::string_view compressor3Code;
    std::string_view compressor4Code;
    double compressor3Fitted = 0;
    double compressor4Fitted = 0;
    std::string_view coilCode;
    double nominalAirFlow = 0;                // m3/h
    double condenserCoefficient = 0;          // kW/K
    double heatPumpEvaporatorCoefficient = 0; // kW/K
    double heatPumpCondenserCoefficient = 0;  // kW/K
    double soundPower = 0;                    // dB(A)
    double soundPowerAlt = 0;                 // dB(A)
    double price = 0;                         // euro
    double maxAbsorbedPower = 0;              // kW
    double maxCurrent = 0;                    // A
    double startingCurrent = 0;               // A
    double lengthMm = 0;
    double widthMm = 0;
    double heightMm = 0;
    double weightKg = 0;

    friend bool operator==(const ModelRecord&, const ModelRecord&) = default;
};

// Whole text, case-sensitive, untrimmed. On a miss returns false and leaves
// `record` exactly as it was.
bool lookupModel(std::string_view modelText, Refrigerant refrigerant, ModelRecord& record);

} // namespace rooftop
