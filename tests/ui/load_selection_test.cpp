// The selection-by-load window driven by object name: a selection, the chosen
// model opened in a new calculation screen, sorting and the input guards.
#include "recording_navigator.h"
#include "recording_presenter.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/calculation/load_selection_window.h"
#include "ui/common/program_state.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <vector>

using namespace rooftop;

namespace {

// Columns of the ranking, in the window's order.
enum {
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

class LoadSelectionTest : public QObject {
    Q_OBJECT

    struct Fixture {
        ProgramState state;
        test::RecordingPresenter messages;
        test::RecordingNavigator navigator;
        std::vector<std::unique_ptr<CalculationScreen>> screens;
        std::vector<Series> opened;
        std::unique_ptr<LoadSelectionWindow> window;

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
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
        template <class T = QLineEdit> T* find(const char* name) const {
            T* widget = window->findChild<T*>(name);
            if (widget == nullptr) {
                qFatal("no control named %s", name);
            }
            return widget;
        }
        QTableWidget* ranking() const { return find<QTableWidget>("Classifica"); }
        QTableWidget* leftOut() const { return find<QTableWidget>("Esclusi"); }
        QString cell(int row, int column) const { return ranking()->item(row, column)->text(); }
        void type(const char* box, const QString& keys) {
            QLineEdit* edit = find(box);
            edit->setFocus(Qt::MouseFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, keys);
        }
        void choose(const char* list, int index) {
            auto* combo = find<QComboBox>(list);
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        }
        void click(const char* button) {
            QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
        }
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
            auto box = [&](const char* name) { return screen.findChild<QLineEdit*>(name)->text(); };
            QCOMPARE(screen.findChild<QComboBox*>("Combo1")->currentText(), cell(row, Model));
            QCOMPARE(screen.findChild<QComboBox*>("Combo2")->currentText(),
                     cell(row, RefrigerantName));
            QCOMPARE(box("Text3"), cell(row, AirFlow));
            QCOMPARE(box("Text7"), cell(row, Capacity));
            QCOMPARE(box("Text8"), cell(row, Power));
            QCOMPARE(box("Text22"), cell(row, Cop));
            QCOMPARE(box("Text9"), cell(row, Supply));
            QCOMPARE(box("Text24"), cell(row, Sound));
        }
    };

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void selectionThenOpeningGivesTheRowsResults() {
        Fixture f;
        QCOMPARE(f.window->windowTitle(), QString("Selezione per carico"));
        QCOMPARE(f.find<QComboBox>("ComboModo")->currentText(), QString("Raffreddamento"));
        QCOMPARE(f.find("Text1")->text(), QString("26"));
        QVERIFY(f.find("Text3")->text().isEmpty()); // each model's nominal flow
        QVERIFY(!f.find<QPushButton>("Apri")->isEnabled());

        f.type("Carico", "60");
        f.click("Seleziona");
        QCOMPARE(f.messages.take(), Messages{});
        // Every unit is listed once; the smallest that gives 60 kW is size 61.
        QCOMPARE(f.ranking()->rowCount() + f.leftOut()->rowCount(), 168);
        QCOMPARE(f.cell(0, Rank), QString("1"));
        QCOMPARE(f.cell(0, Model), QString("Faroven 61"));
        QCOMPARE(f.cell(0, RefrigerantName), QString("R407C"));
        QCOMPARE(f.cell(0, Capacity), QString("61,3"));
        QCOMPARE(f.cell(0, Margin), QString("2,2"));
        QCOMPARE(f.leftOut()->item(0, 5)->text(), QString("Resa insufficiente"));

        // Corvalo's size 78 has compressors of its own in R22.
        const int row = f.rowOf("Corvalo 78", "R22");
        QVERIFY(row > 0);
        QCOMPARE(f.cell(row, Capacity), QString("66,6"));
        f.ranking()->selectRow(row);
        f.click("Apri");
        QCOMPARE(f.opened, std::vector<Series>{Series::Corvalo});
        const CalculationScreen& screen = *f.screens.back();
        QCOMPARE(screen.findChild<QComboBox*>("Combo3")->currentText(), QString("Raffreddamento"));
        QCOMPARE(screen.findChild<QLineEdit*>("Text1")->text(), QString("26"));
        QCOMPARE(screen.findChild<QLineEdit*>("Text5")->text(), QString("35"));
        QCOMPARE(f.messages.take(), Messages{});
        f.expectScreenMatchesRow(screen, row);
        QCOMPARE(f.state.report.Modello, std::string("Corvalo 78"));
        QCOMPARE(f.state.report.Refrigerante, std::string("R22"));
    }

    void typedConditionsReachTheScreenInHeatingAndEnglish() {
        Fixture f(1);
        QCOMPARE(f.window->windowTitle(), QString("Selection by load"));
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
        QVERIFY(f.ranking()->isColumnHidden(Sensible));
        // 12000 m3/h is outside the window of the smallest and the largest sizes.
        QCOMPARE(f.leftOut()->item(0, 0)->text(), QString("Faroven 34"));
        QCOMPARE(f.leftOut()->item(0, 5)->text(),
                 QString("Air flow outside the model's range: 3900 - 7150 m3/h"));
        QVERIFY(f.ranking()->rowCount() > 0);
        QCOMPARE(f.cell(0, AirFlow), QString("12000"));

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
        f.click("Seleziona");
        QHeaderView* header = f.ranking()->horizontalHeader();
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
        QVERIFY(values.back() >= 100); // "115,3" is no smaller than "61,3"
        clickHeading(Capacity);
        values = capacities();
        QVERIFY(std::is_sorted(values.rbegin(), values.rend()));

        // Opening follows the row as it now stands, whatever its rank.
        f.ranking()->selectRow(0);
        QVERIFY(f.cell(0, Rank) != QString("1"));
        f.click("Apri");
        f.expectScreenMatchesRow(*f.screens.back(), 0);

        clickHeading(Rank);
        QCOMPARE(f.cell(0, Rank), QString("1"));
    }

    void pointsOfTheFallbackAreMarked() {
        // At 40 degC with a fifth of outdoor air the R134a passes of size 78
        // collapse onto their first midpoint; the fallback finds the point.
        Fixture f;
        f.type("Carico", "50");
        f.type("Text4", "20");
        f.type("Text5", "40");
        f.click("Seleziona");
        QCOMPARE(f.ranking()->horizontalHeaderItem(Notes)->text(), QString("Note"));
        const int fallback = f.rowOf("Faroven 78", "R134a");
        QVERIFY(fallback >= 0);
        QCOMPARE(f.cell(fallback, Capacity), QString("62"));
        QCOMPARE(f.cell(fallback, Notes), QString("metodo di riserva"));
        QVERIFY(f.ranking()->item(fallback, Model)->toolTip().contains("metodo di riserva"));
        const int own = f.rowOf("Faroven 78", "R407C");
        QVERIFY(own >= 0);
        QCOMPARE(f.cell(own, Notes), QString());
    }

    void inputsAreGuardedLikeTheScreens() {
        Fixture f;
        f.click("Seleziona");
        QCOMPARE(f.messages.take(), (Messages{{MessageIcon::Error, "Inserire la resa richiesta"}}));
        QCOMPARE(f.ranking()->rowCount(), 0);

        f.type("Carico", "6a0.");
        QCOMPARE(f.find("Carico")->text(), QString("60"));
        f.type("Text2", "3,0");
        QCOMPARE(f.find("Text2")->text(), QString("30"));
        f.click("Seleziona");
        QCOMPARE(f.messages.take(),
                 (Messages{{MessageIcon::Error, "Percentuale umidità non corretta"},
                           {MessageIcon::Information, " 40% < Percentuale umidità < 70%"}}));
        QVERIFY(f.find("Text2")->text().isEmpty());
        QVERIFY(f.find("Text2")->hasFocus());
        QCOMPARE(f.ranking()->rowCount(), 0);
        f.type("Text2", "50");

        // 48 degC outdoors is for R134a only.
        f.type("Text5", "48");
        f.click("Seleziona");
        QCOMPARE(f.messages.take(),
                 (Messages{{MessageIcon::Error, "Temperatura aria esterna non corretta"},
                           {MessageIcon::Information, "Inserire 20°C < T < 45°C"}}));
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

QTEST_MAIN(LoadSelectionTest)
#include "load_selection_test.moc"
