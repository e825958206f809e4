#include "core/documents/data_sheet_commands.h"

#include <gtest/gtest.h>

namespace rooftop {
namespace {

TEST(DataSheetCommands, PdfTextsAreEnglishForCodeOneOnly) {
    for (const int code : {0, 2, 3, 4, 5, 6}) {
        EXPECT_EQ(sheetPdfButtonCaption(code), "Salva PDF") << code;
        EXPECT_EQ(noPrinterMessage(code).text.rfind("Nessuna stampante", 0), 0u) << code;
    }
    EXPECT_EQ(sheetPdfButtonCaption(1), "Save PDF");
    EXPECT_EQ(noPrinterMessage(1).text.rfind("No printer", 0), 0u);
    EXPECT_EQ(noPrinterMessage(1).icon, MessageIcon::Information);
}

TEST(DataSheetCommands, PdfButtonSitsBetweenPrintAndCancelWithoutTouchingThem) {
    const TwipsRect print = kSheetPrintButton.box;
    const TwipsRect pdf = kSheetPdfButton.box;
    const TwipsRect cancel = kSheetCancelButton.box;
    EXPECT_EQ(pdf.left, print.left);
    EXPECT_EQ(pdf.width, print.width);
    EXPECT_EQ(pdf.height, print.height);
    EXPECT_GT(pdf.top, print.top + print.height);
    EXPECT_LT(pdf.top + pdf.height, cancel.top);
}

TEST(DataSheetCommands, PdfFileNameNamesTheModel) {
    ReportData report;
    EXPECT_EQ(sheetPdfFileName(report, 2), "Scheda tecnica.pdf");
    report.Modello = "Corvalo 105";
    EXPECT_EQ(sheetPdfFileName(report, 2), "Scheda tecnica Corvalo 105.pdf");
    EXPECT_EQ(sheetPdfFileName(report, 1), "Data sheet Corvalo 105.pdf");
    // Whatever a model text holds, the name stays one file in the chosen folder.
    report.Modello = "a/b\\c:d*e?f\"g<h>i|j";
    EXPECT_EQ(sheetPdfFileName(report, 0), "Scheda tecnica a_b_c_d_e_f_g_h_i_j.pdf");
}

} // namespace
} // namespace rooftop
