#include "ui/calculation/part_load_window.h"

#include "core/common/replacing_file.h"
#include "core/texts/file_texts.h"
#include "ui/calculation/part_load_painter.h"
#include "ui/calculation/part_load_view.h"
#include "ui/calculation/subject_label.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/qt_text.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace rooftop {

PartLoadWindow::PartLoadWindow(const CalculationRequest& request, int languageCode,
                               MessagePresenter& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), request_(request), language_(ratingLanguage(languageCode)),
      texts_(ratingTexts(language_)), messages_(messages),
      desktopFiles_(std::make_unique<DesktopFileChooser>()),
      desktopPdf_(std::make_unique<DesktopPageOutput>(messages, *desktopFiles_)),
      pdf_(desktopPdf_.get()), files_(desktopFiles_.get()), page_(partLoadPage(request)) {
    setObjectName("PrestazioniStagionali");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qtText(texts_.title));
    if (page_) {
        conditions_ = stepConditionsLine(page_->conditions, request_.decimalSeparator);
    }
    buildControls();
    resize(1100, 900);
}

PartLoadWindow::~PartLoadWindow() = default;

void PartLoadWindow::setOutputs(PageOutput& pdf, FileChooser& files) {
    pdf_ = &pdf;
    files_ = &files;
}

QTableWidget* PartLoadWindow::addTable(const char* name, const RatingTable& table) {
    auto* widget = new QTableWidget(static_cast<int>(table.rows.size()),
                                    static_cast<int>(table.header.size()), this);
    widget->setObjectName(name);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->verticalHeader()->hide();
    QStringList header;
    for (const std::string& caption : table.header) {
        header << qtText(caption);
    }
    widget->setHorizontalHeaderLabels(header);
    widget->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(qtText(table.rows[r][c]));
            const bool notes = c + 1 == table.rows[r].size();
            item->setTextAlignment(notes ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
            if (notes) {
                item->setToolTip(item->text());
            }
            widget->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    QHeaderView* columns = widget->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(static_cast<int>(table.header.size()) - 1, QHeaderView::Stretch);
    // As tall as its rows: the page scrolls, not each table.
    widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One line a row: a long reason shows whole in its tooltip.
    widget->setWordWrap(false);
    int height = widget->horizontalHeader()->sizeHint().height() + 2 * widget->frameWidth() + 4;
    for (int r = 0; r < widget->rowCount(); ++r) {
        height += widget->rowHeight(r);
    }
    widget->setFixedHeight(height);
    return widget;
}

void PartLoadWindow::buildControls() {
    auto* outer = new QVBoxLayout(this);
    QLabel* subject = subjectLabel(this);
    subject->setText(qtText(request_.model + " - " + request_.refrigerant));
    auto* notice = new QLabel(qtText(texts_.disclaimer), this);
    notice->setObjectName("Avvertenza");
    notice->setWordWrap(true);
    notice->setStyleSheet("color: #9a3b00; font-weight: bold;");
    outer->addWidget(subject);
    outer->addWidget(notice);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget(scroll);
    auto* page = new QVBoxLayout(body);
    auto caption = [&](std::string_view text, bool bold) {
        auto* label = new QLabel(qtText(text), body);
        label->setWordWrap(true);
        if (bold) {
            QFont f = label->font();
            f.setBold(true);
            label->setFont(f);
        }
        page->addWidget(label);
        return label;
    };
    if (page_) {
        const char separator = request_.decimalSeparator;
        caption(page_->atScreenConditions ? texts_.stepsAtConditions : texts_.steps, true);
        caption(conditions_, false)->setObjectName("Condizioni");
        page->addWidget(
            addTable("TabellaGradini", stepsTable(page_->steps, language_, separator, language_)));
        auto* chartView = new QChartView(buildPartLoadChart(view()), body);
        chartView->setObjectName("GraficoGradini");
        chartView->setRenderHint(QPainter::Antialiasing);
        chartView->setMinimumHeight(380);
        page->addWidget(chartView);
        const UnitRatings& r = page_->ratings;
        caption(texts_.ieerTitle, true);
        caption(indoorAirLine(r.ahri, r.airFlow, language_, separator), false);
        page->addWidget(
            addTable("TabellaIEER", pointsTable(r.ahri, language_, separator, language_)));
        caption(ieerLine(r.ahri, language_, separator), true)->setObjectName("ValoreIEER");
        caption(texts_.enTitle, true);
        caption(indoorAirLine(r.en14825, r.airFlow, language_, separator), false);
        page->addWidget(
            addTable("TabellaEN14825", pointsTable(r.en14825, language_, separator, language_)));
        caption(texts_.seerOnMissing, false)->setObjectName("NotaSEERon");
    } else {
        caption(texts_.noOperatingPoint, true);
    }
    page->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout();
    auto* csv = new QPushButton(qtText(texts_.exportCsv), this);
    csv->setObjectName("EsportaCsv");
    auto* pdf = new QPushButton(qtText(texts_.exportPdf), this);
    pdf->setObjectName("EsportaPdf");
    auto* close = new QPushButton(qtText(texts_.close), this);
    close->setObjectName("Chiudi");
    csv->setEnabled(page_.has_value());
    pdf->setEnabled(page_.has_value());
    buttons->addStretch(1);
    buttons->addWidget(csv);
    buttons->addWidget(pdf);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    connect(csv, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(pdf, &QPushButton::clicked, this, [this] { exportPdf(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

PartLoadView PartLoadWindow::view() const {
    return {*page_,
            texts_,
            language_,
            request_.decimalSeparator,
            request_.model + " - " + request_.refrigerant,
            conditions_};
}

std::string PartLoadWindow::fileStem() const {
    return page_ ? ratingsFileStem(page_->ratings) : std::string("ratings");
}

Page PartLoadWindow::page() const {
    return partLoadPage(view());
}

void PartLoadWindow::exportCsv() {
    if (!page_) {
        return;
    }
    const QString path = files_->savePath(this, qtText(fileStem()) + QStringLiteral(".csv"),
                                          QStringLiteral("CSV (*.csv)"), QStringLiteral(".csv"));
    if (path.isEmpty()) {
        return;
    }
    const std::string caption =
        std::string(page_->atScreenConditions ? texts_.stepsAtConditions : texts_.steps) + ": " +
        conditions_;
    const std::string csv = ratingsCsv(page_->ratings, page_->steps, caption, language_,
                                       request_.decimalSeparator, language_);
    if (FileProblem problem;
        !replaceFileContent(QFile::encodeName(path).toStdString(), csv, &problem)) {
        messages_.show(fileNotSavedMessage(stdText(path), problem, languageCodeOf(language_)),
                       this);
    }
}

void PartLoadWindow::exportPdf() {
    if (page_) {
        pdf_->saveAsPdf(page(), qtText(fileStem()) + QStringLiteral(".pdf"), this);
    }
}

} // namespace rooftop
