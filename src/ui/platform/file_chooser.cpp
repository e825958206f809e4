#include "ui/platform/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace rooftop {

QString DesktopFileChooser::openPath(QWidget* parent, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), QDir::homePath(), filter);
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
    dialog.setDirectory(start.isAbsolute() ? start.absolutePath() : QDir::homePath());
    dialog.selectFile(start.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace rooftop
