/*
 * Checks that each print failure turns into an error message in Italian that says what failed,
 * names the printer when one is given and appends the server's detail in parentheses when the
 * detail is not empty.
 */
#include "core/texts/output_messages.h"

#include <gtest/gtest.h>

namespace rooftop {
namespace {

TEST(PrintFailedMessage, SaysWhyNamesThePrinterAndKeepsTheServersReason) {
    struct Case {
        PrintFailure failure;
        const char* printer;
        const char* detail;
        const char* text;
    };
    // The last case shows that an empty printer name drops the name from the sentence and leaves
    // no gap.
    const Case cases[] = {
        {PrintFailure::NoDefaultPrinter, "", "",
         "Stampa non riuscita: nessuna stampante predefinita"},
        {PrintFailure::PrinterMissing, "Ufficio", "",
         "Stampa non riuscita: stampante Ufficio non disponibile"},
        {PrintFailure::PrinterMissing, "Ufficio", "Connection refused",
         "Stampa non riuscita: stampante Ufficio non disponibile (Connection refused)"},
        {PrintFailure::PrinterRefusing, "Ufficio", "",
         "Stampa non riuscita: la stampante Ufficio non accetta stampe"},
        {PrintFailure::PageRefused, "Ufficio", "Forbidden",
         "Stampa non riuscita: la stampante Ufficio ha rifiutato la pagina (Forbidden)"},
        {PrintFailure::PageRefused, "", "",
         "Stampa non riuscita: la stampante ha rifiutato la pagina"},
    };
    for (const Case& c : cases) {
        const Message m = printFailedMessage(c.failure, c.printer, c.detail);
        // The expected text is streamed on failure, so a wrong icon shows which case it belonged
        // to.
        EXPECT_EQ(m.icon, MessageIcon::Error) << c.text;
        EXPECT_EQ(m.text, c.text);
    }
}

} // namespace
} // namespace rooftop
