#include "core/documents/submittal.h"

#include "core/documents/project_file.h"
#include "project_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rooftop {
namespace {

const SubmittalContext kItalian{2, "01 mag 2024", ','};
const SubmittalContext kEnglish{1, "01 May 2024", '.'};

std::vector<std::string> textsOf(const DataSheetPage& page, std::string_view control) {
    std::vector<std::string> texts;
    for (const SheetText& text : page.texts) {
        if (text.control == control) {
            texts.push_back(text.text);
        }
    }
    return texts;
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
    ASSERT_EQ(cells.size(), project.units.size() * kScheduleColumnCount);
    EXPECT_EQ(cells[0], "RTU-1");
    EXPECT_EQ(cells[1], "2");
    EXPECT_EQ(cells[5], "81,2"); // the capacity box, with the comma
    EXPECT_EQ(cells[3 * kScheduleColumnCount], "Tetto ovest 1");
    EXPECT_EQ(cells[4 * kScheduleColumnCount - 1], "Nessun risultato");
    EXPECT_EQ(textsOf(page, "Totale"), std::vector<std::string>{"4 unità, 5 macchine in tutto"});
    for (const SheetText& text : page.texts) {
        EXPECT_LE(text.box.left + text.box.width, kSubmittalPageWidth) << text.text;
        EXPECT_LE(text.box.top + text.box.height, kSubmittalContentHeight) << text.text;
    }
}

TEST(Submittal, LongScheduleCarriesOnOverFurtherPages) {
    Project project = samples::sampleProject();
    const ProjectUnit model = project.units[0];
    project.units.clear();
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
        for (std::size_t c = 0; c < cells.size(); c += kScheduleColumnCount) {
            tags.push_back(cells[c]);
        }
        EXPECT_EQ(textsOf(pages[p], "Elenco").front(),
                  p == 0 ? "UNIT SCHEDULE" : "UNIT SCHEDULE (continued)");
        EXPECT_EQ(textsOf(pages[p], "Totale").size(), p + 1 == pages.size() ? 1u : 0u);
        for (const SheetText& text : pages[p].texts) {
            EXPECT_LE(text.box.top + text.box.height, kSubmittalContentHeight) << text.text;
        }
    }
    ASSERT_EQ(tags.size(), 80u);
    EXPECT_EQ(tags.front(), "RTU-1");
    EXPECT_EQ(tags.back(), "RTU-80");
    EXPECT_EQ(textsOf(pages.back(), "Totale").front(), "80 units, 160 machines in all");
}

TEST(Submittal, UnitSheetIsItsDataSheetWithTheProjectsClient) {
    const Project project = samples::sampleProject();
    const auto sheet = unitDataSheetPage(project.units[0], project.info.client, kItalian);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->text("Cliente").text, "Rossi Impianti S.r.l.");
    EXPECT_EQ(sheet->text("Data").text, "01 mag 2024");
    EXPECT_EQ(sheet->text("Modello").text, "Faroven 78");
    EXPECT_EQ(sheet->text("Lunghezza").text, "6500  mm"); // 5800 and the BSD2 burner section
    EXPECT_EQ(sheet->text("Label37").text, "150 Pa");     // a Faroven
    const auto corvalo = unitDataSheetPage(project.units[1], "", kEnglish);
    ASSERT_TRUE(corvalo);
    EXPECT_EQ(corvalo->text("Label37").text, "  -  ");
    EXPECT_EQ(corvalo->text("Label30").text, "Heat coil capacity");
    EXPECT_FALSE(unitDataSheetPage(project.units[3], "", kItalian));
}

TEST(Submittal, FooterNumbersThePageAndNamesTheUnit) {
    const Project project = samples::sampleProject();
    const std::vector<SheetText> cover = submittalFooter(project, nullptr, 1, 4, 2);
    ASSERT_EQ(cover.size(), 2u);
    EXPECT_EQ(cover[0].text, "Centro commerciale Le Vele");
    EXPECT_EQ(cover[1].text, "Pagina 1 di 4");
    EXPECT_EQ(cover[1].align, SheetAlign::Right);
    const std::vector<SheetText> unit = submittalFooter(project, &project.units[0], 2, 4, 1);
    EXPECT_EQ(unit[0].text, "Centro commerciale Le Vele · RTU-1 · quantity 2");
    EXPECT_EQ(unit[1].text, "Page 2 of 4");
    for (const SheetText& text : unit) {
        EXPECT_GE(text.box.top, kSubmittalContentHeight);
        EXPECT_LE(text.box.top + text.box.height, kSubmittalPageHeight);
    }
}

TEST(Submittal, FileNamesComeFromTheProjectsName) {
    Project project;
    EXPECT_EQ(submittalFileName(project, 2), "Progetto.pdf");
    EXPECT_EQ(projectFileName(project, 1), "Project.rooftop");
    project.info.name = "Lotto 3/B: tetto";
    EXPECT_EQ(submittalFileName(project, 2), "Lotto 3_B_ tetto.pdf");
    EXPECT_EQ(projectFileName(project, 2), "Lotto 3_B_ tetto.rooftop");
}

} // namespace
} // namespace rooftop
