/*
 * A top-level window that computes a performance map from a calculation request and shows it as a
 * chart over a table, with CSV and PDF export. The constructor builds the controls and then calls
 * `showVariable`, so `map_` and `table_` are filled before the first paint. `showVariable`
 * recomputes the map and table and refreshes the labels. It then either hands over to
 * `compareRefrigerants` or calls `fillTable` and `drawChart` itself, so both paths end in those
 * two, which read `map_`, `table_` and `otherRefrigerants_`. Exports go through `pdf_` and
 * `files_`, which point at window-owned desktop outputs until `setOutputs` replaces them.
 */
#include "ui/calculation/performance_map_window.h"

#include "ui/calculation/performance_map_chart.h"
#include "ui/calculation/performance_map_painter.h"
#include "ui/calculation/subject_label.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/file_output.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/own_words.h"
#include "ui/platform/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace rooftop {

namespace {

// Turns a `MapColumn` enumerator into the index it has in the table's header and rows.
std::size_t column(MapColumn c) {
    return static_cast<std::size_t>(c);
}

} // namespace

// `desktopFiles_` is dereferenced by the two output initialisers after it. This works because the
// header declares it before them, so reordering those members would break construction.
PerformanceMapWindow::PerformanceMapWindow(const CalculationRequest& request,
                                           const ReportData& report, int languageCode,
                                           MessagePresenter& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), request_(request), report_(report), languageCode_(languageCode),
      messages_(messages), desktopFiles_(std::make_unique<DesktopFileChooser>()),
      desktopPdf_(std::make_unique<DesktopPageOutput>(messages, *desktopFiles_)),
      desktopFileOutput_(std::make_unique<DesktopFileOutput>(messages, *desktopFiles_)),
      pdf_(desktopPdf_.get()), files_(desktopFileOutput_.get()) {
    setObjectName("MappaPrestazioni");
    // Closing the window deletes it, so a caller's pointer is no longer usable after the window
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    // This needs the widgets from `buildControls`, because `showVariable` writes to the combo box,
    // labels, table and chart view.
    showVariable(MapVariable::OutdoorTemperature);
    resize(1040, 860);
}

PerformanceMapWindow::~PerformanceMapWindow() = default;

// The window does not take ownership of these outputs; they must stay alive while the window can
// export. The desktop outputs stay owned by the window but are no longer used.
void PerformanceMapWindow::setOutputs(PageOutput& pdf, FileOutput& files) {
    pdf_ = &pdf;
    files_ = &files;
}

void PerformanceMapWindow::buildControls() {
    auto* page = new QVBoxLayout(this);
    subject_ = subjectLabel(this);
    conditions_ = new QLabel(this);
    conditions_->setObjectName("Condizioni");
    page->addWidget(subject_);
    page->addWidget(conditions_);

    auto* controls = new QHBoxLayout();
    // Looks up each caption in the window's language.
    const auto words = [this](OwnTextKey key) { return ownWords(key, languageCode_); };
    auto* variableCaption = new QLabel(words("variable"), this);
    variable_ = new QComboBox(this);
    variable_->setObjectName("Variabile");
    // Item order matters: index 0 is outdoor temperature and index 1 is air flow. `showVariable`
    // and the `activated` handler both use this mapping.
    variable_->addItem(words("outdoor_air_temperature"));
    variable_->addItem(words("total_air_flow"));
    variableCaption->setBuddy(variable_);
    compare_ = new QCheckBox(words("compare_three_refrigerants"), this);
    compare_->setObjectName("Refrigeranti");
    auto* exportCsvButton = new QPushButton(words("export_csv"), this);
    exportCsvButton->setObjectName("EsportaCsv");
    auto* exportPdfButton = new QPushButton(words("export_pdf"), this);
    exportPdfButton->setObjectName("EsportaPdf");
    auto* closeButton = new QPushButton(words("close"), this);
    closeButton->setObjectName("Chiudi");
    controls->addWidget(variableCaption);
    controls->addWidget(variable_);
    controls->addSpacing(16);
    controls->addWidget(compare_);
    controls->addStretch(1);
    controls->addWidget(exportCsvButton);
    controls->addWidget(exportPdfButton);
    controls->addWidget(closeButton);
    page->addLayout(controls);

    // The first chart is replaced by the first `drawChart` call, which runs from the constructor's
    // `showVariable`.
    chart_ = newPerformanceMapChart();
    chartView_ = new QChartView(chart_, this);
    chartView_->setObjectName("Grafico");
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(360);

    tableWidget_ = new QTableWidget(this);
    tableWidget_->setObjectName("Tabella");
    tableWidget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget_->verticalHeader()->setVisible(false);
    tableWidget_->setAlternatingRowColors(true);
    // Rows start one text line plus 6 pixels tall; `fillTable` later lets them grow to their
    // contents.
    tableWidget_->verticalHeader()->setDefaultSectionSize(tableWidget_->fontMetrics().height() + 6);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(chartView_);
    splitter->addWidget(tableWidget_);
    splitter->setSizes({430, 330});
    page->addWidget(splitter, 1);

    // `activated` fires only on a user's choice, not on `setCurrentIndex`, so `showVariable`
    // setting the index does not call back into itself.
    connect(variable_, &QComboBox::activated, this, [this](int index) {
        showVariable(index == 0 ? MapVariable::OutdoorTemperature : MapVariable::AirFlow);
    });
    connect(compare_, &QCheckBox::toggled, this, [this](bool on) { compareRefrigerants(on); });
    connect(exportCsvButton, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(exportPdfButton, &QPushButton::clicked, this, [this] { exportPdf(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// On a refusal, the message is shown and the combo box goes back to the variable of the map
// already shown, leaving `map_`, `table_` and the display unchanged.
void PerformanceMapWindow::showVariable(MapVariable variable) {
    auto made = computePerformanceMap(request_, variable, report_);
    if (auto* refused = std::get_if<MapRefusal>(&made)) {
        messages_.show(refused->message, this);
        variable_->setCurrentIndex(map_.variable == MapVariable::OutdoorTemperature ? 0 : 1);
        return;
    }
    map_ = std::move(std::get<PerformanceMap>(made));
    table_ = mapTable(map_, languageCode_);
    // Setting the index here keeps the combo box in step when `showVariable` is called directly
    // rather than from the combo box.
    variable_->setCurrentIndex(variable == MapVariable::OutdoorTemperature ? 0 : 1);
    setWindowTitle(ownWords("performance_map", languageCode_) + " - " + qtText(mapSubject(map_)));
    subject_->setText(qtText(mapSubject(map_)));
    conditions_->setText(qtText(mapConditions(map_, languageCode_)));
    // Comparison maps belong to the previous variable, so they are dropped before any redraw.
    otherRefrigerants_.clear();
    if (compare_->isChecked()) {
        // `compareRefrigerants` recomputes the other refrigerants for the new variable and fills
        // the table and chart itself.
        compareRefrigerants(true);
        return;
    }
    fillTable();
    drawChart();
}

// Turning the comparison off just clears the other maps and redraws.
void PerformanceMapWindow::compareRefrigerants(bool on) {
    otherRefrigerants_.clear();
    if (on) {
        // The other maps use the same variable as the shown map. Any map for the shown refrigerant
        // is left out, as are all of them when the computation does not return a list, which
        // leaves just the main map without a message.
        auto made = computeRefrigerantMaps(request_, map_.variable, report_);
        if (auto* maps = std::get_if<std::vector<PerformanceMap>>(&made)) {
            for (PerformanceMap& other : *maps) {
                if (other.refrigerant != map_.refrigerant) {
                    otherRefrigerants_.push_back(std::move(other));
                }
            }
        }
    }
    fillTable();
    drawChart();
}

// `clear` removes the items and header labels before the counts are set again from `table_`.
void PerformanceMapWindow::fillTable() {
    tableWidget_->clear();
    tableWidget_->setColumnCount(static_cast<int>(table_.header.size()));
    tableWidget_->setRowCount(static_cast<int>(table_.rows.size()));
    QStringList header;
    for (std::size_t c = 0; c < table_.header.size(); ++c) {
        const bool notes = c == column(MapColumn::Notes);
        QStringList lines;
        // Header captions wrap at 80 characters for the notes column and 16 for number columns,
        // joined with newlines.
        for (const std::string& line : wrapCaption(table_.header[c], notes ? 80 : 16)) {
            lines << qtText(line);
        }
        header << lines.join('\n');
    }
    tableWidget_->setHorizontalHeaderLabels(header);
    for (std::size_t r = 0; r < table_.rows.size(); ++r) {
        const bool current = table_.currentRow == r;
        // The gap colour comes from `map_.points[r]`, so `table_.rows` is taken to line up with
        // `map_.points`.
        const bool gap = !map_.points[r].hasResult();
        for (std::size_t c = 0; c < table_.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(qtText(table_.rows[r][c]));
            const bool notes = c == column(MapColumn::Notes);
            item->setTextAlignment(notes ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
            if (notes) {
                item->setToolTip(item->text()); // a long reason may not fit the column
            }
            if (current) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
                item->setBackground(kMapCurrentRowColour);
            }
            if (gap) {
                item->setForeground(kMapGapColour);
            }
            tableWidget_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    QHeaderView* columns = tableWidget_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Number columns fit their contents, and the notes column stretches over the remaining width.
    columns->setSectionResizeMode(static_cast<int>(column(MapColumn::Notes)), QHeaderView::Stretch);
    // A long note wraps in its row rather than being cut short.
    tableWidget_->setWordWrap(true);
    tableWidget_->setTextElideMode(Qt::ElideNone);
    // Row heights follow the wrapped notes, so a long note makes its row taller.
    tableWidget_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This can have no effect before the window is first laid out; `showEvent` scrolls again.
    scrollToOperatingPoint();
}

void PerformanceMapWindow::scrollToOperatingPoint() {
    // Nothing is scrolled when the table has no current row.
    if (table_.currentRow) {
        tableWidget_->scrollToItem(tableWidget_->item(static_cast<int>(*table_.currentRow), 0),
                                   QAbstractItemView::PositionAtCenter);
    }
}

void PerformanceMapWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a laid-out table knows where the centre is.
    scrollToOperatingPoint();
}

// Each redraw builds a new chart from `view()`, so the current map and any comparison maps are
// drawn.
void PerformanceMapWindow::drawChart() {
    // A new chart each time: axes taken off a chart leave their drawing behind.
    QChart* previous = chart_;
    chart_ = buildPerformanceMapChart(view());
    chartView_->setChart(chart_);
    // The previous chart is released from the view by `setChart` and deleted only afterwards, so
    // the view never holds a deleted chart.
    delete previous;
}

void PerformanceMapWindow::exportCsv() {
    // The CSV uses the request's decimal separator, and the file name comes from the map's file
    // stem.
    files_->saveBytes(mapCsv(table_, request_.decimalSeparator), csvFileKind(),
                      qtText(mapFileStem(map_)), languageCode_, this);
}

void PerformanceMapWindow::exportPdf() {
    pdf_->saveAsPdf(page(), qtText(mapFileStem(map_)) + QStringLiteral(".pdf"), this);
}

MapView PerformanceMapWindow::view() const {
    // The view refers to the window's current map, comparison maps and table. A page built from it
    // relies on the map outliving the page.
    return {map_, otherRefrigerants_, table_, languageCode_};
}

Page PerformanceMapWindow::page() const {
    return performanceMapPage(view());
}

} // namespace rooftop
