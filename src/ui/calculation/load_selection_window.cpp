#include "ui/calculation/load_selection_window.h"

#include "core/common/number_text.h"
#include "core/texts/language_texts.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/calculation/input_box_guard.h"
#include "ui/calculation/screen_boxes.h"
#include "ui/common/program_state.h"
#include "ui/platform/locale_numbers.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/own_words.h"
#include "ui/platform/qt_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace rooftop {

namespace {

constexpr const char* kLoadBox = "Carico";
constexpr const char* kSensibleBox = "Carico_sensibile";

// The condition boxes are named as on the calculation screens.
const char* boxOf(Condition condition) {
    return conditionBox(condition).box;
}

// Column headings double as sort keys: every cell sorts by the number it
// stands for, not by its text.
constexpr int kSortKey = Qt::UserRole + 1;
constexpr int kCandidateIndex = Qt::UserRole;

class SortItem final : public QTableWidgetItem {
  public:
    SortItem(const QString& shown, double key) : QTableWidgetItem(shown) {
        setData(kSortKey, key);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(kSortKey).toDouble() < other.data(kSortKey).toDouble();
    }
};

enum RankingColumn {
    RankCol,
    ModelCol,
    RefrigerantCol,
    AirFlowCol,
    CapacityCol,
    MarginCol,
    SensibleCol,
    PowerCol,
    CopCol,
    SupplyCol,
    SoundPressureCol,
    PriceCol,
    WeightCol,
    NotesCol,
    kRankingColumns
};

constexpr OwnTextKey kRankingHeadings[kRankingColumns] = {
    "rank_number", "model",          "refrigerant",          "air_flow_m3h",
    "capacity_kw", "margin_percent", "sensible_capacity_kw", "absorbed_power_kw",
    "cop",         "supply_air_c",   "sound_pressure_dba",   "price_euro",
    "weight_kg",   "notes",
};

enum RejectedColumn {
    RejModelCol,
    RejRefrigerantCol,
    RejAirFlowCol,
    RejCapacityCol,
    RejMarginCol,
    RejReasonCol,
    kRejectedColumns
};

constexpr OwnTextKey kRejectedHeadings[kRejectedColumns] = {
    "model", "refrigerant", "air_flow_m3h", "capacity_kw", "margin_percent", "reason",
};

double modelKey(const Candidate& c) {
    return static_cast<double>(static_cast<int>(c.series) * 1000 + c.size);
}

// A heading broken at the blank that leaves the shorter longest line, so that
// the numeric columns stay narrow.
QString twoLines(QString title) {
    qsizetype best = -1;
    qsizetype bestWidth = title.size();
    for (qsizetype i = title.indexOf(' '); i >= 0; i = title.indexOf(' ', i + 1)) {
        const qsizetype width = std::max(i, title.size() - i - 1);
        if (width < bestWidth) {
            best = i;
            bestWidth = width;
        }
    }
    if (best >= 0) {
        title[best] = '\n';
    }
    return title;
}

QTableWidget* makeTable(const char* name, QWidget* parent, const OwnTextKey* headings, int columns,
                        int languageCode) {
    auto* table = new QTableWidget(0, columns, parent);
    table->setObjectName(name);
    QStringList titles;
    for (int i = 0; i < columns; ++i) {
        titles << twoLines(ownWords(headings[i], languageCode));
    }
    table->setHorizontalHeaderLabels(titles);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setSectionsClickable(true);
    table->setSortingEnabled(true);
    return table;
}

QString joinedMessages(const Messages& messages) {
    QStringList lines;
    for (const Message& m : messages) {
        lines << qtText(m.text);
    }
    return lines.join('\n');
}

} // namespace

LoadSelectionWindow::LoadSelectionWindow(ProgramState& state, MessagePresenter& messages,
                                         ScreenOpener openScreen, QWidget* parent)
    : QWidget(parent), state_(state), messages_(messages), openScreen_(std::move(openScreen)) {
    setObjectName("Selezione_carico");
    setWindowFlags(Qt::Window);
    setWindowTitle(ownWords("selection_by_load", state_.LanguageCode));
    buildControls();
    connectHandlers();
    modeChosen();
    scopeChosen();
    resize(1320, 780);
}

QLineEdit* LoadSelectionWindow::box(const char* name) const {
    const auto it = boxes_.find(name);
    return it == boxes_.end() ? nullptr : it->second;
}

void LoadSelectionWindow::buildControls() {
    const int language = state_.LanguageCode;
    auto t = [&](OwnTextKey key) { return ownWords(key, language); };
    auto caption = [&](CaptionRole role) { return qtText(loadSelectionCaption(role, language)); };
    auto makeBox = [&](const char* name, QWidget* parent) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(name);
        edit->setAlignment(Qt::AlignCenter);
        edit->setFixedWidth(96);
        boxes_[name] = edit;
        return edit;
    };

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 10, 12, 10);
    page->setSpacing(10);
    auto* top = new QHBoxLayout();
    top->setSpacing(14);

    // What is asked for, and among which units.
    auto* asked = new QGroupBox(this);
    asked->setObjectName("Richiesta");
    auto* askedGrid = new QGridLayout(asked);
    askedGrid->setVerticalSpacing(6);
    mode_ = new QComboBox(asked);
    mode_->setObjectName("ComboModo");
    // The words of the mode list of the screens that will open.
    const CalculationScreenTexts screenTexts =
        calculationScreenTexts(Series::Faroven, language)
            .value_or(italianCalculationScreenTexts(Series::Faroven));
    for (std::string_view entry : screenTexts.modeEntries) {
        mode_->addItem(qtText(entry));
    }
    series_ = new QComboBox(asked);
    series_->setObjectName("ComboSerie");
    series_->addItem(t("all_series"));
    for (std::string_view name : kSeriesNames) {
        series_->addItem(qtText(name));
    }
    refrigerant_ = new QComboBox(asked);
    refrigerant_->setObjectName("ComboRefrigerante");
    refrigerant_->addItem(t("all_refrigerants"));
    for (Refrigerant r : kRefrigerants) {
        refrigerant_->addItem(qtText(refrigerantText(r)));
    }
    int row = 0;
    auto addRow = [&](QGridLayout* grid, const QString& label, QWidget* control,
                      std::string_view unit) {
        grid->addWidget(new QLabel(label, control->parentWidget()), row, 0);
        grid->addWidget(control, row, 1);
        if (!unit.empty()) {
            grid->addWidget(new QLabel(qtText(unit), control->parentWidget()), row, 2);
        }
        ++row;
    };
    addRow(askedGrid, caption(CaptionRole::ModeList), mode_, {});
    addRow(askedGrid, t("series"), series_, {});
    addRow(askedGrid, caption(CaptionRole::RefrigerantList), refrigerant_, {});
    addRow(askedGrid, t("required_capacity"), makeBox(kLoadBox, asked), "kW");
    addRow(askedGrid, t("required_sensible_capacity"), makeBox(kSensibleBox, asked), "kW");
    askedGrid->setRowStretch(row, 1);
    top->addWidget(asked);

    // The design conditions, as on the calculation screens.
    auto* conditions = new QGroupBox(this);
    conditions->setObjectName("Condizioni");
    auto* conditionGrid = new QGridLayout(conditions);
    conditionGrid->setVerticalSpacing(6);
    row = 0;
    for (const ConditionInfo& c : kConditions) {
        addRow(conditionGrid, caption(c.caption), makeBox(boxOf(c.condition), conditions), c.unit);
    }
    box(boxOf(Condition::AirFlow))->setPlaceholderText(t("each_models_nominal_flow"));
    box(boxOf(Condition::AirFlow))->setFixedWidth(170);
    top->addWidget(conditions);

    auto* commands = new QVBoxLayout();
    auto makeButton = [&](const char* name, OwnTextKey caption) {
        auto* button = new QPushButton(t(caption), this);
        button->setObjectName(name);
        button->setMinimumWidth(150);
        commands->addWidget(button);
        return button;
    };
    selectButton_ = makeButton("Seleziona", "select");
    openButton_ = makeButton("Apri", "open_in_calculation");
    commands->addStretch(1);
    closeButton_ = makeButton("Chiudi", "close");
    top->addLayout(commands);
    top->addStretch(1);
    page->addLayout(top);

    rankedGroup_ = new QGroupBox(t("suitable_models"), this);
    auto* rankedColumn = new QVBoxLayout(rankedGroup_);
    ranking_ = makeTable("Classifica", rankedGroup_, kRankingHeadings, kRankingColumns, language);
    rankedColumn->addWidget(ranking_);
    page->addWidget(rankedGroup_, 3);

    rejectedGroup_ = new QGroupBox(t("models_left_out"), this);
    auto* rejectedColumn = new QVBoxLayout(rejectedGroup_);
    rejected_ = makeTable("Esclusi", rejectedGroup_, kRejectedHeadings, kRejectedColumns, language);
    rejectedColumn->addWidget(rejected_);
    page->addWidget(rejectedGroup_, 2);
}

void LoadSelectionWindow::connectHandlers() {
    connect(selectButton_, &QPushButton::clicked, this, [this] { select(); });
    connect(openButton_, &QPushButton::clicked, this, [this] { openChosen(); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { hide(); });
    connect(ranking_, &QTableWidget::cellDoubleClicked, this, [this] { openChosen(); });
    connect(mode_, &QComboBox::activated, this, [this] { modeChosen(); });
    connect(series_, &QComboBox::activated, this, [this] { scopeChosen(); });
    connect(refrigerant_, &QComboBox::activated, this, [this] { scopeChosen(); });

    guard_ = new InputBoxGuard(
        this, [this](QLineEdit* b, char32_t key) { return keyAllowed(b, key); },
        [this](QLineEdit* b) { return leaveAllowed(b); });
    for (const auto& [name, edit] : boxes_) {
        guard_->guardBox(edit);
        // Results always belong to the inputs on show.
        connect(edit, &QLineEdit::textChanged, this, [this] { emptyResults(); });
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{mode_, series_, refrigerant_, selectButton_, openButton_,
                                         closeButton_, ranking_, rejected_}) {
        guard_->watchControl(control);
    }
}

std::optional<Series> LoadSelectionWindow::chosenSeries() const {
    const int index = series_->currentIndex();
    if (index <= 0) {
        return std::nullopt;
    }
    return static_cast<Series>(index - 1);
}

std::optional<Refrigerant> LoadSelectionWindow::chosenRefrigerant() const {
    const int index = refrigerant_->currentIndex();
    if (index <= 0) {
        return std::nullopt;
    }
    return kRefrigerants[static_cast<std::size_t>(index - 1)];
}

std::string LoadSelectionWindow::modeText() const {
    return stdText(mode_->currentText());
}

void LoadSelectionWindow::modeChosen() {
    // A new mode brings its defaults, as a model choice does on a screen.
    const SelectionConditions defaults = selectionDefaults(modeText(), decimalSeparator());
    for (const ConditionInfo& c : kConditions) {
        box(boxOf(c.condition))->setText(qtText(defaults.conditions[c.condition]));
    }
    const bool sensible = asksSensibleLoad(modeText());
    if (!sensible) {
        box(kSensibleBox)->clear();
    }
    box(kSensibleBox)->setEnabled(sensible);
    emptyResults();
}

void LoadSelectionWindow::scopeChosen() {
    const std::optional<Series> series = chosenSeries();
    box(boxOf(Condition::OutdoorShare))
        ->setEnabled(!series || hasCondition(*series, Condition::OutdoorShare));
    emptyResults();
}

void LoadSelectionWindow::emptyResults() {
    shown_ = LoadSelection{};
    ranking_->setRowCount(0);
    rejected_->setRowCount(0);
    const int language = state_.LanguageCode;
    rankedGroup_->setTitle(ownWords("suitable_models", language));
    rejectedGroup_->setTitle(ownWords("models_left_out", language));
    openButton_->setEnabled(false);
}

std::optional<LoadSelectionRequest> LoadSelectionWindow::request() {
    const int language = state_.LanguageCode;
    const char sep = decimalSeparator();
    LoadSelectionRequest r;
    for (const bool sensible : {false, true}) {
        QLineEdit* b = box(sensible ? kSensibleBox : kLoadBox);
        const std::string value = stdText(b->text());
        const LeaveVerdict verdict = loadLeaveCheck(sensible, value, language, sep);
        if (!verdict.accepted) {
            messages_.showAll(verdict.messages, this);
            if (verdict.emptyBox) {
                b->clear();
            }
            b->setFocus(Qt::OtherFocusReason);
            return std::nullopt;
        }
        const std::optional<double> number = parseNumber(value, sep);
        if (number && sensible) {
            r.requiredSensible = *number;
        } else if (number) {
            r.requiredCapacity = *number;
        }
    }
    r.series = chosenSeries();
    r.refrigerant = chosenRefrigerant();
    SelectionConditions& c = r.conditions;
    c.mode = modeText();
    for (const ConditionInfo& info : kConditions) {
        c.conditions[info.condition] = stdText(box(boxOf(info.condition))->text());
    }
    r.languageCode = language;
    r.decimalSeparator = sep;
    return r;
}

void LoadSelectionWindow::select() {
    emptyResults();
    const std::optional<LoadSelectionRequest> r = request();
    if (!r) {
        return;
    }
    LoadSelection selection = selectByLoad(*r);
    if (selection.refusal) {
        messages_.show(*selection.refusal, this);
        return;
    }
    shownRequest_ = *r;
    shown_ = std::move(selection);
    fillRanking();
    fillRejected();
    const int language = state_.LanguageCode;
    rankedGroup_->setTitle(
        QString("%1 (%2)").arg(ownWords("suitable_models", language)).arg(shown_.ranked.size()));
    rejectedGroup_->setTitle(
        QString("%1 (%2)").arg(ownWords("models_left_out", language)).arg(shown_.rejected.size()));
    openButton_->setEnabled(!shown_.ranked.empty());
    if (!shown_.ranked.empty()) {
        ranking_->selectRow(0);
    }
}

void LoadSelectionWindow::fillRanking() {
    const char sep = shownRequest_.decimalSeparator;
    ranking_->setSortingEnabled(false);
    ranking_->setRowCount(static_cast<int>(shown_.ranked.size()));
    for (int row = 0; row < ranking_->rowCount(); ++row) {
        const Candidate& c = shown_.ranked[static_cast<std::size_t>(row)];
        const UnitPerformance& p = *c.performance;
        auto set = [&](int column, const std::string& shown, double key) {
            auto* item = new SortItem(qtText(shown), key);
            const bool words = column == ModelCol || column == RefrigerantCol || column == NotesCol;
            item->setTextAlignment(Qt::AlignVCenter | (words ? Qt::AlignLeft : Qt::AlignRight));
            if (!c.messages.empty()) {
                item->setToolTip(joinedMessages(c.messages));
            }
            ranking_->setItem(row, column, item);
            return item;
        };
        set(RankCol, std::to_string(row + 1), row + 1)->setData(kCandidateIndex, row);
        set(ModelCol, c.model, modelKey(c));
        set(RefrigerantCol, std::string(refrigerantText(c.refrigerant)),
            static_cast<double>(c.refrigerant));
        set(AirFlowCol, shortestText(c.airFlow, sep), c.airFlow);
        const auto shown = [&](Result result) { return shownText(p.shown, result, sep); };
        set(CapacityCol, shown(Result::Capacity), p.capacity);
        set(MarginCol, roundedText(c.margin, 1, sep), c.margin);
        set(SensibleCol, roundedText(p.sensibleCapacity, 1, sep), p.sensibleCapacity);
        set(PowerCol, shown(Result::AbsorbedPower), p.absorbedPower);
        set(CopCol, shown(Result::Cop), p.cop);
        set(SupplyCol, shown(Result::SupplyTemperature), p.supplyTemperature);
        set(SoundPressureCol, shown(Result::SoundPressure), p.soundPressure);
        set(PriceCol, shortestText(c.price, sep), c.price);
        set(WeightCol, shortestText(c.weight, sep), c.weight);
        const std::string note = candidateNote(c, shownRequest_.languageCode);
        set(NotesCol, note, note.empty() ? 0 : 1);
    }
    ranking_->setColumnHidden(SensibleCol, !asksSensibleLoad(shownRequest_.conditions.mode));
    ranking_->setSortingEnabled(true);
    ranking_->sortByColumn(RankCol, Qt::AscendingOrder);
    ranking_->resizeColumnsToContents();
}

void LoadSelectionWindow::fillRejected() {
    const char sep = shownRequest_.decimalSeparator;
    const int language = shownRequest_.languageCode;
    rejected_->setSortingEnabled(false);
    rejected_->setRowCount(static_cast<int>(shown_.rejected.size()));
    for (int row = 0; row < rejected_->rowCount(); ++row) {
        const Candidate& c = shown_.rejected[static_cast<std::size_t>(row)];
        auto set = [&](int column, const std::string& shown, double key) {
            auto* item = new SortItem(qtText(shown), key);
            if (!c.messages.empty()) {
                item->setToolTip(joinedMessages(c.messages));
            }
            rejected_->setItem(row, column, item);
        };
        set(RejModelCol, c.model, modelKey(c));
        set(RejRefrigerantCol, std::string(refrigerantText(c.refrigerant)),
            static_cast<double>(c.refrigerant));
        set(RejAirFlowCol, shortestText(c.airFlow, sep), c.airFlow);
        // Models without a result sort below every capacity and margin.
        set(RejCapacityCol,
            c.performance ? shownText(c.performance->shown, Result::Capacity, sep) : std::string(),
            c.performance ? c.performance->capacity : -1e300);
        set(RejMarginCol, c.performance ? roundedText(c.margin, 1, sep) : std::string(),
            c.performance ? c.margin : -1e300);
        set(RejReasonCol, rejectionText(c, language, sep), static_cast<double>(*c.rejection));
    }
    rejected_->setSortingEnabled(true);
    rejected_->sortByColumn(RejModelCol, Qt::AscendingOrder);
    rejected_->resizeColumnsToContents();
}

CalculationScreen* LoadSelectionWindow::openChosen() {
    const int row = ranking_->currentRow();
    if (row < 0 || shown_.ranked.empty()) {
        messages_.show(
            {MessageIcon::Information, std::string(ownText("choose_a_model", state_.LanguageCode))},
            this);
        return nullptr;
    }
    const int index = ranking_->item(row, RankCol)->data(kCandidateIndex).toInt();
    const Candidate& c = shown_.ranked[static_cast<std::size_t>(index)];
    // Copied: the new screen's calculation may run handlers that empty the tables.
    const CalculationRequest entry =
        calculationRequestFor(shownRequest_, c.series, c.model, c.refrigerant);
    CalculationScreen* screen = openScreen_ ? openScreen_(c.series) : nullptr;
    if (screen != nullptr) {
        screen->enterAndCalculate(entry);
    }
    return screen;
}

bool LoadSelectionWindow::keyAllowed(QLineEdit* b, char32_t key) const {
    const std::string name = stdText(b->objectName());
    if (name == kLoadBox || name == kSensibleBox) {
        return loadKeyAccepted(key, decimalSeparator());
    }
    const auto which = conditionOfBox(name);
    // The filter is the same on the four screens.
    return !which || keyAccepted(Series::Faroven, *which, key, decimalSeparator());
}

bool LoadSelectionWindow::leaveAllowed(QLineEdit* b) {
    const std::string name = stdText(b->objectName());
    const std::string value = stdText(b->text());
    LeaveVerdict verdict;
    if (name == kLoadBox || name == kSensibleBox) {
        verdict =
            loadLeaveCheck(name == kSensibleBox, value, state_.LanguageCode, decimalSeparator());
    } else if (const auto which = conditionOfBox(name)) {
        verdict = conditionLeaveCheck(*which, value, modeText(), chosenSeries(),
                                      chosenRefrigerant(), decimalSeparator());
    }
    messages_.showAll(verdict.messages, this);
    if (verdict.emptyBox) {
        b->clear();
    }
    return verdict.accepted;
}

} // namespace rooftop
