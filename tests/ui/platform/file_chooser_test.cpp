// The desktop's file dialog as the windows ask it: where it starts, what it
// offers and the name it gives back.
#include "../../core/files/other_user.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/program_settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

using namespace rooftop;

namespace {

// What the dialog showed when it came up.
struct Shown {
    QString directory;
    QString name;
    QStringList filters;
};

// Answers the next file dialog as a user would: types `typed` unless it is
// null, then presses Return, or cancels when `accept` is false.
void answerNextDialog(Shown& shown, const QString& typed, bool accept = true) {
    QTimer::singleShot(0, [&shown, typed, accept] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            qFatal("no file dialog came up");
        }
        auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
        shown = {dialog->directory().absolutePath(), nameEdit->text(), dialog->nameFilters()};
        if (!typed.isNull()) {
            nameEdit->setText(typed);
        }
        if (accept) {
            QTest::keyClick(nameEdit, Qt::Key_Return);
        } else {
            dialog->reject();
        }
    });
}

} // namespace

class FileChooserTest : public QObject {
    Q_OBJECT

  private slots:
    // Settings of the test's own, empty at start.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        programSettings()->clear();
    }

    void savesWhereSuggestedWithTheSuffix() {
        QTemporaryDir folder;
        const QString suggested = folder.filePath("Faroven_78.csv");
        const struct {
            const char* name;
            QString typed; // null: the suggested name as it stands
            QString suffix;
            QString chosen;
        } cases[] = {
            {"as suggested", QString(), ".csv", suggested},
            {"typed without suffix", "mappa", ".csv", folder.filePath("mappa.csv")},
            {"suffix without dot", "mappa", "csv", folder.filePath("mappa.csv")},
            {"typed with another suffix", "mappa.txt", ".csv", folder.filePath("mappa.txt")},
        };
        for (const auto& c : cases) {
            DesktopFileChooser files;
            Shown shown;
            answerNextDialog(shown, c.typed);
            const QString chosen = files.savePath(nullptr, suggested, "CSV (*.csv)", c.suffix);
            QCOMPARE(chosen, c.chosen);
            QCOMPARE(shown.directory, QDir(folder.path()).absolutePath());
            QCOMPARE(shown.name, QString("Faroven_78.csv"));
            QCOMPARE(shown.filters, QStringList{"CSV (*.csv)"});
        }
    }

    // Before any choice a dialog starts at home; then where the user last
    // chose a file, in any window and in the next run (a new chooser reads
    // the settings again), until that folder is gone.
    void startsInTheFolderLastUsed() {
        programSettings()->clear();
        DesktopFileChooser files;
        Shown shown;
        answerNextDialog(shown, QString(), false);
        QVERIFY(files.savePath(nullptr, "chart.png", "PNG (*.png)", ".png").isEmpty());
        QCOMPARE(shown.directory, QDir::home().absolutePath());
        QCOMPARE(shown.name, QString("chart.png"));

        auto folder = std::make_unique<QTemporaryDir>();
        const QString saved = folder->filePath("mappa.csv");
        answerNextDialog(shown, saved);
        QCOMPARE(files.savePath(nullptr, "mappa.csv", "CSV (*.csv)", ".csv"), saved);
        const QString last = QDir(folder->path()).absolutePath();

        DesktopFileChooser nextRun;
        answerNextDialog(shown, QString(), false);
        QVERIFY(nextRun.openPath(nullptr, "Progetti Rooftop (*.rooftop)").isEmpty());
        QCOMPARE(shown.directory, last);
        answerNextDialog(shown, QString(), false);
        QVERIFY(nextRun.savePath(nullptr, "chart.png", "PNG (*.png)", ".png").isEmpty());
        QCOMPARE(shown.directory, last);
        // A cancelled dialog forgets nothing.
        answerNextDialog(shown, QString(), false);
        QVERIFY(nextRun.savePath(nullptr, "chart.png", "PNG (*.png)", ".png").isEmpty());
        QCOMPARE(shown.directory, last);

        folder.reset();
        answerNextDialog(shown, QString(), false);
        QVERIFY(nextRun.openPath(nullptr, "Progetti Rooftop (*.rooftop)").isEmpty());
        QCOMPARE(shown.directory, QDir::home().absolutePath());
    }

    void opensTheFileChosen() {
        QTemporaryDir folder;
        const QString path = folder.filePath("lavoro.rooftop");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        DesktopFileChooser files;
        Shown shown;
        answerNextDialog(shown, path);
        QCOMPARE(files.openPath(nullptr, "Progetti Rooftop (*.rooftop)"), path);
        QCOMPARE(shown.filters, QStringList{"Progetti Rooftop (*.rooftop)"});
        answerNextDialog(shown, QString(), false);
        QVERIFY(files.openPath(nullptr, "Progetti Rooftop (*.rooftop)").isEmpty());
    }

    // The settings file is written as every file of the program: whole, what
    // another run set kept, and never through another user's link in a
    // folder anyone may write.
    void settingsAreWrittenAsEveryFileIs() {
        QTemporaryDir folder;
        const QString file = folder.filePath("rooftop.json");
        ProgramSettings one(file);
        ProgramSettings other(file);
        one.setValue("fileDialogs/lastFolder", "/home/mario");
        other.setValue("recentProjects", QStringList{"/a.rooftop", "/b.rooftop"});
        QCOMPARE(one.value("recentProjects").toStringList(),
                 (QStringList{"/a.rooftop", "/b.rooftop"}));
        QCOMPARE(other.value("fileDialogs/lastFolder").toString(), QString("/home/mario"));
        QVERIFY(one.value("missing").isNull());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"rooftop.json"});

        if (!test::mayActAsOthers()) {
            QSKIP("needs the superuser and setpriv, to make another user's link");
        }
        // The other user goes through the test's folder to its shared one.
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
        const QString shared = folder.filePath("tmp");
        QVERIFY(QDir().mkdir(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        QVERIFY(test::linkAs(test::kOtherUser, file.toStdString(),
                             (shared + "/rooftop.json").toStdString()));
        QFile before(file);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray kept = before.readAll();
        ProgramSettings through(shared + "/rooftop.json");
        through.setValue("fileDialogs/lastFolder", "/tmp/elsewhere");
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), kept);
    }
};

QTEST_MAIN(FileChooserTest)
#include "file_chooser_test.moc"
