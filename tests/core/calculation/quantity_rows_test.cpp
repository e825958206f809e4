#include "core/calculation/heating_option.h"
#include "core/calculation/quantities.h"
#include "core/texts/mode_words.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace rooftop {
namespace {

bool lowerCamelCase(std::string_view key) {
    if (key.empty() || !(key[0] >= 'a' && key[0] <= 'z')) {
        return false;
    }
    for (const char c : key) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

TEST(QuantityRows, EveryRowHasItsKeyHelpAndUnitAndEveryConditionItsOption) {
    std::set<std::string_view> keys;
    std::set<std::string_view> options;
    for (const QuantityRow& row : kQuantities) {
        SCOPED_TRACE(std::string(row.key));
        EXPECT_TRUE(lowerCamelCase(row.key));
        EXPECT_TRUE(keys.insert(row.key).second) << "a key twice";
        EXPECT_FALSE(row.help.empty());
        // The COP is a ratio of powers, written without a unit as the screens do.
        EXPECT_EQ(row.unit.empty(), row.quantity == Quantity::Cop);
        EXPECT_GE(row.decimals, 0);
        EXPECT_EQ(quantityByKey(row.key), &row);
        if (!row.option.empty()) {
            EXPECT_TRUE(options.insert(row.option).second) << "an option twice";
            EXPECT_EQ(quantityByOption(row.option), &row);
            EXPECT_FALSE(row.placeholder.empty());
        }
    }
    for (const ConditionInfo& info : kConditions) {
        const QuantityRow& row = quantityRow(info.condition);
        SCOPED_TRACE(std::string(row.key));
        EXPECT_FALSE(row.option.empty());
        EXPECT_FALSE(info.fileKey.empty());
        EXPECT_EQ(optionHelp(row).find(row.unit), row.help.size() + 2) << optionHelp(row);
    }
    for (const ResultInfo& info : kResults) {
        EXPECT_TRUE(quantityRow(info.result).option.empty()) << quantityRow(info.result).key;
    }
    EXPECT_EQ(quantityByKey("T_ricircolo"), nullptr) << "the file's keys are no output keys";
    EXPECT_EQ(quantityByOption(""), nullptr);
}

TEST(QuantityRows, EveryHeatingOptionCodeReadsBackAndNoOtherTextDoes) {
    for (const HeatingOptionRow& row : kHeatingOptions) {
        EXPECT_EQ(heatingOptionOf(heatingOptionCode(row.option)), row.option) << row.code;
        EXPECT_TRUE(isHeatingOptionCode(row.code));
        EXPECT_TRUE(isHeatingOption(row.code, row.option));
    }
    EXPECT_TRUE(isHeatingOptionCode("")) << "no option chosen";
    EXPECT_EQ(heatingOptionOf(""), std::nullopt);
    for (const std::string_view other : {"BRUC", " btr", "pompa ", "burner"}) {
        EXPECT_FALSE(isHeatingOptionCode(other)) << other;
    }
}

TEST(QuantityRows, EveryModeWordIsClassedAsItsListHasItAndFoundByItsLanguage) {
    for (const ModeWordRow& row : kModeWords) {
        EXPECT_EQ(classifyMode(row.word), row.mode) << row.word;
        EXPECT_EQ(modeWord(row.languageCode, row.mode), row.word);
    }
    EXPECT_EQ(classifyMode("raffreddamento"), ModeClass::Neither) << "exactly as the list has it";
    EXPECT_EQ(classifyMode(""), ModeClass::Neither);
    EXPECT_EQ(modeWord(kGerman, ModeClass::Cooling), "")
        << "a German screen has no list of its own";
}

} // namespace
} // namespace rooftop
