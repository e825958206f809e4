/*
 * Builds the about dialog with each control at a fixed twip position and size converted to pixels,
 * over a client area worked out from the outer twip size. The title comes from the application
 * display name, the version text from parsing the build's version string, and the two notices from
 * core constants. OK closes the dialog; System Info calls the SystemInfo object with the dialog as
 * parent, so that object must outlive the dialog.
 */
#include "ui/program/about_box.h"

#include "core/program/program_identity.h"
#include "ui/platform/fonts.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/svg_picture.h"
#include "ui/platform/system_info.h"
#include "ui/platform/window_frame.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace rooftop {

namespace {

// Twips of the client area: left, top, width, height.
void place(QWidget* control, double left, double top, double width, double height) {
    // Position and size are converted separately, so each is rounded on its own.
    control->setGeometry(QRect(pointPixels(left, top), sizePixels(width, height)));
}

// A filled strip across the parent's current width, so the parent must already have its final
// size; top is in twips but thickness is in pixels.
QFrame* line(QWidget* parent, double top, double thickness, const QColor& colour) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, colour);
    frame->setPalette(p);
    frame->setGeometry(0, twipsToPixels(top), parent->width(), static_cast<int>(thickness));
    return frame;
}

} // namespace

AboutBox::AboutBox(const std::string& version, SystemInfo& systemInfo, QWidget* parent)
    : QDialog(parent) {
    setObjectName("Informazioni");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const QString title = QApplication::applicationDisplayName();
    setWindowTitle(qtText(aboutCaption(stdText(title))));
    // Set before any line() call, since line() reads the dialog's width.
    setFixedSize(clientPixels(5625, 4080));
    // A fixed place on screen in twips, not centred over the parent.
    move(pointPixels(2340, 1935));
    setFont(designedFont("MS Sans Serif", FontKind::Sans, 8.25));

    auto* icon = new SvgPicture(":/pictures/program_icon.svg", this);
    icon->setObjectName("picIcon");
    place(icon, 240, 240, 540, 540);

    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName("lblTitle");
    // Every child inherits the dialog font set above unless it sets its own, as the title does.
    titleLabel->setFont(designedFont("MS Sans Serif", FontKind::Sans, 12, true));
    place(titleLabel, 1050, 240, 3885, 480);

    auto* description = new QLabel(qtText(kMakerNotice), this);
    description->setObjectName("lblDescription");
    place(description, 1080, 840, 3525, 330);

    auto* versionLabel = new QLabel(qtText(aboutVersionText(parseProgramVersion(version))), this);
    versionLabel->setObjectName("lblVersion");
    place(versionLabel, 1080, 1320, 2805, 225);

    // Etched separator: a grey line with a white one under it.
    line(this, 2445, 1, QColor(128, 128, 128))->setObjectName("Line1");
    // Starts 15 twips below the grey line and is two pixels thick; it gets no object name.
    line(this, 2460, 2, Qt::white);

    auto* disclaimer = new QLabel(qtText(kCopyWarningItalian), this);
    disclaimer->setObjectName("lblDisclaimer");
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    disclaimer->setContentsMargins(8, 4, 0, 0); // the box sits on the window's left edge
    place(disclaimer, 0, 2520, 3375, 1065);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    // OK is the default button, so Enter closes the dialog; System Info has autoDefault off so
    // that focusing it does not take Enter away.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    place(ok, 4245, 2625, 1260, 345);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto* sysInfo = new QPushButton("&System Info...", this);
    sysInfo->setObjectName("cmdSysInfo");
    sysInfo->setAutoDefault(false);
    place(sysInfo, 4260, 3075, 1245, 345);
    // systemInfo is captured by reference, so it must stay alive as long as the dialog can be
    // clicked.
    connect(sysInfo, &QPushButton::clicked, this, [this, &systemInfo] { systemInfo.start(this); });
}

} // namespace rooftop
