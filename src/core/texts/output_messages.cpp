#include "core/texts/output_messages.h"

#include "core/strings/message_texts.h"
#include "core/texts/file_texts.h"
#include "core/texts/own_texts.h"
#include "core/texts/text_language.h"

namespace rooftop {

Message fileNotWrittenMessage(const std::string& path, const FileProblem& problem) {
    // In Italian, as the windows of the original program say it.
    return makeMessage("file_not_written", {path, fileProblemText(problem, kItalian)});
}

Message printFailedMessage(PrintFailure failure, const std::string& printer,
                           const std::string& detail) {
    // Said by the print commands of the original windows, in Italian as their
    // other messages are.
    constexpr MessageLanguage language = MessageLanguage::Italian;
    const std::string named = printer.empty() ? std::string() : " " + printer;
    std::string why;
    switch (failure) {
    case PrintFailure::NoDefaultPrinter:
        why = ownText("no_default_printer", language);
        break;
    case PrintFailure::PrinterMissing:
        why = ownText("printer_missing", language, {named});
        break;
    case PrintFailure::PrinterRefusing:
        why = ownText("printer_refusing", language, {named});
        break;
    case PrintFailure::PageRefused:
        why = ownText("page_refused", language, {named});
        break;
    }
    if (!detail.empty()) {
        why += ownText("printer_says", language, {detail});
    }
    return {MessageIcon::Error, ownText("print_failed", language, {why})};
}

} // namespace rooftop
