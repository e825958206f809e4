/*
 * Checks the model catalogue. lookupModel takes an exact model text such as "Faroven 34" and a
 * refrigerant and fills every field of a ModelRecord; on a miss it returns false and leaves the
 * record alone. modelText builds those texts from a series name and a size, and the tests walk
 * kRefrigerants, kSeriesNames and kSizes to cover every model. Spot checks pin codes, electrical
 * data, prices and coils. Whole-record comparisons, with helpers that blank selected fields, pin
 * which fields may differ between series, sizes and refrigerants. A PrintTo overload in namespace
 * rooftop lets googletest print whole records in failure messages.
 */
#include "core/data/model_catalogue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace rooftop {

// Readable failure messages for whole-record comparisons.
void PrintTo(const ModelRecord& r, std::ostream* os) {
    *os << "{slots \"" << r.compressor1Code << "\" \"" << r.compressor2Code << "\" "
        << r.compressor1Fitted << ' ' << r.compressor2Fitted << " \"" << r.compressor3Code
        << "\" \"" << r.compressor4Code << "\" " << r.compressor3Fitted << ' '
        << r.compressor4Fitted << ", coil \"" << r.coilCode << "\", flow " << r.nominalAirFlow
        << ", coefficients " << r.condenserCoefficient << ' ' << r.heatPumpEvaporatorCoefficient
        << ' ' << r.heatPumpCondenserCoefficient << ", sound " << r.soundPower << ' '
        << r.soundPowerAlt << ", price " << r.price << ", electrical " << r.maxAbsorbedPower << ' '
        << r.maxCurrent << ' ' << r.startingCurrent << ", size " << r.lengthMm << 'x' << r.widthMm
        << 'x' << r.heightMm << ", weight " << r.weightKg << '}';
}

namespace {

// Every field set to something no catalogue record holds.
ModelRecord prefilledRecord() {
    // Negative numbers and "old" codes, so any field the lookup fails to write stays visibly
    // unlike real data. A miss can then be checked by comparing against a fresh copy.
    return ModelRecord{.compressor1Code = "old1",
                       .compressor2Code = "old2",
                       .compressor1Fitted = -1,
                       .compressor2Fitted = -2,
                       .compressor3Code = "old3",
                       .compressor4Code = "old4",
                       .compressor3Fitted = -3,
                       .compressor4Fitted = -4,
                       .coilCode = "oldCoil",
                       .nominalAirFlow = -10,
                       .condenserCoefficient = -11,
                       .heatPumpEvaporatorCoefficient = -12,
                       .heatPumpCondenserCoefficient = -13,
                       .soundPower = -14,
                       .soundPowerAlt = -15,
                       .price = -16,
                       .maxAbsorbedPower = -17,
                       .maxCurrent = -18,
                       .startingCurrent = -19,
                       .lengthMm = -20,
                       .widthMm = -21,
                       .heightMm = -22,
                       .weightKg = -23};
}

// The full expected record for Faroven 34 in R407C, the reference for the overwrite test and the
// view test.
ModelRecord faroven34R407C() {
    return ModelRecord{.compressor1Code = "MT64HM",
                       .compressor2Code = "MT64HM",
                       .compressor1Fitted = 1,
                       .compressor2Fitted = 1,
                       .compressor3Code = "",
                       .compressor4Code = "",
                       .compressor3Fitted = 0,
                       .compressor4Fitted = 0,
                       .coilCode = "900x800",
                       .nominalAirFlow = 6500,
                       .condenserCoefficient = 4.056,
                       .heatPumpEvaporatorCoefficient = 1.09,
                       .heatPumpCondenserCoefficient = 1.21,
                       .soundPower = 88.6,
                       .soundPowerAlt = 88.4,
                       .price = 17390,
                       .maxAbsorbedPower = 19.1,
                       .maxCurrent = 32.9,
                       .startingCurrent = 88.4,
                       .lengthMm = 5800,
                       .widthMm = 1700,
                       .heightMm = 1430,
                       .weightKg = 1200};
}

ModelRecord lookupOrFail(std::string_view text, Refrigerant refrigerant) {
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // On a miss the test fails and the default-constructed record is returned.
    ModelRecord record;
    EXPECT_TRUE(lookupModel(text, refrigerant, record))
        << '"' << text << "\" " << refrigerantText(refrigerant);
    return record;
}

std::string describe(std::string_view text, Refrigerant refrigerant) {
    // Builds the quoted-text-plus-refrigerant label used with SCOPED_TRACE, matching
    // lookupOrFail's own failure text.
    return '"' + std::string(text) + "\" " + std::string(refrigerantText(refrigerant));
}

// The fields in which the four series of one size may differ.
ModelRecord withoutSeriesFields(ModelRecord record) {
    // Blanks the six fields that may differ between series of one size, so the rest can be
    // compared as a whole record.
    record.price = 0;
    record.weightKg = 0;
    record.lengthMm = 0;
    record.maxAbsorbedPower = 0;
    record.maxCurrent = 0;
    record.startingCurrent = 0;
    return record;
}

ModelRecord withoutCodes(ModelRecord record) {
    // Blanks the four compressor codes, so records of different refrigerants can be compared as a
    // whole.
    record.compressor1Code = {};
    record.compressor2Code = {};
    record.compressor3Code = {};
    record.compressor4Code = {};
    return record;
}

TEST(ModelCatalogue, LookupOverwritesEveryFieldOfTheRecord) {
    ModelRecord record = prefilledRecord();
    // It started from prefilledRecord, so equality with the full expected record proves that no
    // field kept its sentinel.
    ASSERT_TRUE(lookupModel("Faroven 34", Refrigerant::R407C, record));
    EXPECT_EQ(record, faroven34R407C());
}

TEST(ModelCatalogue, BristaneDiffersFromFarovenOnlyInSeriesFields) {
    ModelRecord expected = faroven34R407C();
    // Only the six series fields change from Faroven 34; codes, coil, coefficients and sound all
    // match.
    expected.price = 14520;
    expected.weightKg = 900;
    expected.lengthMm = 3700;
    expected.maxAbsorbedPower = 18;
    expected.maxCurrent = 32.4;
    expected.startingCurrent = 87.9;

    EXPECT_EQ(lookupOrFail("Bristane 34", Refrigerant::R407C), expected);
}

struct CodeCase {
    std::string_view model;
    Refrigerant refrigerant;
    std::string_view slots12;
    std::string_view slots34; // empty: slots 3 and 4 not fitted
};

TEST(ModelCatalogue, CompressorCodesFollowRefrigerantAndSize) {
    // clang-format off
    const CodeCase cases[] = {
        {"Corvalo 78",   Refrigerant::R22,   "SM125-R22",   ""},
        {"Ustrane 78",   Refrigerant::R22,   "SM160-R22",   ""},
        {"Faroven 78",   Refrigerant::R22,   "SM160-R22",   ""},
        {"Bristane 78",  Refrigerant::R22,   "SM160-R22",   ""},
        {"Corvalo 78",   Refrigerant::R407C, "SZ160-R407c", ""},
        {"Corvalo 78",   Refrigerant::R134a, "SZ160-R134a", ""},
        {"Corvalo 137",  Refrigerant::R22,   "SM160-R22",   "SM160-R22"},
        {"Faroven 217",  Refrigerant::R22,   "SM185-R22",   "SY240-R22"},
        {"Corvalo 217",  Refrigerant::R22,   "SM185-R22",   "SY240-R22"},
        {"Ustrane 217",  Refrigerant::R22,   "SM185-R22",   "SY240-R22"},
        {"Bristane 217", Refrigerant::R22,   "SM185-R22",   "SY240-R22"},
        {"Faroven 40",   Refrigerant::R407C, "MTZ80HP",     ""},
        {"Faroven 40",   Refrigerant::R22,   "MT80HP",      ""},
        {"Faroven 40",   Refrigerant::R134a, "MTE80HP",     ""},
        {"Ustrane 52",   Refrigerant::R134a, "SZ115-R134a", ""},
        {"Bristane 91",  Refrigerant::R407C, "SZ185-R407c", ""},
        {"Bristane 105", Refrigerant::R407C, "SZ110-R407c", "SZ110-R407c"},
        {"Bristane 137", Refrigerant::R407C, "SZ160-R407c", "SZ125-R407c"},
        {"Ustrane 257",  Refrigerant::R22,   "SY300-R22",   "SY240-R22"},
        {"Ustrane 257",  Refrigerant::R134a, "SZ300-R134a", "SZ240-R134a"},
    };
    // clang-format on
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(describe(c.model, c.refrigerant));
        const ModelRecord record = lookupOrFail(c.model, c.refrigerant);
        // Slots 1 and 2 carry one code, as do slots 3 and 4. The code depends on refrigerant and
        // size, and at R22 size 78 also on series: Corvalo uses SM125-R22 where the others use
        // SM160-R22.
        EXPECT_EQ(record.compressor1Code, c.slots12);
        EXPECT_EQ(record.compressor2Code, c.slots12);
        EXPECT_EQ(record.compressor1Fitted, 1);
        EXPECT_EQ(record.compressor2Fitted, 1);
        EXPECT_EQ(record.compressor3Code, c.slots34);
        EXPECT_EQ(record.compressor4Code, c.slots34);
        // An empty expected code means slots 3 and 4 are not fitted, so their fitted value must be
        // 0; otherwise it must be 1.
        const double fitted34 = c.slots34.empty() ? 0 : 1;
        EXPECT_EQ(record.compressor3Fitted, fitted34);
        EXPECT_EQ(record.compressor4Fitted, fitted34);
    }
}

struct ElectricalCase {
    std::string_view model;
    Refrigerant refrigerant;
    double maxAbsorbedPower;
    double maxCurrent;
    double startingCurrent;
};

TEST(ModelCatalogue, ElectricalDataFollowRefrigerantAndSeriesGroup) {
    // clang-format off
    const ElectricalCase cases[] = {
        {"Faroven 257",  Refrigerant::R134a, 107.6, 196.7, 504.7},
        {"Faroven 257",  Refrigerant::R407C, 136.6, 234.7, 504.7},
        {"Faroven 257",  Refrigerant::R22,   136.6, 234.7, 504.7},
        {"Bristane 257", Refrigerant::R134a, 98.4,  178.2, 486.2},
        {"Corvalo 137",  Refrigerant::R407C, 67.9,  117.3, 243},
        {"Ustrane 61",   Refrigerant::R134a, 22.7,  41.3,  150.8},
    };
    // clang-format on
    for (const ElectricalCase& c : cases) {
        SCOPED_TRACE(describe(c.model, c.refrigerant));
        const ModelRecord record = lookupOrFail(c.model, c.refrigerant);
        // Starting current follows the series group, not the refrigerant: Faroven 257 has 504.7 in
        // all three. R134a lowers absorbed power and current, e.g. 107.6 against 136.6.
        EXPECT_EQ(record.maxAbsorbedPower, c.maxAbsorbedPower);
        EXPECT_EQ(record.maxCurrent, c.maxCurrent);
        EXPECT_EQ(record.startingCurrent, c.startingCurrent);
    }
}

struct PriceWeightCase {
    std::string_view model;
    double price;
    double weightKg;
    double lengthMm;
};

TEST(ModelCatalogue, PriceWeightAndLengthFollowSeries) {
    // clang-format off
    const PriceWeightCase cases[] = {
        {"Bristane 61",  20480, 1250, 3700},
        {"Ustrane 61",   20880, 1350, 3700},
        {"Corvalo 61",   22840, 1450, 3700},
        {"Faroven 61",   24350, 1710, 5800},
        {"Bristane 153", 38930, 2150, 5100},
        {"Ustrane 153",  39590, 2400, 5100},
        {"Corvalo 153",  42280, 2570, 5100},
        {"Faroven 153",  44770, 2950, 7200},
    };
    // clang-format on
    for (const Refrigerant refrigerant : kRefrigerants) {
        // Price, weight and length must be the same in every refrigerant. Faroven alone is longer,
        // e.g. 5800 against 3700 at size 61.
        for (const PriceWeightCase& c : cases) {
            SCOPED_TRACE(describe(c.model, refrigerant));
            const ModelRecord record = lookupOrFail(c.model, refrigerant);
            EXPECT_EQ(record.price, c.price);
            EXPECT_EQ(record.weightKg, c.weightKg);
            EXPECT_EQ(record.lengthMm, c.lengthMm);
        }
    }
}

struct CoilCase {
    std::string_view model;
    std::string_view coilCode;
    double condenserCoefficient;
    double heatPumpEvaporatorCoefficient;
};

TEST(ModelCatalogue, LargestSizesShareCoilAndOutdoorCoefficients) {
    // clang-format off
    const CoilCase cases[] = {
        {"Faroven 217",  "2x1900x1300a", 16.76, 5.39},
        {"Corvalo 239",  "2x1900x1300a", 16.76, 5.39},
        {"Bristane 257", "2x1900x1300b", 16.76, 5.39},
        {"Ustrane 181",  "2x1700x1200",  13.82, 4.4},
    };
    // clang-format on
    for (const Refrigerant refrigerant : kRefrigerants) {
        for (const CoilCase& c : cases) {
            SCOPED_TRACE(describe(c.model, refrigerant));
            const ModelRecord record = lookupOrFail(c.model, refrigerant);
            // Faroven 217, Corvalo 239 and Bristane 257 share coefficients 16.76 and 5.39 even
            // though Bristane's coil code ends in a different letter.
            EXPECT_EQ(record.coilCode, c.coilCode);
            EXPECT_EQ(record.condenserCoefficient, c.condenserCoefficient);
            EXPECT_EQ(record.heatPumpEvaporatorCoefficient, c.heatPumpEvaporatorCoefficient);
        }
    }
}

TEST(ModelCatalogue, EveryModelIsFoundAndDistinctInEveryRefrigerant) {
    for (const Refrigerant refrigerant : kRefrigerants) {
        // All records of one refrigerant are collected and then compared pairwise, n(n-1)/2
        // comparisons, so no two models may carry identical data.
        std::vector<ModelRecord> records;
        for (const std::string_view series : kSeriesNames) {
            for (const int size : kSizes) {
                const std::string text = modelText(series, size);
                ModelRecord record = prefilledRecord();
                // ASSERT ends the whole test on the first missing model, since the pairwise check
                // needs the complete list.
                ASSERT_TRUE(lookupModel(text, refrigerant, record)) << describe(text, refrigerant);
                records.push_back(record);
            }
        }
        for (std::size_t i = 0; i < records.size(); ++i) {
            for (std::size_t j = i + 1; j < records.size(); ++j) {
                EXPECT_NE(records[i], records[j])
                    << "models " << i << " and " << j << " in " << refrigerantText(refrigerant);
            }
        }
    }
}

TEST(ModelCatalogue, SlotPairsCarryOneCodeAndLargeSizesFitFourCompressors) {
    for (const Refrigerant refrigerant : kRefrigerants) {
        for (const std::string_view series : kSeriesNames) {
            for (const int size : kSizes) {
                const std::string text = modelText(series, size);
                SCOPED_TRACE(describe(text, refrigerant));
                const ModelRecord r = lookupOrFail(text, refrigerant);
                // Slot 1 is never empty, whatever the size.
                EXPECT_FALSE(r.compressor1Code.empty());
                EXPECT_EQ(r.compressor1Code, r.compressor2Code);
                EXPECT_EQ(r.compressor3Code, r.compressor4Code);
                EXPECT_EQ(r.compressor1Fitted, 1);
                EXPECT_EQ(r.compressor2Fitted, 1);
                // Sizes from 105 up fit slots 3 and 4, e.g. Bristane 105 with SZ110-R407c in all
                // four slots.
                const bool fourCompressors = size >= 105;
                EXPECT_EQ(r.compressor3Fitted, fourCompressors ? 1 : 0);
                EXPECT_EQ(r.compressor4Fitted, fourCompressors ? 1 : 0);
                // Slot 3's code is empty exactly when slots 3 and 4 are not fitted.
                EXPECT_EQ(r.compressor3Code.empty(), !fourCompressors);
            }
        }
    }
}

TEST(ModelCatalogue, SeriesOfOneSizeDifferOnlyInPriceWeightLengthAndElectrics) {
    for (const Refrigerant refrigerant : kRefrigerants) {
        for (const int size : kSizes) {
            // Faroven is the reference for the shared fields, and Corvalo is the reference for the
            // electrics and length of the other series.
            const ModelRecord faroven = lookupOrFail(modelText("Faroven", size), refrigerant);
            const ModelRecord corvalo = lookupOrFail(modelText("Corvalo", size), refrigerant);
            for (const std::string_view series : kSeriesNames) {
                const std::string text = modelText(series, size);
                SCOPED_TRACE(describe(text, refrigerant));
                ModelRecord record = withoutSeriesFields(lookupOrFail(text, refrigerant));
                ModelRecord reference = withoutSeriesFields(faroven);
                // R22 "Corvalo 78" carries its own slot 1 and 2 code; checked above.
                if (refrigerant == Refrigerant::R22 && size == 78) {
                    record.compressor1Code = record.compressor2Code = {};
                    reference.compressor1Code = reference.compressor2Code = {};
                }
                // Once blanked, every series at this size must equal Faroven, including Faroven
                // itself.
                EXPECT_EQ(record, reference);
                if (series != "Faroven") {
                    const ModelRecord r = lookupOrFail(text, refrigerant);
                    EXPECT_EQ(r.maxAbsorbedPower, corvalo.maxAbsorbedPower);
                    EXPECT_EQ(r.maxCurrent, corvalo.maxCurrent);
                    EXPECT_EQ(r.startingCurrent, corvalo.startingCurrent);
                    EXPECT_EQ(r.lengthMm, corvalo.lengthMm);
                    // Every non-Faroven series shares Corvalo's electrics and length, and Faroven
                    // must be strictly longer, e.g. 7200 against 5100 at size 153.
                    EXPECT_GT(faroven.lengthMm, r.lengthMm);
                }
            }
        }
    }
}

TEST(ModelCatalogue, OtherRefrigerantsDifferFromR407COnlyInAllowedFields) {
    for (const std::string_view series : kSeriesNames) {
        for (const int size : kSizes) {
            const std::string text = modelText(series, size);
            SCOPED_TRACE(text);
            const ModelRecord r407c = withoutCodes(lookupOrFail(text, Refrigerant::R407C));
            // Once codes are blanked, R22 must match R407C in every field.
            EXPECT_EQ(withoutCodes(lookupOrFail(text, Refrigerant::R22)), r407c);

            ModelRecord r134a = withoutCodes(lookupOrFail(text, Refrigerant::R134a));
            // R134a must differ in max absorbed power and max current, e.g. Faroven 257 has 107.6
            // and 196.7 against 136.6 and 234.7. Copying the R407C values over must then leave no
            // other difference, starting current included.
            EXPECT_NE(r134a.maxAbsorbedPower, r407c.maxAbsorbedPower);
            EXPECT_NE(r134a.maxCurrent, r407c.maxCurrent);
            r134a.maxAbsorbedPower = r407c.maxAbsorbedPower;
            r134a.maxCurrent = r407c.maxCurrent;
            EXPECT_EQ(r134a, r407c);
        }
    }
}

TEST(ModelCatalogue, TextsOtherThanAModelTextMissAndLeaveTheRecordUntouched) {
    // Matching is exact. Case changes, leading, trailing or doubled blanks, a missing blank, other
    // sizes and a bare series name all miss.
    const std::string_view misses[] = {
        "faroven 34", "FAROVEN 34", "Faroven 34 ", " Faroven 34", "Faroven  34",
        "Faroven34",  "",           "Faroven 35",  "Faroven 340", "Faroven",
    };
    for (const Refrigerant refrigerant : kRefrigerants) {
        for (const std::string_view text : misses) {
            SCOPED_TRACE(describe(text, refrigerant));
            ModelRecord record = prefilledRecord();
            EXPECT_FALSE(lookupModel(text, refrigerant, record));
            // Comparing against a fresh prefilledRecord shows that a miss writes no field at all.
            EXPECT_EQ(record, prefilledRecord());
        }
    }
}

TEST(ModelCatalogue, LookupUsesTheViewedTextOnly) {
    // A view that ends before a following digit must match the shorter model.
    const std::string_view longer = "Faroven 340";
    ModelRecord record;
    // The first 10 characters are "Faroven 34", so the lookup must not read the '0' past the
    // view's end.
    ASSERT_TRUE(lookupModel(longer.substr(0, 10), Refrigerant::R407C, record));
    // Equality with the full Faroven 34 record shows the shorter model was chosen.
    EXPECT_EQ(record, faroven34R407C());
}

TEST(ModelCatalogue, ModelTextJoinsSeriesAndSizeWithOneBlank) {
    EXPECT_EQ(modelText("Faroven", 34), "Faroven 34");
    EXPECT_EQ(modelText("Corvalo", 120), "Corvalo 120");
    EXPECT_EQ(modelText("Ustrane", 257), "Ustrane 257");
    EXPECT_EQ(modelText("Bristane", 40), "Bristane 40");
}

TEST(Refrigerant, TextRoundTrips) {
    EXPECT_EQ(refrigerantText(Refrigerant::R407C), "R407C");
    EXPECT_EQ(refrigerantText(Refrigerant::R22), "R22");
    EXPECT_EQ(refrigerantText(Refrigerant::R134a), "R134a");
    for (const Refrigerant refrigerant : kRefrigerants) {
        EXPECT_EQ(refrigerantFromText(refrigerantText(refrigerant)), refrigerant);
    }
}

TEST(Refrigerant, OtherSpellingsAreRejected) {
    for (const std::string_view text :
         {"r22", "R407c", "", "R134A", "r134a", "R22 ", " R22", "R-22", "R4"}) {
        // Parsing is exact: case-sensitive, no trimming, no extra characters, and anything else
        // gives nullopt.
        EXPECT_EQ(refrigerantFromText(text), std::nullopt) << '"' << text << '"';
    }
}

} // namespace
} // namespace rooftop
