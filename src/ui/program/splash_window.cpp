/*
 * A borderless, application-modal splash window showing the product picture, the logo, the
 * version, the title, the copy warnings and the maker lines, each placed in twips converted by
 * pointPixels and sizePixels. It closes on Return, Enter or Escape, or on a mouse press on the
 * frame, either picture or the title; each of these hides the window and emits dismissed. An event
 * filter on the frame and on every control inside it decides which presses dismiss and swallows
 * all other presses.
 */
#include "ui/program/splash_window.h"

#include "core/program/program_identity.h"
#include "ui/platform/fonts.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/svg_picture.h"
#include "ui/platform/window_frame.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace rooftop {

namespace {

// Twips: left, top, width, height.
struct Place {
    // All values are in twips, converted to pixels only when placed.
    double left, top, width, height;
};

void place(QWidget* control, const Place& p) {
    control->setGeometry(QRect(pointPixels(p.left, p.top), sizePixels(p.width, p.height)));
}

// Object names compared in eventFilter; they must match the names set in the constructor.
const char* const kDismissing[] = {"Frame1", "Image2", "imgLogo", "Label1"};

} // namespace

SplashWindow::SplashWindow(const std::string& version, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmSplash");
    // While the window shows, input to the program's other windows is blocked.
    setWindowModality(Qt::ApplicationModal);
    // The keys that give way need the keyboard here, not on the labels.
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizePixels(12225, 8970));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);

    auto* frame = new QFrame(this);
    frame->setObjectName("Frame1");
    // The frame covers the whole window; rect() is read after setFixedSize, so it has the final
    // size.
    frame->setGeometry(rect());
    // A thin edge keeps the window apart from a light desktop.
    frame->setStyleSheet("QFrame#Frame1 { background: white; border: 1px solid #9bb3c9; }");

    auto* product = new SvgPicture(":/pictures/product.svg", frame);
    product->setObjectName("imgLogo");
    place(product, {120, 240, 6495, 4905});

    auto* logo = new SvgPicture(":/pictures/logo.svg", frame);
    logo->setObjectName("Image2");
    place(logo, {8280, 240, 3825, 945});

    const QFont arial = designedFont("Arial", FontKind::Sans, 8.25);
    const QFont dialogFont = designedFont("MS Sans Serif", FontKind::Sans, 8.25);

    // The version string is parsed, then formatted for the splash by the core.
    auto* versionLabel = new QLabel(qtText(splashVersionText(parseProgramVersion(version))), frame);
    versionLabel->setObjectName("lblVersion");
    versionLabel->setFont(designedFont("Arial", FontKind::Sans, 12, true));
    versionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    versionLabel->move(pointPixels(9120, 1200));
    // Labels placed with move take their natural size from adjustSize rather than a designed box.
    versionLabel->adjustSize();

    auto* title = new QLabel(qtText(kProductTitle), frame);
    title->setObjectName("Label1");
    title->setFont(designedFont("Imprint MT Shadow", FontKind::Serif, 36, false, true));
    title->setStyleSheet("color: #63809e;");
    place(title, {1680, 5400, 9495, 855});

    auto addWarning = [&](const char* name, std::string_view warning, const Place& p) {
        auto* label = new QLabel(qtText(warning), frame);
        label->setObjectName(name);
        label->setFont(dialogFont);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setStyleSheet("color: blue;");
        place(label, p);
    };
    addWarning("Label4", kCopyWarningEnglish, {120, 7080, 5055, 825});
    addWarning("lblDisclaimer", kCopyWarningItalian, {120, 8040, 5055, 945});

    auto addSmall = [&](const char* name, std::string_view line, double top) {
        auto* label = new QLabel(qtText(line), frame);
        label->setObjectName(name);
        label->setFont(arial);
        label->move(pointPixels(10200, top));
        label->adjustSize();
    };
    addSmall("lblCompany", kMakerNotice, 8280);
    addSmall("lblCompanyName", kMakerName, 8520);

    // Only the frame, the pictures and the title dismiss; a click on the other
    // labels does nothing.
    frame->installEventFilter(this);
    // findChildren searches recursively, so every control made above gets the filter. A control
    // added after this line would get none.
    for (QWidget* control : frame->findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }

    // The window is centred in the available area of the primary screen; with no screen it stays
    // where it was.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only presses are filtered; releases, moves and every other event pass on unchanged.
    if (event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    for (const char* name : kDismissing) {
        if (watched->objectName() == QLatin1String(name)) {
            dismiss();
            return true;
        }
    }
    return true; // not passed on to the frame behind
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        dismiss();
        return;
    default:
        // Other keys go on to the base handling.
        QWidget::keyPressEvent(event);
    }
}

void SplashWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Activating the window and taking focus lets keyPressEvent receive Return, Enter or Escape
    // without a click first.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void SplashWindow::dismiss() {
    // The window hides before the signal, so receivers already find it hidden.
    hide();
    emit dismissed();
}

} // namespace rooftop
