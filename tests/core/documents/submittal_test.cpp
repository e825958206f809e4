/*
 * Tests the submittal's pages. The cover lists every unit as a schedule and continues over further
 * pages when it is long. Long tags wrap under a width measure that counts characters. Each unit's
 * data sheet is captioned in the submittal's language. The tests also cover the footers and the
 * file names. Texts are picked by control name: each "Cella" is one schedule cell, and a row is
 * kScheduleColumnCount consecutive cells in reading order. "Elenco" is the schedule's heading and
 * "Totale" its summary. Most tests start from the shared sample project, whose fourth unit has no
 * result.
 */
#include "core/documents/submittal.h"

#include "core/documents/project_file.h"
#include "core/strings/character_count.h"
#include "project_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rooftop {
namespace {

// Each context gives a language code (2 Italian, 1 English), the date text and the decimal
// separator. Its last field is left empty.
const SubmittalContext kItalian{2, "01 mag 2024", ',', {}};
const SubmittalContext kEnglish{1, "01 May 2024", '.', {}};

// Collects the texts of one control in page order.
std::vector<std::string> textsOf(const DataSheetPage& page, std::string_view control) {
    std::vector<std::string> texts;
    for (const SheetText& text : page.texts) {
        if (text.control == control) {
            texts.push_back(text.text);
        }
    }
    return texts;
}

// Where a column stands in a row of cells.
std::size_t place(ScheduleColumn column) {
    // A column's index in the reading order, and so its offset within any schedule row. A column
    // missing from the order would give the order's size.
    return static_cast<std::size_t>(
        std::find(kScheduleReadingOrder.begin(), kScheduleReadingOrder.end(), column) -
        kScheduleReadingOrder.begin());
}

bool startsWith(const std::string& text, const std::string& start) {
    // rfind from position 0 can only match at the start.
    return text.rfind(start, 0) == 0;
}

bool hasText(const DataSheetPage& page, const std::string& wanted) {
    return std::any_of(page.texts.begin(), page.texts.end(),
                       [&](const SheetText& t) { return t.text == wanted; });
}

TEST(Submittal, CoverNamesTheProjectAndSchedulesEveryUnit) {
    const Project project = samples::sampleProject();
    const std::vector<DataSheetPage> cover = submittalCoverPages(project, {}, kItalian);
    ASSERT_EQ(cover.size(), 1u);
    const DataSheetPage& page = cover.front();
    for (const std::string& field : {project.info.name, project.info.client, project.info.reference,
                                     kItalian.dateText, std::string(programVersionText())}) {
        EXPECT_TRUE(hasText(page, field)) << field;
    }
    // Notes keep their lines.
    EXPECT_TRUE(hasText(page, "Offerta 2024/117\nRevisione B"));
    EXPECT_EQ(textsOf(page, "Elenco"), std::vector<std::string>{"ELENCO UNITÀ"});
    const std::vector<std::string> cells = textsOf(page, "Cella");
    // Every unit gets a full row, so row r starts at cell r times the column count.
    ASSERT_EQ(cells.size(), project.units.size() * kScheduleColumnCount);
    EXPECT_EQ(cells[0], "RTU-1");
    EXPECT_EQ(cells[1], "2");
    // The Italian context writes the capacity with a comma.
    EXPECT_EQ(cells[place(ScheduleColumn::Capacity)], "81,2"); // the capacity box, with the comma
    // 3 times the count is the fourth row's first cell, its tag. The cell just before 4 times the
    // count is that row's last cell, the state.
    EXPECT_EQ(cells[3 * kScheduleColumnCount], "Tetto ovest 1");
    EXPECT_EQ(cells[4 * kScheduleColumnCount - 1], "Nessun risultato");
    EXPECT_TRUE(startsWith(textsOf(page, "Totale").at(0), "4 unità, 5 macchine in tutto"));
    // Every text must fit inside the cover's width and content height.
    for (const SheetText& text : page.texts) {
        EXPECT_LE(text.box.left + text.box.width, kCoverPageWidth) << text.text;
        EXPECT_LE(text.box.top + text.box.height, kCoverContentHeight) << text.text;
    }
}

TEST(Submittal, LongScheduleCarriesOnOverFurtherPages) {
    Project project = samples::sampleProject();
    const ProjectUnit model = project.units[0];
    project.units.clear();
    // Eighty copies of the first unit, differing only in their tags RTU-1 to RTU-80.
    for (int i = 1; i <= 80; ++i) {
        ProjectUnit unit = model;
        unit.tag = "RTU-" + std::to_string(i);
        project.units.push_back(unit);
    }
    const std::vector<DataSheetPage> pages = submittalCoverPages(project, {}, kEnglish);
    ASSERT_GE(pages.size(), 3u);
    std::vector<std::string> tags;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::string> cells = textsOf(pages[p], "Cella");
        EXPECT_FALSE(cells.empty()) << p;
        // Stepping by the column count reads each row's first cell, its tag.
        for (std::size_t c = 0; c < cells.size(); c += kScheduleColumnCount) {
            tags.push_back(cells[c]);
        }
        EXPECT_EQ(textsOf(pages[p], "Elenco").front(),
                  p == 0 ? "UNIT SCHEDULE" : "UNIT SCHEDULE (continued)");
        // The summary appears on the last page only. Every other page carries the continued
        // heading.
        EXPECT_EQ(textsOf(pages[p], "Totale").size(), p + 1 == pages.size() ? 1u : 0u);
        for (const SheetText& text : pages[p].texts) {
            EXPECT_LE(text.box.top + text.box.height, kCoverContentHeight) << text.text;
        }
    }
    ASSERT_EQ(tags.size(), 80u);
    EXPECT_EQ(tags.front(), "RTU-1");
    EXPECT_EQ(tags.back(), "RTU-80");
    // Each copy has the first unit's quantity of 2, so 80 units make 160 machines.
    EXPECT_TRUE(
        startsWith(textsOf(pages.back(), "Totale").front(), "80 units, 160 machines in all"));
}

// A hundred twips a character whatever the font: the tag column holds ten.
SubmittalContext measuredByCharacters(SubmittalContext context) {
    // Ignores the font, so widths are a pure character count. A line of ten characters measures
    // 1000.
    context.textWidth = [](std::string_view text, SheetFont) {
        return 100.0 * static_cast<double>(characterCount(text));
    };
    return context;
}

std::vector<std::string> linesOf(const std::string& text) {
    // Starts with one empty line, so text without a newline gives one line and a trailing newline
    // gives a trailing empty line.
    std::vector<std::string> lines(1);
    for (const char ch : text) {
        if (ch == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += ch;
        }
    }
    return lines;
}

// The pointers point into page.texts and stay valid only while the page lives.
std::vector<const SheetText*> cellsOf(const DataSheetPage& page) {
    std::vector<const SheetText*> cells;
    for (const SheetText& text : page.texts) {
        if (text.control == "Cella") {
            cells.push_back(&text);
        }
    }
    return cells;
}

TEST(Submittal, LongTagWrapsInItsColumnAndItsRowGrows) {
    const std::string tag = "RTU-12-TETTO-EST-LATO-PARCHEGGIONORD/B7X";
    ASSERT_EQ(characterCount(tag), 40u);
    const SubmittalContext context = measuredByCharacters(kItalian);
    Project project = samples::sampleProject();
    project.units[0].tag = tag;
    const std::vector<DataSheetPage> pages = submittalCoverPages(project, {}, context);
    // The last row and the totals may go on to a second page.
    ASSERT_LE(pages.size(), 2u);
    std::vector<const SheetText*> cells = cellsOf(pages[0]);
    ASSERT_GE(cells.size(), 3 * kScheduleColumnCount);
    if (pages.size() == 2) {
        for (const SheetText* cell : cellsOf(pages[1])) {
            cells.push_back(cell);
        }
    }
    ASSERT_EQ(cells.size(), project.units.size() * kScheduleColumnCount);
    const SheetText& tagCell = *cells[0];
    const std::vector<std::string> lines = linesOf(tagCell.text);
    // Breaks fall after hyphens where they fit ten characters. "PARCHEGGIONORD/B7X" has no hyphen,
    // so it splits at exactly ten characters.
    EXPECT_EQ(lines, (std::vector<std::string>{"RTU-12-", "TETTO-EST-", "LATO-", "PARCHEGGIO",
                                               "NORD/B7X"}));
    for (const std::string& line : lines) {
        // Each line, measured with the same function, must fit the box less kSheetTextSlack.
        EXPECT_LE(context.textWidth(line, tagCell.font), tagCell.box.width - kSheetTextSlack)
            << line;
    }
    // The row holds every line, and the next row starts below it.
    const int lineSpacing = sheetLineSpacing(tagCell.font);
    // Five lines need four line spacings on top of the 255 the test allows for one line.
    EXPECT_GE(tagCell.box.height, static_cast<int>(lines.size() - 1) * lineSpacing + 255);
    // Every cell of the row shares the tag cell's top and height, so the row grows as one.
    for (std::size_t i = 1; i < kScheduleColumnCount; ++i) {
        EXPECT_EQ(cells[i]->box.top, tagCell.box.top);
        EXPECT_EQ(cells[i]->box.height, tagCell.box.height);
    }
    // The second row begins at or below the grown row's bottom.
    EXPECT_GE(cells[kScheduleColumnCount]->box.top, tagCell.box.top + tagCell.box.height);
    EXPECT_EQ(cells[kScheduleColumnCount]->text, "RTU-2");
    // A state too long for its column breaks at its blank first.
    EXPECT_EQ(linesOf(cells[4 * kScheduleColumnCount - 1]->text).front(), "Nessun");
}

TEST(Submittal, ScheduleOfLongTagsCarriesOnWithEveryRowWhole) {
    Project project = samples::sampleProject();
    const ProjectUnit model = project.units[0];
    project.units.clear();
    for (int i = 1; i <= 40; ++i) {
        ProjectUnit unit = model;
        // Each tag is 40 characters and so wraps into several lines.
        unit.tag = "TETTO-EST-PARCHEGGIO-NORD-CAMPATA-" + std::to_string(100000 + i);
        project.units.push_back(unit);
    }
    const std::vector<DataSheetPage> pages =
        submittalCoverPages(project, {}, measuredByCharacters(kEnglish));
    ASSERT_GE(pages.size(), 3u);
    std::vector<std::string> tags;
    for (const DataSheetPage& page : pages) {
        const std::vector<const SheetText*> cells = cellsOf(page);
        ASSERT_FALSE(cells.empty());
        for (std::size_t c = 0; c < cells.size(); c += kScheduleColumnCount) {
            std::string tag;
            // Wrapping only inserts newlines, so joining the lines must give back the tag. A row
            // split across pages would break this.
            for (const std::string& line : linesOf(cells[c]->text)) {
                tag += line;
            }
            tags.push_back(tag);
        }
        for (const SheetText& text : page.texts) {
            EXPECT_LE(text.box.top + text.box.height, kCoverContentHeight) << text.text;
        }
    }
    // Equal counts and equal tags show that no row was lost or repeated across pages.
    ASSERT_EQ(tags.size(), project.units.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        EXPECT_EQ(tags[i], project.units[i].tag);
    }
    EXPECT_TRUE(
        startsWith(textsOf(pages.back(), "Totale").front(), "40 units, 80 machines in all"));
}

TEST(Submittal, UnitSheetIsItsDataSheetWithTheProjectsClient) {
    const Project project = samples::sampleProject();
    const auto sheet = unitDataSheetPage(project.units[0], project.info.client, kItalian);
    // The result may be empty, so it is checked before use.
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->text("Cliente").text, "Rossi Impianti S.r.l.");
    EXPECT_EQ(sheet->text("Data").text, "01 mag 2024");
    EXPECT_EQ(sheet->text("Modello").text, "Faroven 78");
    EXPECT_EQ(sheet->text("Lunghezza").text, "6500  mm"); // 5800 and the BSD2 burner section
    EXPECT_EQ(sheet->text("Label37").text, "150 Pa");     // a Faroven
    // An empty client is allowed.
    const auto corvalo = unitDataSheetPage(project.units[1], "", kEnglish);
    ASSERT_TRUE(corvalo);
    EXPECT_EQ(corvalo->text("Label37").text, "  -  ");
    EXPECT_EQ(corvalo->text("Label30").text, "Heat coil capacity");
    // The no-result unit gets no data sheet at all.
    EXPECT_FALSE(unitDataSheetPage(project.units[3], "", kItalian));
}

TEST(Submittal, EachSheetReadsInTheSubmittalsLanguageWhateverScreenTheUnitCameFrom) {
    Project project = samples::sampleProject();
    // The modes are stored as words from different screen languages. The captions must follow the
    // context, not these words.
    project.units[0].mode = "Raffreddamento"; // from an Italian screen
    project.units[1].mode = "Heating";        // from an English or German one
    struct Case {
        SubmittalContext context;
        std::size_t unit;
        const char* label17;
        const char* label21;
        const char* label26;
    };
    // Code 3 reads English captions, as its case row shows.
    const SubmittalContext german{3, "01 Mai 2024", ',', {}};
    // clang-format off
    const Case cases[] = {
        {kEnglish, 0, "Cooling capacity", "Max temperature external air", "Sensible capacity"},
        {kEnglish, 1, "Heat capacity",    "Min temperature external air",  "Sensible heating capacity"},
        {german,   0, "Cooling capacity", "Max temperature external air", "Sensible capacity"},
        {kItalian, 0, "Resa frigorifera", "Max temperatura aria esterna",  "Resa sensibile"},
        {kItalian, 1, "Resa termica",     "Min temperatura aria esterna",  "Resa termica sensibile"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ProjectUnit& unit = project.units[c.unit];
        const auto sheet = unitDataSheetPage(unit, "", c.context);
        ASSERT_TRUE(sheet);
        const std::string what = unit.mode + " in " + std::to_string(c.context.languageCode);
        EXPECT_EQ(sheet->text("Label17").text, c.label17) << what;
        EXPECT_EQ(sheet->text("Label21").text, c.label21) << what;
        EXPECT_EQ(sheet->text("Label26").text, c.label26) << what;
        // Every caption of the sheet in the one language: no Italian caption
        // on an English sheet.
        const bool english = c.context.languageCode != 2;
        EXPECT_EQ(sheet->text("Label31").text, english ? "Input conditions" : "CONDIZIONI IMPOSTE")
            << what;
    }
    // The units keep the words they were saved with.
    EXPECT_EQ(project.units[0].mode, "Raffreddamento");
    EXPECT_EQ(project.units[1].mode, "Heating");
}

TEST(Submittal, FooterNumbersThePageAndNamesTheUnit) {
    const Project project = samples::sampleProject();
    // The arguments are a null unit for the cover, page 1 of 4, and Italian. The footer's two
    // texts are the project name and a right-aligned page count.
    const std::vector<SheetText> cover = submittalFooter(project, nullptr, 1, 4, 2);
    ASSERT_EQ(cover.size(), 2u);
    EXPECT_EQ(cover[0].text, "Centro commerciale Le Vele");
    EXPECT_EQ(cover[1].text, "Pagina 1 di 4");
    EXPECT_EQ(cover[1].align, SheetAlign::Right);
    // With a unit, the left text adds its tag and quantity. Language 1 gives English.
    const std::vector<SheetText> unit = submittalFooter(project, &project.units[0], 2, 4, 1);
    EXPECT_EQ(unit[0].text, "Centro commerciale Le Vele · RTU-1 · quantity 2");
    EXPECT_EQ(unit[1].text, "Page 2 of 4");
    for (const SheetText& text : unit) {
        // Footers sit below the content height and within the page.
        EXPECT_GE(text.box.top, kSubmittalContentHeight);
        EXPECT_LE(text.box.top + text.box.height, kSubmittalPageHeight);
    }
}

TEST(Submittal, FileNamesComeFromTheProjectsName) {
    Project project;
    // An empty name falls back to the language's word for a project.
    EXPECT_EQ(submittalFileName(project, 2), "Progetto.pdf");
    EXPECT_EQ(projectFileName(project, 1), "Project.rooftop");
    project.info.name = "Lotto 3/B: tetto";
    // The slash and the colon become underscores, while the spaces stay.
    EXPECT_EQ(submittalFileName(project, 2), "Lotto 3_B_ tetto.pdf");
    EXPECT_EQ(projectFileName(project, 2), "Lotto 3_B_ tetto.rooftop");
}

} // namespace
} // namespace rooftop
