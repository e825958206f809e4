#include "ui/platform/file_chooser.h"

#include "ui/platform/program_settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace rooftop {

namespace {

constexpr const char* kLastFolderKey = "fileDialogs/lastFolder";

QString startFolder() {
    const QString last = programSettings()->value(kLastFolderKey).toString();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

QString remembered(const QString& chosen) {
    if (!chosen.isEmpty()) {
        programSettings()->setValue(kLastFolderKey, QFileInfo(chosen).absolutePath());
    }
    return chosen;
}

} // namespace

QString DesktopFileChooser::openPath(QWidget* parent, const QString& filter) {
    return remembered(QFileDialog::getOpenFileName(parent, QString(), startFolder(), filter));
}

QString DesktopFileChooser::savePath(QWidget* parent, const QString& suggested,
                                     const QString& filter, const QString& suffix) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    // Added before the dialog asks whether to replace a file, so that it asks
    // about the file that will be written.
    dialog.setDefaultSuffix(suffix.startsWith('.') ? suffix.mid(1) : suffix);
    const QFileInfo start(suggested);
    dialog.setDirectory(start.isAbsolute() ? start.absolutePath() : startFolder());
    dialog.selectFile(start.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return remembered(dialog.selectedFiles().constFirst());
}

} // namespace rooftop
