#pragma once

#include <QDialog>

#include <string>

namespace rooftop {

class SystemInfo;

// Informazioni: the program's title, maker, version and warning; shown
// without blocking from a calculation screen.
class AboutBox : public QDialog {
    Q_OBJECT
  public:
    // `version` as the build names it, "major.minor.revision".
    AboutBox(const std::string& version, SystemInfo& systemInfo, QWidget* parent);
};

} // namespace rooftop
