#include "core/texts/output_messages.h"

#include "core/common/message_texts.h"

namespace rooftop {

Message fileNotWrittenMessage(const std::string& path) {
    return makeMessage("file_not_written", {path});
}

Message printFailedMessage(PrintFailure failure, const std::string& printer,
                           const std::string& detail) {
    const std::string named = printer.empty() ? std::string() : " " + printer;
    std::string text = "Stampa non riuscita: ";
    switch (failure) {
    case PrintFailure::NoDefaultPrinter:
        text += "nessuna stampante predefinita";
        break;
    case PrintFailure::PrinterMissing:
        text += "stampante" + named + " non disponibile";
        break;
    case PrintFailure::PrinterRefusing:
        text += "la stampante" + named + " non accetta stampe";
        break;
    case PrintFailure::PageRefused:
        text += "la stampante" + named + " ha rifiutato la pagina";
        break;
    }
    if (!detail.empty()) {
        text += " (" + detail + ")";
    }
    return {MessageIcon::Error, text};
}

} // namespace rooftop
