#include "ui/documents/project_document.h"

#include "core/documents/project_file.h"
#include "core/documents/project_messages.h"
#include "ui/documents/project_recovery.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rooftop {

namespace {

// A burst of typing is kept once, shortly after it stops.
constexpr int kRecoveryDelayMs = 400;

std::string displayName(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

std::string nowText() {
    return isoTimestamp(QDateTime::currentSecsSinceEpoch());
}

} // namespace

LoadedProject loadProjectFile(const QString& path, int languageCode) {
    const std::string name = displayName(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt,
                {},
                fileNotReadableMessage(name, file.errorString().toStdString(), languageCode)};
    }
    // A device or a huge file is not read into memory to find it is no project.
    if (const auto tooLarge = projectFileSizeError(static_cast<std::uintmax_t>(file.size()));
        tooLarge && file.size() > 0) {
        return {std::nullopt, {}, projectFileMessage(*tooLarge, name, languageCode)};
    }
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxProjectFileBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        return {std::nullopt,
                {},
                fileNotReadableMessage(name, file.errorString().toStdString(), languageCode)};
    }
    OpenedProject opened = openProjectFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (opened.error) {
        return {std::nullopt, {}, projectFileMessage(*opened.error, name, languageCode)};
    }
    return {std::move(opened.project), std::move(opened.reviews), std::nullopt};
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

void ProjectDocument::create() {
    leaveProject();
    project_ = newProject(nowText());
    reviews_.clear();
    path_.clear();
    ++serial_;
    setUnmodified();
}

void ProjectDocument::install(Project project, std::vector<UnitReview> reviews,
                              const QString& path) {
    leaveProject();
    project_ = std::move(project);
    reviews_ = std::move(reviews);
    path_ = QFileInfo(path).absoluteFilePath();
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
    ++serial_;
    copyOutlivesProject_ = true;
    edited();
    // The copy holds this very project: left as it is, it keeps the time the
    // work was done.
    recoveryTimer_.stop();
    copyIsCurrent_ = true;
    return true;
}

std::optional<Message> ProjectDocument::saveTo(const QString& path, int languageCode) {
    Project saved = *project_;
    stampProject(saved, nowText());
    const ProjectBytes out = projectFileBytes(saved);
    if (out.error) {
        return projectNotSavedMessage(*out.error, displayName(path), languageCode);
    }
    const std::string& bytes = out.bytes;
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size()) &&
                         file.commit();
    if (!written) {
        file.cancelWriting();
        return fileNotSavedMessage(displayName(path), file.errorString().toStdString(),
                                   languageCode);
    }
    project_ = std::move(saved);
    path_ = QFileInfo(path).absoluteFilePath();
    setUnmodified();
    return std::nullopt;
}

void ProjectDocument::close() {
    leaveProject();
    project_.reset();
    reviews_.clear();
    path_.clear();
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
    copyIsCurrent_ =
        recovery_->keep(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), path_);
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
