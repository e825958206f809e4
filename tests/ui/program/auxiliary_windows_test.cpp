// The splash, the about box and the flow-scheme windows: their sizes and
// controls, and the way back from a flow scheme to its calculation screen.
#include "recording_presenter.h"
#include "recording_viewers.h"
#include "ui/common/program_state.h"
#include "ui/platform/system_info.h"
#include "ui/platform/twips.h"
#include "ui/program/about_box.h"
#include "ui/program/app_windows.h"
#include "ui/program/splash_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace rooftop;

namespace {

// Only a visible top-level window counts, so a window of the same name that is hidden but still
// exists gives nullptr; the flow-scheme checks rely on this to tell that the scheme went away
// after Indietro.
QWidget* visibleWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// Client area of a window whose outer size is given in twips.
QSize client(double width, double height) {
    // The outer size in twips loses 120 in width and 465 in height before conversion, so
    // client(14790, 3930) is the pixel size of 14670 by 3465 twips.
    return {twipsToPixels(width - 120), twipsToPixels(height - 465)};
}

// Each of the four values is converted on its own, so the expected rectangle matches a widget only
// if its geometry was laid out from the same per-value conversion.
QRect twipsRect(double left, double top, double width, double height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Boxes that boxTexts reads by name; a name the screen lacks is skipped, so one list serves every
// series.
const char* const kBoxes[] = {"Text1", "Text2",  "Text3",  "Text4",  "Text5",
                              "Text6", "Text25", "Text7",  "Text8",  "Text22",
                              "Text9", "Text10", "Text21", "Text23", "Text24"};

} // namespace

class AuxiliaryWindowsTest : public QObject {
    Q_OBJECT

    struct Fixture {
        ProgramState state;
        test::RecordingPresenter messages;
        test::RecordingViewers viewers;
        test::RecordingSystemInfo systemInfo;
        // Held by pointer and built in the constructor body, so that state and messages already
        // exist when the windows are built from them.
        std::unique_ptr<AppWindows> windows;

        Fixture() {
            windows = std::make_unique<AppWindows>(state, messages);
            // Viewers, system info and program end are all set before the options screen is shown;
            // the program end is given a callback that does nothing.
            windows->setDocumentViewers(viewers);
            windows->setSystemInfo(systemInfo);
            windows->setProgramEnd([] {});
            windows->optionsScreen()->show();
        }
        // A screen of the series, in English, with a calculated result.
        QWidget* calculatedScreen(Series series, const QString& model) {
            QTest::mouseClick(windows->optionsScreen()->findChild<QToolButton*>("Inglese"),
                              Qt::LeftButton);
            // Indexed by the integer value of the Series enumerator, so this order has to follow
            // the enum's order.
            const char* names[] = {"Faroven", "Corvalo", "Ustrane", "Bristane"};
            QTest::mouseClick(
                windows->optionsScreen()->findChild<QToolButton*>(names[static_cast<int>(series)]),
                Qt::LeftButton);
            QWidget* screen = windows->calculationScreen(series);
            auto* combo = screen->findChild<QComboBox*>("Combo1");
            // If the model is not in the list, findText gives -1 and the combo is left with no
            // selection, which the caller's check of Text7 then catches.
            const int index = combo->findText(model);
            combo->setCurrentIndex(index);
            // setCurrentIndex alone does not emit activated, which Qt keeps for user choices, so
            // the signal is emitted by hand for the screen to react as it would to a user.
            emit combo->activated(index);
            // Text4 is set only where the screen has it; Text25 and Command1 are assumed present
            // on every screen.
            if (auto* share = screen->findChild<QLineEdit*>("Text4")) {
                share->setText("20");
            }
            screen->findChild<QLineEdit*>("Text25")->setText("10");
            QTest::mouseClick(screen->findChild<QToolButton*>("Command1"), Qt::LeftButton);
            return screen;
        }
    };

    // The texts come out as name=text for each box found, then the current texts of three combos
    // and three labels; those six are used without a null check, so every screen must have them.
    static QStringList boxTexts(QWidget* screen) {
        QStringList texts;
        for (const char* name : kBoxes) {
            if (auto* box = screen->findChild<QLineEdit*>(name)) {
                texts << QString(name) + "=" + box->text();
            }
        }
        for (const char* name : {"Combo1", "Combo2", "Combo3"}) {
            texts << screen->findChild<QComboBox*>(name)->currentText();
        }
        for (const char* name : {"Label7", "Label33", "Label44"}) {
            texts << screen->findChild<QLabel*>(name)->text();
        }
        return texts;
    }

  private slots:
    void initTestCase() {
        QApplication::setApplicationDisplayName("Selezione Rooftop");
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    void everyPictureReads() {
        int pictures = 0;
        // The iterator does not go into subfolders, and the count check stops the test from
        // passing when no picture is found.
        for (const char* folder : {":/pictures", ":/icons"}) {
            QDirIterator it(folder, {"*.svg"});
            while (it.hasNext()) {
                const QString path = it.next();
                QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
                ++pictures;
            }
        }
        QVERIFY(pictures > 0);
    }

    void flowSchemeRoundTripKeepsTheScreen() {
        struct Case {
            Series series;
            const char* model;
            const char* window;
            QSize size;
            QRect back;
        };
        const Case cases[] = {
            {Series::Faroven, "Faroven 78", "Faroven", client(14790, 3930),
             twipsRect(240, 120, 1215, 375)},
            {Series::Corvalo, "Corvalo 78", "Corvalo", client(14790, 3930),
             twipsRect(360, 360, 1215, 375)},
            {Series::Ustrane, "Ustrane 120", "Ustrane", client(14670, 4290),
             twipsRect(240, 120, 1215, 375)},
            {Series::Bristane, "Bristane 34", "Bristane", client(14790, 4545),
             twipsRect(360, 240, 1215, 375)},
        };
        // A fresh fixture for each case, so nothing one series did carries into the next.
        for (const Case& c : cases) {
            Fixture f;
            QWidget* screen = f.calculatedScreen(c.series, c.model);
            QVERIFY2(!screen->findChild<QLineEdit*>("Text7")->text().isEmpty(), c.model);
            const QStringList before = boxTexts(screen);
            // Kept to show that neither way there and back changes the report.
            const QString report = QString::fromStdString(f.state.report.Modello);

            // The button, then the menu item, each there and back.
            for (const char* how : {"Command6", "mnuSchema_flusso"}) {
                // The names are plain pointers, so they are compared as text; comparing the
                // pointers would only compare addresses.
                if (std::string_view(how) == "Command6") {
                    QTest::mouseClick(screen->findChild<QToolButton*>(how), Qt::LeftButton);
                } else {
                    screen->findChild<QAction*>(how)->trigger();
                }
                QWidget* scheme = visibleWindow(c.window);
                QVERIFY2(scheme != nullptr, c.window);
                QVERIFY(!screen->isVisible());
                QCOMPARE(scheme->windowTitle(), QString("Schema ") + c.window);
                QCOMPARE(scheme->size(), c.size);
                // The scheme window cannot be resized.
                QCOMPARE(scheme->minimumSize(), scheme->maximumSize());
                auto* back = scheme->findChild<QPushButton*>("Indietro");
                QCOMPARE(back->text(), QString("Indietro"));
                QCOMPARE(back->geometry(), c.back);
                QVERIFY(back->font().bold());

                QTest::mouseClick(back, Qt::LeftButton);
                // The zero wait lets pending events run, so that hiding the scheme and showing the
                // screen have happened before they are checked.
                QTest::qWait(1);
                QVERIFY(visibleWindow(c.window) == nullptr);
                QVERIFY(screen->isVisible());
                QCOMPARE(boxTexts(screen), before);
            }
            QCOMPARE(QString::fromStdString(f.state.report.Modello), report);
            QVERIFY(f.messages.shown.empty());
        }
    }

    void closingTheSchemeAlsoLeadsBack() {
        Fixture f;
        QWidget* screen = f.calculatedScreen(Series::Ustrane, "Ustrane 78");
        const QStringList before = boxTexts(screen);
        screen->findChild<QAction*>("mnuSchema_flusso")->trigger();
        QWidget* scheme = visibleWindow("Ustrane");
        QVERIFY(scheme != nullptr);
        // close() returns true when the window accepted closing, so the close event also leads
        // back to the screen.
        QVERIFY(scheme->close());
        QVERIFY(screen->isVisible());
        QCOMPARE(boxTexts(screen), before);
    }

    void splashLayout() {
        SplashWindow splash("1.3.32");
        QCOMPARE(splash.objectName(), QString("frmSplash"));
        QCOMPARE(splash.size(), QSize(twipsToPixels(12225), twipsToPixels(8970)));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.findChild<QLabel*>("lblVersion")->text(), QString("Version 1.3.32"));
        QCOMPARE(splash.findChild<QWidget*>("imgLogo")->geometry(),
                 twipsRect(120, 240, 6495, 4905));
        QCOMPARE(splash.findChild<QWidget*>("Image2")->geometry(), twipsRect(8280, 240, 3825, 945));
        QCOMPARE(splash.findChild<QLabel*>("Label1")->geometry(), twipsRect(1680, 5400, 9495, 855));
        auto* title = splash.findChild<QLabel*>("Label1");
        QVERIFY(title->font().italic());
        QCOMPARE(title->font().pointSizeF(), 36.0);
        auto* version = splash.findChild<QLabel*>("lblVersion");
        // Only the position is checked, taken as the corner of an empty rectangle converted from
        // twips.
        QCOMPARE(version->pos(), twipsRect(9120, 1200, 0, 0).topLeft());
        QVERIFY(version->font().bold());
        // Nothing is cut off, neither by its own box nor by the window's edge.
        for (QLabel* label : splash.findChildren<QLabel*>()) {
            // The label's box is clipped to the window first, so a label that runs past the
            // window's edge fails even if its own box is large enough; wrapped labels are measured
            // by height for their width, the rest by their size hint.
            const QRect visible = splash.rect() & label->geometry();
            const QSize needed = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->sizeHint();
            QVERIFY2(needed.width() <= visible.width() && needed.height() <= visible.height(),
                     qPrintable(label->objectName()));
        }
    }

    void aboutBoxFromACalculationScreen() {
        Fixture f;
        QWidget* screen = f.calculatedScreen(Series::Corvalo, "Corvalo 78");
        QTest::mouseClick(screen->findChild<QToolButton*>("Command5"), Qt::LeftButton);
        QWidget* about = screen->findChild<QWidget*>("Informazioni");
        QVERIFY(about != nullptr);
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QVERIFY(screen->isVisible());
        QCOMPARE(about->windowTitle(), QString("Informazioni su Selezione Rooftop"));
        QCOMPARE(about->size(), client(5625, 4080));
        QCOMPARE(about->findChild<QLabel*>("lblTitle")->text(), QString("Selezione Rooftop"));
        QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(),
                 QString("Versione ") + ROOFTOP_VERSION);
        auto* ok = about->findChild<QPushButton*>("cmdOK");
        auto* sysInfo = about->findChild<QPushButton*>("cmdSysInfo");
        QCOMPARE(ok->text(), QString("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(sysInfo->text(), QString("&System Info..."));
        QCOMPARE(ok->geometry(), twipsRect(4245, 2625, 1260, 345));
        QCOMPARE(sysInfo->geometry(), twipsRect(4260, 3075, 1245, 345));
        // Both buttons must fit the caption without its ampersand; the OK button is held to the
        // same width.
        for (QPushButton* button : {ok, sysInfo}) {
            QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance("System Info..."),
                     qPrintable(button->objectName()));
        }
        auto* disclaimer = about->findChild<QLabel*>("lblDisclaimer");
        // The wrapped disclaimer must fit its height at its current width.
        QVERIFY(disclaimer->heightForWidth(disclaimer->width()) <= disclaimer->height());

        QTest::mouseClick(sysInfo, Qt::LeftButton);
        // The recording system info logs each call with the parent it was given; one click makes
        // exactly one entry.
        QCOMPARE(f.systemInfo.parents.size(), std::size_t{1});

        // Escape is the cancel button: the box closes.
        QTest::keyClick(about, Qt::Key_Escape);
        QTest::qWait(1);
        // The box was found among the screen's children; after Escape it is no longer there.
        QVERIFY(screen->findChild<QWidget*>("Informazioni") == nullptr);
        // Opened again and closed with OK this time, which must also remove it.
        QTest::mouseClick(screen->findChild<QToolButton*>("Command5"), Qt::LeftButton);
        QTest::mouseClick(screen->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        QTest::qWait(1);
        QVERIFY(screen->findChild<QWidget*>("Informazioni") == nullptr);
    }

    void systemInfoWithoutARegistryListsTheMachine() {
        test::RecordingPresenter messages;
        // The real desktop system info is used here, reporting through the recorded messages, so a
        // failure would show up in messages.shown.
        DesktopSystemInfo systemInfo(messages);
        AboutBox about(ROOFTOP_VERSION, systemInfo, nullptr);
        about.show();
        QTest::mouseClick(about.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
#ifdef Q_OS_WIN
        // The skip comes after the click, so on Windows the click itself still runs.
        QSKIP("the desktop's own tool starts here");
#endif
        QVERIFY(messages.shown.empty());
        auto* facts = about.findChild<QWidget*>("InformazioniSistema");
        QVERIFY(facts != nullptr);
        QVERIFY(facts->isVisible());
        QStringList shown;
        // Every label in the facts window is collected, so the checks below find the OS heading
        // and the running Qt version in any label.
        for (QLabel* label : facts->findChildren<QLabel*>()) {
            shown << label->text();
        }
        QVERIFY2(shown.contains("Sistema operativo"), qPrintable(shown.join(", ")));
        QVERIFY(shown.contains("Versione Qt"));
        QVERIFY(shown.contains(QString(qVersion())));
    }
};

QTEST_MAIN(AuxiliaryWindowsTest)
#include "auxiliary_windows_test.moc"
