/*
 * Carries out the user's commands on the single open project. It owns the ProjectDocument, which
 * is built around a ProjectRecovery for the given folder, and the project window, and it asks
 * every question through the dialogs, the file chooser and the message presenter. Opening takes
 * the file's lock, reads the file, and only then asks about unsaved changes and installs the
 * project. Saving goes through saveTo, which turns a file changed on disk into a choice of save
 * as, reload or cancel. Calculation screens refer to units by a ProjectLink of the document's
 * serial and a tag, and projectChanged keeps the report's client and askingEnded_ in step with
 * every change of the document.
 */
#include "ui/documents/project_session.h"

#include "core/documents/project_file.h"
#include "core/documents/project_messages.h"
#include "core/documents/schedule_spreadsheet.h"
#include "core/documents/xlsx_file.h"
#include "core/texts/file_texts.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/common/program_state.h"
#include "ui/documents/project_dialogs.h"
#include "ui/documents/project_document.h"
#include "ui/documents/project_recovery.h"
#include "ui/documents/project_window.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/locale_dates.h"
#include "ui/platform/locale_numbers.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/own_words.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/window_placement.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace rooftop {

ProjectSession::ProjectSession(ProgramState& state, MessagePresenter& messages,
                               ProjectDialogs& dialogs, FileChooser& files,
                               const QString& recoveryFolder, ScreenOpener openScreen)
    : state_(state), messages_(messages), dialogs_(dialogs), files_(files),
      openScreen_(std::move(openScreen)), document_(std::make_unique<ProjectDocument>(
                                              std::make_unique<ProjectRecovery>(recoveryFolder))) {
    // With `this` as the context object, the connection ends when the session is destroyed.
    connect(document_.get(), &ProjectDocument::changed, this, [this] { projectChanged(); });
}

ProjectSession::~ProjectSession() {
    // window_ is a QPointer, so if the window is already gone, data() is null and the delete does
    // nothing.
    delete window_.data();
}

ProjectWindow* ProjectSession::window() const {
    return window_;
}

int ProjectSession::language() const {
    return state_.LanguageCode;
}

bool ProjectSession::hasProject() const {
    return document_->isOpen();
}

QStringList ProjectSession::recentProjects() const {
    return recent_.files();
}

// Empty when no project is open, when the link carries the serial of another project, or when its
// tag is no longer in the project.
std::string ProjectSession::projectClient(const ProjectLink& link) const {
    if (!document_->isOpen() || link.project != document_->serial() ||
        document_->project().unit(link.tag) == nullptr) {
        return {};
    }
    return document_->project().info.client;
}

ProjectLink ProjectSession::linkTo(const std::string& tag) const {
    return {document_->serial(), tag};
}

void ProjectSession::projectChanged() {
    // Whoever works on, closes or replaces the project after the session's
    // end was put off is asked again.
    askingEnded_ = false;
    // The data sheet of a unit of this project names its client.
    state_.report.Cliente = projectClient(state_.reportUnit);
}

void ProjectSession::languageChanged() {
    if (window_ != nullptr && window_->isVisible()) {
        window_->applyTexts();
    }
}

// The window is created on first use. When it is already visible and `forward` is false, it is
// left where it is in the stacking order.
void ProjectSession::showWindow(QWidget* from, bool forward) {
    if (window_ == nullptr) {
        window_ = new ProjectWindow(*this, state_);
        centreOnWindow(window_, from);
    }
    if (!window_->isVisible()) {
        window_->show();
    } else if (!forward) {
        return;
    }
    window_->raise();
    window_->activateWindow();
}

bool ProjectSession::hasUnsavedChanges() const {
    return document_->isOpen() && document_->isModified();
}

// Set even without unsaved changes, so that no close during the ending desktop session asks
// anything.
void ProjectSession::keepChangesForNextStart() {
    if (hasUnsavedChanges()) {
        document_->keepRecoveryCopyForNextStart();
    }
    askingEnded_ = true;
}

// True lets the caller go on closing or replacing the project. Answering Save returns whatever
// save returns, so a failed or cancelled save stops the close.
bool ProjectSession::keepOrSaveChanges(QWidget* from) {
    if (!hasUnsavedChanges() || askingEnded_) {
        return true;
    }
    const std::string name = document_->project().info.name.empty()
                                 ? std::string(ownText("untitled", language()))
                                 : document_->project().info.name;
    switch (dialogs_.ask(from, ownWords("unsaved_changes_question", language(), {name}),
                         ownWords("save", language()), ownWords("dont_save", language()),
                         ownWords("cancel", language()))) {
    case ProjectDialogs::Answer::Yes:
        return save(from);
    case ProjectDialogs::Answer::No:
        return true;
    case ProjectDialogs::Answer::Cancel:
        break;
    }
    return false;
}

void ProjectSession::newProject(QWidget* from) {
    if (!keepOrSaveChanges(from)) {
        return;
    }
    document_->create();
    showWindow(from);
}

void ProjectSession::openProject(QWidget* from) {
    const QString path = files_.openPath(from, ownWords("project_file_filter", language()));
    if (!path.isEmpty()) {
        openFile(path, from);
    }
}

void ProjectSession::openRecentProject(QWidget* from, const QString& path) {
    // openFile is still called on the path even when the file no longer exists.
    if (!QFileInfo::exists(path)) {
        // A file that has gone is no longer offered.
        recent_.remove(path);
    }
    openFile(path, from);
}

bool ProjectSession::openFile(const QString& path, QWidget* from) {
    // The lock first, so that what is read is what this run may replace.
    FileLock lock;
    bool readOnly = false;
    std::optional<Message> withoutLock;
    const std::string name = stdText(QDir::toNativeSeparators(path));
    // When the document already holds this file's lock, the file is not locked again, and `lock`
    // stays empty.
    switch (document_->holdsLockOf(path) ? FileLock::Outcome::Taken : lockProjectFile(lock, path)) {
    case FileLock::Outcome::Taken:
        break;
    case FileLock::Outcome::HeldElsewhere: {
        const QString question =
            ownWords("opened_elsewhere_question", language(),
                     {name, lockHolderText(withLocalTime(lock.holder()), language())});
        // Only an explicit "open read only" goes on; cancelling the question opens nothing.
        if (dialogs_.ask(from, question, ownWords("open_read_only", language()),
                         ownWords("cancel", language()),
                         QString()) != ProjectDialogs::Answer::Yes) {
            return false;
        }
        readOnly = true;
        break;
    }
    case FileLock::Outcome::Unavailable:
        // Nothing is saved without the lock. Where the file could not be
        // saved anyway (a read-only file or folder), that says enough.
        readOnly = true;
        // mayReplaceProjectFile decides whether the message is worth showing at all.
        if (mayReplaceProjectFile(path)) {
            withoutLock = readOnlyWithoutLockMessage(name, lock, language());
        }
        break;
    }
    // The file is read before anything else is asked: a file that is refused
    // leaves the open project as it is.
    LoadedProject loaded = loadProjectFile(path, language());
    if (loaded.refusal) {
        messages_.show(*loaded.refusal, from);
        return false;
    }
    // Asked only after a successful read, so that cancelling here or a refused file both leave the
    // open project in place.
    if (!keepOrSaveChanges(from)) {
        return false;
    }
    install(std::move(loaded), path, std::move(lock), readOnly, from);
    if (withoutLock) {
        // Shown over window_, which install has just shown.
        messages_.show(*withoutLock, window_);
    }
    return true;
}

void ProjectSession::install(LoadedProject loaded, const QString& path, FileLock lock,
                             bool readOnly, QWidget* from) {
    // Built before install moves the project and reviews out of `loaded`.
    const auto review =
        reviewMessage(*loaded.project, loaded.reviews, language(), decimalSeparator());
    // The project is also made read-only when the file cannot be replaced, even though its lock
    // was taken.
    document_->install(std::move(*loaded.project), std::move(loaded.reviews), path,
                       loaded.fingerprint, std::move(lock),
                       readOnly || !mayReplaceProjectFile(path));
    recent_.add(path);
    showWindow(from);
    if (review) {
        messages_.show(*review, window_);
    }
}

bool ProjectSession::save(QWidget* from) {
    if (!document_->isOpen()) {
        return false;
    }
    // A read-only project is never written back to its own file; the user must choose a path.
    if (document_->path().isEmpty() || document_->isReadOnly()) {
        return saveAs(from);
    }
    return saveTo(document_->path(), from);
}

bool ProjectSession::saveAs(QWidget* from) {
    if (!document_->isOpen()) {
        return false;
    }
    // The current path is offered first; an unsaved project gets a name made from its contents.
    const QString suggested = !document_->path().isEmpty()
                                  ? document_->path()
                                  : qtText(projectFileName(document_->project(), language()));
    const QString path = files_.savePath(
        from, suggested, ownWords("project_file_filter", language()), qtText(kProjectFileSuffix));
    if (path.isEmpty()) {
        return false;
    }
    return saveTo(path, from);
}

bool ProjectSession::saveTo(const QString& path, QWidget* from) {
    // A changed-on-disk failure leads to a question instead of an error message. Any other failure
    // is shown, and false is returned.
    if (const auto failure = document_->saveTo(path, language())) {
        if (failure->problem == FileProblemKind::Changed) {
            return changedOnDisk(from);
        }
        messages_.show(failure->message, from);
        return false;
    }
    // Takes the path from the document after the save rather than the argument.
    recent_.add(document_->path());
    return true;
}

bool ProjectSession::changedOnDisk(QWidget* from) {
    const std::string name = stdText(QDir::toNativeSeparators(document_->path()));
    switch (dialogs_.ask(from, ownWords("changed_on_disk_question", language(), {name}),
                         ownWords("save_as", language()), ownWords("reload", language()),
                         ownWords("cancel", language()))) {
    case ProjectDialogs::Answer::Yes:
        return saveAs(from);
    case ProjectDialogs::Answer::No:
        return reload(from);
    case ProjectDialogs::Answer::Cancel:
        break;
    }
    return false;
}

// The changes are given up without asking, since the user chose to reload.
bool ProjectSession::reload(QWidget* from) {
    const QString path = document_->path();
    LoadedProject loaded = loadProjectFile(path, language());
    if (loaded.refusal) {
        messages_.show(*loaded.refusal, from);
        return false;
    }
    // The project keeps the lock of its own file.
    install(std::move(loaded), path, FileLock(), false, from);
    return true;
}

void ProjectSession::saveProject(QWidget* from) {
    save(from);
}

void ProjectSession::saveProjectAs(QWidget* from) {
    saveAs(from);
}

bool ProjectSession::closeProject(QWidget* from) {
    if (!keepOrSaveChanges(from)) {
        return false;
    }
    document_->close();
    if (window_ != nullptr) {
        window_->hide();
    }
    return true;
}

void ProjectSession::addUnit(CalculationScreen* screen) {
    if (!document_->isOpen()) {
        // A unit added while no project is open starts a new, unsaved project.
        document_->create();
    }
    const Project& project = document_->project();
    const ProjectLink link = screen->projectLink();
    const CalculationRequest shown = screen->shownRequest();
    const auto sameAsShown = [&](const ProjectUnit& unit) {
        return sameMachine(unit, shown.model, shown.refrigerant, shown.mode);
    };
    // After a change of model, refrigerant or mode the screen shows another
    // machine than the unit it came from: that one is not offered for update.
    const ProjectUnit* own = link.project == document_->serial() ? project.unit(link.tag) : nullptr;
    if (own != nullptr && !sameAsShown(*own)) {
        own = nullptr;
    }
    UnitPlacementQuestion question;
    question.suggestedTag = own != nullptr ? own->tag : suggestTag(project);
    question.quantity = own != nullptr ? own->quantity : 1;
    question.model = shown.model;
    // tags, models and sameMachines are parallel: entry i of each describes units[i].
    for (const ProjectUnit& unit : project.units) {
        question.tags.push_back(unit.tag);
        question.models.push_back(unit.model);
        question.sameMachines.push_back(sameAsShown(unit));
    }
    question.languageCode = language();
    std::optional<UnitPlacement> placement = dialogs_.placeUnit(screen, question);
    if (!placement) {
        return;
    }
    // Replacing one machine with another is asked for by name, never done on
    // a tag offered or typed alone.
    if (const ProjectUnit* replaced = project.unit(placement->tag);
        replaced != nullptr && !sameAsShown(*replaced)) {
        const std::string freeTag = suggestTag(project);
        const ProjectDialogs::Answer answer = dialogs_.ask(
            screen,
            ownWords("replace_machine_question", language(),
                     {replaced->tag, replaced->model, shown.model}),
            ownWords("replace", language()), ownWords("add_as_tag", language(), {freeTag}),
            ownWords("cancel", language()), ProjectDialogs::Answer::Cancel);
        if (answer == ProjectDialogs::Answer::Cancel) {
            return;
        }
        if (answer == ProjectDialogs::Answer::No) {
            placement->tag = freeTag;
        }
    }
    // Only a new tag counts against kMaxUnits. With kMaxUnits units, placing on an existing tag is
    // allowed and a new tag is refused.
    if (project.unit(placement->tag) == nullptr && project.units.size() >= kMaxUnits) {
        messages_.show(
            {MessageIcon::Error, ownText("project_full", language(), {std::to_string(kMaxUnits)})},
            screen);
        return;
    }
    std::optional<ProjectUnit> unit = screen->projectUnit(placement->tag, placement->quantity);
    // When the screen cannot give a unit for this tag and quantity, nothing is placed.
    if (!unit) {
        return;
    }
    // Linked by the tag as the project writes it, which a look-alike typed
    // one may not be.
    const std::size_t placed = document_->placeUnit(std::move(*unit));
    // placeUnit returns the index of the unit it placed or updated; the stored tag is taken from
    // there.
    screen->setProjectLink(linkTo(document_->project().units[placed].tag));
    state_.reportUnit = screen->projectLink();
    // Called again because reportUnit was set after the document's own change signal, so the
    // client is worked out for the new link.
    projectChanged();
    // The window comes up to show where the unit went; once it is up, the
    // screen the unit came from stays the one in use.
    showWindow(screen, false);
}

CalculationScreen* ProjectSession::openUnit(std::size_t index) {
    if (!document_->isOpen() || index >= document_->project().units.size()) {
        return nullptr;
    }
    // The unit is copied, so no reference into the units list is held while the new screen is
    // opened.
    const ProjectUnit unit = document_->project().units[index];
    CalculationScreen* screen = openScreen_(unit.series);
    // When no screen could be opened for the series, nothing is shown and null is returned.
    if (screen == nullptr) {
        return nullptr;
    }
    screen->showUnit(unit, linkTo(unit.tag));
    screen->raise();
    screen->activateWindow();
    return screen;
}

bool ProjectSession::exportPdf(QWidget* from, UnitPagesChoice unitPages) {
    if (!document_->isOpen()) {
        return false;
    }
    const Project& project = document_->project();
    QString suggested = qtText(submittalFileName(project, language()));
    if (!document_->path().isEmpty()) {
        // A saved project's folder is offered for the PDF; an unsaved one leaves the chooser's
        // default folder.
        suggested = QFileInfo(document_->path()).dir().filePath(suggested);
    }
    const QString path =
        files_.savePath(from, suggested, ownWords("pdf_file_filter", language()), ".pdf");
    if (path.isEmpty()) {
        return false;
    }
    const SubmittalContext context{language(), todayText(), decimalSeparator(), unitPages};
    FileProblem problem;
    if (!submittal_.write(project, document_->reviews(), context, path, problem)) {
        messages_.show(
            fileNotSavedMessage(stdText(QDir::toNativeSeparators(path)), problem, language()),
            from);
        return false;
    }
    // Shown after a successful write, listing the units whose sheet is missing from the PDF.
    if (const auto missing = unitsWithoutSheetMessage(project, language())) {
        messages_.show(*missing, from);
    }
    return true;
}

bool ProjectSession::exportSpreadsheet(QWidget* from) {
    if (!document_->isOpen()) {
        return false;
    }
    const Project& project = document_->project();
    // Named as the submittal is, beside the project.
    QString suggested =
        QFileInfo(qtText(submittalFileName(project, language()))).completeBaseName() +
        QStringLiteral(".xlsx");
    if (!document_->path().isEmpty()) {
        suggested = QFileInfo(document_->path()).dir().filePath(suggested);
    }
    const QString path = files_.savePath(from, suggested, ownWords("xlsx_file_filter", language()),
                                         QStringLiteral(".xlsx"));
    if (path.isEmpty()) {
        return false;
    }
    const ScheduleBookContext context{language(), decimalSeparator(),
                                      isoTimestamp(QDateTime::currentSecsSinceEpoch())};
    FileProblem problem;
    if (!writeXlsxFile(scheduleSpreadsheet(project, document_->reviews(), context),
                       QFile::encodeName(path).toStdString(), &problem)) {
        messages_.show(
            fileNotSavedMessage(stdText(QDir::toNativeSeparators(path)), problem, language()),
            from);
        return false;
    }
    return true;
}

void ProjectSession::offerRecovery(QWidget* from) {
    // Before any language is chosen, the system's.
    const int language = languageBeforeChoice(state_.LanguageCode, stdText(QLocale().name()));
    // The orphans are listed once, newest first, before any copy is restored or discarded.
    for (const RecoveryCopy& copy : ProjectRecovery::orphans(document_->recovery().folder())) {
        LoadedProject loaded = loadProjectFile(copy.copyPath, language);
        if (!loaded.project) {
            // Not offered, and not deleted either: another version of the
            // program may read it.
            continue;
        }
        const std::string name = loaded.project->info.name.empty()
                                     ? std::string(ownText("untitled", language))
                                     : loaded.project->info.name;
        const std::string when = stdText(QLocale().toString(copy.written, QLocale::ShortFormat));
        switch (dialogs_.ask(from, ownWords("restore_question", language, {name, when}),
                             ownWords("restore", language), ownWords("discard", language),
                             ownWords("later", language))) {
        case ProjectDialogs::Answer::Yes:
            // When restore fails, the loop goes on to offer the next copy; the first success ends
            // the offer.
            if (document_->restore(std::move(*loaded.project), std::move(loaded.reviews), copy)) {
                showWindow(from);
                return;
            }
            break;
        case ProjectDialogs::Answer::No:
            // A false result means another run took the copy meanwhile. It is ignored, and the
            // next copy is offered.
            ProjectRecovery::discard(copy);
            break;
        case ProjectDialogs::Answer::Cancel:
            // Put off: the copy is left as it is for the next start.
            break;
        }
    }
}

} // namespace rooftop
