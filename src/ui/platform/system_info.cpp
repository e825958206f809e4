/*
 * Runs the about box's System Info step. On Windows it asks sysInfoProgram for a program path,
 * giving it a reader of HKEY_LOCAL_MACHINE values and a file-existence check, then launches that
 * program detached. Elsewhere it gathers toolkit facts with gatherSystemFacts, turns them into
 * rows with systemInfoRows and shows them in a SystemInfoWindow. A missing path, a failed launch
 * or an empty row list shows the unavailable message through the presenter given at construction.
 */
#include "ui/platform/system_info.h"

#include "ui/platform/message_presenter.h"
#include "ui/platform/qt_text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>

#ifdef Q_OS_WIN
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#endif

namespace rooftop {

namespace {

#ifdef Q_OS_WIN
// The key is appended to the HKEY_LOCAL_MACHINE root, so it is given without that prefix; nullopt
// tells an absent value apart from one that is present.
std::optional<std::string> readLocalMachine(std::string_view key, std::string_view value) {
    QSettings registry("HKEY_LOCAL_MACHINE\\" + qtText(key), QSettings::NativeFormat);
    const QString name = qtText(value);
    if (!registry.contains(name)) {
        return std::nullopt;
    }
    return stdText(registry.value(name).toString());
}
#endif

} // namespace

void DesktopSystemInfo::start(QWidget* parent) {
    // Built before the branch because either platform path may need it.
    const Message unavailable = sysInfoUnavailable();
#ifdef Q_OS_WIN
    const auto program = sysInfoProgram(
        readLocalMachine, [](const std::string& path) { return QFileInfo::exists(qtText(path)); });
    // startDetached is tried only when a path was found, and the started program runs on its own
    // rather than as a child this process waits for.
    if (!program || !QProcess::startDetached(qtText(*program), {})) {
        messages_.show(unavailable, parent);
    }
#else
    const std::vector<InfoRow> rows = systemInfoRows(gatherSystemFacts());
    // No rows gives the message instead of an empty window.
    if (rows.empty()) {
        messages_.show(unavailable, parent);
        return;
    }
    auto* window = new SystemInfoWindow(rows, parent);
    // The parent would free the window only with itself; WA_DeleteOnClose frees each one when it
    // closes, so repeated clicks do not pile up hidden windows.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
#endif
}

SystemFacts gatherSystemFacts() {
    SystemFacts facts;
    // QSysInfo answers "unknown" for what it cannot tell; such fields stay unset, and the kernel
    // also stays unset when its type is empty.
    if (QSysInfo::productType() != "unknown") {
        facts.operatingSystem = stdText(QSysInfo::prettyProductName());
    }
    if (QSysInfo::kernelType() != "unknown" && !QSysInfo::kernelType().isEmpty()) {
        facts.kernel = stdText(QSysInfo::kernelType() + " " + QSysInfo::kernelVersion());
    }
    if (QSysInfo::currentCpuArchitecture() != "unknown") {
        facts.architecture = stdText(QSysInfo::currentCpuArchitecture());
    }
    // qVersion gives the Qt version the program runs against.
    facts.qtVersion = qVersion();
    // One entry per screen: name, pixel width and height, and logical DPI rounded to a whole
    // number, e.g. 96.4 becomes 96.
    for (const QScreen* screen : QGuiApplication::screens()) {
        facts.screens.push_back({stdText(screen->name()), screen->size().width(),
                                 screen->size().height(), qRound(screen->logicalDotsPerInch())});
    }
    return facts;
}

SystemInfoWindow::SystemInfoWindow(const std::vector<InfoRow>& rows, QWidget* parent)
    : QDialog(parent) {
    setObjectName("InformazioniSistema");
    setWindowTitle("Informazioni sul sistema");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignLeft);
    form->setHorizontalSpacing(18);
    for (const InfoRow& row : rows) {
        auto* label = new QLabel(qtText(row.label), this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        auto* value = new QLabel(qtText(row.value), this);
        // Values can be selected with the mouse so they can be copied; the bold labels cannot.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(label, value);
    }
    column->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
    // SetFixedSize holds the dialog at its layout's size, so it fits its rows and cannot be
    // resized.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace rooftop
