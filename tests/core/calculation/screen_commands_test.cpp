#include "core/calculation/screen_commands.h"

#include <gtest/gtest.h>

namespace rooftop {
namespace {

TEST(HeatingOption, BurnerAndCoilCalculateStoreAndOpenAWindow) {
    struct Case {
        HeatingOption option;
        const char* stored;
        bool opens;
        bool modeList;
    };
    const Case cases[] = {
        {HeatingOption::Burner, "bruc", true, false},
        {HeatingOption::HotWaterCoil, "btr", true, false},
        {HeatingOption::HeatPump, "pompa", false, true},
    };
    for (const Case& c : cases) {
        const HeatingOptionStep step = chooseHeatingOption(c.option, "Faroven 34", 2);
        EXPECT_FALSE(step.refusal);
        EXPECT_EQ(step.Opzione_riscaldamento, c.stored);
        EXPECT_EQ(step.openWindow, c.opens);
        EXPECT_EQ(step.calculate, c.opens);
        EXPECT_EQ(step.modeListEnabled, c.modeList);
    }
}

TEST(HeatingOption, WithoutAModelOnlyTheMessage) {
    for (const HeatingOption option :
         {HeatingOption::Burner, HeatingOption::HotWaterCoil, HeatingOption::HeatPump}) {
        for (const int language : {0, 1, 2, 3, 6}) {
            const HeatingOptionStep step = chooseHeatingOption(option, "", language);
            ASSERT_TRUE(step.refusal);
            EXPECT_EQ(step.refusal->icon, MessageIcon::Error);
            EXPECT_EQ(step.refusal->text,
                      language == 1 ? "Select unit size" : "Selezionare la taglia macchina");
            EXPECT_EQ(step.focusHeatPump, option != HeatingOption::HeatPump);
            EXPECT_FALSE(step.calculate);
            EXPECT_FALSE(step.openWindow);
            EXPECT_TRUE(step.Opzione_riscaldamento.empty());
        }
    }
}

TEST(DataSheet, NeedsACapacityOnScreen) {
    EXPECT_EQ(dataSheetRefusal(""), (Message{MessageIcon::Error, "Prima calcola valori"}));
    EXPECT_FALSE(dataSheetRefusal("81,2"));
}

} // namespace
} // namespace rooftop
