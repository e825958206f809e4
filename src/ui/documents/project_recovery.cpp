/*
 * Keeps a recovery copy of the open project as three files that share one base path: the project
 * bytes, the original file's path and, when known, a fingerprint of what the original held when it
 * was read. A lock file sits beside them. The instance makes its folder and takes the lock for its
 * base on the first keep, and holds it from then on. Once a run has ended, orphans lists the
 * copies whose lock can be taken, and adopt and discard claim one by taking that lock first. adopt
 * and release change base_, so copyPath names whichever copy the instance owns now.
 */
#include "ui/documents/project_recovery.h"

#include "core/files/replacing_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

namespace rooftop {

namespace {

constexpr const char* kCopySuffix = ".rooftop";
constexpr const char* kLockSuffix = ".lock";
constexpr const char* kOriginSuffix = ".origin";
constexpr const char* kReadSuffix = ".read";

// Drops the suffix by its length without checking it. The callers pass paths from copyPath or from
// the copy-suffix filter, e.g. ".../session-X.rooftop" gives ".../session-X".
QString baseOf(const QString& copyPath) {
    return copyPath.left(copyPath.size() - QString(kCopySuffix).size());
}

// Only a run that has ended leaves its copy: never judge a lock by its age.
std::unique_ptr<QLockFile> takeLock(const QString& base) {
    auto lock = std::make_unique<QLockFile>(base + kLockSuffix);
    lock->setStaleLockTime(0);
    // A timeout of 0 tries once and returns at once. Null means another holder has the lock, and
    // the caller then gives up on that base.
    if (!lock->tryLock(0)) {
        return nullptr;
    }
    return lock;
}

// The whole file is replaced through replaceFileContent. The path goes through QFile::encodeName
// so that names outside ASCII reach it as the file system expects.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    return replaceFileContent(QFile::encodeName(path).toStdString(),
                              std::string_view(bytes.constData(), bytes.size()));
}

// Writes "size modifiedNs hash" as three decimal numbers with single spaces, e.g. "2048 5 77".
// readFingerprint accepts only this shape.
QByteArray fingerprintText(const FileFingerprint& read) {
    return QByteArray::number(static_cast<qulonglong>(read.size)) + ' ' +
           QByteArray::number(static_cast<qlonglong>(read.modifiedNs)) + ' ' +
           QByteArray::number(static_cast<qulonglong>(read.hash));
}

// Nothing when the sidecar is missing or unreadable: the restored work is
// then saved as a new file would be.
std::optional<FileFingerprint> readFingerprint(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // At most 100 bytes are read. A doubled space yields an empty part, which either breaks the
    // count of three or fails its number conversion.
    const QList<QByteArray> parts = file.read(100).trimmed().split(' ');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    bool sizeRead = false;
    bool timeRead = false;
    bool hashRead = false;
    FileFingerprint read;
    read.size = parts[0].toULongLong(&sizeRead);
    read.modifiedNs = parts[1].toLongLong(&timeRead);
    read.hash = parts[2].toULongLong(&hashRead);
    // A single unreadable field rejects the whole sidecar rather than giving a partial
    // fingerprint.
    if (!sizeRead || !timeRead || !hashRead) {
        return std::nullopt;
    }
    return read;
}

// The lock file is not removed here: it goes when the QLockFile holding it is unlocked or
// destroyed.
void removeCopyFiles(const QString& base) {
    QFile::remove(base + kCopySuffix);
    QFile::remove(base + kOriginSuffix);
    QFile::remove(base + kReadSuffix);
}

} // namespace

QString ProjectRecovery::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath("recovery");
}

// The UUID keeps runs that share a folder apart. The "session-" prefix is what orphans filters on.
QString ProjectRecovery::newBase(const QString& folder) {
    return QDir(folder).filePath("session-" + QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// Nothing is written or locked yet: a run that never keeps a copy leaves no files behind.
ProjectRecovery::ProjectRecovery(QString folder)
    : folder_(std::move(folder)), base_(newBase(folder_)) {}

ProjectRecovery::~ProjectRecovery() = default;

QString ProjectRecovery::copyPath() const {
    return base_ + kCopySuffix;
}

bool ProjectRecovery::keep(const QByteArray& bytes, const QString& originalPath,
                           const std::optional<FileFingerprint>& originalRead) {
    // The folder and lock are made on the first keep only. If the lock cannot be taken, nothing is
    // written.
    if (!lock_) {
        if (!QDir().mkpath(folder_)) {
            return false;
        }
        lock_ = takeLock(base_);
        if (!lock_) {
            return false;
        }
    }
    if (originalRead) {
        if (!writeWhole(base_ + kReadSuffix, fingerprintText(*originalRead))) {
            return false;
        }
    } else {
        // Removed when there is no fingerprint, so one from an earlier keep cannot describe a
        // different original.
        QFile::remove(base_ + kReadSuffix);
    }
    // The origin is written before the copy. If the origin write fails, && skips writing the copy.
    return writeWhole(base_ + kOriginSuffix, originalPath.toUtf8()) &&
           writeWhole(copyPath(), bytes);
}

// The files are removed while the lock is still held, so another run's orphans cannot take the
// base over between removals.
void ProjectRecovery::drop() {
    removeCopyFiles(base_);
    lock_.reset(); // unlocks and removes the lock file
}

bool ProjectRecovery::adopt(const RecoveryCopy& copy) {
    // The orphan's lock is taken before this run's copy is dropped, so a failed adopt leaves the
    // run's own copy and lock untouched.
    std::unique_ptr<QLockFile> lock = takeLock(baseOf(copy.copyPath));
    if (!lock) {
        return false;
    }
    drop();
    lock_ = std::move(lock);
    base_ = baseOf(copy.copyPath);
    return true;
}

// The files stay and the lock is freed, so the next start finds them as an orphan. The fresh base
// means a later keep starts a new copy instead of overwriting this one.
void ProjectRecovery::release() {
    lock_.reset();
    base_ = newBase(folder_);
}

QList<RecoveryCopy> ProjectRecovery::orphans(const QString& folder) {
    QList<RecoveryCopy> copies;
    const QDir dir(folder);
    for (const QFileInfo& info :
         dir.entryInfoList({QString("session-*") + kCopySuffix}, QDir::Files)) {
        const QString base = baseOf(info.absoluteFilePath());
        // A run that is alive holds its lock; one that has ended left none,
        // or one whose process is gone, which tryLock takes over.
        if (!takeLock(base)) {
            continue;
        }
        QFile origin(base + kOriginSuffix);
        QString originalPath;
        if (origin.open(QIODevice::ReadOnly)) {
            // The path is capped at 4096 bytes. A missing origin leaves it empty, the same as a
            // new project.
            originalPath = QString::fromUtf8(origin.read(4096));
        }
        copies.append({info.absoluteFilePath(), originalPath, info.lastModified(),
                       readFingerprint(base + kReadSuffix)});
    }
    // Sorted by the copy file's modification time, so the newest comes first.
    std::sort(copies.begin(), copies.end(),
              [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.written > b.written; });
    return copies;
}

bool ProjectRecovery::discard(const RecoveryCopy& copy) {
    const QString base = baseOf(copy.copyPath);
    // The lock is held only while the files are removed. It is released, and its file removed,
    // when `lock` leaves scope on return.
    const std::unique_ptr<QLockFile> lock = takeLock(base);
    if (!lock) {
        return false;
    }
    removeCopyFiles(base);
    return true; // the lock file goes with the lock
}

} // namespace rooftop
