// A project given to a later start of the program (a second double click on a
// project file) opens in the run already going: the later start hands it over
// and ends. The running program opens it as its project menu would, once no
// question is open; the project it has open already is brought forward.
#include "recording_presenter.h"
#include "scripted_file_chooser.h"
#include "scripted_project_dialogs.h"
#include "ui/common/program_state.h"
#include "ui/documents/project_document.h"
#include "ui/documents/project_session.h"
#include "ui/documents/project_window.h"
#include "ui/program/app_windows.h"
#include "ui/program/project_handoff.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDialog>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

using namespace rooftop;

namespace {

using Outcome = ProjectHandoff::Outcome;

QString socketIn(const QTemporaryDir& runtime) {
    return runtime.filePath("rooftop-projects");
}

// A socket as a run that was killed leaves it: bound, nobody listening.
void leaveDeadSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    ::close(fd);
}

struct Windows {
    QTemporaryDir folder;
    ProgramState state;
    test::RecordingPresenter messages;
    test::ScriptedProjectDialogs dialogs;
    test::ScriptedFileChooser files;
    std::unique_ptr<AppWindows> windows;

    Windows() {
        windows = std::make_unique<AppWindows>(state, messages);
        windows->setProjectDialogs(dialogs);
        windows->setFileChooser(files);
        windows->setRecoveryFolder(folder.filePath("recovery"));
        windows->setProgramEnd([] {});
        windows->optionsScreen()->show();
    }
    ProjectDocument& document() { return windows->projects().document(); }
    QString project(const char* name) const {
        const QString path = folder.filePath(name);
        QFile::copy(ROOFTOP_SOURCE_DIR "/docs/project-example.rooftop", path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
    QString openPath() { return windows->projects().hasProject() ? document().path() : QString(); }
};

} // namespace

class ProjectHandoffTest : public QObject {
    Q_OBJECT

  private slots:
    // The program itself, started again with a file as a file manager starts
    // it: relative to its folder, any character in the name.
    void aLaterStartHandsItsFileOverAndEnds() {
        for (const char* name : {"job.rooftop", "Cantiere Nord è.rooftop", "two\nlines.rooftop",
                                 "100% #1?.rooftop", "-dash.rooftop"}) {
            QTemporaryDir runtime;
            QTemporaryDir folder;
            ProjectHandoff running(socketIn(runtime));
            QCOMPARE(running.start(QString()), Outcome::Listening);
            QSignalSpy given(&running, &ProjectHandoff::projectGiven);

            QProcess later;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_RUNTIME_DIR", runtime.path());
            environment.insert("QT_QPA_PLATFORM", "offscreen");
            later.setProcessEnvironment(environment);
            later.setWorkingDirectory(folder.path());
            const QString file = QString::fromUtf8(name);
            QSignalSpy ended(&later, &QProcess::finished);
            later.start(ROOFTOP_PROGRAM, {"--", file});
            QVERIFY2(given.wait(20000), name);
            // The answer goes out from this event loop.
            QVERIFY2(ended.wait(20000), name);
            QCOMPARE(later.exitCode(), 0);
            QCOMPARE(given.size(), 1);
            QCOMPARE(given.at(0).at(0).toString(), folder.filePath(file));
            QVERIFY2(later.readAllStandardError().contains("opens in the program already running"),
                     name);
        }
    }

    void aStartWithoutAFileRunsOnItsOwnAndLeavesTheListenerBe() {
        QTemporaryDir runtime;
        ProjectHandoff first(socketIn(runtime));
        QCOMPARE(first.start(QString()), Outcome::Listening);
        ProjectHandoff second(socketIn(runtime));
        QCOMPARE(second.start(QString()), Outcome::AnotherRuns);

        QSignalSpy given(&first, &ProjectHandoff::projectGiven);
        QLocalSocket later;
        later.connectToServer(socketIn(runtime));
        QVERIFY(later.waitForConnected(1000));
        later.write("rooftop-open file:///site/a.rooftop\n");
        QVERIFY(given.wait(5000));
        QCOMPARE(given.at(0).at(0).toString(), QString("/site/a.rooftop"));
    }

    // What a run that ended left at the socket's place is taken over.
    void aSocketLeftBehindIsTakenOver() {
        const struct {
            const char* left;
            std::function<void(const QString&)> leave;
        } cases[] = {
            {"a dead socket", leaveDeadSocket},
            {"a file", [](const QString& path) { QFile(path).open(QIODevice::WriteOnly); }},
        };
        for (const auto& c : cases) {
            QTemporaryDir runtime;
            c.leave(socketIn(runtime));
            QVERIFY2(QFile::exists(socketIn(runtime)), c.left);
            ProjectHandoff run(socketIn(runtime));
            QVERIFY2(run.start(runtime.filePath("job.rooftop")) == Outcome::Listening, c.left);
            QLocalSocket later;
            later.connectToServer(socketIn(runtime));
            QVERIFY2(later.waitForConnected(1000), c.left);
        }
    }

    // Only the user reaches the socket; what comes on it all the same and is
    // no request is dropped, and the listener goes on.
    void whatIsNoRequestIsDropped() {
        QTemporaryDir runtime;
        ProjectHandoff running(socketIn(runtime));
        QCOMPARE(running.start(QString()), Outcome::Listening);
        QCOMPARE(QFile::permissions(socketIn(runtime)) &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        QSignalSpy given(&running, &ProjectHandoff::projectGiven);
        const QByteArray tooLong = "rooftop-open file:///" + QByteArray(70000, 'a') + ".rooftop\n";
        for (const QByteArray& request :
             {QByteArray("hello\n"), QByteArray("rooftop-open https://example.com/a.rooftop\n"),
              QByteArray("rooftop-open a.rooftop\n"), QByteArray("rooftop-open file:a.rooftop\n"),
              QByteArray("rooftop-open file:///a%ZZ.rooftop\n"), tooLong}) {
            QLocalSocket socket;
            socket.connectToServer(socketIn(runtime));
            QVERIFY(socket.waitForConnected(1000));
            socket.write(request);
            QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 5000);
            QVERIFY2(socket.readAll().isEmpty(), request.left(60).constData());
        }
        QCOMPARE(given.size(), 0);

        QLocalSocket socket;
        socket.connectToServer(socketIn(runtime));
        QVERIFY(socket.waitForConnected(1000));
        socket.write("rooftop-open file:///site/job%20one.rooftop\n");
        QVERIFY(given.wait(5000));
        QCOMPARE(given.at(0).at(0).toString(), QString("/site/job one.rooftop"));
        QTRY_VERIFY_WITH_TIMEOUT(socket.bytesAvailable() > 0 || !socket.isOpen(), 5000);
        QCOMPARE(socket.readAll(), QByteArray("opening\n"));
    }

    void theRunningProgramOpensAHandedProject() {
        Windows w;
        const QString path = w.project("job.rooftop");
        w.windows->openHandedProject(path);
        QCOMPARE(w.openPath(), path);
        QVERIFY(w.windows->projects().window()->isVisible());
        QCOMPARE(w.dialogs.unscripted, 0);
    }

    // Another question open now is answered first; the project opens after.
    void aHandedProjectWaitsForTheQuestionOpen() {
        Windows w;
        const QString path = w.project("job.rooftop");
        QDialog question;
        question.setModal(true);
        question.show();
        QVERIFY(QApplication::activeModalWidget() == &question);
        w.windows->openHandedProject(path);
        QTest::qWait(700);
        QVERIFY(w.openPath().isEmpty());
        question.close();
        QTRY_COMPARE_WITH_TIMEOUT(w.openPath(), path, 5000);
    }

    // Unsaved changes of the open project are asked about as opening another
    // one from the menu asks; the answer is kept.
    void aHandedProjectAsksAboutUnsavedChanges() {
        const struct {
            ProjectDialogs::Answer answer;
            bool opened;
        } cases[] = {{ProjectDialogs::Answer::Cancel, false}, {ProjectDialogs::Answer::No, true}};
        for (const auto& c : cases) {
            Windows w;
            const QString first = w.project("first.rooftop");
            const QString second = w.project("second.rooftop");
            w.windows->openHandedProject(first);
            w.document().setField(ProjectDocument::Field::Client, "Bianchi");
            QVERIFY(w.document().isModified());
            w.dialogs.answers.push_back(c.answer);
            w.windows->openHandedProject(second);
            QCOMPARE(w.dialogs.questions.size(), std::size_t(1));
            QCOMPARE(w.openPath(), c.opened ? second : first);
        }
    }

    // A second double click on the project open: its window comes forward;
    // nothing is read again, nothing asked, and unsaved changes stay.
    void theProjectOpenAlreadyIsBroughtForward() {
        Windows w;
        const QString path = w.project("job.rooftop");
        w.windows->openHandedProject(path);
        w.document().setField(ProjectDocument::Field::Client, "Bianchi");
        w.windows->projects().window()->hide();
        w.windows->openHandedProject(w.folder.path() + "/./job.rooftop");
        QVERIFY(w.windows->projects().window()->isVisible());
        QVERIFY(w.document().isModified());
        QVERIFY(w.dialogs.questions.empty());
    }
};

QTEST_MAIN(ProjectHandoffTest)
#include "project_handoff_test.moc"
