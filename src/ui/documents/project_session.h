#pragma once

#include "core/documents/project_disk.h"
#include "core/files/file_lock.h"
#include "ui/common/project_link.h"
#include "ui/documents/project_commands.h"
#include "ui/documents/recent_projects.h"
#include "ui/documents/submittal_writer.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

namespace rooftop {

struct ProgramState;
class CalculationScreen;
class FileChooser;
class MessagePresenter;
class ProjectDialogs;
class ProjectDocument;
class ProjectWindow;

// The open project and everything done with it: the project menu, the
// project window, units added from and opened into calculation screens, the
// submittal PDF and the recovery copy. Unsaved changes are asked about before
// the project is closed or another one takes its place, and before the
// program ends.
class ProjectSession final : public QObject, public ProjectCommands {
    Q_OBJECT
  public:
    // Opens a new calculation screen of the series, as the options screen
    // does for a series pick.
    using ScreenOpener = std::function<CalculationScreen*(Series)>;

    ProjectSession(ProgramState& state, MessagePresenter& messages, ProjectDialogs& dialogs,
                   FileChooser& files, const QString& recoveryFolder, ScreenOpener openScreen);
    ~ProjectSession() override;

    ProjectDocument& document() { return *document_; }
    // The project window; null while no project is open.
    ProjectWindow* window() const;
    ProjectDialogs& dialogs() { return dialogs_; }

    // ProjectCommands
    void newProject(QWidget* from) override;
    void openProject(QWidget* from) override;
    void openRecentProject(QWidget* from, const QString& path) override;
    void saveProject(QWidget* from) override;
    void saveProjectAs(QWidget* from) override;
    QStringList recentProjects() const override;
    bool hasProject() const override;

    // A window showing while the language changes takes its words at once.
    void languageChanged();

    // Opens the file as the project; false when it was refused or the user
    // kept the open one.
    bool openFile(const QString& path, QWidget* from);
    // Asks about unsaved changes; false when the user keeps the project open.
    bool closeProject(QWidget* from);
    bool hasUnsavedChanges() const;
    // The desktop session ends without leave to ask: the changes stay in the
    // recovery copy for the next start, and nothing more is asked.
    void keepChangesForNextStart();
    // Saves to the project's file, or asks for one; false when not saved.
    bool save(QWidget* from);
    bool saveAs(QWidget* from);

    // "Aggiungi al progetto" of a screen: asks for the tag and adds or updates
    // the unit; a project is started when none is open.
    void addUnit(CalculationScreen* screen);
    // The unit at `index` in a new screen of its series, as it was saved,
    // recomputed.
    CalculationScreen* openUnit(std::size_t index);
    // The submittal of the open project into a PDF the user names, with each
    // unit's psychrometric chart after its data sheet when asked.
    bool exportPdf(QWidget* from, UnitPagesChoice unitPages = {});
    // The copies of runs that ended with unsaved changes, offered one by one
    // at start, in the system's language until one is chosen: the first one
    // restored ends the offer; one put off stays for the next start; only
    // one the user discards is deleted.
    void offerRecovery(QWidget* from);

    // The project's client for a screen's unit, or empty.
    std::string projectClient(const ProjectLink& link) const;
    ProjectLink linkTo(const std::string& tag) const;

  private:
    bool keepOrSaveChanges(QWidget* from);
    // Saves to `path`; when another program changed the project's file since
    // it was read, nothing is overwritten and the user chooses: another name,
    // the file as it is now, or neither.
    bool saveTo(const QString& path, QWidget* from);
    bool changedOnDisk(QWidget* from);
    // The project's file read again, the changes given up.
    bool reload(QWidget* from);
    void install(LoadedProject loaded, const QString& path, FileLock lock, bool readOnly,
                 QWidget* from);
    // Shows the project window, made and centred on `from` the first time;
    // `forward` brings it in front of the other windows when already shown.
    void showWindow(QWidget* from, bool forward = true);
    void projectChanged();
    int language() const;

    ProgramState& state_;
    MessagePresenter& messages_;
    ProjectDialogs& dialogs_;
    FileChooser& files_;
    ScreenOpener openScreen_;
    std::unique_ptr<ProjectDocument> document_;
    QPointer<ProjectWindow> window_;
    RecentProjects recent_;
    SubmittalWriter submittal_;
    bool askingEnded_ = false; // by keepChangesForNextStart, until the project changes
};

} // namespace rooftop
