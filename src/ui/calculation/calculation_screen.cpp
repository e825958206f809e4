#include "ui/calculation/calculation_screen.h"

#include "core/calculation/input_rules.h"
#include "core/data/model_catalogue.h"
#include "core/texts/language_texts.h"
#include "ui/calculation/input_box_guard.h"
#include "ui/calculation/part_load_window.h"
#include "ui/calculation/performance_map_window.h"
#include "ui/calculation/psychrometric_chart_window.h"
#include "ui/calculation/screen_boxes.h"
#include "ui/common/program_state.h"
#include "ui/common/screen_navigator.h"
#include "ui/platform/locale_numbers.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/window_placement.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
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

// One row of the conditions or the results: caption, box and unit.
struct BoxRow {
    CaptionRole role;
    const char* caption; // object name of the caption label
    const char* box;
    std::string_view unit;
};

// The conditions the series' screen has, in screen order.
std::vector<BoxRow> inputRows(Series series) {
    std::vector<BoxRow> rows;
    for (const ConditionBox& b : kConditionBoxes) {
        if (hasCondition(series, b.condition)) {
            const ConditionInfo& info = conditionInfo(b.condition);
            rows.push_back({info.caption, b.caption, b.box, quantityRow(b.condition).unit});
        }
    }
    return rows;
}

std::vector<BoxRow> resultRows() {
    std::vector<BoxRow> rows;
    for (const ResultBox& b : kResultBoxes) {
        const ResultInfo& info = resultInfo(b.result);
        rows.push_back({info.caption, b.caption, b.box, quantityRow(b.result).unit});
    }
    return rows;
}

// The caption label of a role on this window, where the texts leave it to us.
const char* ownCaptionControl(CaptionRole role) {
    for (const ConditionBox& b : kConditionBoxes) {
        if (conditionInfo(b.condition).caption == role) {
            return b.caption;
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

std::string CalculationScreen::shownCapacity() const {
    return stdText(box(resultBox(Result::Capacity).box)->text());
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
    auto addRows = [&](const char* groupName, const std::vector<BoxRow>& rows, bool readOnly) {
        auto* frame = new QGroupBox(central);
        frame->setObjectName(groupName);
        auto* grid = new QGridLayout(frame);
        grid->setVerticalSpacing(6);
        int row = 0;
        for (const BoxRow& r : rows) {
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
            auto* unit = new QLabel(qtText(r.unit), frame);
            unit->setObjectName(QString("Unit") + r.box);
            unit->setMinimumWidth(40);
            grid->addWidget(unit, row, 2);
            ++row;
        }
        grid->setRowStretch(row, 1);
        columns->addWidget(frame);
    };
    addRows("Condizioni", inputRows(series_), false);
    addRows("Risultati", resultRows(), true);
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
    connect(box(resultBox(Result::Capacity).box), &QLineEdit::textChanged, this,
            [this](const QString& capacity) {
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
    for (const ConditionBox& r : kConditionBoxes) {
        if (QLineEdit* b = box(r.box)) {
            guard_->guardBox(b);
            connect(b, &QLineEdit::textChanged, this, [this, b] { inputChanged(b); });
            connect(b, &QLineEdit::returnPressed, this, [this] { calculate(); });
        }
    }
    for (const ResultBox& r : kResultBoxes) {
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
    for (const ConditionBox& b : kConditionBoxes) {
        if (QLineEdit* edit = box(b.box)) {
            r.conditions[b.condition] = stdText(edit->text());
        }
    }
    r.languageCode = state_.LanguageCode;
    r.decimalSeparator = decimalSeparator();
    return r;
}

bool CalculationScreen::calculate() {
    const CalculationRequest typed = request();
    // Every box as leaving it would check it, whichever way the command came:
    // a value typed and never left is no exception.
    if (const std::optional<BoxRefusal> refusal = calculateRefusal(typed)) {
        QLineEdit* refused = box(conditionBox(refusal->condition).box);
        refused->setFocus(Qt::OtherFocusReason);
        // No result on the screen: the chart that follows it shows none either.
        airPath_.reset();
        if (chartWindow_) {
            chartWindow_->showPath(airPath_);
        }
        messages_.showAll(refusal->verdict.messages, this);
        if (refusal->verdict.emptyBox) {
            refused->clear();
        }
        return false;
    }
    const CalculationOutcome outcome = calcola(typed, state_.report);
    messages_.showAll(outcome.messages, this);
    if (outcome.update == ResultUpdate::None) {
        return false;
    }
    airPath_ = airPath(outcome);
    if (chartWindow_) {
        chartWindow_->showPath(airPath_);
    }
    if (outcome.update == ResultUpdate::EmptyLimited) {
        emptyResults(limitedResults());
        return false;
    }
    for (const ResultBox& b : kResultBoxes) {
        setBoxText(b.box, shownText(outcome.shown, b.result, typed.decimalSeparator));
        if (const std::optional<std::string>& caption = outcome.captions[b.result]) {
            labels_[b.caption]->setText(qtText(*caption));
        }
    }
    if (outcome.report) {
        state_.report = *outcome.report;
        state_.reportUnit = projectLink_;
        state_.report.Cliente = navigator_.projectClient(projectLink_);
    }
    messages_.showAll(outcome.afterResults, this);
    return true;
}

void CalculationScreen::emptyResults(const std::vector<Result>& results) {
    for (const Result result : results) {
        box(resultBox(result).box)->clear();
    }
}

bool CalculationScreen::keyAllowed(QLineEdit* b, char32_t key) {
    const auto which = conditionOfBox(stdText(b->objectName()));
    if (!which) {
        return true;
    }
    // The box's text as it would read with the key typed over the selection.
    const QString typed = QString::fromUcs4(&key, 1);
    QString text = b->text();
    if (b->hasSelectedText()) {
        text.replace(b->selectionStart(), b->selectedText().size(), typed);
    } else {
        text.insert(b->cursorPosition(), typed);
    }
    switch (keyVerdict(series_, *which, key, stdText(text), decimalSeparator())) {
    case KeyVerdict::Enters:
        return true;
    case KeyVerdict::Dropped:
        // Not taken, and said so where it does not stop the typing.
        statusBar()->showMessage(
            qtText(droppedKeyNote(*which, stdText(typed), state_.LanguageCode)), 6000);
        return false;
    case KeyVerdict::SecondSeparator:
        messages_.show(secondSeparatorMessage(state_.LanguageCode), this);
        return false;
    }
    return false;
}

void CalculationScreen::forgetAccessoryData() {
    burnerData_.reset();
    hotWaterCoilData_.reset();
    burnerFor_.reset();
    hotWaterCoilFor_.reset();
}

bool CalculationScreen::leaveAllowed(QLineEdit* b) {
    const auto which = conditionOfBox(stdText(b->objectName()));
    if (!which) {
        return true;
    }
    const std::string boxText = stdText(b->text());
    // The ranges of the mode's class in every language, as the Calculate
    // command and rooftop-calc check them.
    const std::string mode = stdText(mode_->currentText());
    const std::string refrigerant = stdText(refrigerant_->currentText());
    const std::string model = stdText(model_->currentText());
    const LeaveVerdict verdict = leaveCheck(
        {series_, *which, boxText, checkedModeWord(mode), refrigerant, model, decimalSeparator()});
    messages_.showAll(verdict.messages, this);
    if (verdict.emptyBox) {
        b->clear();
    }
    return verdict.accepted;
}

void CalculationScreen::inputChanged(QLineEdit* b) {
    if (const auto which = conditionOfBox(stdText(b->objectName()))) {
        emptyResults(resultsEmptiedBy(series_, *which));
        if (*which == Condition::AirFlow) {
            forgetAccessoryData();
        }
    }
}

void CalculationScreen::applyEdits(const ScreenEdits& edits) {
    for (const ScreenEdit& edit : edits) {
        if (const auto* condition = std::get_if<Condition>(&edit.field)) {
            setBoxText(conditionBox(*condition).box, edit.text);
        } else if (const auto* result = std::get_if<Result>(&edit.field)) {
            setBoxText(resultBox(*result).box, edit.text);
        } else {
            model_->setEditText(qtText(edit.text));
        }
    }
}

void CalculationScreen::modelChosen() {
    forgetAccessoryData();
    applyEdits(modelChoiceEdits(series_, stdText(model_->currentText()),
                                stdText(mode_->currentText()), decimalSeparator()));
}

void CalculationScreen::refrigerantChosen() {
    forgetAccessoryData();
    applyEdits(refrigerantChoiceEdits(series_));
}

void CalculationScreen::modeChosen() {
    forgetAccessoryData();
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
    // The window sizes the unit the record holds: without a result here, that
    // would be another unit, so none opens.
    const bool calculated = step.calculate && calculate();
    state_.report.Opzione_riscaldamento = step.Opzione_riscaldamento;
    if (step.openWindow && calculated) {
        if (chosen == HeatingOption::Burner) {
            navigator_.openBurnerWindow(this);
        } else {
            navigator_.openHotWaterCoilWindow(this);
        }
    }
}

std::string CalculationScreen::chosenHeatingOption() const {
    const auto code = [](HeatingOption option) { return std::string(heatingOptionCode(option)); };
    return burner_->isChecked()     ? code(HeatingOption::Burner)
           : hotWater_->isChecked() ? code(HeatingOption::HotWaterCoil)
           : heatPump_->isChecked() ? code(HeatingOption::HeatPump)
                                    : std::string();
}

void CalculationScreen::setHeatingOption(const std::string& option) {
    const std::optional<HeatingOption> given = heatingOptionOf(option);
    QRadioButton* chosen = given == HeatingOption::Burner         ? burner_
                           : given == HeatingOption::HotWaterCoil ? hotWater_
                           : given == HeatingOption::HeatPump     ? heatPump_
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
    return unitFromScreen(request(),
                          {chosenHeatingOption(), burnerData_, hotWaterCoilData_, burnerFor_,
                           hotWaterCoilFor_, shownRatingPowers()},
                          tag, quantity);
}

void CalculationScreen::keepAccessoryData(HeatingOption option, const ReportData& record) {
    if (option == HeatingOption::Burner) {
        burnerData_ = record.burner;
        burnerFor_ = record.burnerFor;
    } else if (option == HeatingOption::HotWaterCoil) {
        hotWaterCoilData_ = record.hotWaterCoil;
        hotWaterCoilFor_ = record.hotWaterCoilFor;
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
    const CalculationRequest saved = unitRequest(unit, decimalSeparator());
    for (const ConditionBox& b : kConditionBoxes) {
        setBoxText(b.box, saved.conditions[b.condition]);
    }
    setHeatingOption(unit.heatingOption);
    burnerData_ = unit.burner;
    hotWaterCoilData_ = unit.hotWaterCoil;
    burnerFor_ = sizedUnitOf(unit);
    hotWaterCoilFor_ = sizedUnitOf(unit);
    ratingPowers_ = GivenRatingPowers{unit.model, unit.ratingPowers};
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
    if (const auto refusal = dataSheetRefusal(shownCapacity())) {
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
    if (const auto refusal = dataSheetRefusal(shownCapacity())) {
        messages_.show(*refusal, this);
        return nullptr;
    }
    const CalculationRequest shown = request();
    auto* window =
        new PartLoadWindow(shown, state_.LanguageCode, messages_, this, shownRatingPowers());
    connect(window, &PartLoadWindow::ratingPowersChanged, this, [this, window, shown] {
        ratingPowers_ = GivenRatingPowers{shown.model, window->ratingPowers()};
    });
    centreOnWindow(window, this);
    window->show();
    return window;
}

RatingPowers CalculationScreen::shownRatingPowers() const {
    if (ratingPowers_ && ratingPowers_->model == stdText(model_->currentText())) {
        return ratingPowers_->powers;
    }
    return {};
}

PsychrometricChartWindow* CalculationScreen::openPsychrometricChart() {
    if (const auto refusal = dataSheetRefusal(shownCapacity())) {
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
    if (const auto refusal = dataSheetRefusal(shownCapacity())) {
        messages_.show(*refusal, this);
        return;
    }
    navigator_.previewDataSheet(this);
}

void CalculationScreen::printDataSheet() {
    if (const auto refusal = dataSheetRefusal(shownCapacity())) {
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
    for (const ConditionBox& row : kConditionBoxes) {
        QLineEdit* b = box(row.box);
        if (b == nullptr) {
            continue;
        }
        // As given: the Calculate command checks every box, and a character
        // dropped here would change the number without a word.
        b->setText(qtText(entry.conditions[row.condition]));
    }
    calculate();
}

// The close box leads back to the options screen, as the back button does:
// closing one window leaves the program, its project and the other screens
// as they are.
void CalculationScreen::closeEvent(QCloseEvent* event) {
    navigator_.backToOptions(this);
    event->accept();
}

} // namespace rooftop
