#include "core/documents/data_sheet_commands.h"

namespace rooftop {

namespace {

bool english(int languageCode) {
    return languageCode == 1;
}

} // namespace

std::string fileNameText(std::string_view text) {
    std::string name;
    for (const char c : text) {
        // What Windows, macOS or Linux refuse in a file name.
        const bool unfit = static_cast<unsigned char>(c) < 0x20 ||
                           std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        name += unfit ? '_' : c;
    }
    return name;
}

std::string_view sheetPdfButtonCaption(int languageCode) {
    return english(languageCode) ? "Save PDF" : kSheetPdfButton.caption;
}

Message noPrinterMessage(int languageCode) {
    return {MessageIcon::Information,
            english(languageCode)
                ? "No printer is installed: the data sheet can be saved as a PDF file."
                : "Nessuna stampante installata: la scheda tecnica si può salvare in un file "
                  "PDF."};
}

std::string sheetPdfFileName(const ReportData& report, int languageCode) {
    std::string name = english(languageCode) ? "Data sheet" : "Scheda tecnica";
    if (!report.Modello.empty()) {
        name += ' ' + fileNameText(report.Modello);
    }
    name += ".pdf";
    return name;
}

} // namespace rooftop
