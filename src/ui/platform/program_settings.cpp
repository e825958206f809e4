#include "ui/platform/program_settings.h"

#include <QCoreApplication>

namespace rooftop {

std::unique_ptr<QSettings> programSettings() {
    const QString name = QCoreApplication::applicationName();
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, name, name);
}

} // namespace rooftop
