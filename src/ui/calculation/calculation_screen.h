#pragma once

#include "core/calculation/air_path.h"
#include "core/calculation/calculation_driver.h"
#include "core/calculation/input_rules.h"
#include "core/calculation/screen_commands.h"
#include "core/documents/project.h"
#include "ui/common/project_link.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QAction;

namespace rooftop {

struct ProgramState;
struct CalculationScreenTexts;
class MessagePresenter;
class ScreenNavigator;
class InputBoxGuard;
class PerformanceMapWindow;
class PartLoadWindow;
class PsychrometricChartWindow;

// The working window of one series: inputs, the Calculate command and the
// results. Every decision is the core's; this class forwards events to it and
// shows its answers.
class CalculationScreen : public QMainWindow {
    Q_OBJECT
  public:
    CalculationScreen(Series series, ProgramState& state, MessagePresenter& messages,
                      ScreenNavigator& navigator, QWidget* parent = nullptr);

    Series series() const { return series_; }

    // The Calculate command, as Command1, mnuCalcola, its shortcut and Enter
    // in a box run it: every box through its leave check first, then the
    // calculation. True when it shows a result.
    bool calculate();

    // A new performance-map window of the inputs shown, when they show a
    // result; otherwise the refusal is shown and nothing opens.
    PerformanceMapWindow* openPerformanceMap();

    // The psychrometric chart of the result shown, which then follows every
    // calculation of this screen; one window per screen. Refused like the map
    // without a result.
    PsychrometricChartWindow* openPsychrometricChart();

    // A new part-load window of the unit and conditions shown, when they show a
    // result (the menu item is enabled only then).
    PartLoadWindow* openPartLoad();

    // Picks the mode, refrigerant and model of `entry` in the lists and types
    // its conditions into the boxes, each through the handler a user's action
    // runs, then runs the Calculate command.
    void enterAndCalculate(const CalculationRequest& entry);

    // The project unit this screen shows, if it came from one or was added to
    // one; "Aggiungi al progetto" offers its tag again.
    const ProjectLink& projectLink() const { return projectLink_; }
    // The lists and boxes as they stand, as the Calculate command reads them.
    CalculationRequest shownRequest() const { return request(); }
    void setProjectLink(ProjectLink link) { projectLink_ = std::move(link); }
    // The unit the screen shows, computed, under `tag`; nullopt when a box
    // holds no number.
    std::optional<ProjectUnit> projectUnit(const std::string& tag, int quantity) const;
    // Brings a saved unit back: every list, option button and box as saved,
    // its accessory data in the record, and the Calculate command run.
    void showUnit(const ProjectUnit& unit, ProjectLink link);
    // What an accessory window opened from this screen saved into the record.
    void keepAccessoryData(HeatingOption option, const ReportData& record);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void buildMenus();
    void connectHandlers();
    void applyLanguageTexts();
    void applyTexts(const CalculationScreenTexts& texts);

    QLineEdit* box(const char* name) const;
    void setBoxText(const char* name, const std::string& text);
    std::string shownCapacity() const; // the capacity box's text
    CalculationRequest request() const;

    void heatingOptionChosen(QRadioButton* option);
    std::string chosenHeatingOption() const;
    void setHeatingOption(const std::string& option);
    void previewDataSheet();
    void printDataSheet();
    void emptyResults(const std::vector<Result>& results);
    void applyEdits(const ScreenEdits& edits);

    bool keyAllowed(QLineEdit* box, char32_t key);
    // A change of the unit (model, refrigerant, mode, air flow): accessory
    // figures saved for the unit before are not this one's.
    void forgetAccessoryData();
    bool leaveAllowed(QLineEdit* box);
    void inputChanged(QLineEdit* box);
    void modelChosen();
    void refrigerantChosen();
    void modeChosen();

    Series series_;
    ProgramState& state_;
    MessagePresenter& messages_;
    ScreenNavigator& navigator_;
    InputBoxGuard* guard_ = nullptr;

    QComboBox* mode_ = nullptr;               // Combo3
    QComboBox* model_ = nullptr;              // Combo1
    QComboBox* refrigerant_ = nullptr;        // Combo2
    QRadioButton* burner_ = nullptr;          // Bruciatore
    QRadioButton* hotWater_ = nullptr;        // Batteria
    QRadioButton* heatPump_ = nullptr;        // Pompa
    std::map<std::string, QLineEdit*> boxes_; // inputs and results, by object name
    std::map<std::string, QLabel*> labels_;   // captions, by object name
    std::map<std::string, QToolButton*> buttons_;
    std::map<std::string, QAction*> actions_; // menus and their items, by object name

    std::optional<AirPath> airPath_; // of the last calculation
    QPointer<PsychrometricChartWindow> chartWindow_;
    ProjectLink projectLink_;
    std::optional<BurnerData> burnerData_;
    std::optional<HotWaterCoilData> hotWaterCoilData_;
    std::optional<SizedUnit> burnerFor_; // the unit each was saved for
    std::optional<SizedUnit> hotWaterCoilFor_;
    // The fans' and controls' powers given in a part-load window or by the
    // project unit shown, with the model they are of: another model has its
    // own fans, and takes none of them.
    struct GivenRatingPowers {
        std::string model;
        RatingPowers powers;
    };
    std::optional<GivenRatingPowers> ratingPowers_;
    RatingPowers shownRatingPowers() const;
};

} // namespace rooftop
