/*
 * Writes a Spreadsheet as an .xlsx workbook with libxlsxwriter, into the temporary file of a
 * ReplacingFile that replaces the file at the path only once every step has succeeded.
 * writeXlsxFile sets the title and hands each sheet to writeSheet. writeSheet sizes the columns,
 * freezes the header rows and writes each cell with a format from one Formats shared by all
 * sheets. Steps keeps the first library error while later calls still run, so workbook_close is
 * reached once the workbook exists.
 */
#include "core/documents/xlsx_file.h"

#include "core/files/replacing_file.h"
#include "core/strings/character_count.h"
#include "core/strings/number_text.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <tuple>

namespace rooftop {

namespace {

// The most a cell may hold, in characters (Excel's limit).
constexpr std::size_t kMaxCellLength = 32767;
// Column widths in characters of the default font: from the narrowest worth
// a column to the widest that still leaves room for another on a screen.
constexpr double kMinWidth = 6;
constexpr double kMaxWidth = 80;

// `text` cut to at most `most` characters, never inside one.
std::string cutText(const std::string& text, std::size_t most) {
    if (characterCount(text) <= most) {
        return text;
    }
    // Counts lead bytes, those not of the form 10xxxxxx, and the lead byte of character number
    // most+1 marks the cut. With "aé" and most 1, 'a' raises count to 1, then the lead byte 0xC3
    // finds count equal to 1 and "a" is returned.
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == most) {
            return text.substr(0, i);
        }
    }
    return text;
}

// The characters a cell shows.
std::size_t shownLength(const SheetCell& cell) {
    switch (cell.kind) {
    case SheetCell::Kind::Empty:
        return 0;
    case SheetCell::Kind::Text:
        return characterCount(cell.text);
    case SheetCell::Kind::Number:
    case SheetCell::Kind::Formula:
        // Measured by the text fixedText gives with the cell's own places.
        return fixedText(cell.number, cell.decimals, '.').size();
    case SheetCell::Kind::DateTime:
        return 20; // "2024-05-01 10:15 UTC"
    }
    return 0;
}

// Each column starts at kMinWidth and only grows, to its widest cell plus 2 but at most kMaxWidth.
// Since a width never passes kMaxWidth, the clamp's bounds stay in order. A 10-character text
// wants 12, a bold one 13, and a 100-character one is held at 80. Shorter rows leave the later
// columns as they are.
std::vector<double> columnWidths(const Sheet& sheet) {
    std::vector<double> widths;
    for (const SheetRow& row : sheet.rows) {
        widths.resize(std::max(widths.size(), row.size()), kMinWidth);
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Bold takes a little more room.
            const double wanted =
                static_cast<double>(shownLength(row[c])) * (row[c].bold ? 1.1 : 1) + 2;
            widths[c] = std::clamp(wanted, widths[c], kMaxWidth);
        }
    }
    return widths;
}

// Takes only "YYYY-MM-DDThh:mm:ssZ": without the 'Z' the seventh field is missing or differs, and
// the text is refused. Anything after the 'Z' is ignored. The checks are by range alone, so day 31
// passes in any month and second 60 is allowed.
std::optional<lxw_datetime> utcDateTime(const std::string& text) {
    lxw_datetime when{};
    int second = 0;
    char zone = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &when.year, &when.month, &when.day,
                    &when.hour, &when.min, &second, &zone) != 7 ||
        zone != 'Z' || when.year < 1900 || when.month < 1 || when.month > 12 || when.day < 1 ||
        when.day > 31 || when.hour > 23 || when.min > 59 || second > 60) {
        return std::nullopt;
    }
    when.sec = second;
    return when;
}

// One format for each look a cell may have, made as first needed.
class Formats {
  public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    // The key turns decimals into -1 for all but figures, so text cells with the same bold and
    // wrap share one format, and it clamps places to 0 through 15. A format the library fails to
    // make is not kept, so the next call tries again.
    lxw_format* of(const SheetCell& cell, bool wrap) {
        const bool figure =
            cell.kind == SheetCell::Kind::Number || cell.kind == SheetCell::Kind::Formula;
        const int decimals = figure ? std::clamp(cell.decimals, 0, 15) : -1;
        const bool date = cell.kind == SheetCell::Kind::DateTime;
        const auto key = std::tuple(decimals, cell.bold, wrap, date);
        if (const auto found = made_.find(key); found != made_.end()) {
            return found->second;
        }
        lxw_format* format = workbook_add_format(book_);
        if (format == nullptr) {
            return nullptr;
        }
        if (cell.bold) {
            format_set_bold(format);
        }
        if (wrap) {
            format_set_text_wrap(format);
            format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        }
        if (figure) {
            // "0", "0.0", "0.00": the places alone, as the program writes
            // figures (no thousands group).
            const std::string places =
                decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
            format_set_num_format(format, places.c_str());
        }
        if (date) {
            format_set_num_format(format, "yyyy-mm-dd hh:mm \"UTC\"");
        }
        made_.emplace(key, format);
        return format;
    }

  private:
    lxw_workbook* book_;
    // The formats belong to the workbook; the map only points to them.
    std::map<std::tuple<int, bool, bool, bool>, lxw_format*> made_;
};

// The first failure of the library's steps, kept: the rest still run, so the
// workbook is closed and its memory freed.
struct Steps {
    lxw_error first = LXW_NO_ERROR;
    void operator()(lxw_error error) {
        if (first == LXW_NO_ERROR) {
            first = error;
        }
    }
};

void writeSheet(lxw_worksheet* out, const Sheet& sheet, Formats& formats, Steps& step) {
    const std::vector<double> widths = columnWidths(sheet);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        step(worksheet_set_column(out, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                  widths[c], nullptr));
    }
    if (sheet.headerRows > 0) {
        worksheet_freeze_panes(out, static_cast<lxw_row_t>(sheet.headerRows), 0);
    }
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r);
        for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
            // A copy, so header rows are made bold without changing the sheet.
            SheetCell cell = sheet.rows[r][c];
            cell.bold = cell.bold || r < sheet.headerRows;
            const auto column = static_cast<lxw_col_t>(c);
            // Wraps where the column was held below what the text wants, as with a 100-character
            // text that wants 102 against 80, or where the text holds a line break.
            const bool wrap =
                static_cast<double>(shownLength(cell)) + 2 > widths[c] ||
                (cell.kind == SheetCell::Kind::Text && cell.text.find('\n') != std::string::npos);
            lxw_format* format = formats.of(cell, wrap);
            switch (cell.kind) {
            case SheetCell::Kind::Empty:
                break;
            case SheetCell::Kind::Text:
                step(worksheet_write_string(out, row, column,
                                            cutText(cell.text, kMaxCellLength).c_str(), format));
                break;
            case SheetCell::Kind::Number:
                step(worksheet_write_number(out, row, column, cell.number, format));
                break;
            case SheetCell::Kind::Formula:
                step(worksheet_write_formula_num(out, row, column, cell.text.c_str(), format,
                                                 cell.number));
                break;
            case SheetCell::Kind::DateTime:
                if (std::optional<lxw_datetime> when = utcDateTime(cell.text)) {
                    step(worksheet_write_datetime(out, row, column, &*when, format));
                } else {
                    // A date the file did not hold in its form is shown as it stands.
                    step(worksheet_write_string(
                        out, row, column, cutText(cell.text, kMaxCellLength).c_str(), nullptr));
                }
                break;
            }
        }
    }
}

// The library's own words for what went wrong.
FileProblem libraryProblem(lxw_error error) {
    return {FileProblemKind::System, std::string("xlsx: ") + lxw_strerror(error), 0, false};
}

} // namespace

// The order matters: whether a file was there is asked before the ReplacingFile makes its new one.
// The library then writes straight to the temporary path, and that content is adopted and
// committed only after workbook_close has written it.
bool writeXlsxFile(const Spreadsheet& book, const std::filesystem::path& path,
                   FileProblem* problem) {
    ReplacingFile file(path);
    const auto failed = [&](FileProblem why) {
        if (problem != nullptr) {
            *problem = std::move(why);
        }
        return false;
    };
    std::error_code ignored;
    // A failure to tell counts as no file.
    const bool hadFile = std::filesystem::exists(path, ignored);
    // The name is checked, and the new file made, before any work.
    if (!file.write({})) {
        return failed(file.problem());
    }
    lxw_workbook_options options{};
    lxw_workbook* out = workbook_new_opt(file.temporaryPath().c_str(), &options);
    if (out == nullptr) {
        return failed(libraryProblem(LXW_ERROR_MEMORY_MALLOC_FAILED));
    }
    Steps step;
    // A copy, since the library's properties take a mutable char pointer.
    std::string title = book.title;
    lxw_doc_properties properties{};
    properties.title = title.data();
    step(workbook_set_properties(out, &properties));
    Formats formats(out);
    for (const Sheet& sheet : book.sheets) {
        // The library's own reason for a name it refuses.
        if (const lxw_error refused = workbook_validate_sheet_name(out, sheet.name.c_str())) {
            step(refused);
            continue;
        }
        lxw_worksheet* sheetOut = workbook_add_worksheet(out, sheet.name.c_str());
        if (sheetOut == nullptr) {
            step(LXW_ERROR_MEMORY_MALLOC_FAILED);
            continue;
        }
        writeSheet(sheetOut, sheet, formats, step);
    }
    // Closed even after a failure, so the library frees the workbook; its own error counts only
    // when nothing failed before.
    const lxw_error closed = workbook_close(out);
    step(closed);
    if (step.first != LXW_NO_ERROR) {
        FileProblem why = libraryProblem(step.first);
        // The old file, if there was one, has not been replaced, since commit has not run.
        why.previousKept = hadFile;
        return failed(why);
    }
    if (!file.adoptWrittenContent() || !file.commit()) {
        return failed(file.problem());
    }
    return true;
}

} // namespace rooftop
