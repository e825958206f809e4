#pragma once

#include "core/calculation/report_data.h"
#include "core/documents/data_sheet_content.h"
#include "core/strings/message.h"
#include "core/texts/own_texts.h"

#include <string>
#include <string_view>

// What the data sheet window adds to its page: saving it as a PDF, from its own
// button or from the print menu of a machine without a printer.

namespace rooftop {

// Between "Stampa" and "Annulla", the same size as they are.
inline constexpr SheetButton kSheetPdfButton{
    "PdfButton", ownText("save_pdf", MessageLanguage::Italian), {12000, 6660, 1215, 375}};

// The window's words follow the data sheet's rule (originalTextLanguage):
// "Save PDF" for language code 1, "Salva PDF" for any other.
std::string_view sheetPdfButtonCaption(int languageCode);

// Told before the file dialog when the print menu finds no printer to print on.
Message noPrinterMessage(int languageCode);

// `text` fit to be part of a file name: what a file name cannot hold, a
// separator of folders included, replaced by '_'.
std::string fileNameText(std::string_view text);

// The file name the PDF dialog offers: the sheet's name and the model, with
// what a file name cannot hold replaced by '_'.
std::string sheetPdfFileName(const ReportData& report, int languageCode);

// The PDF's title: the sheet's name, the model and the client, in the sheet's
// language ("Data sheet - Faroven 78 - Rossi Impianti").
std::string sheetPdfTitle(const ReportData& report, int languageCode);

} // namespace rooftop
