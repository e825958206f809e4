#include "ui/program/project_handoff.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QUrl>

namespace rooftop {

namespace {

// One line each way: the request, the file as a URL (percent-encoded, so that
// no character of a name ends the line), and the answer.
constexpr char kRequest[] = "rooftop-open ";
constexpr char kAnswer[] = "opening\n";
// Far longer than any path; a line longer than this is no request.
constexpr qint64 kLongestRequest = 64 * 1024;

// A running program answers at once from its event loop; one busy with a
// long calculation may take a while, and a start that gives up opens the
// file itself.
constexpr int kConnectMs = 2000;
constexpr int kAnswerMs = 10000;
// Two starts at once: the second waits while the first looks for a
// listener and starts listening.
constexpr int kLockMs = 5000;

} // namespace

QString ProjectHandoff::defaultSocketPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath("rooftop-projects");
}

ProjectHandoff::ProjectHandoff(QString socketPath) : socketPath_(std::move(socketPath)) {}

ProjectHandoff::~ProjectHandoff() = default;

ProjectHandoff::Outcome ProjectHandoff::start(const QString& file) {
    QLockFile lock(socketPath_ + ".lock");
    const bool locked = lock.tryLock(kLockMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (socket.waitForConnected(kConnectMs)) {
        if (!file.isEmpty() && handOver(socket, file)) {
            return Outcome::HandedOver;
        }
        return Outcome::AnotherRuns;
    }
    if (!locked) {
        // Another start holds the lock and may be listening by now.
        return Outcome::Alone;
    }
    // No run listens: what is there was left by a run that ended abruptly.
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_)) {
        delete server_;
        server_ = nullptr;
        return Outcome::Alone;
    }
    connect(server_, &QLocalServer::newConnection, this, &ProjectHandoff::accept);
    return Outcome::Listening;
}

bool ProjectHandoff::handOver(QLocalSocket& socket, const QString& file) const {
    socket.write(kRequest + QUrl::fromLocalFile(file).toEncoded() + '\n');
    if (!socket.waitForBytesWritten(kConnectMs)) {
        return false;
    }
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerMs)) {
            return false;
        }
    }
    return socket.readLine() == kAnswer;
}

void ProjectHandoff::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        // Bytes may have come with the connection.
        read(socket);
    }
}

void ProjectHandoff::read(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kLongestRequest) {
            socket->abort();
        }
        return;
    }
    const QByteArray request(kRequest);
    const QByteArray line = socket->readLine(kLongestRequest);
    if (!line.startsWith(request) || !line.endsWith('\n')) {
        socket->abort();
        return;
    }
    const QUrl url = QUrl::fromEncoded(line.sliced(request.size()).chopped(1), QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile() || !QDir::isAbsolutePath(url.toLocalFile())) {
        socket->abort();
        return;
    }
    socket->write(kAnswer);
    socket->flush();
    socket->disconnectFromServer();
    emit projectGiven(url.toLocalFile());
}

} // namespace rooftop
