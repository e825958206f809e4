#include "core/documents/submittal.h"

#include "core/documents/data_sheet_commands.h"
#include "core/strings/line_breaks.h"
#include "core/texts/own_texts.h"
#include "core/texts/text_language.h"

#include <algorithm>
#include <array>
#include <functional>

namespace rooftop {

namespace {

// The cover keeps the data sheet's frame and margins, across the paper.
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 120;
constexpr int kFrameRight = kCoverPageWidth - 120;
constexpr int kFrameBottom = kCoverContentHeight - 120;
constexpr int kMargin = 240;

// The project's fields: captions on the left, values beside them.
constexpr int kFieldsTop = 1680;
constexpr int kFieldCaptionLeft = 360;
constexpr int kFieldCaptionWidth = 2700;
constexpr int kFieldValueLeft = 3120;
constexpr int kFieldValueWidth = kFrameRight - kMargin - kFieldValueLeft;
constexpr int kFieldRowHeight = 330;
constexpr int kNotesHeight = 1000; // three lines of notes, then they are cut

// The schedule.
constexpr int kScheduleHeadingHeight = 300;
constexpr int kHeaderRowHeight = 900; // headings on four lines at most
constexpr int kRowHeight = 300;       // a row of one line
constexpr int kCellTop = 30;
constexpr int kCellPadding = 60;
// A cell a little too wide is set smaller, down to this size; one wider than
// that is broken into lines of its own size.
constexpr double kSmallestCellPointSize = 7;
constexpr int kTotalsRuleGap = 90; // between the units and the totals' rows
constexpr int kTotalsLineHeight = 255;
constexpr int kUnmeasuredNoteLines = 4; // the IEER's note where nothing measures it
constexpr int kContinuationTop = 1560;

// The columns in the order they are read, with their widths: 15420 twips,
// the frame less its margins. Figures stand right, texts left.
// clang-format off
constexpr std::array<int, kScheduleColumnCount> kColumnWidths{{
    1150, // tag
    400,  // quantity
    950,  // model
    700,  // refrigerant
    1200, // mode
    620,  // air flow
    600,  // return temperature
    600,  // return humidity
    600,  // outdoor share
    600,  // outdoor temperature
    600,  // outdoor humidity
    600,  // capacity
    650,  // sensible capacity
    650,  // absorbed power
    450,  // COP
    700,  // IEER, with its marks
    650,  // max absorbed power
    600,  // supply temperature
    600,  // sound pressure
    450,  // its distance
    600,  // weight
    650,  // list price
    800,  // state
}};
// clang-format on

constexpr int tableRight() {
    int right = kMargin;
    for (const int width : kColumnWidths) {
        right += width;
    }
    return right;
}
constexpr int kTableRight = tableRight();
static_assert(kTableRight <= kFrameRight - kMargin + kFrameLeft);

// The band below the content.
constexpr int kFooterGap = 120;
constexpr int kFooterHeight = 255;

SheetText text(std::string_view control, TwipsRect box, SheetFont font, SheetAlign align,
               std::string value, bool wrap = false) {
    return {control, box, font, align, wrap, std::move(value)};
}

std::string words(OwnTextKey key, int languageCode) {
    return std::string(ownText(key, languageCode));
}

void addFrame(DataSheetPage& page) {
    page.lines.push_back({kFrameLeft, kFrameTop, kFrameRight, kFrameTop});
    page.lines.push_back({kFrameRight, kFrameTop, kFrameRight, kFrameBottom});
    page.lines.push_back({kFrameRight, kFrameBottom, kFrameLeft, kFrameBottom});
    page.lines.push_back({kFrameLeft, kFrameBottom, kFrameLeft, kFrameTop});
}

// The logo, the title and the rule under them, as the data sheet has them.
void addHeader(DataSheetPage& page, int languageCode) {
    page.pictures.push_back({"Image1", {240, 360, 2550, 630}, "logo"});
    page.texts.push_back(text("Titolo", {3000, 480, kFrameRight - kMargin - 3000, 435},
                              SheetFont::Title, SheetAlign::Centre,
                              words("rooftop_unit_selection", languageCode)));
    page.lines.push_back({kFrameLeft, 1320, kFrameRight, 1320});
}

void addField(DataSheetPage& page, int& top, OwnTextKey caption, std::string value,
              int languageCode, int height = kFieldRowHeight) {
    page.texts.push_back(text("Campo", {kFieldCaptionLeft, top, kFieldCaptionWidth, 255},
                              SheetFont::Caption, SheetAlign::Left, words(caption, languageCode)));
    const bool wrap = height > kFieldRowHeight;
    page.texts.push_back(text("Valore", {kFieldValueLeft, top, kFieldValueWidth, height},
                              SheetFont::Value, SheetAlign::Left, std::move(value), wrap));
    top += height;
}

// The first lines of the notes that fit the box.
std::string firstLines(const std::string& notes, std::size_t lines) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < lines && end != std::string::npos; ++i) {
        end = notes.find('\n', end == 0 ? 0 : end + 1);
    }
    return end == std::string::npos ? notes : notes.substr(0, end) + " …";
}

// Place `i` in the reading order.
int columnLeft(std::size_t place) {
    int left = kMargin;
    for (std::size_t i = 0; i < place; ++i) {
        left += kColumnWidths[i];
    }
    return left;
}

ScheduleColumn columnAt(std::size_t place) {
    return kScheduleReadingOrder[place];
}

SheetAlign columnAlign(std::size_t place) {
    return isFigure(columnAt(place)) ? SheetAlign::Right : SheetAlign::Left;
}

double cellRoom(std::size_t place) {
    return kColumnWidths[place] - 2 * kCellPadding - kSheetTextSlack;
}

// `text` in lines no wider than `room` where it can be, broken at blanks only:
// a word wider than the room keeps a line of its own.
std::string linesAtBlanks(const std::string& text, double room,
                          const std::function<double(std::string_view)>& width) {
    std::string lines;
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && width(longer) > room) {
            lines += (lines.empty() ? "" : "\n") + line;
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    return lines + (lines.empty() ? "" : "\n") + line;
}

// A heading broken into lines at its blanks where the painter measures them,
// set smaller by the painter when a word is wider than its column.
void addScheduleHeader(DataSheetPage& page, int top, int languageCode,
                       const SheetTextWidth& measured) {
    for (std::size_t i = 0; i < kScheduleColumnCount; ++i) {
        const std::string heading = words(scheduleColumnInfo(columnAt(i)).heading, languageCode);
        std::string lines;
        if (measured) {
            lines = linesAtBlanks(heading, cellRoom(i), [&](std::string_view t) {
                return measured(t, SheetFont::Caption);
            });
        }
        page.texts.push_back(text("Intestazione",
                                  {columnLeft(i) + kCellPadding, top,
                                   kColumnWidths[i] - 2 * kCellPadding, kHeaderRowHeight},
                                  SheetFont::Caption, columnAlign(i), measured ? lines : heading,
                                  !measured));
    }
    const int rule = top + kHeaderRowHeight;
    page.lines.push_back({kMargin, rule, kTableRight, rule});
}

SheetFont cellFont(std::size_t place) {
    return columnAt(place) == ScheduleColumn::Tag ? SheetFont::Value : SheetFont::Caption;
}

// A row's cells in the reading order, each broken into the lines its column
// holds.
struct ScheduleRowLines {
    std::array<std::string, kScheduleColumnCount> cells;
    int height = kRowHeight;
};

ScheduleRowLines rowLines(const ScheduleRow& row, const SheetTextWidth& measured, char separator) {
    ScheduleRowLines out;
    int lineCount = 1;
    for (std::size_t i = 0; i < kScheduleColumnCount; ++i) {
        const std::string cell = scheduleCellText(row, columnAt(i), separator);
        const SheetFont font = cellFont(i);
        const double room = cellRoom(i);
        const auto width = [&](std::string_view text) { return measured(text, font); };
        const double smallest = kSmallestCellPointSize / sheetFontSpec(font).pointSize;
        const std::vector<std::string> lines = !measured || width(cell) * smallest <= room
                                                   ? std::vector<std::string>{cell}
                                                   : breakLines(cell, room, width);
        for (const std::string& line : lines) {
            out.cells[i] += (out.cells[i].empty() ? "" : "\n") + line;
        }
        lineCount = std::max(lineCount, static_cast<int>(lines.size()));
    }
    out.height = kRowHeight + (lineCount - 1) * sheetLineSpacing(SheetFont::Caption);
    return out;
}

void addScheduleRow(DataSheetPage& page, int top, const ScheduleRowLines& row,
                    std::string_view control = "Cella") {
    for (std::size_t i = 0; i < kScheduleColumnCount; ++i) {
        page.texts.push_back(text(control,
                                  {columnLeft(i) + kCellPadding, top + kCellTop,
                                   kColumnWidths[i] - 2 * kCellPadding, row.height - kCellTop},
                                  cellFont(i), columnAlign(i), row.cells[i]));
    }
}

} // namespace

std::vector<DataSheetPage> submittalCoverPages(const Project& project,
                                               const std::vector<UnitReview>& reviews,
                                               const SubmittalContext& context) {
    const int language = context.languageCode;
    const std::vector<ScheduleRow> rows = projectSchedule(project, reviews, language);

    std::vector<DataSheetPage> pages(1);
    DataSheetPage& cover = pages.back();
    addFrame(cover);
    addHeader(cover, language);
    int top = kFieldsTop;
    addField(cover, top, "project", project.info.name, language);
    addField(cover, top, "client", project.info.client, language);
    addField(cover, top, "reference", project.info.reference, language);
    addField(cover, top, "date", context.dateText, language);
    addField(cover, top, "program_version", std::string(programVersionText()), language);
    if (!project.info.notes.empty()) {
        addField(cover, top, "notes", firstLines(project.info.notes, 3), language, kNotesHeight);
    }
    top += kFieldRowHeight;
    cover.lines.push_back({kFrameLeft, top, kFrameRight, top});
    top += kFieldRowHeight / 2;

    // The totals' rows and the IEER's note below the last unit, on the page
    // that holds it.
    std::vector<ScheduleRowLines> totalRows;
    int totalsHeight = 0;
    for (const ScheduleRow& total : scheduleTotalsRows(scheduleTotals(project), language)) {
        totalRows.push_back(rowLines(total, context.textWidth, context.decimalSeparator));
        totalsHeight += totalRows.back().height;
    }
    const std::string note(scheduleIeerNote(language));
    const int noteLines =
        context.textWidth
            ? static_cast<int>(breakLines(note, kTableRight - kMargin - kSheetTextSlack,
                                          [&](std::string_view t) {
                                              return context.textWidth(t, SheetFont::Caption);
                                          })
                                   .size())
            : kUnmeasuredNoteLines;
    const int noteHeight = noteLines * sheetLineSpacing(SheetFont::Caption) + 60;
    const int scheduleBottom =
        kFrameBottom - kTotalsRuleGap - totalsHeight - kTotalsLineHeight - noteHeight;

    // The schedule, carried on to further pages while it does not fit.
    std::size_t next = 0;
    OwnTextKey heading = "unit_schedule";
    while (true) {
        DataSheetPage& page = pages.back();
        page.texts.push_back(
            text("Elenco", {kMargin, top, kTableRight - kMargin, kScheduleHeadingHeight},
                 SheetFont::Heading, SheetAlign::Centre, words(heading, language)));
        top += kScheduleHeadingHeight + kFieldRowHeight / 2;
        addScheduleHeader(page, top, language, context.textWidth);
        top += kHeaderRowHeight + 60;
        // A page after the cover takes at least one row, so that no row,
        // however tall, holds the schedule back.
        const bool mayStayEmpty = pages.size() == 1;
        for (const std::size_t first = next; next < rows.size(); ++next) {
            const ScheduleRowLines row =
                rowLines(rows[next], context.textWidth, context.decimalSeparator);
            // The last row takes the totals with it.
            const int bottom = next + 1 == rows.size() ? scheduleBottom : kFrameBottom;
            if (top + row.height > bottom && (next > first || mayStayEmpty)) {
                break;
            }
            addScheduleRow(page, top, row);
            top += row.height;
        }
        if (next == rows.size()) {
            page.lines.push_back({kMargin, top + 60, kTableRight, top + 60});
            top += kTotalsRuleGap;
            for (const ScheduleRowLines& total : totalRows) {
                addScheduleRow(page, top, total, "Totali");
                top += total.height;
            }
            const std::string count = ownText(
                "units_and_machines", language,
                {std::to_string(project.units.size()), std::to_string(machineCount(project))});
            page.texts.push_back(
                text("Totale",
                     {kMargin + kCellPadding, top + 30, kTableRight - kMargin, kTotalsLineHeight},
                     SheetFont::Caption, SheetAlign::Left, count));
            top += kTotalsLineHeight;
            page.texts.push_back(text(
                "NotaIEER", {kMargin + kCellPadding, top + 30, kTableRight - kMargin, noteHeight},
                SheetFont::Caption, SheetAlign::Left, note, true));
            return pages;
        }
        pages.emplace_back();
        addFrame(pages.back());
        addHeader(pages.back(), language);
        top = kContinuationTop;
        heading = "unit_schedule_continued";
    }
}

std::optional<DataSheetPage> unitDataSheetPage(const ProjectUnit& unit, const std::string& client,
                                               const SubmittalContext& context) {
    const std::optional<ReportData> report = unitReport(unit, client);
    if (!report) {
        return std::nullopt;
    }
    // The sheet reads in the submittal's language throughout: its captions and
    // the mode rows that follow the mode word, whatever screen the unit came
    // from. The unit keeps its own word.
    const int language = languageCodeOf(ownTextLanguage(context.languageCode));
    ReportData inLanguage = *report;
    inLanguage.Tipo_calcolo = std::string(scheduleModeText(report->Tipo_calcolo, language));
    DataSheetContext sheet;
    sheet.languageCode = language;
    sheet.seriesInUse = unitSeriesMarks(unit);
    sheet.dateText = context.dateText;
    sheet.decimalSeparator = context.decimalSeparator;
    return dataSheetContent(inLanguage, sheet);
}

std::vector<SheetText> submittalFooter(const Project& project, const ProjectUnit* unit,
                                       int pageNumber, int pageCount, int languageCode,
                                       int pageWidth, int contentHeight) {
    const int footerTop = contentHeight + kFooterGap;
    const int frameRight = pageWidth - kFrameLeft;
    const std::string name = project.info.name.empty()
                                 ? std::string(ownText("untitled", languageCode))
                                 : project.info.name;
    const std::string left = unit == nullptr
                                 ? name
                                 : ownText("sheet_footer", languageCode,
                                           {name, unit->tag, std::to_string(unit->quantity)});
    const std::string right =
        ownText("page_of", languageCode, {std::to_string(pageNumber), std::to_string(pageCount)});
    return {
        text("PiePagina", {kMargin, footerTop, 8000, kFooterHeight}, SheetFont::Caption,
             SheetAlign::Left, left),
        text("Pagina", {frameRight - 3000, footerTop, 3000, kFooterHeight}, SheetFont::Caption,
             SheetAlign::Right, right),
    };
}

std::string submittalFileName(const Project& project, int languageCode) {
    const std::string name = project.info.name.empty()
                                 ? std::string(ownText("project", languageCode))
                                 : project.info.name;
    return fileNameText(name) + ".pdf";
}

} // namespace rooftop
