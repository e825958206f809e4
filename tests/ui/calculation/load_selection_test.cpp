// The selection-by-load window driven by object name: a selection, the chosen
// model opened in a new calculation screen, sorting and the input guards.
#include "core/calculation/load_selection_table.h"
#include "core/strings/csv_text.h"
#include "fake_page_output.h"
#include "pdf_text.h"
#include "recording_navigator.h"
#include "recording_presenter.h"
#include "scripted_file_output.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/calculation/load_selection_window.h"
#include "ui/common/program_state.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace rooftop;

namespace {

// Columns of the ranking, in the window's order.
enum {
    // Each value is a column index into the ranking table, from Rank at 0 to Notes at 13. The
    // left-out table is read with plain indices instead, as in item(row, 5) for its reason.
    Rank,
    Model,
    RefrigerantName,
    AirFlow,
    Capacity,
    Margin,
    Sensible,
    Power,
    Cop,
    Supply,
    Sound,
    Price,
    Weight,
    Notes
};

double number(const QString& shown) {
    return QString(shown).replace(',', '.').toDouble();
}

} // namespace

// QTest runs the private slots below in declaration order, each with a fresh Fixture, so no test
// depends on another's selection.
class LoadSelectionTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // The window and every screen it opens share this state, so the report fields checked
        // after opening are written here.
        ProgramState state;
        test::RecordingPresenter messages;
        test::RecordingNavigator navigator;
        // Owns each calculation screen opened from the window, so the raw pointer returned by the
        // callback stays valid for the rest of the test.
        std::vector<std::unique_ptr<CalculationScreen>> screens;
        // Records the series passed to each opening, in order, so a test can tell how many screens
        // were asked for and of which series.
        std::vector<Series> opened;
        // Declared last so it is destroyed first, before the state, presenter and screens it
        // refers to.
        std::unique_ptr<LoadSelectionWindow> window;

        // The language code 0 gives the Italian texts and 1 the English ones, as the titles
        // checked in the tests show. The callback handed to the window creates a screen on the
        // same state and presenter, shows it and returns it.
        explicit Fixture(int languageCode = 0) {
            state.LanguageCode = languageCode;
            window = std::make_unique<LoadSelectionWindow>(state, messages, [this](Series s) {
                opened.push_back(s);
                screens.push_back(
                    std::make_unique<CalculationScreen>(s, state, messages, navigator));
                screens.back()->show();
                return screens.back().get();
            });
            window->show();
            window->activateWindow();
            // Key clicks and focus checks only work on an active window, so construction waits for
            // activation and fails the test if it never comes.
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
        // T defaults to QLineEdit because most controls looked up are text boxes. qFatal stops the
        // whole run on a misspelled object name instead of letting a null pointer reach the test.
        template <class T = QLineEdit> T* find(const char* name) const {
            T* widget = window->findChild<T*>(name);
            if (widget == nullptr) {
                qFatal("no control named %s", name);
            }
            return widget;
        }
        QTableWidget* ranking() const { return find<QTableWidget>("Classifica"); }
        QTableWidget* leftOut() const { return find<QTableWidget>("Esclusi"); }
        // Returns the text as displayed, so locale formatting such as the comma decimal is part of
        // every comparison made through it.
        QString cell(int row, int column) const { return ranking()->item(row, column)->text(); }
        // Focus and selectAll come first so the typed keys replace the old text instead of
        // appending to it. The keys also pass through the box's input filtering, which is what
        // drops letters in the input-guard test.
        void type(const char* box, const QString& keys) {
            QLineEdit* edit = find(box);
            edit->setFocus(Qt::MouseFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, keys);
        }
        // setCurrentIndex alone does not emit activated, which Qt raises only on user interaction,
        // so it is emitted by hand to run the window's reaction to a user choice.
        void choose(const char* list, int index) {
            auto* combo = find<QComboBox>(list);
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        }
        void click(const char* button) {
            QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
        }
        // Matches on both model and refrigerant because one model can be listed once per
        // refrigerant. Returns the first matching row, or -1 when there is none.
        int rowOf(const QString& model, const QString& refrigerant) const {
            for (int row = 0; row < ranking()->rowCount(); ++row) {
                if (cell(row, Model) == model && cell(row, RefrigerantName) == refrigerant) {
                    return row;
                }
            }
            return -1;
        }
        // The new screen shows what the table row shows.
        void expectScreenMatchesRow(const CalculationScreen& screen, int row) const {
            // Only the new screen's line edits are read here; the combos are looked up directly
            // below.
            auto box = [&](const char* name) { return screen.findChild<QLineEdit*>(name)->text(); };
            QCOMPARE(screen.findChild<QComboBox*>("Combo1")->currentText(), cell(row, Model));
            QCOMPARE(screen.findChild<QComboBox*>("Combo2")->currentText(),
                     cell(row, RefrigerantName));
            // The table writes the screen's figures with its column's decimals.
            QCOMPARE(number(box("Text3")), number(cell(row, AirFlow)));
            // Both sides go through number, so "66,6" in the table equals any text in the box with
            // the same value.
            QCOMPARE(number(box("Text7")), number(cell(row, Capacity)));
            QCOMPARE(number(box("Text8")), number(cell(row, Power)));
            QCOMPARE(number(box("Text22")), number(cell(row, Cop)));
            QCOMPARE(number(box("Text9")), number(cell(row, Supply)));
            QCOMPARE(number(box("Text24")), number(cell(row, Sound)));
        }
    };

  private slots:
    // Runs once before all tests; the Italian locale gives the comma decimals and Italian texts
    // that most tests expect.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void selectionThenOpeningGivesTheRowsResults() {
        Fixture f;
        QCOMPARE(f.window->windowTitle(), QString("Selezione per carico"));
        // Cooling is the mode on show when the window opens, with 26 in the Text1 box.
        QCOMPARE(f.find<QComboBox>("ComboModo")->currentText(), QString("Raffreddamento"));
        QCOMPARE(f.find("Text1")->text(), QString("26"));
        QVERIFY(f.find("Text3")->text().isEmpty()); // each model's nominal flow
        // Nothing can be opened before a selection has been made.
        QVERIFY(!f.find<QPushButton>("Apri")->isEnabled());

        f.type("Carico", "60");
        f.click("Seleziona");
        // An empty Messages value means the selection raised neither an error nor a notice.
        QCOMPARE(f.messages.take(), Messages{});
        // Every unit is listed once; the smallest that gives 60 kW is size 61,
        // the Bristane the cheapest of the four equal ones.
        QCOMPARE(f.ranking()->rowCount() + f.leftOut()->rowCount(), 168);
        QCOMPARE(f.cell(0, Rank), QString("1"));
        QCOMPARE(f.cell(0, Model), QString("Bristane 61"));
        QCOMPARE(f.cell(0, RefrigerantName), QString("R407C"));
        // The margin follows from the capacity: (61.3 − 60) / 60 is about 2.17 %, shown as "2,2".
        QCOMPARE(f.cell(0, Capacity), QString("61,3"));
        QCOMPARE(f.cell(0, Margin), QString("2,2"));
        QCOMPARE(f.leftOut()->item(0, 5)->text(), QString("Resa insufficiente"));

        // Corvalo's size 78 has compressors of its own in R22.
        const int row = f.rowOf("Corvalo 78", "R22");
        // Greater than zero because row 0 is already taken by the Bristane.
        QVERIFY(row > 0);
        QCOMPARE(f.cell(row, Capacity), QString("66,6"));
        f.ranking()->selectRow(row);
        f.click("Apri");
        // One opening happened, and it asked for the Corvalo series.
        QCOMPARE(f.opened, std::vector<Series>{Series::Corvalo});
        const CalculationScreen& screen = *f.screens.back();
        QCOMPARE(screen.findChild<QComboBox*>("Combo3")->currentText(), QString("Raffreddamento"));
        // The screen takes the conditions the window had, here the cooling defaults 26 and 35.
        QCOMPARE(screen.findChild<QLineEdit*>("Text1")->text(), QString("26"));
        QCOMPARE(screen.findChild<QLineEdit*>("Text5")->text(), QString("35"));
        QCOMPARE(f.messages.take(), Messages{});
        f.expectScreenMatchesRow(screen, row);
        // Opening also fills the shared report with the chosen model and refrigerant.
        QCOMPARE(f.state.report.Modello, std::string("Corvalo 78"));
        QCOMPARE(f.state.report.Refrigerante, std::string("R22"));
    }

    void typedConditionsReachTheScreenInHeatingAndEnglish() {
        Fixture f(1);
        QCOMPARE(f.window->windowTitle(), QString("Selection by load"));
        // Switching to heating puts the heating defaults 20 and 10 in place, and disables the
        // sensible load box.
        f.choose("ComboModo", 1);
        QCOMPARE(f.find<QComboBox>("ComboModo")->currentText(), QString("Heating"));
        QCOMPARE(f.find("Text1")->text(), QString("20"));
        QCOMPARE(f.find("Text5")->text(), QString("10"));
        QVERIFY(!f.find("Carico_sensibile")->isEnabled());

        f.choose("ComboSerie", 1);        // Faroven
        f.choose("ComboRefrigerante", 1); // R407C
        f.type("Text3", "12000");
        f.type("Text5", "-4,5");
        f.type("Text25", "10");
        f.type("Carico", "50");
        f.click("Seleziona");
        QCOMPARE(f.messages.take(), Messages{});
        // In heating the Sensible column is hidden rather than removed, so the column indices stay
        // the same.
        QVERIFY(f.ranking()->isColumnHidden(Sensible));
        // 12000 m3/h is outside the window of the smallest and the largest sizes.
        QCOMPARE(f.leftOut()->item(0, 0)->text(), QString("Faroven 34"));
        QCOMPARE(f.leftOut()->item(0, 5)->text(),
                 QString("Air flow outside the model's range: 3900 - 7150 m3/h"));
        QVERIFY(f.ranking()->rowCount() > 0);
        // The typed air flow replaces each model's nominal flow, so ranked rows show 12000.
        QCOMPARE(f.cell(0, AirFlow), QString("12000"));

        // No row is selected, and the screen opened matches row 0.
        f.click("Apri");
        QCOMPARE(f.opened, std::vector<Series>{Series::Faroven});
        const CalculationScreen& screen = *f.screens.back();
        QCOMPARE(screen.findChild<QComboBox*>("Combo3")->currentText(), QString("Heating"));
        QCOMPARE(screen.findChild<QLineEdit*>("Text5")->text(), QString("-4,5"));
        QCOMPARE(screen.findChild<QLineEdit*>("Text25")->text(), QString("10"));
        f.expectScreenMatchesRow(screen, 0);
    }

    void columnsSortByTheirNumbers() {
        Fixture f;
        f.type("Carico", "40");
        // With no limit the large units are ranked too, so capacities above 100 kW appear and the
        // numeric order can be told from the text order.
        f.find<QSpinBox>("Sovradimensionamento_max")->setValue(-1); // no limit
        f.click("Seleziona");
        QHeaderView* header = f.ranking()->horizontalHeader();
        // Clicks 4 pixels inside the left edge of the column's heading, at half its height, in the
        // header viewport's coordinates.
        auto clickHeading = [&](int column) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
        };
        auto capacities = [&] {
            std::vector<double> values;
            for (int row = 0; row < f.ranking()->rowCount(); ++row) {
                values.push_back(number(f.cell(row, Capacity)));
            }
            return values;
        };
        clickHeading(Capacity);
        std::vector<double> values = capacities();
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        // A text sort would put "115,3" before "61,3" because '1' sorts before '6', so the largest
        // value would not come last.
        QVERIFY(values.back() >= 100); // "115,3" is no smaller than "61,3"
        // A second click on the same heading reverses the order.
        clickHeading(Capacity);
        values = capacities();
        QVERIFY(std::is_sorted(values.rbegin(), values.rend()));

        // Opening follows the row as it now stands, whatever its rank.
        f.ranking()->selectRow(0);
        // After sorting by descending capacity the largest unit leads, and it is not the
        // best-ranked one.
        QVERIFY(f.cell(0, Rank) != QString("1"));
        f.click("Apri");
        f.expectScreenMatchesRow(*f.screens.back(), 0);

        // Sorting by Rank restores the ranking order.
        clickHeading(Rank);
        QCOMPARE(f.cell(0, Rank), QString("1"));
    }

    void oversizingLimitLeavesOutTheLargeUnits() {
        Fixture f;
        auto* limit = f.find<QSpinBox>("Sovradimensionamento_max");
        // The window opens with a 25 % oversizing limit.
        QCOMPARE(limit->value(), 25);
        f.type("Carico", "60");
        struct Case {
            int limit;
            bool tooLargeListed;
        };
        // Limits 25 and 0 each leave some units out as too large, while -1 removes the limit so no
        // unit is left out for that reason.
        for (const Case k : {Case{25, true}, Case{0, true}, Case{-1, false}}) {
            limit->setValue(k.limit);
            f.click("Seleziona");
            QCOMPARE(f.messages.take(), Messages{});
            for (int row = 0; row < f.ranking()->rowCount(); ++row) {
                QVERIFY(k.limit < 0 || number(f.cell(row, Margin)) <= k.limit);
            }
            int tooLarge = 0;
            for (int row = 0; row < f.leftOut()->rowCount(); ++row) {
                if (f.leftOut()->item(row, 5)->text() == "Resa eccessiva") {
                    ++tooLarge;
                    // For left-out units, column 4 holds the margin, which must exceed the limit
                    // that excluded them.
                    QVERIFY(number(f.leftOut()->item(row, 4)->text()) > k.limit);
                }
            }
            QCOMPARE(tooLarge > 0, k.tooLargeListed);
            // Whatever the limit, each of the 168 units is listed exactly once, either ranked or
            // left out.
            QCOMPARE(f.ranking()->rowCount() + f.leftOut()->rowCount(), 168);
        }
        // The last case left the limit at -1, which the spin box shows as a text instead of the
        // number.
        QCOMPARE(limit->text(), QString("nessun limite"));
        // The results belong to the limit on show.
        limit->setValue(30);
        QCOMPARE(f.ranking()->rowCount(), 0);
        QVERIFY(!f.find<QPushButton>("EsportaCsv")->isEnabled());
    }

    void numbersAreRightAlignedWithTheirColumnsDecimals() {
        Fixture f;
        f.type("Carico", "60");
        f.click("Seleziona");
        QVERIFY(f.ranking()->rowCount() > 0);
        // Figures with decimals have exactly one after the comma, and a leading minus is allowed;
        // whole figures have no sign.
        const QRegularExpression oneDecimal(R"(^-?\d+,\d$)");
        const QRegularExpression whole(R"(^\d+$)");
        for (int row = 0; row < f.ranking()->rowCount(); ++row) {
            for (int column : {Rank, AirFlow, Capacity, Margin, Sensible, Power, Cop, Supply, Sound,
                               Price, Weight}) {
                QTableWidgetItem* item = f.ranking()->item(row, column);
                QVERIFY(item->textAlignment() & Qt::AlignRight);
                // Rank, air flow, price and weight are whole numbers, and every other figure
                // column has one decimal.
                const bool decimals =
                    column != Rank && column != AirFlow && column != Price && column != Weight;
                QVERIFY2((decimals ? oneDecimal : whole).match(item->text()).hasMatch(),
                         qPrintable(item->text()));
            }
            QVERIFY(f.ranking()->item(row, Model)->textAlignment() & Qt::AlignLeft);
        }
        for (int row = 0; row < f.leftOut()->rowCount(); ++row) {
            QVERIFY(f.leftOut()->item(row, 2)->textAlignment() & Qt::AlignRight);
            QVERIFY(f.leftOut()->item(row, 5)->textAlignment() & Qt::AlignLeft);
        }
        // Units in the headings, and no heading cut: each column at least as
        // wide as its heading's longest line.
        QCOMPARE(f.ranking()->horizontalHeaderItem(Capacity)->text(), QString("Resa\nkW"));
        QCOMPARE(f.ranking()->horizontalHeaderItem(Price)->text(), QString("Prezzo\n€"));
        // Each heading's lines are measured with the header's own font, the same width the column
        // must reach.
        const QFontMetrics metrics(f.ranking()->horizontalHeader()->font());
        // Stops before Notes, so the notes column is left out of the width check.
        for (int column = 0; column < Notes; ++column) {
            for (const QString& line :
                 f.ranking()->horizontalHeaderItem(column)->text().split('\n')) {
                QVERIFY2(f.ranking()->columnWidth(column) >= metrics.horizontalAdvance(line),
                         qPrintable(line));
            }
        }
    }

    void rankingIsExportedAsCsvAndPdf() {
        Fixture f(1); // English
        test::FakePageOutput pdf;
        test::ScriptedFileOutput files;
        // Fake outputs stand in for the file dialogs and the PDF writer, and record what each
        // export hands them.
        f.window->setOutputs(pdf, files);
        // Exports stay disabled until there is a ranking to export.
        QVERIFY(!f.find<QPushButton>("EsportaCsv")->isEnabled());
        QVERIFY(!f.find<QPushButton>("EsportaPdf")->isEnabled());
        f.type("Carico", "60");
        f.click("Seleziona");
        QVERIFY(f.ranking()->rowCount() > 0);

        // The PDF is written inside this directory, which is removed when the test ends.
        QTemporaryDir folder;
        f.click("EsportaCsv");
        QCOMPARE(files.saves.size(), std::size_t(1));
        // The suggested name carries the required load, 60 kW here.
        QCOMPARE(files.saves[0].suggestedName, QString("selection-60kW.csv"));
        QCOMPARE(files.saves[0].kind.suffix, QString(".csv"));
        QCOMPARE(files.saves[0].languageCode, 1);
        // SkipEmptyParts drops the empty piece that follows a trailing newline, so the count is
        // header plus data lines.
        const QStringList lines =
            QString::fromStdString(files.saves[0].bytes).split('\n', Qt::SkipEmptyParts);
        // The columns of rooftop-calc select --csv, a row per unit, ranked first.
        QVERIFY(lines.front().startsWith("rank;status;reason;series;model;size;refrigerant;"));
        QVERIFY(lines.front().endsWith(";solvedBy;balanceReason"));
        // One header line, then both ranked and left-out units, 168 in all.
        QCOMPARE(lines.size(), 1 + 168);
        QVERIFY(lines[1].startsWith("1;ok;;Bristane;Bristane 61;61;R407C;"));
        // Left-out units come after the ranked ones, and the last one is rejected as too large.
        QVERIFY(lines.back().contains(";too_large;Capacity too large;"));
        QCOMPARE(f.messages.take(), Messages{});

        // The ranking as a workbook: the window's columns, figures as numbers.
        QVERIFY(f.find<QPushButton>("EsportaXlsx")->isEnabled());
        f.click("EsportaXlsx");
        // The workbook is the second save, after the CSV.
        const test::ScriptedFileOutput::Save& workbook = files.saves.back();
        QCOMPARE(workbook.suggestedName, QString("selection-60kW.xlsx"));
        QCOMPARE(workbook.kind.filter, QString("Excel workbooks (*.xlsx)"));
        QVERIFY(workbook.workbook);
        const std::vector<Sheet>& sheets = workbook.workbook->sheets;
        // Three sheets are written; the first two are checked here.
        QCOMPARE(sheets.size(), std::size_t(3));
        QCOMPARE(sheets[0].name, std::string("Suitable models"));
        QCOMPARE(sheets[0].rows.size(), std::size_t(1 + f.ranking()->rowCount()));
        QCOMPARE(sheets[0].rows[0][4].text, std::string("Capacity kW"));
        QCOMPARE(sheets[0].rows[1][1].text, std::string("Bristane 61"));
        QCOMPARE(sheets[0].rows[1][4].kind, SheetCell::Kind::Number);
        // Figures go to the workbook as numbers carrying their column's decimals, not as text.
        QCOMPARE(sheets[0].rows[1][4].decimals, 1);
        QCOMPARE(sheets[1].name, std::string("Models left out"));
        QCOMPARE(sheets[1].rows.size(), std::size_t(1 + f.leftOut()->rowCount()));
        // rfind at position 0 tests that the last cell starts with the reason, so text may follow
        // it.
        QCOMPARE(sheets[1].rows.back().back().text.rfind("Capacity too large", 0), 0u);
        QCOMPARE(f.messages.take(), Messages{});

        pdf.pdfPath = folder.filePath("selection.pdf");
        f.click("EsportaPdf");
        QCOMPARE(pdf.suggestedNames.back(), QString("selection-60kW.pdf"));
        QVERIFY(pdf.lastPages.size() >= 2);
        for (const Page& page : pdf.lastPages) {
            // A4 in twips is 11906 by 16838, since 210 mm is about 8.27 in, and 8.27 × 1440 twips
            // per inch is about 11906.
            QCOMPARE(page.sizeTwips, QSizeF(11906, 16838)); // A4
        }
        int pages = 0;
        // Reads the text back from the written PDF and sets pages to the number of pages found.
        const QString text = test::pdfText(pdf.pdfPath, pages);
        QCOMPARE(pages, static_cast<int>(pdf.lastPages.size()));
        for (const QString& expected :
             {QString("Selection by load"), QString("Required capacity: 60 kW"),
              QString("Max oversizing: 25 %"), QString("Suitable models ("),
              QString("Models left out ("), QString("Capacity"), QString("Bristane 61"),
              QString("Capacity too large"),
              QString("program's calculation at the conditions stated"),
              QString("Page 1 of %1").arg(pages), QString("Page %1 of %1").arg(pages)}) {
            QVERIFY2(text.contains(expected), qPrintable(expected));
        }
    }

    void pointsOfTheFallbackAreMarked() {
        // At 40 degC with a fifth of outdoor air the R134a passes of size 78
        // collapse onto their first midpoint; the fallback finds the point.
        Fixture f;
        f.type("Carico", "50");
        f.type("Text4", "20");
        f.type("Text5", "40");
        // With no limit, the size 78 units stay in the ranking even when oversized.
        f.find<QSpinBox>("Sovradimensionamento_max")->setValue(-1); // no limit
        f.click("Seleziona");
        // The Notes heading follows the Italian locale set in initTestCase.
        QCOMPARE(f.ranking()->horizontalHeaderItem(Notes)->text(), QString("Note"));
        const int fallback = f.rowOf("Faroven 78", "R134a");
        QVERIFY(fallback >= 0);
        QCOMPARE(f.cell(fallback, Capacity), QString("62,0"));
        QCOMPARE(f.cell(fallback, Notes), QString("metodo di riserva"));
        // The note is repeated in the model cell's tooltip.
        QVERIFY(f.ranking()->item(fallback, Model)->toolTip().contains("metodo di riserva"));
        const int own = f.rowOf("Faroven 78", "R407C");
        QVERIFY(own >= 0);
        // A unit with compressors of its own at these conditions has an empty note.
        QCOMPARE(f.cell(own, Notes), QString());
    }

    void inputsAreGuardedLikeTheScreens() {
        Fixture f;
        // Selecting with an empty load gives one error and no ranking.
        f.click("Seleziona");
        QCOMPARE(f.messages.take(), (Messages{{MessageIcon::Error, "Inserire la resa richiesta"}}));
        QCOMPARE(f.ranking()->rowCount(), 0);

        // Letters are not taken; both decimal separators are, in every box.
        f.type("Carico", "6a0.");
        // The letter is dropped and the point kept, so both decimal separators are accepted.
        QCOMPARE(f.find("Carico")->text(), QString("60."));
        f.type("Text2", "3,0");
        QCOMPARE(f.find("Text2")->text(), QString("3,0"));
        f.click("Seleziona");
        // 3 % humidity lies outside the range from 40 % to 70 %, so an error and a notice of the
        // range follow.
        QCOMPARE(f.messages.take(),
                 (Messages{{MessageIcon::Error, "Percentuale umidità non corretta"},
                           {MessageIcon::Information, " 40% < Percentuale umidità < 70%"}}));
        // The wrong value is cleared and the box gets focus, so the user can type it again.
        QVERIFY(f.find("Text2")->text().isEmpty());
        QVERIFY(f.find("Text2")->hasFocus());
        QCOMPARE(f.ranking()->rowCount(), 0);
        // Gives a valid humidity again, so the later checks fail only on the temperature under
        // test.
        f.type("Text2", "50");

        // 48 degC outdoors is for R134a only.
        f.type("Text5", "48");
        f.click("Seleziona");
        QCOMPARE(f.messages.take(),
                 (Messages{{MessageIcon::Error, "Temperatura aria esterna non corretta"},
                           {MessageIcon::Information, "Inserire 20°C < T < 45°C"}}));
        // Refrigerant entry 3 is the one that allows 48 °C, so this selection passes where the
        // previous one failed.
        f.choose("ComboRefrigerante", 3);
        f.type("Text5", "48");
        f.click("Seleziona");
        QCOMPARE(f.messages.take(), Messages{});
        QVERIFY(f.ranking()->rowCount() > 0);
        QVERIFY(f.find<QPushButton>("Apri")->isEnabled());

        // Any edit empties the results.
        f.type("Text6", "55");
        QCOMPARE(f.ranking()->rowCount(), 0);
        QCOMPARE(f.leftOut()->rowCount(), 0);
        QVERIFY(!f.find<QPushButton>("Apri")->isEnabled());

        // Bristane alone has no outdoor-air share.
        f.choose("ComboSerie", 4);
        QVERIFY(!f.find("Text4")->isEnabled());
        f.choose("ComboSerie", 0);
        QVERIFY(f.find("Text4")->isEnabled());
    }
};

// QTEST_MAIN supplies main with the application object the widgets need, and the moc include
// builds the Q_OBJECT class declared in this file.
QTEST_MAIN(LoadSelectionTest)
#include "load_selection_test.moc"
