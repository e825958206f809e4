// The desktop program.
#include "ui/program/app_windows.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("rooftop");
    QApplication::setApplicationDisplayName("Selezione Rooftop");
    QApplication::setApplicationVersion(ROOFTOP_VERSION);
    QApplication::setWindowIcon(QIcon(":/pictures/program_icon.svg"));

    rooftop::ProgramState state;
    rooftop::BoxMessagePresenter messages;
    rooftop::AppWindows windows(state, messages);
    windows.start();
    return app.exec();
}
