#include "core/strings/closest_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace rooftop {
namespace {

using Words = std::vector<std::string>;

TEST(ClosestWords, SuggestsOnlyWhatIsCloseForItsLength) {
    const std::vector<std::string_view> models = {"Faroven 78", "Faroven 91", "Corvalo 78",
                                                  "Bristane 78"};
    const std::vector<std::string_view> fields = {
        "series", "model", "size", "mode", "flow", "refrigerant", "outdoor-temp", "outdoor-rh"};
    const struct {
        std::string_view given;
        const std::vector<std::string_view>& candidates;
        Words expected;
    } cases[] = {
        {"Farovn 78", models, {"Faroven 78"}},   // a letter dropped
        {"faroven  78", models, {"Faroven 78"}}, // case, and a blank too many
        {"Faroven 87", models, {"Faroven 78"}},  // neighbours swapped: one edit
        {"modle", fields, {"model", "mode"}},    // a swap and a change tie
        {"MODEL ", fields, {"model"}},           // one blank too many
        {"outdor-temp", fields, {"outdoor-temp"}},
        {"temperature", fields, {}},
        {"flwo", fields, {"flow"}},
        {"x", fields, {}}, // one character is close to nothing
        {"sizes", fields, {"size"}},
        {"refrigerante", fields, {"refrigerant"}},
        {"Bristane 78", models, {}}, // the same word is no suggestion
    };
    for (const auto& c : cases) {
        EXPECT_EQ(closestWords(c.given, c.candidates), c.expected) << c.given;
    }
}

TEST(ClosestWords, CountsCharactersNotBytes) {
    EXPECT_EQ(editDistance("Incãlzirea", "Incalzirea"), 1u);
    EXPECT_EQ(editDistance("Umidità", "umidita"), 1u);
    EXPECT_EQ(editDistance("", "abc"), 3u);
    EXPECT_EQ(editDistance("ab", "ba"), 1u);
    EXPECT_EQ(closestWords("Calefacción", std::vector<std::string_view>{"Calefaccion"}),
              Words{"Calefaccion"});
}

} // namespace
} // namespace rooftop
