#pragma once

#include "core/documents/project.h"
#include "core/documents/project_disk.h"
#include "core/files/file_fingerprint.h"
#include "core/files/file_lock.h"
#include "core/files/file_problem.h"
#include "core/strings/message.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace rooftop {

class ProjectRecovery;
struct RecoveryCopy;

// Reads a project file the user chose, refusing it before reading when it is
// no plain file or larger than any project. Messages name the file as `path`
// gives it.
LoadedProject loadProjectFile(const QString& path, int languageCode);

// Takes the lock of the project file at `path` for this program.
FileLock::Outcome lockProjectFile(FileLock& lock, const QString& path);

// Whether a save could replace the file at `path` (see mayReplace).
bool mayReplaceProjectFile(const QString& path);

// Why a save did not happen, and the message that says so.
struct DocumentSaveFailure {
    Message message;
    FileProblemKind problem = FileProblemKind::None; // Changed: another program wrote the file
};

// The open project: its file, whether it has unsaved changes, and a recovery
// copy kept while it has them. Opening and saving go through files only the
// user chose; a file that is refused changes nothing. The project's file is
// held (FileLock) for as long as it is open, and a save replaces it only
// while it is still the file that was read. The copy goes when the changes are
// saved or given up, except for work brought back from a copy: that copy stays
// until saved, to be offered again at the next start.
class ProjectDocument final : public QObject {
    Q_OBJECT
  public:
    explicit ProjectDocument(std::unique_ptr<ProjectRecovery> recovery, QObject* parent = nullptr);
    ~ProjectDocument() override;

    bool isOpen() const { return project_.has_value(); }
    const Project& project() const { return *project_; }
    const std::vector<UnitReview>& reviews() const { return reviews_; }
    // The file it was read from or saved to; empty for a new project.
    const QString& path() const { return path_; }
    bool isModified() const { return modified_; }
    // Saved only under another name: another program holds the file, or the
    // file or its folder may not be written.
    bool isReadOnly() const { return readOnly_; }
    // Whether the open project holds the lock of the file at `path`.
    bool holdsLockOf(const QString& path) const;
    // A new number each time another project is opened or made, so that a
    // screen's link to a unit of an earlier project counts for nothing.
    int serial() const { return serial_; }

    // A new, empty project without a file.
    void create();
    // A project read from `path` by loadProjectFile, in place of the open one,
    // with the lock of its file (none when it was not to be had). Opened again
    // from its own file, the project keeps the lock it holds.
    void install(Project project, std::vector<UnitReview> reviews, const QString& path,
                 const FileFingerprint& read, FileLock lock, bool readOnly);
    // A project brought back from a recovery copy, which becomes this
    // document's copy: unsaved, with its file, in place of the open project
    // (settled by the caller, as for install). False when another run has
    // taken the copy first.
    bool restore(Project project, std::vector<UnitReview> reviews, const RecoveryCopy& copy);
    // Writes the project to `path` (through a temporary file, renamed when
    // complete); nullopt when saved, otherwise why not, with the old file
    // untouched: also when another program holds `path`, or changed the
    // project's own file since it was read.
    std::optional<DocumentSaveFailure> saveTo(const QString& path, int languageCode);
    void close();

    enum class Field { Name, Client, Reference, Notes };
    void setField(Field field, const std::string& text);
    // Adds the unit, or replaces the one of its tag. Returns its index.
    std::size_t placeUnit(ProjectUnit unit);
    std::size_t duplicateUnit(std::size_t index);
    void removeUnit(std::size_t index);
    bool moveUnit(std::size_t index, int step);

    // Where the recovery copy is kept, for tests and the start.
    ProjectRecovery& recovery() { return *recovery_; }
    // Writes the recovery copy now rather than after the short wait.
    void keepRecoveryCopyNow();
    // Writes the copy now and keeps it past closing or replacing the project
    // unsaved, as for a restored one: the program may end before anyone can
    // be asked.
    void keepRecoveryCopyForNextStart();

  signals:
    // Anything about the project changed: opened, closed, edited or saved.
    void changed();

  private:
    void edited();
    void setUnmodified();
    // Before the project is closed or replaced: a copy that outlives it is
    // left for the next start.
    void leaveProject();

    std::unique_ptr<ProjectRecovery> recovery_;
    std::optional<Project> project_;
    std::vector<UnitReview> reviews_; // one a unit
    QString path_;
    FileLock lock_;                         // of path_
    std::optional<FileFingerprint> onDisk_; // path_ as read or saved
    bool readOnly_ = false;
    bool modified_ = false;
    bool copyOutlivesProject_ = false;
    bool copyIsCurrent_ = false; // the recovery copy holds the project as it is
    int serial_ = 0;
    QTimer recoveryTimer_;
};

} // namespace rooftop
