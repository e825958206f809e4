/*
 * Shows a series' flow diagram in a fixed-size top-level window, the picture stretched over the
 * whole client area and an Indietro button above it that closes the window. Size, picture and
 * button place come from a table indexed by series. The window has no parent and deletes itself on
 * close; it keeps the calculation screen it came from and shows that screen again when closed, by
 * the button or the close box alike.
 */
#include "ui/program/flow_scheme_window.h"

#include "core/data/model_catalogue.h"
#include "ui/platform/fonts.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/svg_picture.h"
#include "ui/platform/window_frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace rooftop {

namespace {

// Width and height are the outer window size; clientPixels removes the frame to get the client
// area.
struct SchemeLayout {
    double width, height;     // outer size, twips
    double backLeft, backTop; // Indietro, twips
    const char* picture;
};

// By series, in the order Faroven, Corvalo, Ustrane, Bristane.
// clang-format off
constexpr SchemeLayout kSchemes[] = {
    {14790, 3930, 240, 120, ":/pictures/flow_faroven.svg"},
    {14790, 3930, 360, 360, ":/pictures/flow_corvalo.svg"},
    {14670, 4290, 240, 120, ":/pictures/flow_ustrane.svg"},
    {14790, 4545, 360, 240, ":/pictures/flow_bristane.svg"},
};
// clang-format on

constexpr double kBackWidth = 1215;
// Indietro has one size for every series; only its place differs.
constexpr double kBackHeight = 375;

} // namespace

// No parent, so the scheme is a window of its own, not destroyed with the screen.
FlowSchemeWindow::FlowSchemeWindow(Series series, QWidget* screen)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      screen_(screen) {
    // The Series value indexes both kSchemes and kSeriesNames, so both must list series in the
    // same order.
    const auto index = static_cast<std::size_t>(series);
    const SchemeLayout& layout = kSchemes[index];
    const QString seriesWord = qtText(kSeriesNames[index]);
    setObjectName(seriesWord);
    setWindowTitle("Schema " + seriesWord);
    setAttribute(Qt::WA_DeleteOnClose);
    // Set before the picture takes rect() and before centring, both of which read it.
    setFixedSize(clientPixels(layout.width, layout.height));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // autoFillBackground paints the white palette behind the picture.
    setAutoFillBackground(true);

    auto* picture = new SvgPicture(layout.picture, this);
    picture->setObjectName("Schema");
    // Made before the button, so the button, a later sibling, is drawn above it.
    picture->setGeometry(rect());

    auto* backButton = new QPushButton("Indietro", this);
    backButton->setObjectName("Indietro");
    backButton->setFont(designedFont("MS Sans Serif", FontKind::Sans, 8.25, true));
    backButton->setStyleSheet(
        "QPushButton { background: white; color: black; border: 1px solid #7d8b99; "
        "border-radius: 2px; }"
        "QPushButton:hover { border-color: #2f5d8a; }"
        "QPushButton:pressed { background: #dff0ff; }"
        "QPushButton:focus { border: 2px solid #2f5d8a; }");
    backButton->setGeometry(
        QRect(pointPixels(layout.backLeft, layout.backTop), sizePixels(kBackWidth, kBackHeight)));
    connect(backButton, &QPushButton::clicked, this, &QWidget::close);

    // The calling screen's monitor, or the primary one when there is no screen or it is on no
    // monitor; rect() is the client area only.
    const QScreen* on = screen != nullptr && screen->screen() != nullptr
                            ? screen->screen()
                            : QGuiApplication::primaryScreen();
    if (on != nullptr) {
        move(on->availableGeometry().center() - rect().center());
    }
}

// Closing the scheme by its close box also leads back: the calculation screen
// is hidden behind it, and no window of the program would be left otherwise.
void FlowSchemeWindow::closeEvent(QCloseEvent* event) {
    // With no screen there is nothing to show; the event is always accepted, so the close always
    // goes through.
    if (screen_ != nullptr) {
        screen_->show();
    }
    event->accept();
}

} // namespace rooftop
