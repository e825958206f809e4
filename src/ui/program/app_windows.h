#pragma once

#include "ui/common/document_viewers.h"
#include "ui/common/program_state.h"
#include "ui/common/screen_navigator.h"
#include "ui/platform/message_presenter.h"
#include "ui/program/options_screen.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QTimer;
class QWidget;

namespace rooftop {

class SystemInfo;
class PageOutput;
class AccessoryWindows;
class CapitolatoViewers;
class FileChooser;
class ProjectDialogs;
class ProjectSession;
class SessionEndRequest;

// Owns the program's windows and leads from one to the other.
class AppWindows final : public QObject, public ScreenNavigator, public OptionsNavigator {
    Q_OBJECT
  public:
    AppWindows(ProgramState& state, MessagePresenter& messages);
    ~AppWindows() override;

    // The start procedure: the splash, blocking, then the options screen once
    // the splash is dismissed, the offer of any project a run left unsaved,
    // and the project `projectFile` when one is given.
    void start(const QString& projectFile = QString());

    // The options screen; it lives for the whole run.
    OptionsScreen* optionsScreen() const { return options_; }
    // The calculation screen of `series` most recently opened, or null.
    QWidget* calculationScreen(Series series) const;

    // The supply document windows; by default the program's own.
    void setDocumentViewers(DocumentViewers& viewers) { viewers_ = &viewers; }
    // The about box's System Info step; by default the desktop's.
    void setSystemInfo(SystemInfo& systemInfo) { systemInfo_ = &systemInfo; }
    // What ending the program does; by default it leaves the event loop, after
    // which every window closes with this object.
    void setProgramEnd(std::function<void()> end) { end_ = std::move(end); }
    // The questions of projects; by default the desktop's.
    void setProjectDialogs(ProjectDialogs& dialogs) { projectDialogs_ = &dialogs; }
    // Which files projects are opened from and saved to; by default the
    // desktop's file dialog.
    void setFileChooser(FileChooser& files) { files_ = &files; }
    // Where recovery copies are kept; by default the program's data folder.
    // Takes effect when projects are first used.
    void setRecoveryFolder(const QString& folder) { recoveryFolder_ = folder; }

    // The open project and its window, made when first used.
    ProjectSession& projects();

    // OptionsNavigator
    void openSeries(Series series) override;
    void openDocument(std::string_view window) override;
    void openLoadSelection() override;
    void languageChanged() override;

    // ProjectCommands, through the options screen's project menu
    void newProject(QWidget* from) override;
    void openProject(QWidget* from) override;
    void openRecentProject(QWidget* from, const QString& path) override;
    void saveProject(QWidget* from) override;
    void saveProjectAs(QWidget* from) override;
    QStringList recentProjects() const override;
    bool hasProject() const override;

    // ScreenNavigator
    void backToOptions(QWidget* screen) override;
    void showFlowScheme(QWidget* screen, Series series) override;
    void showAbout(QWidget* screen) override;
    void previewDataSheet(QWidget* screen) override;
    void printDataSheet(QWidget* screen) override;
    void openBurnerWindow(QWidget* screen) override;
    void openHotWaterCoilWindow(QWidget* screen) override;
    void addToProject(QWidget* screen) override;
    std::string projectClient(const ProjectLink& link) const override;

    // Both: the exit commands and the options screen's close box. Unsaved
    // changes of the open project are asked about first, as closing it does.
    bool exitProgram() override;

    // A project a later start of the program handed over (a second double
    // click on a project file): opened as the project menu opens one, asking
    // about unsaved changes, once the splash has gone and no question is
    // open. The project already open is brought forward, not read again.
    void openHandedProject(const QString& file);

    // The desktop session is ending: unsaved changes are asked about when the
    // session lets the program ask, and the user may keep the session going;
    // otherwise they stay in the recovery copy for the next start.
    void sessionEnding(SessionEndRequest& request);

  private:
    // Top-level windows go with this object when the program ends.
    void keep(QWidget* window);
    // The window a question at the end is asked over.
    QWidget* questionParent() const;
    // Opens the handed projects waiting, unless something must end first.
    void openHandedProjects();
    bool isOpenProject(const QString& file) const;

    ProgramState& state_;
    MessagePresenter& messages_;
    OptionsScreen* options_ = nullptr;
    std::unique_ptr<PageOutput> pageOutput_;
    std::unique_ptr<CapitolatoViewers> capitolato_;
    DocumentViewers* viewers_ = nullptr;
    std::unique_ptr<AccessoryWindows> accessories_;
    std::unique_ptr<SystemInfo> desktopSystemInfo_;
    SystemInfo* systemInfo_ = nullptr;
    std::function<void()> end_;
    std::unique_ptr<ProjectDialogs> desktopProjectDialogs_;
    ProjectDialogs* projectDialogs_ = nullptr;
    std::unique_ptr<FileChooser> desktopFiles_;
    FileChooser* files_ = nullptr;
    QString recoveryFolder_;
    std::unique_ptr<ProjectSession> projects_;
    std::array<QPointer<QWidget>, 4> latestScreens_{};
    QList<QPointer<QWidget>> windows_;
    QPointer<QWidget> splash_;
    QStringList handedProjects_;
    QTimer* handedRetry_ = nullptr;
    bool openingHanded_ = false;
};

} // namespace rooftop
