// The compressor sums with one temperature held are the plain sums to the last
// bit, for every unit of the catalogue and on every segment of the curve rows.
#include "core/thermo/unit_compressors.h"

#include "core/data/model_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace rooftop {
namespace {

TEST(UnitCompressors, HeldSumsAreThePlainSumsBitForBit) {
    // Condensing temperatures on both sides of the curve rows' nodes 40, 50
    // and 60, and on them.
    const double condensing[] = {25.5, 38, 40, 44.25, 50, 53.125, 60, 61.7, 72};
    const double evaporating[] = {-30, -12.5, -5, 0, 3.3, 7.25, 12.5, 20, 30};
    int units = 0;
    for (const std::string_view series : kSeriesNames) {
        for (const int size : kSizes) {
            for (const Refrigerant refrigerant : kRefrigerants) {
                ModelRecord record;
                ASSERT_TRUE(lookupModel(modelText(series, size), refrigerant, record));
                const UnitCompressors unit(record);
                ++units;
                for (const double c : condensing) {
                    const UnitCompressors::AtCondensing atC = unit.atCondensing(c);
                    for (const double e : evaporating) {
                        SCOPED_TRACE(modelText(series, size) + " " +
                                     std::string(refrigerantText(refrigerant)) + " e " +
                                     std::to_string(e) + " c " + std::to_string(c));
                        const UnitCompressors::AtEvaporating atE = unit.atEvaporating(e);
                        EXPECT_EQ(atC.capacity(e), unit.capacity(e, c));
                        EXPECT_EQ(atE.capacity(c), unit.capacity(e, c));
                        EXPECT_EQ(atE.absorbedPower(c), unit.absorbedPower(e, c));
                    }
                }
            }
        }
    }
    EXPECT_EQ(units, 168);
}

} // namespace
} // namespace rooftop
