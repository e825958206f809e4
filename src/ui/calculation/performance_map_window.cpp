#include "ui/calculation/performance_map_window.h"

#include "core/common/number_text.h"
#include "core/common/twips.h"
#include "core/texts/output_messages.h"
#include "ui/platform/message_presenter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QGraphicsScene>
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
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace rooftop {

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

const QColor kCapacityColour(0x1f, 0x5f, 0x99);
const QColor kCopColour(0x2b, 0x8a, 0x3e);
const QColor kOperatingColour(0xe8, 0x59, 0x0c);
const QColor kLimitColour(0xc9, 0x2a, 0x2a);
const QColor kGapColour(0x86, 0x8e, 0x96);
const QColor kOtherRefrigerantColours[] = {QColor(0x70, 0x48, 0xe8), QColor(0xae, 0x3e, 0xc9)};

// A4 portrait, in twips.
constexpr double kPageWidth = 11906;
constexpr double kPageHeight = 16838;
constexpr double kMargin = 720;

std::size_t column(MapColumn c) {
    return static_cast<std::size_t>(c);
}

// The smallest and largest of the values, padded a little; none when empty.
struct Span {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void add(double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    bool empty() const { return low > high; }
    void applyTo(QValueAxis* axis) const {
        if (empty()) {
            axis->setRange(0, 1);
            return;
        }
        const double pad = std::max((high - low) * 0.08, std::abs(high) * 0.02 + 0.1);
        axis->setRange(low - pad, high + pad);
        axis->applyNiceNumbers();
    }
};

QLineSeries* newLine(const QString& name, const QColor& colour, qreal width,
                     Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries();
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setStyle(style);
    series->setPen(pen);
    return series;
}

// Adds the series to the chart on the two axes; later pieces of one curve
// stay out of the legend.
void place(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y,
           bool inLegend = true) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    if (!inLegend) {
        for (QLegendMarker* marker : chart->legend()->markers(series)) {
            marker->setVisible(false);
        }
    }
}

// One curve through the points with a result, broken where a point has none.
void addCurve(QChart* chart, const PerformanceMap& map, double CurveValues::*value,
              const QString& name, const QColor& colour, qreal width, Qt::PenStyle style,
              QAbstractAxis* x, QAbstractAxis* y, Span& span, bool pointsVisible) {
    QLineSeries* piece = nullptr;
    bool named = false;
    for (const MapPoint& point : map.points) {
        const std::optional<CurveValues> shown = curveValues(point);
        if (!shown) {
            piece = nullptr;
            continue;
        }
        if (piece == nullptr) {
            piece = newLine(name, colour, width, style);
            piece->setPointsVisible(pointsVisible);
            place(chart, piece, x, y, !named);
            named = true;
        }
        piece->append(point.value, (*shown).*value);
        span.add((*shown).*value);
    }
}

QChart* newChart() {
    auto* chart = new QChart();
    // Numbers as the user writes them, without thousands separators, as in
    // the table.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(locale);
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

} // namespace

QString DesktopCsvFileChooser::chooseCsvPath(QWidget* parent, const QString& suggestedName) {
    return QFileDialog::getSaveFileName(parent, QString(), QDir::home().filePath(suggestedName),
                                        QStringLiteral("CSV (*.csv)"));
}

PerformanceMapWindow::PerformanceMapWindow(const CalculationRequest& request,
                                           const ReportData& report, int languageCode,
                                           MessagePresenter& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), request_(request), report_(report), languageCode_(languageCode),
      texts_(mapTexts(languageCode)), messages_(messages),
      desktopPdf_(std::make_unique<DesktopPageOutput>(messages)),
      desktopCsv_(std::make_unique<DesktopCsvFileChooser>()), pdf_(desktopPdf_.get()),
      csv_(desktopCsv_.get()) {
    setObjectName("MappaPrestazioni");
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    showVariable(MapVariable::OutdoorTemperature);
    resize(1040, 860);
}

PerformanceMapWindow::~PerformanceMapWindow() = default;

void PerformanceMapWindow::setOutputs(PageOutput& pdf, CsvFileChooser& csv) {
    pdf_ = &pdf;
    csv_ = &csv;
}

void PerformanceMapWindow::buildControls() {
    auto* page = new QVBoxLayout(this);
    subject_ = new QLabel(this);
    subject_->setObjectName("Soggetto");
    QFont subjectFont = subject_->font();
    subjectFont.setPointSizeF(subjectFont.pointSizeF() * 1.4);
    subjectFont.setBold(true);
    subject_->setFont(subjectFont);
    subject_->setStyleSheet("color: #1d3b57;");
    conditions_ = new QLabel(this);
    conditions_->setObjectName("Condizioni");
    page->addWidget(subject_);
    page->addWidget(conditions_);

    auto* controls = new QHBoxLayout();
    auto* variableCaption = new QLabel(text(texts_.variable), this);
    variable_ = new QComboBox(this);
    variable_->setObjectName("Variabile");
    variable_->addItem(text(texts_.outdoorTemperature));
    variable_->addItem(text(texts_.airFlow));
    variableCaption->setBuddy(variable_);
    compare_ = new QCheckBox(text(texts_.compareRefrigerants), this);
    compare_->setObjectName("Refrigeranti");
    auto* exportCsvButton = new QPushButton(text(texts_.exportCsv), this);
    exportCsvButton->setObjectName("EsportaCsv");
    auto* exportPdfButton = new QPushButton(text(texts_.exportPdf), this);
    exportPdfButton->setObjectName("EsportaPdf");
    auto* closeButton = new QPushButton(text(texts_.close), this);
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

    chart_ = newChart();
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
    tableWidget_->verticalHeader()->setDefaultSectionSize(tableWidget_->fontMetrics().height() + 6);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(chartView_);
    splitter->addWidget(tableWidget_);
    splitter->setSizes({430, 330});
    page->addWidget(splitter, 1);

    connect(variable_, &QComboBox::activated, this, [this](int index) {
        showVariable(index == 0 ? MapVariable::OutdoorTemperature : MapVariable::AirFlow);
    });
    connect(compare_, &QCheckBox::toggled, this, [this](bool on) { compareRefrigerants(on); });
    connect(exportCsvButton, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(exportPdfButton, &QPushButton::clicked, this, [this] { exportPdf(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void PerformanceMapWindow::showVariable(MapVariable variable) {
    auto made = computePerformanceMap(request_, variable, report_);
    if (auto* refused = std::get_if<MapRefusal>(&made)) {
        messages_.show(refused->message, this);
        variable_->setCurrentIndex(map_.variable == MapVariable::OutdoorTemperature ? 0 : 1);
        return;
    }
    map_ = std::move(std::get<PerformanceMap>(made));
    table_ = mapTable(map_, languageCode_);
    variable_->setCurrentIndex(variable == MapVariable::OutdoorTemperature ? 0 : 1);
    setWindowTitle(text(texts_.title) + " - " + text(mapSubject(map_)));
    subject_->setText(text(mapSubject(map_)));
    conditions_->setText(text(mapConditions(map_, languageCode_)));
    otherRefrigerants_.clear();
    if (compare_->isChecked()) {
        compareRefrigerants(true);
        return;
    }
    fillTable();
    drawChart();
}

void PerformanceMapWindow::compareRefrigerants(bool on) {
    otherRefrigerants_.clear();
    if (on) {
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

void PerformanceMapWindow::fillTable() {
    tableWidget_->clear();
    tableWidget_->setColumnCount(static_cast<int>(table_.header.size()));
    tableWidget_->setRowCount(static_cast<int>(table_.rows.size()));
    QStringList header;
    for (std::size_t c = 0; c < table_.header.size(); ++c) {
        const bool notes = c == column(MapColumn::Notes);
        QStringList lines;
        for (const std::string& line : wrapCaption(table_.header[c], notes ? 80 : 16)) {
            lines << text(line);
        }
        header << lines.join('\n');
    }
    tableWidget_->setHorizontalHeaderLabels(header);
    for (std::size_t r = 0; r < table_.rows.size(); ++r) {
        const bool current = table_.currentRow == r;
        const bool gap = !map_.points[r].hasResult();
        for (std::size_t c = 0; c < table_.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(text(table_.rows[r][c]));
            const bool notes = c == column(MapColumn::Notes);
            item->setTextAlignment(notes ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
            if (current) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
                item->setBackground(QColor(0xff, 0xe8, 0xcc));
            }
            if (gap) {
                item->setForeground(kGapColour);
            }
            tableWidget_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    QHeaderView* columns = tableWidget_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(static_cast<int>(column(MapColumn::Notes)), QHeaderView::Stretch);
    scrollToOperatingPoint();
}

void PerformanceMapWindow::scrollToOperatingPoint() {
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

void PerformanceMapWindow::drawChart() {
    // A new chart each time: axes taken off a chart leave their drawing behind.
    QChart* previous = chart_;
    chart_ = buildChart();
    chartView_->setChart(chart_);
    delete previous;
}

QChart* PerformanceMapWindow::buildChart() const {
    QChart* chart = newChart();
    if (table_.header.empty()) {
        return chart; // no map was made
    }
    const char separator = request_.decimalSeparator;
    const bool outdoor = map_.variable == MapVariable::OutdoorTemperature;
    const bool cooling = map_.mode == ModeClass::Cooling;

    auto* x = new QValueAxis();
    x->setTitleText(text(table_.header[column(MapColumn::Variable)]));
    x->setLabelFormat("%.0f");
    auto* capacityAxis = new QValueAxis();
    capacityAxis->setTitleText(text(table_.header[column(MapColumn::Capacity)]));
    capacityAxis->setLabelFormat("%.0f");
    capacityAxis->setLinePenColor(kCapacityColour);
    capacityAxis->setLabelsColor(kCapacityColour);
    auto* copAxis = new QValueAxis();
    copAxis->setTitleText(text(texts_.cop));
    copAxis->setLabelFormat("%.1f");
    copAxis->setLinePenColor(kCopColour);
    copAxis->setLabelsColor(kCopColour);
    copAxis->setGridLineVisible(false);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(capacityAxis, Qt::AlignLeft);
    chart->addAxis(copAxis, Qt::AlignRight);

    Span xSpan;
    for (const MapPoint& point : map_.points) {
        xSpan.add(point.value);
    }
    Span capacitySpan;
    Span copSpan;
    const QString refrigerant = text(map_.request.refrigerant);
    const QString capacityName = text(cooling ? texts_.coolingCapacity : texts_.heatingCapacity) +
                                 (otherRefrigerants_.empty() ? QString() : " " + refrigerant);
    addCurve(chart, map_, &CurveValues::capacity, capacityName, kCapacityColour, 2.5, Qt::SolidLine,
             x, capacityAxis, capacitySpan, true);
    for (std::size_t i = 0; i < otherRefrigerants_.size(); ++i) {
        const PerformanceMap& other = otherRefrigerants_[i];
        addCurve(chart, other, &CurveValues::capacity,
                 text(cooling ? texts_.coolingCapacity : texts_.heatingCapacity) + " " +
                     text(other.request.refrigerant),
                 kOtherRefrigerantColours[i % 2], 1.5, Qt::SolidLine, x, capacityAxis, capacitySpan,
                 false);
        for (const MapPoint& point : other.points) {
            xSpan.add(point.value);
        }
    }
    addCurve(chart, map_, &CurveValues::cop, text(texts_.cop), kCopColour, 2, Qt::DashLine, x,
             copAxis, copSpan, true);

    // Where the unit gives nothing, a mark on the axis says so.
    auto* gaps = new QScatterSeries();
    gaps->setName(text(texts_.noResult));
    gaps->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    gaps->setMarkerSize(7);
    gaps->setColor(kGapColour);
    gaps->setBorderColor(kGapColour);

    // The operating point: the screen's own result.
    const MapPoint current = operatingPoint(map_);
    const std::optional<CurveValues> currentShown = curveValues(current);
    if (currentShown) {
        xSpan.add(current.value);
        capacitySpan.add(currentShown->capacity);
        copSpan.add(currentShown->cop);
    }
    capacitySpan.applyTo(capacityAxis);
    copSpan.applyTo(copAxis);
    xSpan.applyTo(x);
    if (outdoor) {
        // A kelvin of room either side keeps a limit at the sweep's end in
        // sight; the ticks stay on whole fives.
        x->setRange(xSpan.low - 1, xSpan.high + 1);
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickAnchor(0);
        x->setTickInterval(5);
    }
    for (const MapPoint& point : map_.points) {
        if (!point.hasResult()) {
            gaps->append(point.value, capacityAxis->min());
        }
    }
    if (gaps->count() > 0) {
        place(chart, gaps, x, capacityAxis);
    } else {
        delete gaps;
    }

    // The outdoor-temperature limit: across an outdoor sweep one line at the
    // operating point's T_max or T_min; across a flow sweep each flow has its
    // own, drawn on a scale of its own.
    if (outdoor && map_.outdoorLimit) {
        auto* limit = newLine(text(texts_.limitLine) + " " +
                                  text(roundedText(*map_.outdoorLimit, 1, separator)) + " °C",
                              kLimitColour, 2, Qt::DashDotLine);
        limit->append(*map_.outdoorLimit, capacityAxis->min());
        limit->append(*map_.outdoorLimit, capacityAxis->max());
        place(chart, limit, x, capacityAxis);
    } else if (!outdoor) {
        auto* limitAxis = new QValueAxis();
        limitAxis->setTitleText(text(table_.header[column(MapColumn::OutdoorLimit)]));
        limitAxis->setLabelFormat("%.0f");
        limitAxis->setLinePenColor(kLimitColour);
        limitAxis->setLabelsColor(kLimitColour);
        limitAxis->setGridLineVisible(false);
        chart->addAxis(limitAxis, Qt::AlignRight);
        auto* limit = newLine(text(texts_.limitLine), kLimitColour, 2, Qt::DashDotLine);
        Span limitSpan;
        for (const MapPoint& point : map_.points) {
            if (point.hasResult()) {
                const double value = outdoorLimitOf(*point.outcome.report, map_.mode);
                limit->append(point.value, value);
                limitSpan.add(value);
            }
        }
        limitSpan.applyTo(limitAxis);
        place(chart, limit, x, limitAxis);
    }

    if (currentShown) {
        const QString name = text(texts_.operatingPoint) + " (" +
                             text(sweepText(current.value, separator)) +
                             (outdoor ? " °C)" : " m3/h)");
        const std::pair<double, QAbstractAxis*> marks[] = {
            {currentShown->capacity, capacityAxis},
            {currentShown->cop, copAxis},
        };
        bool first = true;
        for (const auto& [value, axis] : marks) {
            auto* mark = new QScatterSeries();
            mark->setName(name);
            mark->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            mark->setMarkerSize(13);
            mark->setColor(kOperatingColour);
            mark->setBorderColor(Qt::white);
            mark->append(current.value, value);
            place(chart, mark, x, axis, first);
            first = false;
        }
    }
    return chart;
}

void PerformanceMapWindow::exportCsv() {
    const QString path =
        csv_->chooseCsvPath(this, text(mapFileStem(map_)) + QStringLiteral(".csv"));
    if (path.isEmpty()) {
        return;
    }
    const std::string csv = mapCsv(table_, request_.decimalSeparator);
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(csv.data(), static_cast<qint64>(csv.size())) ==
                             static_cast<qint64>(csv.size()) &&
                         file.flush();
    if (!written) {
        messages_.show(fileNotWrittenMessage(path.toStdString()), this);
    }
}

void PerformanceMapWindow::exportPdf() {
    pdf_->saveAsPdf(page(), text(mapFileStem(map_)) + QStringLiteral(".pdf"), this);
}

Page PerformanceMapWindow::page() const {
    return {QSizeF(kPageWidth, kPageHeight), [this](QPainter& painter) { paintPage(painter); }};
}

void PerformanceMapWindow::paintPage(QPainter& painter) const {
    const double width = kPageWidth - 2 * kMargin;
    double y = kMargin;
    auto font = [](double points, bool bold) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(static_cast<int>(std::lround(points * kTwipsPerPoint)));
        f.setBold(bold);
        return f;
    };
    painter.setPen(Qt::black);
    painter.setFont(font(14, true));
    painter.drawText(QRectF(kMargin, y, width, 400), Qt::AlignLeft | Qt::AlignTop,
                     text(texts_.title) + " - " + text(mapSubject(map_)));
    y += 420;
    painter.setFont(font(8.5, false));
    painter.drawText(QRectF(kMargin, y, width, 400),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     text(mapConditions(map_, languageCode_)));
    y += 460;
    const std::size_t columns = table_.header.size();
    if (columns == 0) {
        return; // no map was made
    }

    // The chart drawn again at a size whose lettering suits the page, as
    // vector graphics.
    const QSizeF chartPixels(860, 520);
    QGraphicsScene scene;
    QChart* chart = buildChart();
    scene.addItem(chart);
    chart->resize(chartPixels);
    chart->layout()->activate();
    const double chartHeight = width * chartPixels.height() / chartPixels.width();
    scene.render(&painter, QRectF(kMargin, y, width, chartHeight),
                 QRectF(QPointF(0, 0), chartPixels));
    y += chartHeight + 240;

    // The table: equal number columns, the notes take the rest.
    const double numberWidth = 1000;
    const double notesWidth = width - numberWidth * double(columns - 1);
    const double rowHeight = 210;
    auto columnRect = [&](std::size_t c, double top, double height) {
        const double left = kMargin + numberWidth * double(c);
        return QRectF(left, top, c + 1 == columns ? notesWidth : numberWidth - 80, height);
    };
    painter.setFont(font(6, true));
    for (std::size_t c = 0; c < columns; ++c) {
        painter.drawText(columnRect(c, y, 3 * rowHeight),
                         (c + 1 == columns ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom |
                             Qt::TextWordWrap,
                         text(table_.header[c]));
    }
    y += 3 * rowHeight + 40;
    painter.drawLine(QPointF(kMargin, y), QPointF(kMargin + width, y));
    y += 30;
    for (std::size_t r = 0; r < table_.rows.size(); ++r) {
        const bool current = table_.currentRow == r;
        if (current) {
            painter.fillRect(QRectF(kMargin, y, width, rowHeight), QColor(0xff, 0xe8, 0xcc));
        }
        painter.setFont(font(7.5, current));
        painter.setPen(map_.points[r].hasResult() ? Qt::black : kGapColour);
        for (std::size_t c = 0; c < columns; ++c) {
            const QRectF cell = columnRect(c, y, rowHeight);
            const QString value = text(table_.rows[r][c]);
            const bool notes = c + 1 == columns;
            painter.drawText(
                cell, (notes ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                notes ? painter.fontMetrics().elidedText(value, Qt::ElideRight, int(cell.width()))
                      : value);
        }
        y += rowHeight;
    }
}

} // namespace rooftop
