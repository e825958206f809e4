#include "ui/documents/recent_projects.h"

#include "ui/platform/program_settings.h"

#include <QFileInfo>

namespace rooftop {

namespace {

constexpr const char* kKey = "recentProjects";

void store(const QStringList& list) {
    programSettings()->setValue(kKey, list);
}

} // namespace

QStringList RecentProjects::files() const {
    return programSettings()->value(kKey).toStringList();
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
