#include "ui/documents/project_document.h"

#include "core/documents/project_file.h"
#include "core/documents/project_messages.h"
#include "core/files/regular_file.h"
#include "core/program/project_accessories.h"
#include "core/texts/file_texts.h"
#include "ui/documents/project_recovery.h"
#include "ui/platform/locale_dates.h"
#include "ui/platform/qt_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rooftop {

namespace {

// A burst of typing is kept once, shortly after it stops.
constexpr int kRecoveryDelayMs = 400;

std::string displayName(const QString& path) {
    return stdText(QDir::toNativeSeparators(path));
}

std::string nowText() {
    return isoTimestamp(QDateTime::currentSecsSinceEpoch());
}

// How the lock file names the holder to other programs.
constexpr std::string_view kLockProgram = "rooftop";

// The name as the file system takes it.
std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

std::filesystem::path lockPathOf(const QString& path) {
    return FileLock::lockPathFor(nativePath(path));
}

} // namespace

LoadedProject loadProjectFile(const QString& path, int languageCode) {
    LoadedProject loaded = loadProject(nativePath(path), displayName(path), languageCode);
    if (loaded.project) {
        resizeAccessories(*loaded.project, loaded.reviews);
    }
    return loaded;
}

FileLock::Outcome lockProjectFile(FileLock& lock, const QString& path) {
    return lock.take(nativePath(path), kLockProgram);
}

bool mayReplaceProjectFile(const QString& path) {
    return mayReplace(nativePath(path));
}

ProjectDocument::ProjectDocument(std::unique_ptr<ProjectRecovery> recovery, QObject* parent)
    : QObject(parent), recovery_(std::move(recovery)) {
    recoveryTimer_.setSingleShot(true);
    recoveryTimer_.setInterval(kRecoveryDelayMs);
    connect(&recoveryTimer_, &QTimer::timeout, this, [this] { keepRecoveryCopyNow(); });
}

// The copy stays when the program ends with unsaved changes: the next start
// offers it.
ProjectDocument::~ProjectDocument() {
    if (recoveryTimer_.isActive()) {
        keepRecoveryCopyNow();
    }
}

bool ProjectDocument::holdsLockOf(const QString& path) const {
    return lock_.held() && lock_.lockPath() == lockPathOf(path);
}

void ProjectDocument::create() {
    leaveProject();
    project_ = newProject(nowText());
    reviews_.clear();
    path_.clear();
    lock_.release();
    onDisk_.reset();
    readOnly_ = false;
    ++serial_;
    setUnmodified();
}

void ProjectDocument::install(Project project, std::vector<UnitReview> reviews, const QString& path,
                              const FileFingerprint& read, FileLock lock, bool readOnly) {
    leaveProject();
    if (lock.held() || !holdsLockOf(path)) {
        lock_ = std::move(lock);
    }
    project_ = std::move(project);
    reviews_ = std::move(reviews);
    path_ = QFileInfo(path).absoluteFilePath();
    onDisk_ = read;
    readOnly_ = readOnly;
    ++serial_;
    setUnmodified();
}

bool ProjectDocument::restore(Project project, std::vector<UnitReview> reviews,
                              const RecoveryCopy& copy) {
    leaveProject();
    if (!recovery_->adopt(copy)) {
        return false;
    }
    project_ = std::move(project);
    reviews_ = std::move(reviews);
    path_ = copy.originalPath;
    // Its lock is taken when it is saved; the save then checks that the file
    // is still the one the work started from.
    lock_.release();
    onDisk_ = copy.originalRead;
    readOnly_ = false;
    ++serial_;
    copyOutlivesProject_ = true;
    edited();
    // The copy holds this very project: left as it is, it keeps the time the
    // work was done.
    recoveryTimer_.stop();
    copyIsCurrent_ = true;
    return true;
}

std::optional<DocumentSaveFailure> ProjectDocument::saveTo(const QString& path, int languageCode) {
    const std::string name = displayName(path);
    const bool ownFile = !path_.isEmpty() && lockPathOf(path) == lockPathOf(path_);
    // Another file, or one whose lock could not be had before: its lock now.
    FileLock lock;
    if (!(ownFile && lock_.held())) {
        switch (lockProjectFile(lock, path)) {
        case FileLock::Outcome::Taken:
            break;
        case FileLock::Outcome::HeldElsewhere:
            return DocumentSaveFailure{
                fileInUseMessage(name, withLocalTime(lock.holder()), languageCode)};
        case FileLock::Outcome::Unavailable:
            // A missing folder is the file's problem, not its lock's.
            if (const std::optional<FileProblem> problem = pathProblemOf(lock)) {
                return DocumentSaveFailure{fileNotSavedMessage(name, *problem, languageCode)};
            }
            return DocumentSaveFailure{
                notSavedWithoutLockMessage(name, lock, QFileInfo(path).isFile(), languageCode)};
        }
    }
    const ExpectedOnDisk expected =
        ownFile && onDisk_ ? ExpectedOnDisk::unchanged(*onDisk_) : ExpectedOnDisk::anything();
    Project saved = *project_;
    stampProject(saved, nowText());
    const ProjectSaving saving =
        saveProjectFile(nativePath(path), name, saved, expected, languageCode);
    if (saving.failure) {
        return DocumentSaveFailure{*saving.failure, saving.problem};
    }
    if (lock.held() || !ownFile) {
        lock_ = std::move(lock);
    }
    project_ = std::move(saved);
    path_ = QFileInfo(path).absoluteFilePath();
    onDisk_ = saving.written;
    readOnly_ = false;
    setUnmodified();
    return std::nullopt;
}

void ProjectDocument::close() {
    leaveProject();
    project_.reset();
    reviews_.clear();
    path_.clear();
    lock_.release();
    onDisk_.reset();
    readOnly_ = false;
    ++serial_;
    setUnmodified();
}

void ProjectDocument::setField(Field field, const std::string& text) {
    ProjectInfo& info = project_->info;
    std::string& target = field == Field::Name        ? info.name
                          : field == Field::Client    ? info.client
                          : field == Field::Reference ? info.reference
                                                      : info.notes;
    if (target != text) {
        target = text;
        edited();
    }
}

std::size_t ProjectDocument::placeUnit(ProjectUnit unit) {
    const std::size_t index = rooftop::placeUnit(*project_, std::move(unit));
    reviews_.resize(project_->units.size());
    reviews_[index] = UnitReview{};
    edited();
    return index;
}

std::size_t ProjectDocument::duplicateUnit(std::size_t index) {
    const std::size_t copy = rooftop::duplicateUnit(*project_, index);
    reviews_.insert(reviews_.begin() + static_cast<std::ptrdiff_t>(copy), reviews_[index]);
    edited();
    return copy;
}

void ProjectDocument::removeUnit(std::size_t index) {
    if (index >= project_->units.size()) {
        return;
    }
    rooftop::removeUnit(*project_, index);
    reviews_.erase(reviews_.begin() + static_cast<std::ptrdiff_t>(index));
    edited();
}

bool ProjectDocument::moveUnit(std::size_t index, int step) {
    if (!rooftop::moveUnit(*project_, index, step)) {
        return false;
    }
    std::swap(reviews_[index],
              reviews_[static_cast<std::size_t>(static_cast<long long>(index) + step)]);
    edited();
    return true;
}

void ProjectDocument::keepRecoveryCopyNow() {
    recoveryTimer_.stop();
    if (!project_ || !modified_ || copyIsCurrent_) {
        return;
    }
    const std::string bytes = writeProjectFile(*project_);
    copyIsCurrent_ = recovery_->keep(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                     path_, onDisk_);
}

void ProjectDocument::keepRecoveryCopyForNextStart() {
    copyOutlivesProject_ = true;
    keepRecoveryCopyNow();
}

void ProjectDocument::leaveProject() {
    if (copyOutlivesProject_ && project_ && modified_) {
        keepRecoveryCopyNow();
        recovery_->release();
    }
    copyOutlivesProject_ = false;
}

void ProjectDocument::edited() {
    // The date the window shows and a recovery copy keeps; a save stamps its own.
    if (project_) {
        project_->info.modified = nowText();
    }
    modified_ = true;
    copyIsCurrent_ = false;
    recoveryTimer_.start();
    emit changed();
}

void ProjectDocument::setUnmodified() {
    modified_ = false;
    copyIsCurrent_ = false;
    copyOutlivesProject_ = false;
    recoveryTimer_.stop();
    recovery_->drop();
    emit changed();
}

} // namespace rooftop
