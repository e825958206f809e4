#pragma once

#include "core/data/series.h"
#include "ui/documents/project_commands.h"

#include <QMainWindow>

#include <array>
#include <string_view>

class QAbstractButton;

namespace rooftop {

struct ProgramState;
struct ControlText;
class MessagePresenter;

// Where the options screen's commands lead; the project menu's too.
class OptionsNavigator : public ProjectCommands {
  public:
    virtual ~OptionsNavigator() = default;
    // Sets the series' mark, hides the options screen and opens a new
    // calculation screen of the series.
    virtual void openSeries(Series series) = 0;
    // Hides the options screen and shows the supply document window of that name.
    virtual void openDocument(std::string_view window) = 0;
    // The selection of units by required load.
    virtual void openLoadSelection() = 0;
    // The language buttons chose another language.
    virtual void languageChanged() = 0;
    // Ends the program once unsaved work is settled; false when the user
    // keeps it running.
    virtual bool exitProgram() = 0;
};

// Opzioni: the home screen, for the whole run. The series, the language, the
// supply documents and the end of the program; the rules are the core's.
class OptionsScreen : public QMainWindow {
    Q_OBJECT
  public:
    OptionsScreen(ProgramState& state, MessagePresenter& messages, OptionsNavigator& navigator,
                  QWidget* parent = nullptr);

    // Lingua: applies the first selected language button.
    void lingua();

  protected:
    // The close box ends the program, hidden calculation screens or not, once
    // unsaved work is settled.
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void buildMenus();
    void applyText(const ControlText& text);
    void applyAddedTexts();

    void seriesButton(Series series);
    void capitolatoButton();

    ProgramState& state_;
    MessagePresenter& messages_;
    OptionsNavigator& navigator_;
    std::array<QAbstractButton*, 6> languageButtons_{}; // in kLanguageButtons order
};

} // namespace rooftop
