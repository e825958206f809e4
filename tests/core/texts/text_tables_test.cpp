/*
 * Checks the two text tables and the argument filling. Every row of kOwnTexts and kMessageTexts
 * must have both languages filled and carry the same %1 to %9 marks, counted with repeats.
 * withArguments replaces each mark by its argument in a single pass. A message keeps its
 * arguments, so it can be told again in English.
 */
#include "core/strings/message_texts.h"
#include "core/texts/own_texts.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace rooftop {
namespace {

// The argument marks (%1 to %9) a text holds.
std::multiset<char> marks(std::string_view text) {
    std::multiset<char> found;
    // Stops one short of the end, since a trailing % has no digit after it; a multiset is used so
    // that %1 twice differs from %1 once.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
            found.insert(text[i + 1]);
        }
    }
    return found;
}

// Both languages of a row take the same arguments, and every text is there.
template <typename Row, std::size_t N> void expectRowsComplete(const Row (&rows)[N]) {
    for (const Row& row : rows) {
        EXPECT_FALSE(row.italian.empty()) << row.key;
        EXPECT_FALSE(row.english.empty()) << row.key;
        EXPECT_EQ(marks(row.italian), marks(row.english)) << row.key;
    }
}

TEST(TextTables, BothLanguagesOfARowTakeTheSameArguments) {
    expectRowsComplete(kOwnTexts);
    expectRowsComplete(kMessageTexts);
}

TEST(TextTables, ArgumentsFillTheirMarksInAnyOrder) {
    EXPECT_EQ(withArguments("%2 before %1", {"a", "b"}), "b before a");
    // A % with no digit after it stays as written.
    EXPECT_EQ(withArguments("50 % of %1", {"x"}), "50 % of x");
    // An argument is not read for marks again, and a mark without one stays.
    EXPECT_EQ(withArguments("%1 and %2", {"%2"}), "%2 and %2");
    // Only one digit is read after %, so %25 is mark %2 followed by 5: 26 + , + 5 gives 26,5.
    EXPECT_EQ(withArguments("26%25", {"26", ","}), "26,5");
    EXPECT_EQ(ownText("page_of", MessageLanguage::Italian, {"3", "7"}), "Pagina 3 di 7");
    EXPECT_EQ(ownText("page_of", kGerman, {"3", "7"}), "Page 3 of 7");
}

TEST(TextTables, AMessageIsToldAgainInTheOtherLanguage) {
    const Message italian = makeMessage("field_not_a_number", {"Portata aria totale", ","});
    EXPECT_EQ(italian.text, "Il campo \"Portata aria totale\" non contiene un numero valido. "
                            "Scrivere solo cifre, al massimo un separatore decimale e, per un "
                            "valore negativo, il segno meno all'inizio (esempio: 26,5).");
    EXPECT_EQ(messageText(italian, MessageLanguage::English),
              "The field \"Portata aria totale\" does not hold a valid number. Write only "
              "digits, at most one decimal separator and, for a negative value, the minus sign "
              "at the start (example: 26,5).");
}

} // namespace
} // namespace rooftop
