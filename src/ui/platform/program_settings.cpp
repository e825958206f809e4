#include "ui/platform/program_settings.h"

#include "core/files/file_lock.h"
#include "core/files/regular_file.h"
#include "core/files/replacing_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>

#include <chrono>
#include <thread>

namespace rooftop {

namespace {

// Settings are a few names of folders and files.
constexpr std::size_t kLargestFile = 256 * 1024;

std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QJsonObject readSettings(const QString& fileName) {
    const FileContent content = readRegularFile(nativePath(fileName), kLargestFile);
    if (content.problem || content.bytes.empty()) {
        return {};
    }
    // A file that does not read is no reason to stop: its settings start again.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(content.bytes.data(), static_cast<qsizetype>(content.bytes.size())));
    return document.object();
}

void writeSettings(const QString& fileName, const QJsonObject& settings) {
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    const QByteArray bytes = QJsonDocument(settings).toJson(QJsonDocument::Indented);
    replaceFileContent(nativePath(fileName), std::string_view(bytes.constData(), bytes.size()));
}

// What another run holds a moment only: it is waited for a little, and the
// settings written even without it, as they are this user's alone.
void holdBriefly(FileLock& lock, const QString& fileName) {
    using namespace std::chrono_literals;
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (lock.take(nativePath(fileName), "rooftop") != FileLock::Outcome::HeldElsewhere) {
            return;
        }
        std::this_thread::sleep_for(10ms);
    }
}

// The settings an earlier version kept through QSettings, once.
QJsonObject earlierSettings(const QString& iniFile) {
    QJsonObject settings;
    if (!QFileInfo(iniFile).isFile()) {
        return settings;
    }
    const QSettings earlier(iniFile, QSettings::IniFormat);
    for (const QString& key : earlier.allKeys()) {
        const QVariant value = earlier.value(key);
        settings.insert(key, value.typeId() == QMetaType::QStringList
                                 ? QJsonValue(QJsonArray::fromStringList(value.toStringList()))
                                 : QJsonValue(value.toString()));
    }
    return settings;
}

} // namespace

ProgramSettings::ProgramSettings(QString fileName) : fileName_(std::move(fileName)) {}

QVariant ProgramSettings::value(const QString& key) const {
    const QJsonValue value = readSettings(fileName_).value(key);
    if (value.isArray()) {
        QStringList list;
        for (const QJsonValue& item : value.toArray()) {
            list.append(item.toString());
        }
        return list;
    }
    return value.isString() ? QVariant(value.toString()) : QVariant();
}

void ProgramSettings::setValue(const QString& key, const QVariant& value) {
    FileLock lock;
    holdBriefly(lock, fileName_);
    QJsonObject settings = readSettings(fileName_);
    settings.insert(key, value.typeId() == QMetaType::QStringList
                             ? QJsonValue(QJsonArray::fromStringList(value.toStringList()))
                             : QJsonValue(value.toString()));
    writeSettings(fileName_, settings);
}

void ProgramSettings::clear() {
    FileLock lock;
    holdBriefly(lock, fileName_);
    writeSettings(fileName_, {});
}

std::unique_ptr<ProgramSettings> programSettings() {
    const QString name = QCoreApplication::applicationName();
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      "/" + name);
    auto settings = std::make_unique<ProgramSettings>(folder.filePath(name + ".json"));
    if (!QFileInfo::exists(settings->fileName())) {
        if (const QJsonObject earlier = earlierSettings(folder.filePath(name + ".ini"));
            !earlier.isEmpty()) {
            writeSettings(settings->fileName(), earlier);
        }
    }
    return settings;
}

} // namespace rooftop
