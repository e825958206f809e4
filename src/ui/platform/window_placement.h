#pragma once

class QWidget;

namespace rooftop {

// Places a new window centred on the window it comes from, kept on that
// window's screen; on the screen's centre when it comes from none.
void centreOnWindow(QWidget* window, const QWidget* origin);

} // namespace rooftop
