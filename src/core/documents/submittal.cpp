#include "core/documents/submittal.h"

#include "core/common/line_breaks.h"
#include "core/documents/data_sheet_commands.h"
#include "core/texts/own_texts.h"

#include <algorithm>
#include <array>

namespace rooftop {

namespace {

// The cover follows the data sheet's frame and margins.
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 120;
constexpr int kFrameRight = 11640;
constexpr int kFrameBottom = 12120;
constexpr int kMargin = 240;

// The project's fields: captions on the left, values beside them.
constexpr int kFieldsTop = 1680;
constexpr int kFieldCaptionLeft = 360;
constexpr int kFieldCaptionWidth = 2700;
constexpr int kFieldValueLeft = 3120;
constexpr int kFieldValueWidth = 8250;
constexpr int kFieldRowHeight = 330;
constexpr int kNotesHeight = 1000; // three lines of notes, then they are cut

// The schedule.
constexpr int kScheduleHeadingHeight = 300;
constexpr int kHeaderRowHeight = 720; // headings on three lines at most
constexpr int kRowHeight = 300;       // a row of one line
constexpr int kCellTop = 30;
constexpr int kCellPadding = 60;
// A cell a little too wide is set smaller, down to this size; one wider than
// that is broken into lines of its own size.
constexpr double kSmallestCellPointSize = 7;
constexpr int kScheduleBottom = kFrameBottom - 480; // room for the totals
constexpr int kContinuationTop = 1560;

struct ScheduleLayout {
    int width;
    SheetAlign align;
};

// In kScheduleColumns order; 11250 twips, the frame less its margins.
// clang-format off
constexpr std::array<ScheduleLayout, kScheduleColumnCount> kColumnLayout{{
    {1150, SheetAlign::Left},   // tag
    {500,  SheetAlign::Right},  // quantity
    {1350, SheetAlign::Left},   // model
    {1250, SheetAlign::Left},   // refrigerant
    {1400, SheetAlign::Left},   // mode
    {950,  SheetAlign::Right},  // capacity
    {1100, SheetAlign::Right},  // absorbed power
    {600,  SheetAlign::Right},  // COP
    {1000, SheetAlign::Right},  // supply temperature
    {1000, SheetAlign::Right},  // sound pressure
    {950,  SheetAlign::Left},   // state
}};
// clang-format on

constexpr int tableRight() {
    int right = kMargin;
    for (const ScheduleLayout& column : kColumnLayout) {
        right += column.width;
    }
    return right;
}
constexpr int kTableRight = tableRight();
static_assert(kTableRight < kFrameRight);

// The band below the content.
constexpr int kFooterTop = kSubmittalContentHeight + 120;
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
    page.texts.push_back(text("Titolo", {3000, 480, 8370, 435}, SheetFont::Title,
                              SheetAlign::Centre, words("rooftop_unit_selection", languageCode)));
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

int columnLeft(std::size_t column) {
    int left = kMargin;
    for (std::size_t i = 0; i < column; ++i) {
        left += kColumnLayout[i].width;
    }
    return left;
}

void addScheduleHeader(DataSheetPage& page, int top, int languageCode) {
    for (std::size_t i = 0; i < kScheduleColumnCount; ++i) {
        const ScheduleLayout& layout = kColumnLayout[i];
        page.texts.push_back(text(
            "Intestazione",
            {columnLeft(i) + kCellPadding, top, layout.width - 2 * kCellPadding, kHeaderRowHeight},
            SheetFont::Caption,
            layout.align == SheetAlign::Left ? SheetAlign::Left : SheetAlign::Centre,
            words(kScheduleColumns[i].heading, languageCode), true));
    }
    const int rule = top + kHeaderRowHeight;
    page.lines.push_back({kMargin, rule, kTableRight, rule});
}

SheetFont cellFont(std::size_t column) {
    return column == static_cast<std::size_t>(ScheduleColumn::Tag) ? SheetFont::Value
                                                                   : SheetFont::Caption;
}

// A row's cells, each broken into the lines its column holds.
struct ScheduleRowLines {
    std::array<std::string, kScheduleColumnCount> cells;
    int height = kRowHeight;
};

ScheduleRowLines rowLines(const ScheduleRow& row, const SheetTextWidth& measured) {
    ScheduleRowLines out;
    int lineCount = 1;
    for (std::size_t i = 0; i < kScheduleColumnCount; ++i) {
        const SheetFont font = cellFont(i);
        const double room = kColumnLayout[i].width - 2 * kCellPadding - kSheetTextSlack;
        const auto width = [&](std::string_view text) { return measured(text, font); };
        const double smallest = kSmallestCellPointSize / sheetFontSpec(font).pointSize;
        const std::vector<std::string> lines = !measured || width(row[i]) * smallest <= room
                                                   ? std::vector<std::string>{row[i]}
                                                   : breakLines(row[i], room, width);
        for (const std::string& line : lines) {
            out.cells[i] += (out.cells[i].empty() ? "" : "\n") + line;
        }
        lineCount = std::max(lineCount, static_cast<int>(lines.size()));
    }
    out.height = kRowHeight + (lineCount - 1) * sheetLineSpacing(SheetFont::Caption);
    return out;
}

void addScheduleRow(DataSheetPage& page, int top, const ScheduleRowLines& row) {
    for (std::size_t i = 0; i < kScheduleColumnCount; ++i) {
        const ScheduleLayout& layout = kColumnLayout[i];
        page.texts.push_back(text("Cella",
                                  {columnLeft(i) + kCellPadding, top + kCellTop,
                                   layout.width - 2 * kCellPadding, row.height - kCellTop},
                                  cellFont(i), layout.align, row.cells[i]));
    }
}

} // namespace

std::vector<DataSheetPage> submittalCoverPages(const Project& project,
                                               const std::vector<UnitReview>& reviews,
                                               const SubmittalContext& context) {
    const int language = context.languageCode;
    const std::vector<ScheduleRow> rows =
        projectSchedule(project, reviews, language, context.decimalSeparator);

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

    // The schedule, carried on to further pages while it does not fit.
    std::size_t next = 0;
    OwnTextKey heading = "unit_schedule";
    while (true) {
        DataSheetPage& page = pages.back();
        page.texts.push_back(
            text("Elenco", {kMargin, top, kTableRight - kMargin, kScheduleHeadingHeight},
                 SheetFont::Heading, SheetAlign::Centre, words(heading, language)));
        top += kScheduleHeadingHeight + kFieldRowHeight / 2;
        addScheduleHeader(page, top, language);
        top += kHeaderRowHeight + 60;
        // A page after the cover takes at least one row, so that no row,
        // however tall, holds the schedule back.
        const bool mayStayEmpty = pages.size() == 1;
        for (const std::size_t first = next; next < rows.size(); ++next) {
            const ScheduleRowLines row = rowLines(rows[next], context.textWidth);
            if (top + row.height > kScheduleBottom && (next > first || mayStayEmpty)) {
                break;
            }
            addScheduleRow(page, top, row);
            top += row.height;
        }
        if (next == rows.size()) {
            const std::string total = ownText(
                "units_and_machines", language,
                {std::to_string(project.units.size()), std::to_string(machineCount(project))});
            page.lines.push_back({kMargin, top + 60, kTableRight, top + 60});
            page.texts.push_back(text("Totale", {kMargin + kCellPadding, top + 120, 6000, 255},
                                      SheetFont::Caption, SheetAlign::Left, total));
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
    DataSheetContext sheet;
    sheet.languageCode = context.languageCode;
    sheet.seriesInUse = unitSeriesMarks(unit);
    sheet.dateText = context.dateText;
    sheet.decimalSeparator = context.decimalSeparator;
    return dataSheetContent(*report, sheet);
}

std::vector<SheetText> submittalFooter(const Project& project, const ProjectUnit* unit,
                                       int pageNumber, int pageCount, int languageCode) {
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
        text("PiePagina", {kMargin, kFooterTop, 8000, kFooterHeight}, SheetFont::Caption,
             SheetAlign::Left, left),
        text("Pagina", {kFrameRight - 3000, kFooterTop, 3000, kFooterHeight}, SheetFont::Caption,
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
