// The desktop program.
#include "app/app_windows.h"

#include <QApplication>
#include <QWidget>

// Stack order matters here: windows holds references to state and messages, and locals are
// destroyed in reverse, so both outlive it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("rooftop");
    QApplication::setApplicationDisplayName("Selezione Rooftop");
    QApplication::setApplicationVersion(ROOFTOP_VERSION);

    rooftop::ProgramState state;
    rooftop::BoxMessagePresenter messages;
    rooftop::AppWindows windows(state, messages);
    // Only the options screen is shown at start.
    windows.optionsScreen()->show();
    return app.exec();
}
