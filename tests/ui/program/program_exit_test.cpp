// Every way out of the program with a project open: the options screen's exit
// button, its Exit item and Ctrl+Q, its close box, a calculation screen's exit
// button and Exit item, and the desktop session ending. Unsaved changes are
// asked about as closing the project asks; Cancel keeps everything open. A
// calculation screen's close box leads back to the options screen instead.
#include "recording_presenter.h"
#include "scripted_file_chooser.h"
#include "scripted_project_dialogs.h"
#include "ui/common/program_state.h"
#include "ui/documents/project_document.h"
#include "ui/documents/project_recovery.h"
#include "ui/documents/project_session.h"
#include "ui/documents/project_window.h"
#include "ui/program/app_windows.h"
#include "ui/program/session_end.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace rooftop;

namespace {

using Answer = ProjectDialogs::Answer;

// Finds a named child of any object, such as the options screen, a calculation screen or the
// project window, and stops the run with the name if it is missing.
template <class T> T* child(const QObject* window, const char* name) {
    T* control = window->findChild<T*>(name);
    if (control == nullptr) {
        qFatal("no control named %s", name);
    }
    return control;
}

// The desktop session's end as a session manager would put it.
class FakeSessionEnd final : public SessionEndRequest {
  public:
    // The answer to the request for leave to ask the user is fixed at construction; the counters
    // record how the program answered the session.
    explicit FakeSessionEnd(bool interaction) : interaction_(interaction) {}
    // Each call is counted, so a test can check that the program asked for leave only when it had
    // a question.
    bool allowsInteraction() override {
        ++interactionAsked;
        return interaction_;
    }
    void release() override { ++released; }
    void cancel() override { ++cancelled; }

    int interactionAsked = 0;
    int released = 0;
    int cancelled = 0;

  private:
    bool interaction_;
};

// Each fixture has its own temporary folder; recovery copies go to its recovery subfolder, so
// copies from one case never reach another.
struct Fixture {
    QTemporaryDir folder;
    ProgramState state;
    test::RecordingPresenter messages;
    test::ScriptedProjectDialogs dialogs;
    test::ScriptedFileChooser files;
    std::unique_ptr<AppWindows> windows;
    int ends = 0;
    int sessionCancels = 0;

    Fixture() {
        windows = std::make_unique<AppWindows>(state, messages);
        windows->setProjectDialogs(dialogs);
        windows->setFileChooser(files);
        windows->setRecoveryFolder(folder.filePath("recovery"));
        // The program's end is counted instead of quitting the test process.
        windows->setProgramEnd([this] { ++ends; });
        options()->show();
    }
    QWidget* options() const { return windows->optionsScreen(); }
    ProjectSession& session() { return windows->projects(); }
    ProjectDocument& document() { return session().document(); }
    QString file(const char* name) const { return folder.filePath(name); }
    // Questions and file choices the test did not script.
    int unscripted() const { return dialogs.unscripted + files.unscripted; }

    // A new project with a client typed in, saved to `path` first when given.
    void unsavedProject(const QString& path = QString()) {
        // Opens a new project through the options screen menu; when a path is given, the scripted
        // file chooser supplies it to the save item, and the file must then exist.
        child<QAction>(options(), "mnuNuovoProgetto")->trigger();
        if (!path.isEmpty()) {
            files.paths.push_back(path);
            child<QAction>(options(), "mnuSalvaProgetto")->trigger();
            QVERIFY(QFile::exists(path));
        }
        // Typing a client into the project window marks the document modified.
        QTest::keyClicks(child<QLineEdit>(session().window(), "Cliente"), "Bianchi");
        QVERIFY(document().isModified());
        // The recovery copy is written now, so tests can check that it is kept or removed by each
        // exit.
        document().keepRecoveryCopyNow();
        QVERIFY(QFile::exists(document().recovery().copyPath()));
    }
};

// A way out, taken from where the user takes it; `ended` tells whether the
// program went on to end (or let the desktop session end).
struct Exit {
    const char* name;
    // Hides the options screen behind a calculation screen when true.
    bool fromCalculationScreen;
    // Takes the way out from the window given, which exitFrom chooses.
    std::function<void(Fixture&, QWidget* from)> take;
    // Tells whether the exit went through; for the session ending this means the session was not
    // cancelled.
    std::function<bool(Fixture&)> ended;
};

// The program ended exactly once.
bool programEnded(Fixture& f) {
    return f.ends == 1;
}

// The session exit never calls the program end here; it counts as going through when the session
// was not cancelled.
bool sessionWentOn(Fixture& f) {
    return f.sessionCancels == 0;
}

// One entry for each way out that ends the program; every test below runs through all of them.
const Exit kExits[] = {
    {"options Command1", false,
     [](Fixture&, QWidget* from) {
         QTest::mouseClick(child<QToolButton>(from, "Command1"), Qt::LeftButton);
     },
     programEnded},
    {"options mnuFileExit", false,
     [](Fixture&, QWidget* from) { child<QAction>(from, "mnuFileExit")->trigger(); }, programEnded},
    {"options Ctrl+Q", false,
     [](Fixture&, QWidget* from) {
         // The window is activated and waited for so that Ctrl+Q reaches its shortcut.
         from->activateWindow();
         QVERIFY(QTest::qWaitForWindowActive(from));
         QTest::keyClick(from, Qt::Key_Q, Qt::ControlModifier);
     },
     programEnded},
    {"options close box", false,
     [](Fixture& f, QWidget* from) {
         // The close box succeeds exactly when the program ends: a cancelled question refuses the
         // close.
         const bool closed = from->close();
         QCOMPARE(closed, f.ends == 1);
     },
     programEnded},
    {"calculation screen Command4", true,
     [](Fixture&, QWidget* from) {
         QTest::mouseClick(child<QToolButton>(from, "Command4"), Qt::LeftButton);
     },
     programEnded},
    {"calculation screen mnuFileExit", true,
     [](Fixture&, QWidget* from) { child<QAction>(from, "mnuFileExit")->trigger(); }, programEnded},
    {"desktop session ending", false,
     [](Fixture& f, QWidget*) {
         // A session that gives leave to ask the user.
         FakeSessionEnd session(true);
         f.windows->sessionEnding(session);
         // The cancel count is copied into the fixture for sessionWentOn to read after the exit.
         f.sessionCancels = session.cancelled;
         // Leave to ask is sought only when there is something to ask.
         QCOMPARE(session.interactionAsked, f.dialogs.questions.empty() ? 0 : 1);
         // Each request for leave ends in exactly one release or cancel, and there is none without
         // a request.
         QCOMPARE(session.released + session.cancelled, session.interactionAsked);
     },
     sessionWentOn},
};

} // namespace

class ProgramExitTest : public QObject {
    Q_OBJECT

    static QWidget* exitFrom(Fixture& f, const Exit& exit) {
        if (!exit.fromCalculationScreen) {
            return f.options();
        }
        f.windows->openSeries(Series::Corvalo);
        return f.windows->calculationScreen(Series::Corvalo);
    }

  private slots:
    void initTestCase() {
        // Qt's test mode sends standard locations to separate test folders, away from the user's
        // own files.
        QStandardPaths::setTestModeEnabled(true);
        // Italian locale, so the unsaved-changes question reads as the Italian text checked below.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    // With no project, or with one whose changes are saved, every exit ends at once, with no
    // question and no message.
    void nothingUnsavedEndsAtOnce() {
        for (const Exit& exit : kExits) {
            for (const bool savedProject : {false, true}) {
                Fixture f;
                if (savedProject) {
                    f.unsavedProject(f.file("salvato.rooftop"));
                    // Saving a second time clears the modified flag that the typed client set.
                    child<QAction>(f.options(), "mnuSalvaProgetto")->trigger();
                    QVERIFY(!f.document().isModified());
                }
                exit.take(f, exitFrom(f, exit));
                QVERIFY2(exit.ended(f), exit.name);
                QVERIFY2(f.dialogs.questions.empty(), exit.name);
                QCOMPARE(f.messages.take(), Messages{});
            }
        }
    }

    // A calculation screen's close box is no way out: it leads back to the
    // options screen, as the screen's back button does, asking nothing.
    void theCloseBoxOfACalculationScreenLeadsBack() {
        Fixture f;
        f.unsavedProject();
        f.windows->openSeries(Series::Corvalo);
        QWidget* screen = f.windows->calculationScreen(Series::Corvalo);
        QVERIFY(screen->isVisible() && !f.options()->isVisible());
        QVERIFY(screen->close());
        QVERIFY(!screen->isVisible());
        QVERIFY(f.options()->isVisible());
        QCOMPARE(f.ends, 0);
        QVERIFY(f.dialogs.questions.empty());
        QVERIFY(f.document().isOpen() && f.document().isModified());
        QCOMPARE(f.unscripted(), 0);
    }

    // Answering Cancel to the single unsaved-changes question keeps every window, the modified
    // project, its client and its recovery copy, and the program does not end.
    void cancelKeepsTheProjectAndTheProgram() {
        for (const Exit& exit : kExits) {
            Fixture f;
            f.unsavedProject();
            QWidget* from = exitFrom(f, exit);
            f.dialogs.answers.push_back(Answer::Cancel);
            exit.take(f, from);
            QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
            // An untitled project is named Senza nome in the question.
            QVERIFY2(f.dialogs.questions[0].contains("Il progetto \"Senza nome\" ha modifiche non "
                                                     "salvate"),
                     qPrintable(f.dialogs.questions[0]));
            QVERIFY2(!exit.ended(f), exit.name);
            QVERIFY2(f.ends == 0, exit.name);
            QVERIFY2(from->isVisible(), exit.name);
            QVERIFY(f.session().window()->isVisible());
            QVERIFY(f.document().isOpen() && f.document().isModified());
            QCOMPARE(f.document().project().info.client, std::string("Bianchi"));
            QVERIFY(QFile::exists(f.document().recovery().copyPath()));
            QCOMPARE(f.unscripted(), 0);
        }
    }

    // Answering No ends the program, closes the document and deletes its recovery copy; the file
    // keeps the empty client it was saved with before the typing.
    void dontSaveEndsAndGivesUpTheChanges() {
        for (const Exit& exit : kExits) {
            Fixture f;
            const QString path = f.file("lavoro.rooftop");
            f.unsavedProject(path);
            const QString copy = f.document().recovery().copyPath();
            f.dialogs.answers.push_back(Answer::No);
            exit.take(f, exitFrom(f, exit));
            QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
            QVERIFY2(exit.ended(f), exit.name);
            QVERIFY(!f.document().isOpen());
            QVERIFY2(!QFile::exists(copy), exit.name);
            QCOMPARE(loadProjectFile(path, 2).project->info.client, std::string());
            QCOMPARE(f.unscripted(), 0);
        }
    }

    // Answering Yes saves before ending: a titled project to its own file, an untitled one to the
    // path the chooser is then asked for. Either way the recovery copy is removed.
    void saveSavesThenEnds() {
        for (const Exit& exit : kExits) {
            // A project with its file, then an untitled one whose file is asked for.
            for (const bool titled : {true, false}) {
                Fixture f;
                const QString path = f.file("lavoro.rooftop");
                f.unsavedProject(titled ? path : QString());
                const QString copy = f.document().recovery().copyPath();
                f.dialogs.answers.push_back(Answer::Yes);
                if (!titled) {
                    f.files.paths.push_back(path);
                }
                exit.take(f, exitFrom(f, exit));
                QVERIFY2(exit.ended(f), exit.name);
                QCOMPARE(loadProjectFile(path, 2).project->info.client, std::string("Bianchi"));
                QVERIFY2(!QFile::exists(copy), exit.name);
                QCOMPARE(f.unscripted(), 0);
            }
        }
    }

    // When the file dialog for an untitled project returns an empty path, the exit is cancelled:
    // the window stays, the changes stay, and the chooser was asked exactly once.
    void cancellingTheFileOfAnUntitledProjectCancelsTheExit() {
        for (const Exit& exit : kExits) {
            Fixture f;
            f.unsavedProject();
            QWidget* from = exitFrom(f, exit);
            f.dialogs.answers.push_back(Answer::Yes);
            f.files.paths.push_back(QString()); // the file dialog cancelled
            exit.take(f, from);
            QVERIFY2(!exit.ended(f), exit.name);
            QVERIFY2(from->isVisible(), exit.name);
            QVERIFY(f.document().isOpen() && f.document().isModified());
            QCOMPARE(f.files.suggestions.size(), std::size_t(1));
            QCOMPARE(f.unscripted(), 0);
        }
    }

    // Without leave to ask, nothing is asked, now or when the windows close
    // after; the changes wait in the recovery copy for the next start.
    void sessionEndingWithoutLeaveToAskKeepsTheChangesForTheNextStart() {
        // This folder outlives the fixture, so a second program start can find the copy left in
        // it.
        QTemporaryDir recovery;
        {
            Fixture f;
            f.windows->setRecoveryFolder(recovery.path());
            f.unsavedProject();
            // The name is typed after the copy written by unsavedProject, so finding it in the
            // copy proves the session ending wrote a fresh one.
            QTest::keyClicks(child<QLineEdit>(f.session().window(), "NomeProgetto"), "Fine turno");
            FakeSessionEnd session(false);
            f.windows->sessionEnding(session);
            // Leave was asked for once and refused; the program did not cancel the session.
            QCOMPARE(session.interactionAsked, 1);
            QCOMPARE(session.cancelled, 0);
            QCOMPARE(loadProjectFile(f.document().recovery().copyPath(), 2).project->info.name,
                     std::string("Fine turno"));
            // The desktop then closes the windows.
            QVERIFY(f.session().window()->close());
            QVERIFY(f.options()->close());
            QCOMPARE(f.ends, 1);
            QVERIFY(f.dialogs.questions.empty());
        }
        // A second program start on the same recovery folder, with no fixture, as after a restart.
        ProgramState state;
        test::RecordingPresenter messages;
        test::ScriptedProjectDialogs dialogs;
        test::ScriptedFileChooser files;
        AppWindows next(state, messages);
        next.setProjectDialogs(dialogs);
        next.setFileChooser(files);
        next.setRecoveryFolder(recovery.path());
        // Answering Yes to the recovery offer, whose question names the project, brings back the
        // typed client.
        dialogs.answers.push_back(Answer::Yes);
        next.projects().offerRecovery(next.optionsScreen());
        QCOMPARE(dialogs.questions.size(), std::size_t(1));
        QVERIFY(dialogs.questions[0].contains("\"Fine turno\""));
        QCOMPARE(next.projects().document().project().info.client, std::string("Bianchi"));
    }
};

QTEST_MAIN(ProgramExitTest)
#include "program_exit_test.moc"
