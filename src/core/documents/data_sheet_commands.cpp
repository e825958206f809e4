#include "core/documents/data_sheet_commands.h"

#include "core/texts/text_language.h"

namespace rooftop {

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
    return ownText("save_pdf", originalTextLanguage(languageCode));
}

Message noPrinterMessage(int languageCode) {
    return {MessageIcon::Information,
            std::string(ownText("no_printer_save_pdf", originalTextLanguage(languageCode)))};
}

std::string sheetPdfFileName(const ReportData& report, int languageCode) {
    std::string name(ownText("data_sheet", originalTextLanguage(languageCode)));
    if (!report.Modello.empty()) {
        name += ' ' + fileNameText(report.Modello);
    }
    name += ".pdf";
    return name;
}

std::string sheetPdfTitle(const ReportData& report, int languageCode) {
    std::string title(ownText("data_sheet", originalTextLanguage(languageCode)));
    if (!report.Modello.empty()) {
        title += " - " + report.Modello;
    }
    if (!report.Cliente.empty()) {
        title += " - " + report.Cliente;
    }
    return title;
}

} // namespace rooftop
