#pragma once

#include "core/files/file_fingerprint.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace rooftop {

// A copy a run of the program left behind when it ended with unsaved changes.
struct RecoveryCopy {
    QString copyPath;     // the project, in the project file format
    QString originalPath; // the file the project came from; empty for a new project
    QDateTime written;
    // What the original held when its project was read: a save of the
    // restored work must not replace a file changed since.
    std::optional<FileFingerprint> originalRead;
};

// The recovery copy of this run's open project: kept while it has unsaved
// changes, in a folder of the program's own, beside a lock that says this run
// is alive. A run that ends without dropping its copy (killed, or one that
// let its copy go) leaves it for the next start to offer. A copy restored is
// taken over, lock and all, so that no other run offers it meanwhile.
class ProjectRecovery {
  public:
    // The program's own folder for copies: "recovery" in its data folder.
    static QString defaultFolder();

    explicit ProjectRecovery(QString folder);
    ~ProjectRecovery();
    ProjectRecovery(const ProjectRecovery&) = delete;
    ProjectRecovery& operator=(const ProjectRecovery&) = delete;

    // Replaces the copy with `bytes`; false when it cannot be written.
    bool keep(const QByteArray& bytes, const QString& originalPath,
              const std::optional<FileFingerprint>& originalRead = std::nullopt);
    // Removes the copy: the changes were saved or given up.
    void drop();
    // Takes over an orphan as this run's copy, in place of its own; false
    // when another run has taken it first.
    bool adopt(const RecoveryCopy& copy);
    // Leaves the copy where it is for the next start to offer; copies kept
    // after this are new ones.
    void release();

    const QString& folder() const { return folder_; }
    QString copyPath() const;

    // Copies in `folder` whose run has ended, newest first.
    static QList<RecoveryCopy> orphans(const QString& folder);
    // Removes an orphan the user gave up; false when another run has taken
    // it meanwhile.
    static bool discard(const RecoveryCopy& copy);

  private:
    static QString newBase(const QString& folder);

    QString folder_;
    QString base_; // the folder and this run's name, without a suffix
    std::unique_ptr<QLockFile> lock_;
};

} // namespace rooftop
