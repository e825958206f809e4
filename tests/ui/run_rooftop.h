#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace rooftop::test {

struct RooftopRun {
    int status = -1; // -1 when it did not end normally
    QString output;
    QString errors;
};

// The desktop program run as a script on a server runs it: no display, and no
// platform chosen for one. `locale`, when given, is the LC_ALL it runs in.
inline RooftopRun runRooftop(const QStringList& arguments, const QString& locale = QString()) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    if (!locale.isEmpty()) {
        environment.insert("LC_ALL", locale);
    }
    process.setProcessEnvironment(environment);
    process.start(ROOFTOP_PROGRAM, arguments);
    if (!process.waitForFinished(60000)) {
        qFatal("rooftop did not finish");
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace rooftop::test
