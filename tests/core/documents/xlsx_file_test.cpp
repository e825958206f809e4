/*
 * Checks `writeXlsxFile` by reading the written workbook back through the system `unzip` tool and
 * searching the raw XML of its parts. The first test covers text, numbers, formulas, dates, a
 * frozen header row, escaping, long and multi-line text, and the title. The second covers failure:
 * a workbook the library refuses and a missing folder. Each test works in a scratch folder and
 * checks, with `names()`, that only the target file remains there.
 */
#include "core/documents/xlsx_file.h"

#include "../files/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace rooftop {
namespace {

class XlsxFileTest : public test::ScratchFolder {
  protected:
    // A part of the workbook as unzip gives it; empty when there is none.
    static std::string part(const std::filesystem::path& book, const std::string& name) {
        // Error output is discarded, so a missing part or a failed unzip both read as an empty
        // string, and the `find` checks on it then fail.
        const std::string command = "unzip -p '" + book.string() + "' '" + name + "' 2>/dev/null";
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return out;
        }
        char buffer[4096];
        // Reads until `fread` returns 0, at the end of the pipe's output or on an error.
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
            out.append(buffer, n);
        }
        pclose(pipe);
        return out;
    }
};

// Builds `times` copies of `piece`, used for text longer than a cell may hold.
std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out.append(piece);
    }
    return out;
}

TEST_F(XlsxFileTest, EachKindOfCellIsWrittenAsASpreadsheetReadsIt) {
    Spreadsheet book;
    book.title = "Prova";
    Sheet& sheet = book.sheets.emplace_back();
    sheet.name = "Foglio";
    sheet.headerRows = 1;
    sheet.rows = {
        {SheetCell::words("Tag & <nota>"), SheetCell::words("Resa kW")},
        {SheetCell::words("RTU-1"), SheetCell::figure(81.25, 2)},
        {SheetCell::words("Totale"), SheetCell::formula("SUM(B2:B2)", 81.25, 2, true)},
        {SheetCell::dateTime("2024-05-01T10:15:00Z"), SheetCell::dateTime("not a date")},
        // Beyond what a cell holds: cut at a character, never inside one.
        {SheetCell::words(repeated("é", 40000)), SheetCell::words("due\nrighe")},
    };
    const std::filesystem::path path = at("prova.xlsx");
    // An old file at the target makes the write replace it rather than create it.
    writeFile(path, "old");
    FileProblem problem;
    ASSERT_TRUE(writeXlsxFile(book, path, &problem)) << problem.system;
    // The write leaves no temporary file beside the workbook.
    EXPECT_EQ(names(), (std::vector<std::string>{"prova.xlsx"}));

    const std::string xml = part(path, "xl/worksheets/sheet1.xml");
    EXPECT_NE(xml.find("<pane ySplit=\"1\""), std::string::npos);
    EXPECT_NE(xml.find("<c r=\"B2\" s=\"2\"><v>81.25</v></c>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<f>SUM(B2:B2)</f><v>81.25</v>"), std::string::npos) << xml;
    // 2024-05-01 10:15 as the spreadsheet's day count.
    EXPECT_NE(xml.find("<v>45413.427083333"), std::string::npos) << xml;
    const std::string styles = part(path, "xl/styles.xml");
    EXPECT_NE(styles.find("formatCode=\"0.00\""), std::string::npos) << styles;
    EXPECT_NE(styles.find("yyyy-mm-dd hh:mm &quot;UTC&quot;"), std::string::npos) << styles;
    EXPECT_NE(styles.find("wrapText=\"1\""), std::string::npos) << styles;
    const std::string strings = part(path, "xl/sharedStrings.xml");
    EXPECT_NE(strings.find("<t>Tag &amp; &lt;nota&gt;</t>"), std::string::npos);
    // A string that does not parse as a date is still written, as plain text.
    EXPECT_NE(strings.find("<t>not a date</t>"), std::string::npos);
    // The 40000 "é" are 80000 bytes in UTF-8. The cell keeps exactly the first 32767 characters,
    // so no two-byte character is split.
    EXPECT_NE(strings.find("<t>" + repeated("é", 32767) + "</t>"), std::string::npos);
    EXPECT_NE(part(path, "docProps/core.xml").find("<dc:title>Prova</dc:title>"),
              std::string::npos);
}

TEST_F(XlsxFileTest, AWorkbookTheLibraryRefusesLeavesTheOldFileAndNothingBesideIt) {
    Spreadsheet book;
    // Excel's sheet names hold no "/".
    book.sheets.push_back({"a/b", {{SheetCell::words("x")}}, 0});
    const std::filesystem::path path = at("prova.xlsx");
    writeFile(path, "old");
    FileProblem problem;
    // The library's own refusal is reported as a System problem whose text starts with "xlsx: ",
    // and the old file must be kept.
    EXPECT_FALSE(writeXlsxFile(book, path, &problem));
    EXPECT_EQ(problem.kind, FileProblemKind::System);
    EXPECT_EQ(problem.system.rfind("xlsx: ", 0), 0u) << problem.system;
    EXPECT_TRUE(problem.previousKept);
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_EQ(names(), (std::vector<std::string>{"prova.xlsx"}));

    // A folder that is not there: the writer's own reason, before any work.
    EXPECT_FALSE(writeXlsxFile({}, at("no/such/prova.xlsx"), &problem));
    // A missing folder is caught before any writing, and gets its own kind.
    EXPECT_EQ(problem.kind, FileProblemKind::NoFolder);
}

} // namespace
} // namespace rooftop
