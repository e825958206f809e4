#include "ui/documents/recent_projects.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace rooftop {

namespace {

constexpr const char* kKey = "recentProjects";

// The program's own settings file; a test program gets one of its own name.
std::unique_ptr<QSettings> settings() {
    const QString name = QCoreApplication::applicationName();
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, name, name);
}

void store(const QStringList& list) {
    settings()->setValue(kKey, list);
}

} // namespace

QStringList RecentProjects::files() const {
    return settings()->value(kKey).toStringList();
}

void RecentProjects::add(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(file);
    list.prepend(file);
    while (list.size() > kMaxFiles) {
        list.removeLast();
    }
    store(list);
}

void RecentProjects::remove(const QString& path) {
    QStringList list = files();
    list.removeAll(QFileInfo(path).absoluteFilePath());
    store(list);
}

} // namespace rooftop
