#include "core/strings/message_texts.h"

#include <gtest/gtest.h>

#include <set>

namespace rooftop {
namespace {

std::size_t holes(std::string_view text) {
    std::size_t n = 0;
    for (auto at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) {
        ++n;
    }
    return n;
}

TEST(MessageTexts, EveryRowHasAUniqueKeyAndBothTextsWithTheSameArguments) {
    std::set<std::string_view> keys;
    for (const MessageText& row : kMessageTexts) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        EXPECT_FALSE(row.italian.empty()) << row.key;
        EXPECT_FALSE(row.english.empty()) << row.key;
        EXPECT_EQ(holes(row.italian), holes(row.english)) << row.key;
    }
}

TEST(MessageTexts, AMessageIsToldInEitherLanguageWithItsArguments) {
    const Message italian = makeMessage("compressor_not_in_archive", {"SZ240-R22"});
    EXPECT_EQ(italian.icon, MessageIcon::None);
    EXPECT_EQ(italian.text, "Il modello di compressore SZ240-R22 non è presente in archivio "
                            "(P0compr)");
    EXPECT_EQ(italian.key, "compressor_not_in_archive");
    EXPECT_EQ(messageText(italian, MessageLanguage::English),
              "The compressor model SZ240-R22 is not in the archive (P0compr)");

    const Message english = makeMessage("select_unit_size", {}, MessageLanguage::English);
    EXPECT_EQ(english, (Message{MessageIcon::Error, "Select unit size"}));
    EXPECT_EQ(messageText(english, MessageLanguage::Italian), "Selezionare la taglia macchina");

    // Two arguments, in order; a message made without the table keeps its text.
    EXPECT_EQ(makeMessage("number_range_hint", {"20", "35", "°C"}).text,
              "Inserire un numero da 20 a 35 °C");
    const Message own{MessageIcon::Error, "Solo italiano"};
    EXPECT_EQ(messageText(own, MessageLanguage::English), "Solo italiano");
}

} // namespace
} // namespace rooftop
