#include "ui/documents/project_commands.h"
#include "ui/platform/own_words.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>

namespace rooftop {

namespace {

struct MenuItem {
    const char* name;
    OwnTextKey text;
};

constexpr MenuItem kItems[] = {
    {"mnuProgetto", "project_menu"},
    {"mnuNuovoProgetto", "new_project"},
    {"mnuApriProgetto", "open_project"},
    {"mnuSalvaProgetto", "save_project"},
    {"mnuSalvaProgettoConNome", "save_project_as"},
    {"mnuProgettiRecenti", "recent_projects"},
};

// The recent files, numbered for the keyboard, each opening its file.
void listRecent(QWidget* window, QMenu* recent, ProjectCommands& commands) {
    recent->clear();
    const QStringList paths = commands.recentProjects();
    if (paths.isEmpty()) {
        QAction* none = recent->addAction(
            ownWords("no_recent_projects", recent->property("languageCode").toInt()));
        none->setEnabled(false);
        return;
    }
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QAction* item = recent->addAction(
            QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace('&', "&&")));
        item->setObjectName(QString("mnuProgettoRecente%1").arg(i + 1));
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setStatusTip(QDir::toNativeSeparators(path));
        QObject::connect(item, &QAction::triggered, window,
                         [window, &commands, path] { commands.openRecentProject(window, path); });
    }
}

} // namespace

QMenu* addProjectMenu(QWidget* window, QMenu* menu, ProjectCommands& commands) {
    menu->setObjectName("mnuProgetto");
    menu->menuAction()->setObjectName("mnuProgetto");
    const auto addItem = [&](const char* name, QKeySequence shortcut, auto command) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, window, command);
        return action;
    };
    addItem("mnuNuovoProgetto", QKeySequence(),
            [window, &commands] { commands.newProject(window); });
    addItem("mnuApriProgetto", QKeySequence(),
            [window, &commands] { commands.openProject(window); });
    QAction* save = addItem("mnuSalvaProgetto", QKeySequence(),
                            [window, &commands] { commands.saveProject(window); });
    QAction* saveAs = addItem("mnuSalvaProgettoConNome", QKeySequence(),
                              [window, &commands] { commands.saveProjectAs(window); });
    menu->addSeparator();
    QMenu* recent = menu->addMenu(QString());
    recent->setObjectName("mnuProgettiRecenti");
    recent->menuAction()->setObjectName("mnuProgettiRecenti");
    QObject::connect(menu, &QMenu::aboutToShow, window, [&commands, save, saveAs] {
        save->setEnabled(commands.hasProject());
        saveAs->setEnabled(commands.hasProject());
    });
    QObject::connect(recent, &QMenu::aboutToShow, window,
                     [window, recent, &commands] { listRecent(window, recent, commands); });
    listRecent(window, recent, commands);
    return menu;
}

void applyProjectMenuTexts(QMenu* menu, int languageCode) {
    for (const MenuItem& item : kItems) {
        const QString name = item.name;
        if (menu->objectName() == name) {
            menu->setTitle(ownWords(item.text, languageCode));
        } else if (auto* submenu = menu->findChild<QMenu*>(name)) {
            submenu->setTitle(ownWords(item.text, languageCode));
            submenu->setProperty("languageCode", languageCode);
        } else {
            for (QAction* action : menu->actions()) {
                if (action->objectName() == name) {
                    action->setText(ownWords(item.text, languageCode));
                }
            }
        }
    }
}

} // namespace rooftop
