#pragma once

#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace rooftop {

// The commands of the project menu, wherever the menu is.
class ProjectCommands {
  public:
    virtual ~ProjectCommands() = default;

    // `from` is the window whose menu was used; questions are asked over it.
    virtual void newProject(QWidget* from) = 0;
    virtual void openProject(QWidget* from) = 0;
    virtual void openRecentProject(QWidget* from, const QString& path) = 0;
    virtual void saveProject(QWidget* from) = 0;
    virtual void saveProjectAs(QWidget* from) = 0;
    // Newest first.
    virtual QStringList recentProjects() const = 0;
    virtual bool hasProject() const = 0;
};

// mnuProgetto: "Nuovo progetto", "Apri progetto…", "Salva progetto", "Salva
// progetto con nome…" and the recent projects, listed afresh each time the
// menu opens.
QMenu* addProjectMenu(QWidget* window, QMenu* menu, ProjectCommands& commands);

// The menu's texts in a language; the recent files keep their names.
void applyProjectMenuTexts(QMenu* menu, int languageCode);

} // namespace rooftop
