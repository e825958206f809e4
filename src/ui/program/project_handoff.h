#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace rooftop {

// A project given to a later start of the program (a second double click on a
// project file) opens in the run already going: the later start hands the
// file over and ends. The first run listens on a socket in the user's
// runtime folder, which only the user can reach; a run started without a
// file while another listens runs on its own, as before, and does not listen.
class ProjectHandoff final : public QObject {
    Q_OBJECT
  public:
    // The user's socket: "rooftop-projects" in the runtime folder.
    static QString defaultSocketPath();

    explicit ProjectHandoff(QString socketPath = defaultSocketPath());
    ~ProjectHandoff() override;

    enum class Outcome {
        HandedOver,  // a running program took `file`: this start ends
        Listening,   // this run takes the files of later starts
        AnotherRuns, // another run listens; this one runs on its own
        Alone,       // no socket could be made: this run runs on its own
    };
    // With a `file` (absolute), hands it to the run that listens, if there is
    // one that answers; otherwise listens for the files of later starts.
    Outcome start(const QString& file);

  signals:
    // A later start's file, as an absolute path.
    void projectGiven(const QString& file);

  private:
    bool handOver(QLocalSocket& socket, const QString& file) const;
    void accept();
    void read(QLocalSocket* socket);

    QString socketPath_;
    QLocalServer* server_ = nullptr;
};

} // namespace rooftop
