/*
 * Builds every model record by joining four constant per-size tables, read side by side by row
 * index, with the series and the refrigerant choosing among their columns. composeRecord turns one
 * series, size index and refrigerant into a ModelRecord, taking its compressor codes from
 * compressorCodes. The Catalogue is built once, on the first lookup. It stores each model's text
 * and all records in one flat array, and maps each text to its model number. lookupModel copies a
 * record out of it. The tables must list their sizes in the order of kSizes, which static_asserts
 * check at compile time.
 */
#include "core/data/model_catalogue.h"

#include <cstddef>
#include <unordered_map>

namespace rooftop {

namespace {

// Fields shared by every series and refrigerant of one size.
struct SizeRow {
    // Only rowsFollowSizes reads this key, checking it against kSizes; lookups never search by it
    // and index the tables by position instead.
    int size;
    std::string_view coilCode;
    double nominalAirFlow;
    double condenserCoefficient;
    double heatPumpEvaporatorCoefficient;
    double heatPumpCondenserCoefficient;
    double soundPower;
    double soundPowerAlt;
    double widthMm;
    double heightMm;
    double lengthMmBUC; // Bristane, Ustrane, Corvalo
    double lengthMmF;   // Faroven
};

// clang-format off
constexpr SizeRow kSizeTable[] = {
    //    coil            flow   cond   hpEvap hpCond sound alt   width height len BUC len F
    {34,  "900x800",      6500,  4.056, 1.09,  1.21,  88.6, 88.4, 1700, 1430,  3700,   5800},
    {40,  "1100x800",     8200,  4.056, 1.09,  1.5,   91.4, 90.8, 1700, 1430,  3700,   5800},
    {52,  "1400x800",     9600,  4.056, 1.09,  1.87,  88.3, 87.3, 1700, 1430,  3700,   5800},
    {61,  "1700x800",     12600, 5.134, 1.39,  2.4,   87.6, 87.3, 2000, 1530,  3700,   5800},
    {78,  "1700x1000",    15800, 5.7,   2.36,  2.92,  88.6, 87.9, 2000, 1530,  3700,   5800},
    {91,  "1700x1200",    19200, 6.856, 2.36,  3.57,  91.4, 90.4, 2000, 1530,  3700,   5800},
    {105, "1900x1300a",   22100, 7.616, 2.46,  4.18,  89.8, 89.1, 2200, 1630,  4500,   6600},
    {120, "1900x1300b",   25000, 9.894, 2.91,  4.42,  92.5, 91.7, 2200, 1630,  4500,   6600},
    {137, "1900x1600",    28300, 10.7,  3.62,  5.27,  93.9, 92.9, 2200, 1930,  4500,   6600},
    {153, "2x1700x1000",  31600, 10.54, 3.2,   5.92,  93.2, 92.5, 2200, 2430,  5100,   7200},
    {181, "2x1700x1200",  37500, 13.82, 4.4,   7.1,   95.4, 94.3, 2200, 2430,  5100,   7200},
    {217, "2x1900x1300a", 40000, 16.76, 5.39,  7.65,  93.5, 92.9, 2200, 2930,  5400,   7500},
    {239, "2x1900x1300a", 42500, 16.76, 5.39,  8.1,   94.4, 93.7, 2200, 2930,  5400,   7500},
    {257, "2x1900x1300b", 47500, 16.76, 5.39,  9.05,  94.6, 93.4, 2200, 2930,  5400,   7500},
};
// clang-format on

// An empty code means the pair of slots is not fitted.
struct CompressorRow {
    int size;
    // Slots 3 and 4 are empty for every size up to 91 in all three refrigerants, so those models
    // have only slots 1 and 2 fitted.
    std::string_view r407cSlots12;
    std::string_view r407cSlots34;
    std::string_view r22Slots12;
    std::string_view r22Slots34;
    std::string_view r134aSlots12;
    std::string_view r134aSlots34;
};

// clang-format off
constexpr CompressorRow kCompressorTable[] = {
    //    R407C 1,2      R407C 3,4      R22 1,2      R22 3,4      R134a 1,2      R134a 3,4
    {34,  "MT64HM",      "",            "MT64HM",    "",          "MTE64HM",     ""},
    {40,  "MTZ80HP",     "",            "MT80HP",    "",          "MTE80HP",     ""},
    {52,  "SZ110-R407c", "",            "SM110-R22", "",          "SZ115-R134a", ""},
    {61,  "SZ125-R407c", "",            "SM125-R22", "",          "SZ125-R134a", ""},
    {78,  "SZ160-R407c", "",            "SM160-R22", "",          "SZ160-R134a", ""},
    {91,  "SZ185-R407c", "",            "SM185-R22", "",          "SZ185-R134a", ""},
    {105, "SZ110-R407c", "SZ110-R407c", "SM110-R22", "SM110-R22", "SZ115-R134a", "SZ115-R134a"},
    {120, "SZ125-R407c", "SZ125-R407c", "SM125-R22", "SM125-R22", "SZ125-R134a", "SZ125-R134a"},
    {137, "SZ160-R407c", "SZ125-R407c", "SM160-R22", "SM160-R22", "SZ160-R134a", "SZ125-R134a"},
    {153, "SZ160-R407c", "SZ160-R407c", "SM160-R22", "SM160-R22", "SZ160-R134a", "SZ160-R134a"},
    {181, "SZ185-R407c", "SZ185-R407c", "SM185-R22", "SM185-R22", "SZ185-R134a", "SZ185-R134a"},
    {217, "SZ185-R407c", "SZ240-R407c", "SM185-R22", "SY240-R22", "SZ185-R134a", "SZ240-R134a"},
    {239, "SZ240-R407c", "SZ240-R407c", "SY240-R22", "SY240-R22", "SZ240-R134a", "SZ240-R134a"},
    {257, "SZ300-R407c", "SZ240-R407c", "SY300-R22", "SY240-R22", "SZ300-R134a", "SZ240-R134a"},
};
// clang-format on

// The one model whose R22 slots 1 and 2 differ from its size's row.
constexpr std::string_view kCorvalo78R22Slots12 = "SM125-R22";
// The special case is matched on the row's size, not its index, so it stays on the right row if
// kSizes changes.
constexpr int kCorvalo78Size = 78;

// Price (euro) and weight (kg); equal for all refrigerants.
struct PriceWeightRow {
    int size;
    double priceBristane;
    double priceUstrane;
    double priceCorvalo;
    double priceFaroven;
    double weightBristane;
    double weightUstrane;
    double weightCorvalo;
    double weightFaroven;
};

// clang-format off
constexpr PriceWeightRow kPriceWeightTable[] = {
    //    price B price U price C price F kg B  kg U  kg C  kg F
    {34,  14520,  14750,  16350,  17390,  900,  950,  1050, 1200},
    {40,  15460,  15690,  17290,  18340,  910,  960,  1060, 1210},
    {52,  18170,  18410,  20060,  21220,  1020, 1100, 1170, 1350},
    {61,  20480,  20880,  22840,  24350,  1250, 1350, 1450, 1710},
    {78,  22890,  23310,  25210,  26830,  1350, 1450, 1550, 1820},
    {91,  24180,  24590,  26220,  28000,  1400, 1500, 1610, 1870},
    {105, 28870,  29680,  31560,  33380,  1780, 1850, 2000, 2300},
    {120, 31940,  32750,  34640,  36520,  1880, 1920, 2100, 2360},
    {137, 35550,  36130,  38070,  40050,  1950, 2050, 2250, 2500},
    {153, 38930,  39590,  42280,  44770,  2150, 2400, 2570, 2950},
    {181, 42010,  42670,  45350,  47990,  2300, 2550, 2720, 3150},
    {217, 46870,  47530,  50220,  53240,  2650, 2900, 3060, 3450},
    {239, 48570,  49230,  51920,  54940,  2650, 2900, 3060, 3450},
    {257, 50720,  51380,  54060,  57190,  2670, 2950, 3100, 3550},
};
// clang-format on

// BUC: the shared value of Bristane, Ustrane and Corvalo; F: Faroven.
// R407C and R22 share absorbed power (kW) and current (A); R134a has its own.
struct ElectricalRow {
    int size;
    double startingCurrentBUC;
    double startingCurrentF;
    double maxAbsorbedPowerBUC;
    double maxCurrentBUC;
    double maxAbsorbedPowerF;
    double maxCurrentF;
    double r134aMaxAbsorbedPowerBUC;
    double r134aMaxCurrentBUC;
    double r134aMaxAbsorbedPowerF;
    double r134aMaxCurrentF;
};

// clang-format off
constexpr ElectricalRow kElectricalTable[] = {
    //    start BUC start F kW BUC A BUC  kW F   A F    R134a: kW BUC, A BUC, kW F, A F
    {34,  87.9,     88.4,   18,    32.4,  19.1,  32.9,  15.4,  27.9,  16.5,  30.6},
    {40,  106.3,    106.8,  22.8,  41.3,  23.9,  41.8,  19.4,  34.8,  20.5,  37.5},
    {52,  158.2,    161.8,  24.8,  45.1,  26.3,  48.7,  20.3,  39.3,  21.8,  42.9},
    {61,  150.8,    154.4,  28.2,  50.3,  29.7,  53.9,  22.7,  41.3,  24.2,  44.9},
    {78,  187.4,    192.4,  35.2,  61.7,  37.4,  66.7,  28.3,  52.1,  30.5,  57.1},
    {91,  222.4,    229.3,  44.5,  76.7,  47.5,  83.6,  35.2,  63.7,  38.2,  70.6},
    {105, 198.8,    203.8,  48.9,  85.7,  51.1,  90.7,  39.9,  74.1,  42.1,  79.1},
    {120, 200.2,    207.1,  61.9,  107.7, 64.9,  114.6, 50.9,  89.7,  54.9,  98.4},
    {137, 243,      251.7,  67.9,  117.3, 71.9,  126,   55.5,  98.7,  59.5,  107.4},
    {153, 260.6,    275.1,  75.6,  134.9, 83.1,  149.4, 61.8,  115.7, 69.3,  130.2},
    {181, 307.1,    321.6,  93,    161.4, 100.5, 175.9, 78.3,  135.4, 81.8,  149.9},
    {217, 393.8,    408.3,  104.2, 178.8, 111.7, 193.3, 81.8,  147.8, 89.3,  162.3},
    {239, 411.2,    429.7,  115.4, 196.2, 124.6, 214.7, 89.4,  160.2, 98.6,  178.7},
    {257, 486.2,    504.7,  127.4, 216.2, 136.6, 234.7, 98.4,  178.2, 107.6, 196.7},
};
// clang-format on

// The four tables are read side by side by row index.
template <typename Row, std::size_t N> constexpr bool rowsFollowSizes(const Row (&rows)[N]) {
    // A length mismatch fails before any element is compared, so a table with a missing or extra
    // row fails its static_assert below.
    if (N != kSizes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        // Position i must hold kSizes[i]; for example, row 6 must be size 105, because
        // composeRecord and Catalogue read every table at the same sizeIndex.
        if (rows[i].size != kSizes[i]) {
            return false;
        }
    }
    return true;
}
// These are evaluated at compile time, so a reordered or incomplete table stops the build.
static_assert(rowsFollowSizes(kSizeTable));
static_assert(rowsFollowSizes(kCompressorTable));
static_assert(rowsFollowSizes(kPriceWeightTable));
static_assert(rowsFollowSizes(kElectricalTable));

// Plain enumerators that serve directly as size_t series indices, equal to each name's position in
// kSeriesNames; the assert ties each one to its name, so reordering the names fails the build
// instead of mixing up prices.
enum SeriesIndex : std::size_t { Faroven = 0, Corvalo = 1, Ustrane = 2, Bristane = 3 };
static_assert(kSeriesNames[Faroven] == "Faroven" && kSeriesNames[Corvalo] == "Corvalo" &&
              kSeriesNames[Ustrane] == "Ustrane" && kSeriesNames[Bristane] == "Bristane");

// 4 series by 14 sizes gives 56 models, each with one record per refrigerant.
constexpr std::size_t kModelCount = kSeriesNames.size() * kSizes.size();

struct SlotCodes {
    std::string_view slots12;
    std::string_view slots34;
};

// Returns the codes for slots 1 and 2 and for slots 3 and 4; sizeIndex must be below
// kSizes.size(), since the table is indexed without a check.
SlotCodes compressorCodes(std::size_t series, std::size_t sizeIndex, Refrigerant refrigerant) {
    const CompressorRow& row = kCompressorTable[sizeIndex];
    switch (refrigerant) {
    case Refrigerant::R407C:
        return {row.r407cSlots12, row.r407cSlots34};
    case Refrigerant::R22:
        // Only this series at size 78 in R22 takes a different slots 1 and 2 code; its slots 3 and
        // 4 stay the row's, which are empty.
        if (series == Corvalo && row.size == kCorvalo78Size) {
            return {kCorvalo78R22Slots12, row.r22Slots34};
        }
        return {row.r22Slots12, row.r22Slots34};
    case Refrigerant::R134a:
        return {row.r134aSlots12, row.r134aSlots34};
    }
    // Reached only for a value outside the enumerators; both codes are then empty, which leaves
    // every slot unfitted.
    return {};
}

// Returns 1.0 or 0.0 as a double, the value that compressorAbsorbedPower tests for being exactly 1
// before it looks the code up.
double fittedFlag(std::string_view code) {
    return code.empty() ? 0.0 : 1.0;
}

// Every field comes from the row at sizeIndex of each table. The series picks price and weight,
// and chooses between the F and BUC columns for current, power and length. The refrigerant picks
// the codes and, for R134a only, its own power and current columns.
ModelRecord composeRecord(std::size_t series, std::size_t sizeIndex, Refrigerant refrigerant) {
    const SizeRow& sizeRow = kSizeTable[sizeIndex];
    const PriceWeightRow& priceWeight = kPriceWeightTable[sizeIndex];
    const ElectricalRow& electrical = kElectricalTable[sizeIndex];
    const SlotCodes codes = compressorCodes(series, sizeIndex, refrigerant);
    const bool faroven = series == Faroven;
    const bool r134a = refrigerant == Refrigerant::R134a;

    ModelRecord record;
    // Slots 1 and 2 always get the same code and flag, and so do slots 3 and 4.
    record.compressor1Code = codes.slots12;
    record.compressor2Code = codes.slots12;
    record.compressor1Fitted = fittedFlag(codes.slots12);
    record.compressor2Fitted = fittedFlag(codes.slots12);
    record.compressor3Code = codes.slots34;
    record.compressor4Code = codes.slots34;
    record.compressor3Fitted = fittedFlag(codes.slots34);
    record.compressor4Fitted = fittedFlag(codes.slots34);
    record.coilCode = sizeRow.coilCode;
    record.nominalAirFlow = sizeRow.nominalAirFlow;
    record.condenserCoefficient = sizeRow.condenserCoefficient;
    record.heatPumpEvaporatorCoefficient = sizeRow.heatPumpEvaporatorCoefficient;
    record.heatPumpCondenserCoefficient = sizeRow.heatPumpCondenserCoefficient;
    record.soundPower = sizeRow.soundPower;
    record.soundPowerAlt = sizeRow.soundPowerAlt;
    // series is a SeriesIndex value; a value above 3 leaves price and weight at 0.
    switch (series) {
    case Faroven:
        record.price = priceWeight.priceFaroven;
        record.weightKg = priceWeight.weightFaroven;
        break;
    case Corvalo:
        record.price = priceWeight.priceCorvalo;
        record.weightKg = priceWeight.weightCorvalo;
        break;
    case Ustrane:
        record.price = priceWeight.priceUstrane;
        record.weightKg = priceWeight.weightUstrane;
        break;
    case Bristane:
        record.price = priceWeight.priceBristane;
        record.weightKg = priceWeight.weightBristane;
        break;
    }
    // R407C and R22 read the same non-R134a columns.
    if (r134a) {
        record.maxAbsorbedPower =
            faroven ? electrical.r134aMaxAbsorbedPowerF : electrical.r134aMaxAbsorbedPowerBUC;
        record.maxCurrent = faroven ? electrical.r134aMaxCurrentF : electrical.r134aMaxCurrentBUC;
    } else {
        record.maxAbsorbedPower =
            faroven ? electrical.maxAbsorbedPowerF : electrical.maxAbsorbedPowerBUC;
        record.maxCurrent = faroven ? electrical.maxCurrentF : electrical.maxCurrentBUC;
    }
    // Starting current and length depend only on the series, never on the refrigerant.
    record.startingCurrent = faroven ? electrical.startingCurrentF : electrical.startingCurrentBUC;
    record.lengthMm = faroven ? sizeRow.lengthMmF : sizeRow.lengthMmBUC;
    record.widthMm = sizeRow.widthMm;
    record.heightMm = sizeRow.heightMm;
    return record;
}

// All 168 records, composed once; built in place so the map's keys can view
// the stored model texts.
class Catalogue {
  public:
    // Model numbers are series-major: series 1 at size index 6 (size 105) is model 1*14+6 = 20.
    // Records are refrigerant-major over the 56 models, so R22 (index 1) of that model sits at
    // 1*56+20 = 76 of 168.
    Catalogue() {
        for (std::size_t series = 0; series < kSeriesNames.size(); ++series) {
            for (std::size_t sizeIndex = 0; sizeIndex < kSizes.size(); ++sizeIndex) {
                const std::size_t model = series * kSizes.size() + sizeIndex;
                // Each texts_ element is written before it becomes a key and is never written
                // again, so the key's view stays on the stored characters.
                texts_[model] = modelText(kSeriesNames[series], kSizes[sizeIndex]);
                index_.emplace(texts_[model], model);
                for (std::size_t r = 0; r < kRefrigerants.size(); ++r) {
                    records_[r * kModelCount + model] =
                        composeRecord(series, sizeIndex, kRefrigerants[r]);
                }
            }
        }
    }
    // A copy's keys would view the source's strings, so copying and assignment are deleted;
    // declaring the copy also suppresses the implicit move.
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Matches the exact text. A refrigerant's enum value equals its index in kRefrigerants, which
    // lists the enumerators in declaration order.
    const ModelRecord* find(std::string_view text, Refrigerant refrigerant) const {
        const auto it = index_.find(text);
        if (it == index_.end()) {
            return nullptr;
        }
        return &records_[static_cast<std::size_t>(refrigerant) * kModelCount + it->second];
    }

  private:
    std::array<std::string, kModelCount> texts_;
    std::array<ModelRecord, kRefrigerants.size() * kModelCount> records_;
    // The keys are views into texts_. Because index_ is declared after texts_, it is destroyed
    // first.
    std::unordered_map<std::string_view, std::size_t> index_;
};

// A function-local static, built on the first call and shared from then on; its initialisation is
// thread-safe under the language rules.
const Catalogue& catalogue() {
    static const Catalogue instance;
    return instance;
}

} // namespace

// Searches the three refrigerants one by one through refrigerantText, so the accepted spellings
// are exactly the texts that function returns.
std::optional<Refrigerant> refrigerantFromText(std::string_view text) {
    for (const Refrigerant refrigerant : kRefrigerants) {
        if (text == refrigerantText(refrigerant)) {
            return refrigerant;
        }
    }
    return std::nullopt;
}

std::string_view refrigerantText(Refrigerant refrigerant) {
    switch (refrigerant) {
    case Refrigerant::R407C:
        return "R407C";
    case Refrigerant::R22:
        return "R22";
    case Refrigerant::R134a:
        return "R134a";
    }
    // Returns an empty view, only for a value outside the enumerators.
    return {};
}

// Catalogue and the model identity index both build their keys with this, so lookups must use
// exactly this spacing and the decimal size.
std::string modelText(std::string_view series, int size) {
    std::string text(series);
    text += ' ';
    text += std::to_string(size);
    return text;
}

// On a hit the whole record is copied into `record`; its code views still point into the constant
// tables.
bool lookupModel(std::string_view modelText, Refrigerant refrigerant, ModelRecord& record) {
    const ModelRecord* found = catalogue().find(modelText, refrigerant);
    if (found == nullptr) {
        return false;
    }
    record = *found;
    return true;
}

} // namespace rooftop
