#include "ui/calculation/calculation_screen.h"

#include "core/calculation/input_rules.h"
#include "core/data/model_catalogue.h"
#include "core/texts/language_texts.h"
#include "ui/calculation/input_box_guard.h"
#include "ui/calculation/part_load_window.h"
#include "ui/calculation/performance_map_window.h"
#include "ui/calculation/psychrometric_chart_window.h"
#include "ui/common/program_state.h"
#include "ui/common/screen_navigator.h"
#include "ui/platform/locale_numbers.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/window_placement.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace rooftop {

namespace {

const char* seriesWord(Series series) {
    return seriesName(series).data();
}

struct BoxRow {
    CaptionRole role;
    const char* caption; // object name of the caption label
    const char* box;
    const char* unit;
};

// Inputs and results in screen order.
constexpr BoxRow kInputs[] = {
    {CaptionRole::ReturnTemperature, "Label1", "Text1", "°C"},
    {CaptionRole::ReturnHumidity, "Label2", "Text2", "%"},
    {CaptionRole::AirFlow, "Label3", "Text3", "m3/h"},
    {CaptionRole::OutdoorShare, "Label4", "Text4", "%"},
    {CaptionRole::OutdoorTemperature, "Label5", "Text5", "°C"},
    {CaptionRole::OutdoorHumidity, "Label6", "Text6", "%"},
    {CaptionRole::Distance, "Label46", "Text25", "m"},
};
constexpr BoxRow kResults[] = {
    {CaptionRole::Capacity, "Label7", "Text7", "kW"},
    {CaptionRole::AbsorbedPower, "Label8", "Text8", "kW"},
    {CaptionRole::Cop, "Label52", "Text22", ""},
    {CaptionRole::SupplyTemperature, "Label9", "Text9", "°C"},
    {CaptionRole::SupplyHumidity, "Label10", "Text10", "%"},
    {CaptionRole::OutdoorLimit, "Label33", "Text21", "°C"},
    {CaptionRole::SoundPower, "Label45", "Text23", "dB(A)"},
    {CaptionRole::SoundPressure, "Label44", "Text24", "dB(A)"},
};

// The caption label of a role on this window, where the texts leave it to us.
const char* ownCaptionControl(CaptionRole role) {
    for (const BoxRow& r : kInputs) {
        if (r.role == role) {
            return r.caption;
        }
    }
    return role == CaptionRole::RefrigerantList ? "Label47" : nullptr;
}

} // namespace

CalculationScreen::CalculationScreen(Series series, ProgramState& state, MessagePresenter& messages,
                                     ScreenNavigator& navigator, QWidget* parent)
    : QMainWindow(parent), series_(series), state_(state), messages_(messages),
      navigator_(navigator) {
    setObjectName(QString(seriesWord(series)) + "Screen");
    setWindowTitle(seriesWord(series));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildControls();
    buildMenus();
    connectHandlers();
    applyLanguageTexts();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit* CalculationScreen::box(const char* name) const {
    const auto it = boxes_.find(name);
    return it == boxes_.end() ? nullptr : it->second;
}

void CalculationScreen::setBoxText(const char* name, const std::string& value) {
    if (QLineEdit* b = box(name)) {
        b->setText(qtText(value));
    }
}

void CalculationScreen::buildControls() {
    auto* central = new QWidget(this);
    auto* page = new QVBoxLayout(central);
    page->setContentsMargins(14, 8, 14, 8);
    page->setSpacing(10);

    auto* banner = new QLabel(seriesWord(series_), central);
    banner->setObjectName("Titolo");
    QFont bannerFont = banner->font();
    bannerFont.setPointSize(26);
    bannerFont.setBold(true);
    bannerFont.setItalic(true);
    banner->setFont(bannerFont);
    banner->setAlignment(Qt::AlignCenter);
    banner->setStyleSheet("color: #1d3b57;");
    page->addWidget(banner);

    auto makeLabel = [&](const char* name, const QString& caption, QWidget* parent) {
        auto* label = new QLabel(caption, parent);
        label->setObjectName(name);
        labels_[name] = label;
        return label;
    };
    auto makeCombo = [&](const char* name, QWidget* parent) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(name);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMinimumWidth(170);
        return combo;
    };

    // The unit's choice: mode, model, refrigerant, heating option.
    auto* choice = new QGroupBox(central);
    auto* choiceGrid = new QGridLayout(choice);
    mode_ = makeCombo("Combo3", choice);
    model_ = makeCombo("Combo1", choice);
    for (int size : kSizes) {
        model_->addItem(qtText(modelText(seriesWord(series_), size)));
    }
    model_->setCurrentIndex(-1);
    model_->setEditText(QString());
    refrigerant_ = makeCombo("Combo2", choice);
    for (Refrigerant r : kRefrigerants) {
        refrigerant_->addItem(qtText(refrigerantText(r)));
    }
    refrigerant_->setCurrentIndex(0);
    choiceGrid->addWidget(makeLabel("Label23", QString(), choice), 0, 0);
    choiceGrid->addWidget(mode_, 0, 1);
    choiceGrid->addWidget(makeLabel("Label11", QString(), choice), 1, 0);
    choiceGrid->addWidget(model_, 1, 1);
    choiceGrid->addWidget(makeLabel("Label47", QString(), choice), 2, 0);
    choiceGrid->addWidget(refrigerant_, 2, 1);

    auto* options = new QGroupBox(choice);
    options->setObjectName("Frame1");
    auto* optionsRow = new QVBoxLayout(options);
    auto* group = new QButtonGroup(this);
    auto makeOption = [&](const char* name) {
        auto* option = new QRadioButton(options);
        option->setObjectName(name);
        group->addButton(option);
        optionsRow->addWidget(option);
        return option;
    };
    burner_ = makeOption("Bruciatore");
    hotWater_ = makeOption("Batteria");
    heatPump_ = makeOption("Pompa");
    choiceGrid->setColumnMinimumWidth(2, 24);
    choiceGrid->addWidget(options, 0, 3, 3, 1);
    choiceGrid->setColumnStretch(4, 1);
    page->addWidget(choice);

    // Conditions on the left, results on the right.
    auto* columns = new QHBoxLayout();
    columns->setSpacing(16);
    auto addRows = [&](const char* groupName, const BoxRow* rows, std::size_t count,
                       bool readOnly) {
        auto* frame = new QGroupBox(central);
        frame->setObjectName(groupName);
        auto* grid = new QGridLayout(frame);
        grid->setVerticalSpacing(6);
        int row = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const BoxRow& r = rows[i];
            if (r.role == CaptionRole::OutdoorShare && !hasOutdoorShare(series_)) {
                continue;
            }
            auto* edit = new QLineEdit(frame);
            edit->setObjectName(r.box);
            edit->setAlignment(Qt::AlignCenter);
            edit->setFixedWidth(96);
            edit->setReadOnly(readOnly);
            if (readOnly) {
                edit->setStyleSheet("QLineEdit { background: #eef3f8; color: #10263a; "
                                    "font-weight: bold; }");
            }
            boxes_[r.box] = edit;
            grid->addWidget(makeLabel(r.caption, QString(), frame), row, 0);
            grid->addWidget(edit, row, 1);
            auto* unit = new QLabel(r.unit, frame);
            unit->setObjectName(QString("Unit") + r.box);
            unit->setMinimumWidth(40);
            grid->addWidget(unit, row, 2);
            ++row;
        }
        grid->setRowStretch(row, 1);
        columns->addWidget(frame);
    };
    addRows("Condizioni", kInputs, std::size(kInputs), false);
    addRows("Risultati", kResults, std::size(kResults), true);
    page->addLayout(columns);

    // Picture buttons without captions.
    auto* buttonRow = new QHBoxLayout();
    auto makeButton = [&](const char* name, const char* icon) {
        auto* button = new QToolButton(central);
        button->setObjectName(name);
        button->setIcon(QIcon(QString(":/icons/") + icon));
        button->setIconSize(QSize(40, 40));
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::StrongFocus);
        buttons_[name] = button;
        buttonRow->addWidget(button);
        return button;
    };
    makeButton("Command1", "calculate.svg");
    makeButton("Command3", "preview.svg");
    makeButton("Command6", "flow_scheme.svg");
    buttonRow->addStretch(1);
    makeButton("Command5", "information.svg");
    makeButton("Command2", "back.svg");
    makeButton("Command4", "exit.svg");
    page->addLayout(buttonRow);

    setCentralWidget(central);
    statusBar()->setSizeGripEnabled(false);
}

void CalculationScreen::buildMenus() {
    auto addMenu = [&](const char* name) {
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        actions_[name] = menu->menuAction();
        return menu;
    };
    auto addItem = [&](QMenu* menu, const char* name, QKeySequence shortcut = {}) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        actions_[name] = action;
        return action;
    };
    const bool faroven = series_ == Series::Faroven;
    const bool corvalo = series_ == Series::Corvalo;
    const bool ustraneOrBristane = series_ == Series::Ustrane || series_ == Series::Bristane;

    // Captions come with the language texts.
    QMenu* file = addMenu("mnuFile");
    addItem(file, "mnuFilePrintSetup");
    addItem(file, "mnuFilePrintPreview");
    addItem(file, "mnuFilePrint", QKeySequence("Ctrl+P"));
    QMenu* options = addMenu("mnuOpzioni");
    addItem(options, "mnuCalcola", corvalo ? QKeySequence() : QKeySequence("Ctrl+N"));
    addItem(options, "mnuSchema_flusso",
            ustraneOrBristane ? QKeySequence("Ctrl+O") : QKeySequence());
    addItem(options, "mnuMappa");
    addItem(options, "mnuPsicrometrico");
    addItem(options, "mnuStagionali")->setEnabled(false);
    addItem(options, "mnuAggiungiProgetto")->setEnabled(false);
    addItem(options, "mnuIndietro", faroven ? QKeySequence("Ctrl+S") : QKeySequence());
    QMenu* exit = addMenu("mnuUscita");
    addItem(exit, "mnuFileExit");
}

void CalculationScreen::connectHandlers() {
    auto onClick = [&](const char* button, auto handler) {
        connect(buttons_[button], &QToolButton::clicked, this, handler);
    };
    auto onMenu = [&](const char* item, auto handler) {
        connect(actions_[item], &QAction::triggered, this, handler);
    };
    onClick("Command1", [this] { calculate(); });
    onMenu("mnuCalcola", [this] { calculate(); });
    onClick("Command2", [this] { navigator_.backToOptions(this); });
    onMenu("mnuIndietro", [this] { navigator_.backToOptions(this); });
    onClick("Command3", [this] { previewDataSheet(); });
    onMenu("mnuFilePrintPreview", [this] { previewDataSheet(); });
    onMenu("mnuFilePrint", [this] { printDataSheet(); });
    onClick("Command4", [this] { navigator_.exitProgram(); });
    onMenu("mnuFileExit", [this] { navigator_.exitProgram(); });
    onClick("Command5", [this] { navigator_.showAbout(this); });
    onClick("Command6", [this] { navigator_.showFlowScheme(this, series_); });
    onMenu("mnuSchema_flusso", [this] { navigator_.showFlowScheme(this, series_); });
    onMenu("mnuMappa", [this] { openPerformanceMap(); });
    onMenu("mnuPsicrometrico", [this] { openPsychrometricChart(); });
    onMenu("mnuStagionali", [this] { openPartLoad(); });
    onMenu("mnuAggiungiProgetto", [this] { navigator_.addToProject(this); });
    // A unit is added, and rated, with the result it shows.
    connect(box("Text7"), &QLineEdit::textChanged, this, [this](const QString& capacity) {
        actions_["mnuAggiungiProgetto"]->setEnabled(!capacity.isEmpty());
        actions_["mnuStagionali"]->setEnabled(!capacity.isEmpty());
    });
    // mnuFilePrintSetup does nothing.

    for (QRadioButton* option : {burner_, hotWater_, heatPump_}) {
        connect(option, &QRadioButton::clicked, this,
                [this, option] { heatingOptionChosen(option); });
    }
    connect(model_, &QComboBox::activated, this, [this] { modelChosen(); });
    connect(refrigerant_, &QComboBox::activated, this, [this] { refrigerantChosen(); });
    connect(mode_, &QComboBox::activated, this, [this] { modeChosen(); });

    guard_ = new InputBoxGuard(
        this, [this](QLineEdit* b, char32_t key) { return keyAllowed(b, key); },
        [this](QLineEdit* b) { return leaveAllowed(b); });
    for (const BoxRow& r : kInputs) {
        if (QLineEdit* b = box(r.box)) {
            guard_->guardBox(b);
            connect(b, &QLineEdit::textChanged, this, [this, b] { inputChanged(b); });
        }
    }
    for (const BoxRow& r : kResults) {
        guard_->watchControl(box(r.box));
    }
    for (QWidget* control : std::initializer_list<QWidget*>{mode_, model_, refrigerant_, burner_,
                                                            hotWater_, heatPump_}) {
        guard_->watchControl(control);
    }
    for (const auto& [name, button] : buttons_) {
        guard_->watchControl(button);
    }
}

void CalculationScreen::applyTexts(const CalculationScreenTexts& texts) {
    for (const CaptionText& caption : texts.captions) {
        const std::string name(caption.control ? *caption.control
                                               : std::string_view(ownCaptionControl(caption.role)));
        if (QWidget* control = findChild<QWidget*>(qtText(name))) {
            if (auto* label = qobject_cast<QLabel*>(control)) {
                label->setText(qtText(caption.text));
            } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
                option->setText(qtText(caption.text));
            }
        }
    }
    mode_->clear();
    for (std::string_view entry : texts.modeEntries) {
        mode_->addItem(qtText(entry));
    }
    mode_->setCurrentIndex(0);
    for (const ControlText& item : texts.menusAndToolTips) {
        const std::string name(item.control);
        const QString value = qtText(item.text);
        if (item.property == TextProperty::ToolTip) {
            if (auto it = buttons_.find(name); it != buttons_.end()) {
                it->second->setToolTip(value);
            }
        } else if (auto it = actions_.find(name); it != actions_.end()) {
            it->second->setText(value);
        }
    }
}

void CalculationScreen::applyLanguageTexts() {
    applyTexts(italianCalculationScreenTexts(series_));
    if (const auto texts = calculationScreenTexts(series_, state_.LanguageCode)) {
        applyTexts(*texts);
    }
}

CalculationRequest CalculationScreen::request() const {
    CalculationRequest r;
    r.series = series_;
    r.model = stdText(model_->currentText());
    r.refrigerant = stdText(refrigerant_->currentText());
    r.mode = stdText(mode_->currentText());
    r.returnTemperature = stdText(box("Text1")->text());
    r.returnHumidity = stdText(box("Text2")->text());
    r.airFlow = stdText(box("Text3")->text());
    if (QLineEdit* share = box("Text4")) {
        r.outdoorShare = stdText(share->text());
    }
    r.outdoorTemperature = stdText(box("Text5")->text());
    r.outdoorHumidity = stdText(box("Text6")->text());
    r.distance = stdText(box("Text25")->text());
    r.languageCode = state_.LanguageCode;
    r.decimalSeparator = decimalSeparator();
    return r;
}

void CalculationScreen::calculate() {
    const CalculationOutcome outcome = calcola(request(), state_.report);
    messages_.showAll(outcome.messages, this);
    if (outcome.update == ResultUpdate::None) {
        return;
    }
    airPath_ = airPath(outcome);
    if (chartWindow_) {
        chartWindow_->showPath(airPath_);
    }
    if (outcome.update == ResultUpdate::EmptyLimited) {
        emptyResults(limitedResultBoxes());
        return;
    }
    const SelectionResult& r = outcome.result;
    setBoxText("Text7", r.Text7);
    setBoxText("Text8", r.Text8);
    setBoxText("Text9", r.Text9);
    setBoxText("Text10", r.Text10);
    setBoxText("Text22", r.Text22);
    if (outcome.Label44) {
        labels_["Label44"]->setText(qtText(*outcome.Label44));
    }
    if (outcome.Label7) {
        labels_["Label7"]->setText(qtText(*outcome.Label7));
    }
    if (outcome.Label33) {
        labels_["Label33"]->setText(qtText(*outcome.Label33));
    }
    setBoxText("Text24", r.Text24);
    setBoxText("Text23", r.Text23);
    setBoxText("Text21", r.Text21);
    if (outcome.report) {
        state_.report = *outcome.report;
        state_.reportUnit = projectLink_;
        state_.report.Cliente = navigator_.projectClient(projectLink_);
    }
    messages_.showAll(outcome.afterResults, this);
}

void CalculationScreen::emptyResults(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (QLineEdit* b = box(name.c_str())) {
            b->clear();
        }
    }
}

bool CalculationScreen::keyAllowed(QLineEdit* b, char32_t key) const {
    const auto which = inputBoxFromName(stdText(b->objectName()));
    return !which || keyAccepted(series_, *which, key, decimalSeparator());
}

bool CalculationScreen::leaveAllowed(QLineEdit* b) {
    const auto which = inputBoxFromName(stdText(b->objectName()));
    if (!which) {
        return true;
    }
    const std::string boxText = stdText(b->text());
    const std::string mode = stdText(mode_->currentText());
    const std::string refrigerant = stdText(refrigerant_->currentText());
    const std::string model = stdText(model_->currentText());
    const LeaveVerdict verdict =
        leaveCheck({series_, *which, boxText, mode, refrigerant, model, decimalSeparator()});
    messages_.showAll(verdict.messages, this);
    if (verdict.emptyBox) {
        b->clear();
    }
    return verdict.accepted;
}

void CalculationScreen::inputChanged(QLineEdit* b) {
    if (const auto which = inputBoxFromName(stdText(b->objectName()))) {
        emptyResults(resultBoxesEmptiedBy(series_, *which));
    }
}

void CalculationScreen::applyEdits(const ScreenEdits& edits) {
    for (const BoxText& edit : edits) {
        if (edit.box == "Combo1") {
            model_->setEditText(qtText(edit.text));
        } else if (edit.box == "Combo2") {
            refrigerant_->setEditText(qtText(edit.text));
        } else if (edit.box == "Combo3") {
            mode_->setEditText(qtText(edit.text));
        } else {
            setBoxText(std::string(edit.box).c_str(), edit.text);
        }
    }
}

void CalculationScreen::modelChosen() {
    applyEdits(modelChoiceEdits(series_, stdText(model_->currentText()),
                                stdText(mode_->currentText()), decimalSeparator()));
}

void CalculationScreen::refrigerantChosen() {
    applyEdits(refrigerantChoiceEdits(series_));
}

void CalculationScreen::modeChosen() {
    applyEdits(modeChoiceEdits(series_));
}

void CalculationScreen::heatingOptionChosen(QRadioButton* option) {
    const HeatingOption chosen = option == burner_     ? HeatingOption::Burner
                                 : option == hotWater_ ? HeatingOption::HotWaterCoil
                                                       : HeatingOption::HeatPump;
    const HeatingOptionStep step =
        chooseHeatingOption(chosen, stdText(model_->currentText()), state_.LanguageCode);
    if (step.refusal) {
        messages_.show(*step.refusal, this);
        if (step.focusHeatPump) {
            heatPump_->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    mode_->setEnabled(step.modeListEnabled);
    if (step.calculate) {
        calculate();
    }
    state_.report.Opzione_riscaldamento = step.Opzione_riscaldamento;
    if (step.openWindow) {
        if (chosen == HeatingOption::Burner) {
            navigator_.openBurnerWindow(this);
        } else {
            navigator_.openHotWaterCoilWindow(this);
        }
    }
}

std::string CalculationScreen::chosenHeatingOption() const {
    return burner_->isChecked()     ? "bruc"
           : hotWater_->isChecked() ? "btr"
           : heatPump_->isChecked() ? "pompa"
                                    : "";
}

void CalculationScreen::setHeatingOption(const std::string& option) {
    QRadioButton* chosen = option == "bruc"    ? burner_
                           : option == "btr"   ? hotWater_
                           : option == "pompa" ? heatPump_
                                               : nullptr;
    // No option chosen: the group lets go of its check for a moment.
    QButtonGroup* group = burner_->group();
    group->setExclusive(false);
    for (QRadioButton* button : {burner_, hotWater_, heatPump_}) {
        button->setChecked(button == chosen);
    }
    group->setExclusive(true);
    // Abilitazioni: the mode list is fixed while a burner or a coil heats.
    mode_->setEnabled(chosen != burner_ && chosen != hotWater_);
}

std::optional<ProjectUnit> CalculationScreen::projectUnit(const std::string& tag,
                                                          int quantity) const {
    return unitFromScreen(request(), {chosenHeatingOption(), burnerData_, hotWaterCoilData_}, tag,
                          quantity);
}

void CalculationScreen::keepAccessoryData(HeatingOption option, const ReportData& record) {
    if (option == HeatingOption::Burner) {
        burnerData_ = burnerData(record);
    } else if (option == HeatingOption::HotWaterCoil) {
        hotWaterCoilData_ = hotWaterCoilData(record);
    }
}

void CalculationScreen::showUnit(const ProjectUnit& unit, ProjectLink link) {
    const auto pick = [](QComboBox* list, const std::string& entryText) {
        const int index = list->findText(qtText(entryText));
        if (index >= 0) {
            list->setCurrentIndex(index);
            emit list->activated(index);
        } else {
            list->setEditText(qtText(entryText));
        }
    };
    // The saved mode word where this screen's list has it, else the entry of
    // its class in the language in use.
    if (mode_->findText(qtText(unit.mode)) < 0) {
        const int entry = classifyMode(unit.mode) == ModeClass::Heating ? 1 : 0;
        mode_->setCurrentIndex(entry);
        emit mode_->activated(entry);
    } else {
        pick(mode_, unit.mode);
    }
    pick(refrigerant_, unit.refrigerant);
    pick(model_, unit.model);
    const std::array<std::string, 7> texts = conditionTexts(unit.conditions, decimalSeparator());
    const char* const names[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text25"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        setBoxText(names[i], texts[i]);
    }
    setHeatingOption(unit.heatingOption);
    burnerData_ = unit.burner;
    hotWaterCoilData_ = unit.hotWaterCoil;
    projectLink_ = std::move(link);
    // Conditions the boxes would not have let through are refused with the
    // boxes' own words, not computed.
    if (const auto refusal = conditionsRefusal(unit)) {
        messages_.showAll(*refusal, this);
    } else {
        calculate();
    }
    if (state_.reportUnit == projectLink_) {
        restoreUnitExtras(state_.report, unit);
    }
}

PerformanceMapWindow* CalculationScreen::openPerformanceMap() {
    // The map starts from the result on screen, as the data sheet does.
    if (const auto refusal = dataSheetRefusal(stdText(box("Text7")->text()))) {
        messages_.show(*refusal, this);
        return nullptr;
    }
    auto* window =
        new PerformanceMapWindow(request(), state_.report, state_.LanguageCode, messages_, this);
    centreOnWindow(window, this);
    window->show();
    return window;
}

PartLoadWindow* CalculationScreen::openPartLoad() {
    if (const auto refusal = dataSheetRefusal(stdText(box("Text7")->text()))) {
        messages_.show(*refusal, this);
        return nullptr;
    }
    auto* window = new PartLoadWindow(request(), state_.LanguageCode, messages_, this);
    centreOnWindow(window, this);
    window->show();
    return window;
}

PsychrometricChartWindow* CalculationScreen::openPsychrometricChart() {
    if (const auto refusal = dataSheetRefusal(stdText(box("Text7")->text()))) {
        messages_.show(*refusal, this);
        return nullptr;
    }
    if (!chartWindow_) {
        chartWindow_ = new PsychrometricChartWindow(airPath_, state_.LanguageCode,
                                                    decimalSeparator(), messages_, this);
        centreOnWindow(chartWindow_, this);
    }
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
    return chartWindow_;
}

void CalculationScreen::previewDataSheet() {
    if (const auto refusal = dataSheetRefusal(stdText(box("Text7")->text()))) {
        messages_.show(*refusal, this);
        return;
    }
    navigator_.previewDataSheet(this);
}

void CalculationScreen::printDataSheet() {
    if (const auto refusal = dataSheetRefusal(stdText(box("Text7")->text()))) {
        messages_.show(*refusal, this);
        return;
    }
    navigator_.printDataSheet(this);
}

void CalculationScreen::enterAndCalculate(const CalculationRequest& entry) {
    auto pick = [](QComboBox* list, const std::string& entryText) {
        const int index = list->findText(qtText(entryText));
        if (index >= 0) {
            list->setCurrentIndex(index);
            emit list->activated(index);
        }
    };
    // The mode first: choosing it empties the model and the inputs.
    pick(mode_, entry.mode);
    pick(refrigerant_, entry.refrigerant);
    pick(model_, entry.model);
    const std::pair<const char*, const std::string*> typed[] = {
        {"Text1", &entry.returnTemperature},
        {"Text2", &entry.returnHumidity},
        {"Text3", &entry.airFlow},
        {"Text4", &entry.outdoorShare},
        {"Text5", &entry.outdoorTemperature},
        {"Text6", &entry.outdoorHumidity},
        {"Text25", &entry.distance},
    };
    for (const auto& [name, value] : typed) {
        QLineEdit* b = box(name);
        if (b == nullptr) {
            continue;
        }
        // What the key filter lets through, as if typed over the box's text.
        QString keys;
        for (const char32_t key : qtText(*value).toUcs4()) {
            if (keyAllowed(b, key)) {
                keys += QString::fromUcs4(&key, 1);
            }
        }
        b->setText(keys);
    }
    calculate();
}

} // namespace rooftop
