#pragma once

#include <QString>

class QWidget;

namespace rooftop {

// Asks the user which file to open or to save to. Window tests replace it, as
// a modal file dialog would block them.
class FileChooser {
  public:
    virtual ~FileChooser() = default;

    // A file to open, starting in the folder last used; empty when the user
    // cancels.
    virtual QString openPath(QWidget* parent, const QString& filter) = 0;
    // A file to save to, starting at `suggested` (a bare name: in the folder
    // last used), with `suffix` added when the name has none; empty when the
    // user cancels.
    virtual QString savePath(QWidget* parent, const QString& suggested, const QString& filter,
                             const QString& suffix) = 0;
};

// The desktop's file dialog. The folder of the file last chosen is kept in the
// program's settings, so the next dialog, in this run or the next, starts
// there; the home folder before any choice or once that folder is gone.
class DesktopFileChooser final : public FileChooser {
  public:
    QString openPath(QWidget* parent, const QString& filter) override;
    QString savePath(QWidget* parent, const QString& suggested, const QString& filter,
                     const QString& suffix) override;
};

} // namespace rooftop
