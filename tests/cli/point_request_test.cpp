#include "cli/point_request.h"

#include <gtest/gtest.h>

#include <variant>

namespace rooftop::cli {
namespace {

CalculationRequest built(const PointFields& fields, char separator = '.') {
    const auto result = buildRequest(fields, separator);
    EXPECT_TRUE(std::holds_alternative<CalculationRequest>(result))
        << std::get<RequestError>(result).text;
    return std::holds_alternative<CalculationRequest>(result) ? std::get<CalculationRequest>(result)
                                                              : CalculationRequest{};
}

TEST(PointRequest, MissingConditionsTakeTheScreenDefaultsOfTheMode) {
    const CalculationRequest cooling = built({{"model", "Corvalo 120"}});
    EXPECT_EQ(cooling.series, Series::Corvalo);
    EXPECT_EQ(cooling.mode, "Raffreddamento");
    EXPECT_EQ(cooling.refrigerant, "R407C");
    EXPECT_EQ(cooling.returnTemperature, "26");
    EXPECT_EQ(cooling.returnHumidity, "50");
    EXPECT_EQ(cooling.airFlow, "25000");
    EXPECT_EQ(cooling.outdoorShare, "0");
    EXPECT_EQ(cooling.outdoorTemperature, "35");
    EXPECT_EQ(cooling.outdoorHumidity, "50");
    EXPECT_EQ(cooling.distance, "15");

    const CalculationRequest heating =
        built({{"series", "Ustrane"}, {"size", "34"}, {"mode", "heating"}});
    EXPECT_EQ(heating.model, "Ustrane 34");
    EXPECT_EQ(heating.mode, "Riscaldamento");
    EXPECT_EQ(heating.returnTemperature, "20");
    EXPECT_EQ(heating.outdoorTemperature, "10");
    EXPECT_EQ(heating.airFlow, "6500");
}

TEST(PointRequest, ModeWordsKeepTheirLanguage) {
    struct Case {
        const char* given;
        const char* mode;
        int language;
    };
    const Case cases[] = {
        {"cooling", "Raffreddamento", 2},    {"Heating", "Heating", 1},
        {"Enfriamiento", "Enfriamiento", 5}, {"Incãlzirea", "Incãlzirea", 6},
        {"Recirea", "Recirea", 6},           {"Kühlung", "Kühlung", 2},
    };
    for (const auto& c : cases) {
        const CalculationRequest r = built({{"model", "Faroven 34"}, {"mode", c.given}});
        EXPECT_EQ(r.mode, c.mode) << c.given;
        EXPECT_EQ(r.languageCode, c.language) << c.given;
    }
}

TEST(PointRequest, GivenTextsPassUnchangedForTheDriverToCheck) {
    const CalculationRequest r =
        built({{"model", "Faroven 78"}, {"flow", "15800,5"}, {"return-temp", "abc"}}, ',');
    EXPECT_EQ(r.airFlow, "15800,5");
    EXPECT_EQ(r.returnTemperature, "abc");
    EXPECT_EQ(r.decimalSeparator, ',');
    // Defaults are written in the separator in use.
    EXPECT_EQ(built({{"model", "Faroven 78"}, {"distance", ""}}, ',').distance, "15");
}

TEST(PointRequest, BristaneHasNoOutdoorShare) {
    const CalculationRequest r = built({{"model", "Bristane 52"}});
    EXPECT_EQ(r.series, Series::Bristane);
    EXPECT_TRUE(r.outdoorShare.empty());
    EXPECT_TRUE(std::holds_alternative<RequestError>(
        buildRequest({{"model", "Bristane 52"}, {"outdoor-share", "10"}}, '.')));
}

TEST(PointRequest, RefusesWhatNamesNoModel) {
    const PointFields bad[] = {
        {},
        {{"size", "34"}},
        {{"series", "Farovan"}, {"size", "34"}},
        {{"model", "Faroven 34"}, {"size", "34"}},
        {{"model", "faroven 34"}},
    };
    for (const PointFields& fields : bad) {
        EXPECT_TRUE(std::holds_alternative<RequestError>(buildRequest(fields, '.')));
    }
    // A series word with a size the catalogue lacks is for the driver to answer.
    EXPECT_TRUE(std::holds_alternative<CalculationRequest>(
        buildRequest({{"series", "Faroven"}, {"size", "35"}}, '.')));
}

} // namespace
} // namespace rooftop::cli
