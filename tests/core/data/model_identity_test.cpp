#include "core/data/model_identity.h"

#include "core/data/model_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace rooftop {
namespace {

TEST(ModelIdentity, EveryModelTextNamesItsSeriesAndSize) {
    for (const std::string_view series : kSeriesNames) {
        for (const int size : kSizes) {
            const std::string text = modelText(series, size);
            const std::optional<ModelIdentity> model = identifyModel(text);
            ASSERT_TRUE(model.has_value()) << text;
            EXPECT_EQ(*model, (ModelIdentity{series, size})) << text;
        }
    }
}

TEST(ModelIdentity, TextsThatAreNotExactlyAModelNameNone) {
    for (const char* text :
         {"", "Faroven", "Faroven 35", "faroven 34", "Faroven  34", "Faroven 34 ", " Faroven 34",
          "Corvalo105", "Bristane 0257", "Ustrane 34.0"}) {
        EXPECT_FALSE(identifyModel(text).has_value()) << '"' << text << '"';
    }
}

} // namespace
} // namespace rooftop
