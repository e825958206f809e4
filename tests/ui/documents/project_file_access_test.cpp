// A project file shared with other programs, as users share it: a second
// program on a project open elsewhere is offered it read-only, a file another
// program changed is not overwritten, and names that are no file are refused
// before anything waits on them.
#include "../../core/documents/project_samples.h"
#include "../../core/files/other_user.h"
#include "recording_presenter.h"
#include "scripted_file_chooser.h"
#include "scripted_project_dialogs.h"
#include "ui/common/program_state.h"
#include "ui/documents/project_document.h"
#include "ui/documents/project_session.h"
#include "ui/documents/project_window.h"
#include "ui/program/app_windows.h"

#include "core/documents/project_file.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace rooftop;

namespace {

// Searches every descendant of window for a control of type T with this object name, and ends the
// whole test run through qFatal when none is found, so a renamed control stops the run with its
// name instead of being dereferenced as null.
template <class T> T* child(const QObject* window, const char* name) {
    T* control = window->findChild<T*>(name);
    if (control == nullptr) {
        qFatal("no control named %s", name);
    }
    return control;
}

// One run of the desktop program; two of them in one process are two
// programs to the file's lock.
struct Program {
    // Each Program gets its own temporary folder for its recovery files, so two Programs in one
    // test never share one; it is removed when the Program is destroyed.
    QTemporaryDir own;
    ProgramState state;
    test::RecordingPresenter messages;
    test::ScriptedProjectDialogs dialogs;
    test::ScriptedFileChooser files;
    // Declared last so it is destroyed first, while the presenter, dialogs, chooser and state it
    // was handed still exist.
    std::unique_ptr<AppWindows> windows;

    // Every question and file choice goes to the scripted doubles, so a test runs without a real
    // dialog and can count what it failed to script.
    Program() {
        windows = std::make_unique<AppWindows>(state, messages);
        windows->setProjectDialogs(dialogs);
        windows->setFileChooser(files);
        windows->setRecoveryFolder(own.filePath("recovery"));
        windows->setProgramEnd([] {});
    }
    ProjectSession& session() { return windows->projects(); }
    ProjectDocument& document() { return session().document(); }
    ProjectWindow* window() { return session().window(); }
    // Questions and file choices the test did not script.
    int unscripted() const { return dialogs.unscripted + files.unscripted; }
    // Returns what openFile reports; the tests read true as opened, including read-only, and false
    // as cancelled or refused.
    bool open(const QString& path) { return session().openFile(path, windows->optionsScreen()); }
    // Clears the client field and types the text key by key, as a user would edit it; the tests
    // rely on this leaving the document modified.
    void typeClient(const char* text) {
        QLineEdit* client = child<QLineEdit>(window(), "Cliente");
        client->clear();
        QTest::keyClicks(client, text);
    }
    // Triggers the window's own save action, so the program chooses between saving in place,
    // asking a question or asking the chooser for a name, as it does from the menu.
    void save() { child<QAction>(window(), "mnuSalvaProgetto")->trigger(); }
};

// Returns an empty array when the file cannot be opened; the tests compare these bytes before and
// after a save to prove a file was not touched.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A project written as another program would write it.
void writeProject(const QString& path, const std::string& client) {
    // Everything but the client is fixed, so two writes with different clients differ in their
    // bytes and any overwrite shows in a byte comparison.
    Project project = newProject("2024-05-01T10:15:00Z");
    project.info.name = "Le Vele";
    project.info.client = client;
    project.units.push_back(samples::unitOf(samples::farovenCooling(), "RTU-1"));
    QFile file(path);
    // Truncate drops the old content, so a shorter rewrite leaves no tail of the previous file
    // behind.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QByteArray::fromStdString(writeProjectFile(project)));
}

// The lock is a hidden sibling of the project: for a folder /t and a file named Le Vele.rooftop,
// it returns /t/.Le Vele.rooftop.lock.
QString lockOf(const QString& path) {
    return QFileInfo(path).dir().filePath("." + QFileInfo(path).fileName() + ".lock");
}

} // namespace

class ProjectFileAccessTest : public QObject {
    Q_OBJECT

  private slots:
    // Test mode points QStandardPaths at test locations, so settings the program writes stay out
    // of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Where the lock cannot be taken the project opens read-only, saying why,
    // and no save goes where its lock cannot be had; what stands at the
    // lock's name stays as it is.
    void noSaveWithoutTheLock() {
        QTemporaryDir folder;
        const QString path = folder.filePath("Le Vele.rooftop");
        writeProject(path, "Rossi");
        // A folder at the lock's name is something the program cannot take as its lock.
        QVERIFY(QDir().mkdir(lockOf(path)));
        Program program;
        QVERIFY(program.open(path));
        QVERIFY(program.document().isReadOnly());
        QCOMPARE(program.messages.take(),
                 (Messages{{MessageIcon::Warning,
                            "Il progetto " + path.toStdString() +
                                " è aperto in sola lettura, perché non se ne può prendere il "
                                "blocco: al nome del blocco, " +
                                lockOf(path).toStdString() +
                                ", c'è una cartella. Si può salvare con un altro nome."}}));

        const QString other = folder.filePath("Altro.rooftop");
        // A FIFO at the save-as target's lock name blocks that lock too; the save is refused
        // before the target file is made, as the check below shows.
        QCOMPARE(::mkfifo(QFile::encodeName(lockOf(other)).constData(), 0644), 0);
        program.typeClient("Bianchi");
        // Queues the name the chooser gives next; a read-only document's save goes through the
        // chooser.
        program.files.paths.push_back(other);
        program.save();
        QCOMPARE(program.messages.take(),
                 (Messages{{MessageIcon::Error,
                            "Impossibile salvare il file " + other.toStdString() +
                                ": impossibile prenderne il blocco: al nome del blocco, " +
                                lockOf(other).toStdString() + ", c'è una pipe con nome (FIFO)."}}));
        QVERIFY(!QFile::exists(other));
        QVERIFY(program.document().isModified());
        // The folder standing at the original lock's name is neither removed nor replaced when the
        // lock is given up.
        QVERIFY(QFileInfo(lockOf(path)).isDir());
        QCOMPARE(program.unscripted(), 0);
    }

    // Saving as a name that is another user's link in a folder anyone may
    // write (as /tmp) does not write through it: the file it points at stays.
    void noSaveThroughAnotherUsersLink() {
        // Skips unless this test can act as another user; without that, no link owned by another
        // user can be made.
        if (!test::mayActAsOthers()) {
            QSKIP("needs the superuser and setpriv, to make another user's link");
        }
        QTemporaryDir folder;
        // The other user goes through the test's folder to its shared one.
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
        const QString shared = folder.filePath("tmp");
        QVERIFY(QDir().mkdir(shared));
        // 01777 makes the shared folder writable by all with the sticky bit set, as /tmp is.
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString victim = folder.filePath("Le Vele.rooftop");
        writeProject(victim, "Rossi");
        const QByteArray kept = contentOf(victim);
        const QString link = shared + "/Le Vele.rooftop";
        // The link belongs to the other user and points at the victim file, which this test's user
        // owns.
        QVERIFY(test::linkAs(test::kOtherUser, victim.toStdString(), link.toStdString()));

        Program program;
        // A new project has no path, so its first save asks the chooser for a name.
        child<QAction>(program.windows->optionsScreen(), "mnuNuovoProgetto")->trigger();
        program.typeClient("Bianchi");
        program.files.paths.push_back(link);
        program.save();
        QCOMPARE(program.messages.take(),
                 (Messages{{MessageIcon::Error,
                            "Impossibile salvare il file " + link.toStdString() + ": " +
                                link.toStdString() + " è un collegamento simbolico dell'utente " +
                                std::to_string(test::kOtherUser) +
                                " in una cartella in cui tutti possono scrivere: non viene "
                                "seguito. Il file precedente non è stato toccato."}}));
        QCOMPARE(contentOf(victim), kept);
        QVERIFY(program.document().isModified());
        QCOMPARE(program.unscripted(), 0);
    }

    void aProjectOpenElsewhereIsOfferedReadOnly() {
        QTemporaryDir folder;
        const QString path = folder.filePath("Le Vele.rooftop");
        writeProject(path, "Rossi");
        Program first;
        // The first Program takes the lock, which is why the second is asked before opening.
        QVERIFY(first.open(path));
        QVERIFY(!first.document().isReadOnly());
        QVERIFY(QFile::exists(lockOf(path)));

        // Cancel: nothing opened.
        Program second;
        // No to the read-only question means nothing is opened, and open returns false.
        second.dialogs.answers.push_back(ProjectDialogs::Answer::No);
        QVERIFY(!second.open(path));
        QVERIFY(!second.document().isOpen());
        QCOMPARE(second.dialogs.questions.size(), std::size_t(1));
        const QString asked = second.dialogs.questions[0];
        // Both Programs run in this one process, so the holder the question names is this
        // process's pid.
        QVERIFY2(asked.startsWith(QDir::toNativeSeparators(path).prepend("Il progetto ") +
                                  " è già aperto in rooftop (processo " +
                                  QString::number(::getpid()) + " dell'utente "),
                 qPrintable(asked));
        QVERIFY2(asked.endsWith(". Aprirlo in sola lettura?"), qPrintable(asked));

        // Read-only: open, marked, and saved only under another name.
        second.dialogs.answers.push_back(ProjectDialogs::Answer::Yes);
        QVERIFY(second.open(path));
        QVERIFY(second.document().isReadOnly());
        QCOMPARE(second.document().project().info.client, std::string("Rossi"));
        QVERIFY2(second.window()->windowTitle().endsWith(" (sola lettura)"),
                 qPrintable(second.window()->windowTitle()));
        second.typeClient("Bianchi");
        const QByteArray firsts = contentOf(path);
        const QString copy = folder.filePath("Le Vele 2.rooftop");
        second.files.paths.push_back(copy);
        second.save();
        // The chooser is offered the read-only file's own absolute path as its suggestion, and is
        // then given the copy.
        QCOMPARE(second.files.suggestions.back(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(contentOf(path), firsts);
        // After saving under another name, the document follows the copy, is writable again and
        // holds the copy's lock.
        QCOMPARE(second.document().path(), QFileInfo(copy).absoluteFilePath());
        QVERIFY(!second.document().isReadOnly());
        QVERIFY(!second.window()->windowTitle().contains("sola lettura"));
        QVERIFY(QFile::exists(lockOf(copy)));

        // Saved over the file the first holds: refused, naming the holder.
        second.files.paths.push_back(path);
        // Save as onto the file the first Program holds is refused with a message, and the first's
        // file keeps its bytes.
        child<QAction>(second.window(), "mnuSalvaProgettoConNome")->trigger();
        const Messages refused = second.messages.take();
        QCOMPARE(refused.size(), std::size_t(1));
        QVERIFY2(refused[0].text.find(" è in uso da parte di rooftop (processo ") !=
                     std::string::npos,
                 refused[0].text.c_str());
        QCOMPARE(contentOf(path), firsts);

        // Each lets go on closing; then the file is the next one's.
        QVERIFY(first.session().closeProject(first.windows->optionsScreen()));
        QVERIFY(!QFile::exists(lockOf(path)));
        QVERIFY(second.session().closeProject(second.windows->optionsScreen()));
        QVERIFY(!QFile::exists(lockOf(copy)));
        // With both Programs closed no lock remains, so the same path now opens writable without a
        // question.
        QVERIFY(second.open(path));
        QVERIFY(!second.document().isReadOnly());
        QCOMPARE(second.unscripted(), 0);
        QCOMPARE(first.unscripted(), 0);
    }

    void aFileChangedBehindTheWindowsBackIsNotOverwritten() {
        QTemporaryDir folder;
        const QString path = folder.filePath("Le Vele.rooftop");
        writeProject(path, "Rossi");
        Program program;
        QVERIFY(program.open(path));
        // Saved twice: the second save finds the file the first one wrote.
        for (const char* client : {"Bianchi", "Verdi"}) {
            program.typeClient(client);
            program.save();
            QVERIFY(!program.document().isModified());
        }
        QVERIFY(program.dialogs.questions.empty());
        QCOMPARE(program.messages.take(), Messages{});

        // Edits the client in the window, then rewrites the file as another program would, and
        // returns the file's bytes to compare against after the save.
        const auto changedElsewhere = [&](const char* ours, const char* theirs) {
            program.typeClient(ours);
            writeProject(path, theirs);
            return contentOf(path);
        };
        // Cancel: nothing written, the changes kept.
        QByteArray theirs = changedElsewhere("Gialli", "Neri");
        // The answers map to the three choices this test goes through: Cancel keeps everything, No
        // reloads from disk, and Yes saves under another name.
        program.dialogs.answers.push_back(ProjectDialogs::Answer::Cancel);
        program.save();
        QCOMPARE(program.dialogs.questions.size(), std::size_t(1));
        QVERIFY2(program.dialogs.questions[0].startsWith(
                     "Un altro programma ha modificato il file " +
                     QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                 qPrintable(program.dialogs.questions[0]));
        QCOMPARE(contentOf(path), theirs);
        QVERIFY(program.document().isModified());
        QCOMPARE(program.document().project().info.client, std::string("Gialli"));

        // Reload: the file as the other program left it.
        program.dialogs.answers.push_back(ProjectDialogs::Answer::No);
        program.save();
        QCOMPARE(contentOf(path), theirs);
        QVERIFY(!program.document().isModified());
        QCOMPARE(program.document().project().info.client, std::string("Neri"));
        QCOMPARE(child<QLineEdit>(program.window(), "Cliente")->text(), QString("Neri"));

        // Save as: the changes go to another file, theirs stays.
        theirs = changedElsewhere("Azzurri", "Viola");
        const QString other = folder.filePath("Le Vele (Azzurri).rooftop");
        program.dialogs.answers.push_back(ProjectDialogs::Answer::Yes);
        program.files.paths.push_back(other);
        program.save();
        QCOMPARE(contentOf(path), theirs);
        QCOMPARE(readProjectFile(contentOf(other).toStdString()).project->info.client,
                 std::string("Azzurri"));
        QVERIFY(!program.document().isModified());
        QCOMPARE(program.document().path(), QFileInfo(other).absoluteFilePath());
        // Its lock went with it.
        QVERIFY(!QFile::exists(lockOf(path)));
        QVERIFY(QFile::exists(lockOf(other)));
        QCOMPARE(program.unscripted(), 0);
    }

    void namesThatAreNoFileAreRefusedAtOnce() {
        QTemporaryDir folder;
        const QString pipe = folder.filePath("pipe.rooftop");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        const QString directory = folder.filePath("cartella.rooftop");
        QVERIFY(QDir().mkdir(directory));
        Program program;
        // Each case pairs a name that is no regular file with the reason its message must give.
        const struct {
            QString path;
            std::string is;
        } cases[] = {
            {pipe, "è una pipe con nome (FIFO), non un file"},
            {directory, "è una cartella, non un file"},
        };
        for (const auto& c : cases) {
            // Open is refused with one message, no question is asked and no document is left open;
            // then the next case runs on the same Program.
            QVERIFY(!program.open(c.path));
            const Messages shown = program.messages.take();
            QCOMPARE(shown.size(), std::size_t(1));
            QCOMPARE(shown[0].text, "Impossibile leggere il file " +
                                        QDir::toNativeSeparators(c.path).toStdString() + ": " +
                                        c.is);
            QVERIFY(!program.document().isOpen());
        }
        // Nor is a project saved into one.
        child<QAction>(program.windows->optionsScreen(), "mnuNuovoProgetto")->trigger();
        program.files.paths.push_back(directory);
        program.save();
        const Messages shown = program.messages.take();
        QCOMPARE(shown.size(), std::size_t(1));
        // A folder is no previous file: nothing is said of one.
        QVERIFY2(shown[0].text.ends_with(": è una cartella, non un file."), shown[0].text.c_str());
        // Asks nothing and leaves the folder standing, instead of treating it as a file to
        // replace.
        QVERIFY(program.dialogs.questions.empty());
        QVERIFY(QFileInfo(directory).isDir());
    }

    void aReadOnlyFileOpensReadOnly() {
        QTemporaryDir folder;
        const QString path = folder.filePath("Le Vele.rooftop");
        writeProject(path, "Rossi");
        // Read for owner and group gives mode 0440, which the stat check below expects unchanged
        // after the attempted save.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
        Program program;
        QVERIFY(program.open(path));
        QVERIFY(program.document().isReadOnly());
        program.typeClient("Bianchi");
        // Save asks for another name; cancelled, nothing is written.
        program.save();
        QCOMPARE(program.files.suggestions.size(), std::size_t(1));
        QVERIFY(program.document().isModified());
        QCOMPARE(readProjectFile(contentOf(path).toStdString()).project->info.client,
                 std::string("Rossi"));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits; the file's mode
        // is still exactly 0440, so the save attempt changed nothing about it.
        QCOMPARE(status.st_mode & 07777, 0440u);
        QVERIFY(program.messages.take().empty());
        // Dropped, the changes go without a word about the file.
        program.dialogs.answers.push_back(ProjectDialogs::Answer::No);
        QVERIFY(program.session().closeProject(program.windows->optionsScreen()));
    }
};

// QTEST_MAIN builds the application object the widgets need and runs each private slot in order,
// initTestCase first.
QTEST_MAIN(ProjectFileAccessTest)
#include "project_file_access_test.moc"
