#include "ui/calculation/load_selection_window.h"

#include "core/calculation/load_selection_table.h"
#include "core/documents/selection_spreadsheet.h"
#include "core/strings/number_text.h"
#include "core/texts/language_texts.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/calculation/input_box_guard.h"
#include "ui/calculation/load_selection_pages.h"
#include "ui/calculation/screen_boxes.h"
#include "ui/common/program_state.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/file_output.h"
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
#include <QSpinBox>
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

constexpr int column(RankingColumn c) {
    return static_cast<int>(c);
}

// The spin box's minimum stands for no limit.
constexpr int kNoOversizeLimit = -1;
constexpr int kOversizeCeiling = 1000;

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

QTableWidget* makeTable(const char* name, QWidget* parent, const QStringList& headings,
                        const std::vector<bool>& numbers) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setObjectName(name);
    QStringList titles;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        titles << twoLines(headings[i]);
        auto* heading = new QTableWidgetItem(titles.back());
        heading->setTextAlignment(Qt::AlignVCenter |
                                  (numbers[std::size_t(i)] ? Qt::AlignRight : Qt::AlignLeft));
        table->setHorizontalHeaderItem(static_cast<int>(i), heading);
    }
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
    : QWidget(parent), state_(state), messages_(messages), openScreen_(std::move(openScreen)),
      desktopFiles_(std::make_unique<DesktopFileChooser>()),
      desktopPdf_(std::make_unique<DesktopPageOutput>(messages, *desktopFiles_)),
      desktopFileOutput_(std::make_unique<DesktopFileOutput>(messages, *desktopFiles_)),
      pdf_(desktopPdf_.get()), files_(desktopFileOutput_.get()) {
    setObjectName("Selezione_carico");
    setWindowFlags(Qt::Window);
    setWindowTitle(ownWords("selection_by_load", state_.LanguageCode));
    buildControls();
    connectHandlers();
    modeChosen();
    scopeChosen();
    resize(1320, 780);
}

LoadSelectionWindow::~LoadSelectionWindow() = default;

void LoadSelectionWindow::setOutputs(PageOutput& pdf, FileOutput& files) {
    pdf_ = &pdf;
    files_ = &files;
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
    maxOversize_ = new QSpinBox(asked);
    maxOversize_->setObjectName("Sovradimensionamento_max");
    maxOversize_->setRange(kNoOversizeLimit, kOversizeCeiling);
    maxOversize_->setSpecialValueText(t("no_limit"));
    maxOversize_->setValue(static_cast<int>(kDefaultMaxOversize));
    maxOversize_->setAlignment(Qt::AlignRight);
    maxOversize_->setFixedWidth(130);
    addRow(askedGrid, t("max_oversize"), maxOversize_, "%");
    askedGrid->setRowStretch(row, 1);
    top->addWidget(asked);

    // The design conditions, as on the calculation screens.
    auto* conditions = new QGroupBox(this);
    conditions->setObjectName("Condizioni");
    auto* conditionGrid = new QGridLayout(conditions);
    conditionGrid->setVerticalSpacing(6);
    row = 0;
    for (const ConditionInfo& c : kConditions) {
        addRow(conditionGrid, caption(c.caption), makeBox(boxOf(c.condition), conditions),
               quantityRow(c.condition).unit);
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
    csvButton_ = makeButton("EsportaCsv", "export_csv");
    xlsxButton_ = makeButton("EsportaXlsx", "export_xlsx");
    pdfButton_ = makeButton("EsportaPdf", "export_pdf");
    closeButton_ = makeButton("Chiudi", "close");
    top->addLayout(commands);
    top->addStretch(1);
    page->addLayout(top);

    rankedGroup_ = new QGroupBox(t("suitable_models"), this);
    auto* rankedColumn = new QVBoxLayout(rankedGroup_);
    QStringList rankingHeadings;
    std::vector<bool> rankingNumbers;
    for (const RankingColumnInfo& info : kRankingColumns) {
        rankingHeadings << t(info.heading);
        rankingNumbers.push_back(isNumberColumn(info.column));
    }
    ranking_ = makeTable("Classifica", rankedGroup_, rankingHeadings, rankingNumbers);
    rankedColumn->addWidget(ranking_);
    page->addWidget(rankedGroup_, 3);

    rejectedGroup_ = new QGroupBox(t("models_left_out"), this);
    auto* rejectedColumn = new QVBoxLayout(rejectedGroup_);
    QStringList rejectedHeadings;
    std::vector<bool> rejectedNumbers;
    for (const OwnTextKey key : kRejectedHeadings) {
        rejectedHeadings << t(key);
    }
    for (int c = 0; c < kRejectedColumns; ++c) {
        rejectedNumbers.push_back(c == RejAirFlowCol || c == RejCapacityCol || c == RejMarginCol);
    }
    rejected_ = makeTable("Esclusi", rejectedGroup_, rejectedHeadings, rejectedNumbers);
    rejectedColumn->addWidget(rejected_);
    page->addWidget(rejectedGroup_, 2);
}

void LoadSelectionWindow::connectHandlers() {
    connect(selectButton_, &QPushButton::clicked, this, [this] { select(); });
    connect(openButton_, &QPushButton::clicked, this, [this] { openChosen(); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { hide(); });
    connect(csvButton_, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(xlsxButton_, &QPushButton::clicked, this, [this] { exportXlsx(); });
    connect(pdfButton_, &QPushButton::clicked, this, [this] { exportPdf(); });
    connect(maxOversize_, &QSpinBox::valueChanged, this, [this] { emptyResults(); });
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
    for (QWidget* control : std::initializer_list<QWidget*>{
             mode_, series_, refrigerant_, maxOversize_, selectButton_, openButton_, csvButton_,
             xlsxButton_, pdfButton_, closeButton_, ranking_, rejected_}) {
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
    csvButton_->setEnabled(false);
    xlsxButton_->setEnabled(false);
    pdfButton_->setEnabled(false);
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
    if (maxOversize_->value() == kNoOversizeLimit) {
        r.maxOversize.reset();
    } else {
        r.maxOversize = maxOversize_->value();
    }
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
    csvButton_->setEnabled(true);
    xlsxButton_->setEnabled(true);
    pdfButton_->setEnabled(true);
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
        for (const RankingColumnInfo& info : kRankingColumns) {
            auto* item = new SortItem(
                qtText(rankingCell(c, row + 1, info.column, sep, shownRequest_.languageCode)),
                rankingSortKey(c, row + 1, info.column));
            item->setTextAlignment(Qt::AlignVCenter |
                                   (isNumberColumn(info.column) ? Qt::AlignRight : Qt::AlignLeft));
            if (!c.messages.empty()) {
                item->setToolTip(joinedMessages(c.messages));
            }
            if (info.column == RankingColumn::Rank) {
                item->setData(kCandidateIndex, row);
            }
            ranking_->setItem(row, column(info.column), item);
        }
    }
    ranking_->setColumnHidden(column(RankingColumn::Sensible),
                              !asksSensibleLoad(shownRequest_.conditions.mode));
    ranking_->setSortingEnabled(true);
    ranking_->sortByColumn(column(RankingColumn::Rank), Qt::AscendingOrder);
    ranking_->resizeColumnsToContents();
}

void LoadSelectionWindow::fillRejected() {
    const char sep = shownRequest_.decimalSeparator;
    const int language = shownRequest_.languageCode;
    rejected_->setSortingEnabled(false);
    rejected_->setRowCount(static_cast<int>(shown_.rejected.size()));
    for (int row = 0; row < rejected_->rowCount(); ++row) {
        const Candidate& c = shown_.rejected[static_cast<std::size_t>(row)];
        auto set = [&](int column, const std::string& shown, double key, bool number) {
            auto* item = new SortItem(qtText(shown), key);
            item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
            if (!c.messages.empty()) {
                item->setToolTip(joinedMessages(c.messages));
            }
            rejected_->setItem(row, column, item);
        };
        auto figure = [&](int column, RankingColumn as) {
            set(column, rankingCell(c, 0, as, sep, language), rankingSortKey(c, 0, as),
                isNumberColumn(as));
        };
        figure(RejModelCol, RankingColumn::Model);
        figure(RejRefrigerantCol, RankingColumn::Refrigerant);
        figure(RejAirFlowCol, RankingColumn::AirFlow);
        figure(RejCapacityCol, RankingColumn::Capacity);
        figure(RejMarginCol, RankingColumn::Margin);
        set(RejReasonCol, rejectionText(c, language, sep), static_cast<double>(*c.rejection),
            false);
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
    const int index =
        ranking_->item(row, column(RankingColumn::Rank))->data(kCandidateIndex).toInt();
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

QString LoadSelectionWindow::fileStem() const {
    return ownWords("selection_file_stem", state_.LanguageCode) + QStringLiteral("-") +
           qtText(shortestText(shownRequest_.requiredCapacity, shownRequest_.decimalSeparator)) +
           QStringLiteral("kW");
}

void LoadSelectionWindow::exportCsv() {
    if (!csvButton_->isEnabled()) {
        return;
    }
    files_->saveBytes(
        selectionCsv(shownRequest_, shown_, shownRequest_.languageCode, MessageLanguage::Italian),
        csvFileKind(), fileStem(), state_.LanguageCode, this);
}

void LoadSelectionWindow::exportXlsx() {
    if (!xlsxButton_->isEnabled()) {
        return;
    }
    files_->saveWorkbook(selectionSpreadsheet(shownRequest_, shown_), fileStem(),
                         state_.LanguageCode, this);
}

void LoadSelectionWindow::exportPdf() {
    if (!pdfButton_->isEnabled()) {
        return;
    }
    pdf_->saveAsPdf(loadSelectionPages(shownRequest_, shown_, shownRequest_.languageCode),
                    fileStem() + QStringLiteral(".pdf"), this);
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
