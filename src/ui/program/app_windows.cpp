/*
 * Holds the program's top-level windows and moves the user between them: the options screen for
 * the whole run, calculation screens by series, the splash, flow schemes, load selection and the
 * about box, with documents and accessories handed to CapitolatoViewers and AccessoryWindows. Each
 * replaceable service (system info, project dialogs, file chooser, program end) is a pointer or
 * function preset to an owned desktop default, so a setter can swap it without freeing that
 * default. The ProjectSession is made on first use, after which the dialog, file and recovery
 * settings no longer reach it. Projects handed over by a later start wait in a queue until the
 * splash has gone and no modal question is open. Exit and session end both ask about unsaved
 * changes through closeProject.
 */
#include "ui/program/app_windows.h"

#include "core/program/options_rules.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/calculation/load_selection_window.h"
#include "ui/documents/capitolato_viewers.h"
#include "ui/documents/project_dialogs.h"
#include "ui/documents/project_document.h"
#include "ui/documents/project_recovery.h"
#include "ui/documents/project_session.h"
#include "ui/documents/project_window.h"
#include "ui/documents/recent_projects.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/page_output.h"
#include "ui/platform/system_info.h"
#include "ui/platform/window_placement.h"
#include "ui/program/about_box.h"
#include "ui/program/accessory_windows.h"
#include "ui/program/flow_scheme_window.h"
#include "ui/program/session_end.h"
#include "ui/program/splash_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

namespace rooftop {

namespace {

// How soon a handed project is tried again while a question is open.
constexpr int kHandedRetryMs = 300;

#ifndef QT_NO_SESSIONMANAGER
// Passes the session manager's calls through the SessionEndRequest interface, so sessionEnding can
// be driven without a real session manager; it lives only for one commitDataRequest handler call.
class DesktopSessionEnd final : public SessionEndRequest {
  public:
    explicit DesktopSessionEnd(QSessionManager& manager) : manager_(manager) {}
    bool allowsInteraction() override { return manager_.allowsInteraction(); }
    void release() override { manager_.release(); }
    void cancel() override { manager_.cancel(); }

  private:
    QSessionManager& manager_;
};
#endif

} // namespace

// Each default is declared before the pointer that takes its address (desktopSystemInfo_ before
// systemInfo_, likewise dialogs and files), so the pointers see objects already built; end_ by
// default leaves the event loop with code 0.
AppWindows::AppWindows(ProgramState& state, MessagePresenter& messages)
    : state_(state), messages_(messages),
      desktopSystemInfo_(std::make_unique<DesktopSystemInfo>(messages)),
      systemInfo_(desktopSystemInfo_.get()), end_([] { QApplication::exit(0); }),
      desktopProjectDialogs_(std::make_unique<DesktopProjectDialogs>()),
      projectDialogs_(desktopProjectDialogs_.get()),
      desktopFiles_(std::make_unique<DesktopFileChooser>()), files_(desktopFiles_.get()),
      recoveryFolder_(ProjectRecovery::defaultFolder()) {
    // Made before capitolato_, whose back step shows it, and kept so the destructor deletes it.
    options_ = new OptionsScreen(state_, messages_, *this);
    keep(options_);
    // Gets the desktop file chooser itself, not files_, so a chooser set later does not reach page
    // output.
    pageOutput_ = std::make_unique<DesktopPageOutput>(messages_, *desktopFiles_);
    capitolato_ = std::make_unique<CapitolatoViewers>(*pageOutput_, [this] { options_->show(); });
    viewers_ = capitolato_.get();
    accessories_ = std::make_unique<AccessoryWindows>(state_, messages_, *pageOutput_);
#ifndef QT_NO_SESSIONMANAGER
    // `this` as context ends the connection when AppWindows is destroyed.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        DesktopSessionEnd request(manager);
        sessionEnding(request);
    });
#endif
}

AppWindows::~AppWindows() {
    // The project session is freed before the windows; QPointer gives null for windows already
    // destroyed, and deleting null does nothing.
    projects_.reset();
    for (const QPointer<QWidget>& window : windows_) {
        delete window.data();
    }
}

void AppWindows::keep(QWidget* window) {
    // Dead entries are pruned at each add so the list does not grow with destroyed windows.
    windows_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    windows_.append(window);
}

ProjectSession& AppWindows::projects() {
    if (!projects_) {
        // The opener opens a screen of the series and returns it; the cast relies on openSeries
        // having just stored a CalculationScreen for that series.
        projects_ = std::make_unique<ProjectSession>(
            state_, messages_, *projectDialogs_, *files_, recoveryFolder_, [this](Series series) {
                openSeries(series);
                return static_cast<CalculationScreen*>(calculationScreen(series));
            });
    }
    return *projects_;
}

void AppWindows::start(const QString& projectFile) {
    auto* splash = new SplashWindow(ROOFTOP_VERSION);
    keep(splash);
    splash_ = splash;
    // On dismissal splash_ is cleared first so queued hand-overs stop waiting on it, and
    // deleteLater is used because the signal comes from the splash itself. Then, in order: options
    // screen shown, recovery offered, the start's own file opened, the queue tried.
    connect(splash, &SplashWindow::dismissed, this, [this, splash, projectFile] {
        splash_ = nullptr;
        splash->deleteLater();
        options_->adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // rect().center() of a 400×300 window is (199, 149), so an available centre of (960,
            // 520) puts its top-left at (761, 371); adjustSize first gives the size the layout
            // wants.
            options_->move(screen->availableGeometry().center() - options_->rect().center());
        }
        options_->show();
        projects().offerRecovery(options_);
        if (!projectFile.isEmpty()) {
            projects().openFile(projectFile, options_);
        }
        openHandedProjects();
    });
    splash->show();
}

void AppWindows::openHandedProject(const QString& file) {
    // Queued, then tried at once; if something must end first, the retry timer tries again later.
    handedProjects_.append(file);
    openHandedProjects();
}

bool AppWindows::isOpenProject(const QString& file) const {
    // Only a project that has a window counts as open.
    if (!projects_ || !projects_->hasProject() || projects_->window() == nullptr) {
        return false;
    }
    const QString open = QFileInfo(projects_->document().path()).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so a missing path never matches;
    // links and relative forms of one file compare equal.
    return !open.isEmpty() && open == QFileInfo(file).canonicalFilePath();
}

void AppWindows::openHandedProjects() {
    // A question open now (a project's, a file dialog) is answered first:
    // another one over it would leave the first one's project half done.
    // The splash, too, leads to the start's own project first.
    if (openingHanded_ || handedProjects_.isEmpty()) {
        return;
    }
    // Checked again at each retry, so the queue waits as long as a modal widget is open or the
    // splash is alive.
    if (QWidget* question = QApplication::activeModalWidget(); question != nullptr || splash_) {
        if (question != nullptr) {
            question->raise();
            question->activateWindow();
        }
        // One timer, made on first need; single shot and restarted at each wait, so it fires once,
        // 300 ms after the last wait began.
        if (handedRetry_ == nullptr) {
            handedRetry_ = new QTimer(this);
            handedRetry_->setSingleShot(true);
            handedRetry_->setInterval(kHandedRetryMs);
            connect(handedRetry_, &QTimer::timeout, this, &AppWindows::openHandedProjects);
        }
        handedRetry_->start();
        return;
    }
    // Guards against re-entry: a call arriving while this loop runs returns at once, and any file
    // it queued is taken by this same loop.
    openingHanded_ = true;
    while (!handedProjects_.isEmpty()) {
        // Taken off the queue before opening, so no file is tried twice.
        const QString file = handedProjects_.takeFirst();
        if (isOpenProject(file)) {
            ProjectWindow* window = projects_->window();
            window->show();
            window->raise();
            window->activateWindow();
            continue;
        }
        projects().openFile(file, questionParent());
    }
    openingHanded_ = false;
}

QWidget* AppWindows::calculationScreen(Series series) const {
    // A Series value indexes the four slots directly; QPointer gives null once that screen is
    // deleted.
    return latestScreens_[static_cast<std::size_t>(series)];
}

void AppWindows::openSeries(Series series) {
    markSeriesOpened(state_.seriesInUse, series);
    auto* screen = new CalculationScreen(series, state_, messages_, *this);
    keep(screen);
    // Over the window the user opened it from: the options screen, the
    // selection by load or the project window.
    QWidget* origin = QApplication::activeWindow();
    centreOnWindow(screen, origin != nullptr ? origin : options_);
    // Hidden only after centring, since the options screen may be the origin, and centreOnWindow
    // centres on the monitor instead when the origin is not visible.
    options_->hide();
    // The new screen becomes the latest of its series; an older one stays open and kept.
    latestScreens_[static_cast<std::size_t>(series)] = screen;
    screen->show();
}

void AppWindows::openDocument(std::string_view window) {
    options_->hide();
    viewers_->show(window);
}

void AppWindows::languageChanged() {
    projects().languageChanged();
}

void AppWindows::openLoadSelection() {
    auto* selection = new LoadSelectionWindow(state_, messages_, [this](Series series) {
        openSeries(series);
        return static_cast<CalculationScreen*>(calculationScreen(series));
    });
    keep(selection);
    // Over the options screen, which is not hidden here.
    centreOnWindow(selection, options_);
    selection->show();
}

void AppWindows::backToOptions(QWidget* screen) {
    clearMarksOnBack(state_.seriesInUse);
    screen->hide();
    options_->show();
}

void AppWindows::showFlowScheme(QWidget* screen, Series series) {
    // The scheme gets the screen, not as parent, so closing the scheme can show the screen it
    // hides.
    auto* scheme = new FlowSchemeWindow(series, screen);
    keep(scheme);
    screen->hide();
    scheme->show();
}

void AppWindows::showAbout(QWidget* screen) {
    auto* about = new AboutBox(ROOFTOP_VERSION, *systemInfo_, screen);
    // Deleted on close; every call makes a new box.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
}

void AppWindows::previewDataSheet(QWidget* screen) {
    accessories_->previewDataSheet(screen);
}

void AppWindows::printDataSheet(QWidget* screen) {
    accessories_->printDataSheet(screen);
}

void AppWindows::openBurnerWindow(QWidget* screen) {
    accessories_->openBurnerWindow(screen);
}

void AppWindows::openHotWaterCoilWindow(QWidget* screen) {
    accessories_->openHotWaterCoilWindow(screen);
}

void AppWindows::addToProject(QWidget* screen) {
    // Only a CalculationScreen can be added; any other widget is ignored.
    if (auto* calculation = qobject_cast<CalculationScreen*>(screen)) {
        projects().addUnit(calculation);
    }
}

std::string AppWindows::projectClient(const ProjectLink& link) const {
    // Const, so it never makes the session; without one the client is empty.
    return projects_ ? projects_->projectClient(link) : std::string();
}

void AppWindows::newProject(QWidget* from) {
    projects().newProject(from);
}

void AppWindows::openProject(QWidget* from) {
    projects().openProject(from);
}

void AppWindows::openRecentProject(QWidget* from, const QString& path) {
    projects().openRecentProject(from, path);
}

void AppWindows::saveProject(QWidget* from) {
    projects().saveProject(from);
}

void AppWindows::saveProjectAs(QWidget* from) {
    projects().saveProjectAs(from);
}

QStringList AppWindows::recentProjects() const {
    return RecentProjects().files();
}

bool AppWindows::hasProject() const {
    return projects_ && projects_->hasProject();
}

// The active window first, then a visible project window, then the options screen, which exists
// for the whole run.
QWidget* AppWindows::questionParent() const {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    if (projects_ && projects_->window() != nullptr && projects_->window()->isVisible()) {
        return projects_->window();
    }
    return options_;
}

bool AppWindows::exitProgram() {
    // A refused close leaves the program running and returns false; with no session yet nothing is
    // asked.
    if (projects_ && !projects_->closeProject(questionParent())) {
        return false;
    }
    end_();
    return true;
}

void AppWindows::sessionEnding(SessionEndRequest& request) {
    // Nothing unsaved: the session is not kept waiting for leave to ask.
    if (!projects_ || !projects_->hasUnsavedChanges()) {
        return;
    }
    // When the session allows no questions, changes are kept for the next start instead of asked
    // about.
    if (!request.allowsInteraction()) {
        projects_->keepChangesForNextStart();
        return;
    }
    // release lets the session end; cancel asks the session manager to stop ending it.
    if (projects_->closeProject(questionParent())) {
        request.release();
    } else {
        request.cancel();
    }
}

} // namespace rooftop
