/*
 * Shows one air path in a window of its own: subject, conditions and note as labels around the
 * chart view, and buttons to export a PNG picture or an A4 PDF page. showPath sets the labels, the
 * export buttons and the chart together. From then on, the chart view's content is the record of
 * the shown path that fileStem, page and picture read. Exports go through pdf_ and files_, which
 * point at desktop outputs the window owns until setOutputs points them elsewhere.
 */
#include "ui/calculation/psychrometric_chart_window.h"

#include "core/calculation/air_path_texts.h"
#include "ui/calculation/psychrometric_chart_painter.h"
#include "ui/calculation/psychrometric_chart_view.h"
#include "ui/calculation/subject_label.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/file_output.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/own_words.h"
#include "ui/platform/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rooftop {

namespace {} // namespace

// The outputs are given the chooser by reference, so desktopFiles_ has to be built before them.
PsychrometricChartWindow::PsychrometricChartWindow(std::optional<AirPath> path, int languageCode,
                                                   char decimalSeparator,
                                                   MessagePresenter& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), languageCode_(languageCode), decimalSeparator_(decimalSeparator),
      desktopFiles_(std::make_unique<DesktopFileChooser>()),
      desktopPdf_(std::make_unique<DesktopPageOutput>(messages, *desktopFiles_)),
      desktopFileOutput_(std::make_unique<DesktopFileOutput>(messages, *desktopFiles_)),
      pdf_(desktopPdf_.get()), files_(desktopFileOutput_.get()) {
    setObjectName("DiagrammaPsicrometrico");
    // Closing deletes the window and with it the desktop outputs it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ownWords("psychrometric_chart", languageCode));

    auto* page = new QVBoxLayout(this);
    subject_ = subjectLabel(this);
    conditions_ = new QLabel(this);
    conditions_->setObjectName("Condizioni");
    page->addWidget(subject_);
    page->addWidget(conditions_);

    chart_ = new PsychrometricChartView(this);
    chart_->setObjectName("Grafico");
    // Stretch 1: the chart takes whatever height the labels and buttons leave.
    page->addWidget(chart_, 1);
    note_ = new QLabel(this);
    note_->setObjectName("Nota");
    note_->setWordWrap(true);
    // The same grey as the note on the page and in the picture.
    note_->setStyleSheet("color: #495057;");
    page->addWidget(note_);

    auto* buttons = new QHBoxLayout();
    exportPngButton_ = new QPushButton(ownWords("export_png", languageCode), this);
    exportPngButton_->setObjectName("EsportaPng");
    exportPdfButton_ = new QPushButton(ownWords("export_pdf", languageCode), this);
    exportPdfButton_->setObjectName("EsportaPdf");
    auto* closeButton = new QPushButton(ownWords("close", languageCode), this);
    closeButton->setObjectName("Chiudi");
    buttons->addStretch(1);
    buttons->addWidget(exportPngButton_);
    buttons->addWidget(exportPdfButton_);
    buttons->addWidget(closeButton);
    page->addLayout(buttons);

    connect(exportPngButton_, &QPushButton::clicked, this, [this] { exportPng(); });
    connect(exportPdfButton_, &QPushButton::clicked, this, [this] { exportPdf(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Only now, since showPath writes into every label and button built above.
    showPath(std::move(path));
    resize(980, 800);
}

PsychrometricChartWindow::~PsychrometricChartWindow() = default;

// Not owned: both must outlive the window, and the desktop outputs stay alive but unused.
void PsychrometricChartWindow::setOutputs(PageOutput& pdf, FileOutput& files) {
    pdf_ = &pdf;
    files_ = &files;
}

void PsychrometricChartWindow::showPath(std::optional<AirPath> path) {
    if (path) {
        subject_->setText(qtText(airPathSubject(*path)));
        conditions_->setText(qtText(airPathConditions(*path, languageCode_, decimalSeparator_)));
        note_->setText(qtText(airPathNote(*path, languageCode_)));
    } else {
        note_->clear();
        subject_->setText(ownWords("no_result_on_screen", languageCode_));
        conditions_->clear();
    }
    // Without a result there is nothing to export; exportPng and exportPdf also return early
    // without a path.
    exportPngButton_->setEnabled(path.has_value());
    exportPdfButton_->setEnabled(path.has_value());
    chart_->setContent(chartContent(std::move(path), languageCode_, decimalSeparator_));
}

// Empty without a path, but both exports return before they reach it then.
QString PsychrometricChartWindow::fileStem() const {
    const ChartContent& content = chart_->content();
    return content.path ? qtText(airPathFileStem(*content.path)) : QString();
}

Page PsychrometricChartWindow::page() const {
    return psychrometricChartPage(chart_->content());
}

Page PsychrometricChartWindow::picture() const {
    return psychrometricChartPicture(chart_->content());
}

void PsychrometricChartWindow::exportPng() {
    if (!chart_->content().path) {
        return;
    }
    files_->savePng(picture(), kChartPictureDotsPerInch, fileStem(), languageCode_, this);
}

void PsychrometricChartWindow::exportPdf() {
    if (!chart_->content().path) {
        return;
    }
    // fileStem has no extension, so the PDF's name gets .pdf here.
    pdf_->saveAsPdf(page(), fileStem() + QStringLiteral(".pdf"), this);
}

} // namespace rooftop
