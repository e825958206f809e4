/*
 * Builds the window that shows a unit's part-load page and lets the user change the three powers
 * the ratings are put on. The constructor computes `page_` from the request and powers, then
 * `buildControls` lays out the subject, notice, basis label, power boxes, a scroll area and the
 * export buttons, and `fillBody` fills the scroll area. Finishing an edit in any box runs
 * `takePowers`, which reads all three boxes, re-rates `page_` with `onBasis`, rebuilds the body
 * and emits `ratingPowersChanged`. Exports read `page_` through `view()` and go to `pdf_` and
 * `files_`. Without a page, the boxes and exports are disabled and the body holds a single notice.
 */
#include "ui/calculation/part_load_window.h"

#include "core/ratings/rating_table.h"
#include "core/texts/own_texts.h"
#include "ui/calculation/part_load_painter.h"
#include "ui/calculation/part_load_view.h"
#include "ui/calculation/subject_label.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/file_output.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/qt_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <algorithm>

namespace rooftop {

namespace {

// The boxes in the order of their powers.
constexpr std::array<std::optional<double> RatingPowers::*, 3> kPowerMembers{
    &RatingPowers::indoorFan, &RatingPowers::outdoorFans, &RatingPowers::controls};
// Index `i` means the same box in this array, `kPowerMembers` and `powerBoxes_`, and `takePowers`
// casts `i` to `RatingPowerBox`, so the three orders must agree.
constexpr std::array<const char*, 3> kPowerBoxNames{"VentilatoreInterno", "VentilatoriEsterni",
                                                    "Controlli"};

// A column's caption in short lines, so that the figures' columns stay narrow
// and the notes keep the width.
QString captionLines(const std::string& caption) {
    // Words are packed greedily. "Total cooling capacity kW" becomes "Total cooling" (5+1+7 = 13)
    // and "capacity kW" (8+1+2 = 11), because 13+1+8 = 22 would pass 14. A word longer than 14
    // characters keeps a line of its own and is never split.
    constexpr int kLine = 14; // characters
    QStringList lines;
    for (const QString& word : qtText(caption).split(' ')) {
        // The first word always opens a line, which is what the `isEmpty` test ensures.
        if (!lines.isEmpty() && lines.back().size() + 1 + word.size() <= kLine) {
            lines.back() += ' ' + word;
        } else {
            lines << word;
        }
    }
    return lines.join('\n');
}

// A table as tall as its rows, each as tall as its cells at the columns'
// widths, so that a long reason wraps whole within its column: the page
// scrolls, not the table.
class WrappingTable final : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;

  protected:
    // The columns take their new widths after the resize: the rows are
    // measured once they have.
    void resizeEvent(QResizeEvent* event) override {
        // The base handler runs first so the header sections take their new widths. The fit is
        // then deferred to the event loop, and `fitting_` folds a burst of resizes into a single
        // pass.
        QTableWidget::resizeEvent(event);
        if (!fitting_) {
            fitting_ = true;
            // With `this` as the context, the queued call is dropped if the table is destroyed
            // before it runs.
            QTimer::singleShot(0, this, [this] {
                // `fitting_` is cleared before fitting, so the resize that `setFixedHeight` causes
                // can queue a fresh pass.
                fitting_ = false;
                fitHeight();
            });
        }
    }

  private:
    bool fitting_ = false;

    void fitHeight() {
        resizeRowsToContents();
        // Uses the larger of the header's current height and its hint, so that a header not yet
        // laid out still gets its room.
        const int header =
            std::max(horizontalHeader()->height(), horizontalHeader()->sizeHint().height());
        // Both scroll bars are off, so the fixed height must hold the header, every row, and the
        // frame on both sides, plus 4 pixels of slack.
        int height = header + 2 * frameWidth() + 4;
        for (int r = 0; r < rowCount(); ++r) {
            height += rowHeight(r);
        }
        setFixedHeight(height);
    }
};

} // namespace

// `desktopFiles_` is declared before both desktop outputs, so it exists when they receive
// `*desktopFiles_`. Reordering those members would break this.
PartLoadWindow::PartLoadWindow(const CalculationRequest& request, int languageCode,
                               MessagePresenter& messages, QWidget* parent,
                               const RatingPowers& powers)
    : QWidget(parent, Qt::Window), request_(request), language_(ownTextLanguage(languageCode)),
      messages_(messages), desktopFiles_(std::make_unique<DesktopFileChooser>()),
      desktopPdf_(std::make_unique<DesktopPageOutput>(messages, *desktopFiles_)),
      desktopFileOutput_(std::make_unique<DesktopFileOutput>(messages, *desktopFiles_)),
      pdf_(desktopPdf_.get()), files_(desktopFileOutput_.get()), powers_(powers),
      page_(partLoadPage(request, powers)) {
    setObjectName("PrestazioniStagionali");
    // Closing deletes the window, so a pointer held elsewhere must not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qtText(ownText("part_load_title", language_)));
    if (page_) {
        // The conditions line is built once here, and `takePowers` never refreshes it.
        conditions_ = stepConditionsLine(page_->conditions, request_.decimalSeparator);
    }
    buildControls();
    resize(1100, 900);
}

PartLoadWindow::~PartLoadWindow() = default;

void PartLoadWindow::setOutputs(PageOutput& pdf, FileOutput& files) {
    // Only pointers are kept, so the given outputs must outlive the window. The owned desktop
    // outputs stay alive but unused.
    pdf_ = &pdf;
    files_ = &files;
}

QTableWidget* PartLoadWindow::addTable(const char* name, const RatingTable& table) {
    // The parent is the current `body_`, so each table dies with the body when `fillBody` replaces
    // it. `addTable` must therefore run after `body_` is set.
    auto* widget = new WrappingTable(static_cast<int>(table.rows.size()),
                                     static_cast<int>(table.header.size()), body_);
    widget->setObjectName(name);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->verticalHeader()->hide();
    QStringList header;
    for (const std::string& caption : table.header) {
        header << captionLines(caption);
    }
    widget->setHorizontalHeaderLabels(header);
    widget->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // A last column of notes takes the width left; figures stand right.
    const bool notes = table.header.back() == ownText("notes", language_);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(qtText(table.rows[r][c]));
            // Only the cells of the last column are left-aligned as notes.
            const bool note = notes && c + 1 == table.header.size();
            item->setTextAlignment(note ? Qt::AlignLeft | Qt::AlignVCenter
                                        : Qt::AlignRight | Qt::AlignVCenter);
            widget->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    QHeaderView* columns = widget->horizontalHeader();
    // Every column is sized to its contents, and only a notes column stretches. Without notes,
    // `setStretchLastSection(false)` keeps the last figures column narrow.
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setStretchLastSection(false);
    if (notes) {
        columns->setSectionResizeMode(static_cast<int>(table.header.size()) - 1,
                                      QHeaderView::Stretch);
    }
    widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setWordWrap(true);
    // Until the first deferred fit, the header's height keeps an empty table from collapsing.
    widget->setMinimumHeight(columns->sizeHint().height());
    return widget;
}

void PartLoadWindow::buildControls() {
    auto* outer = new QVBoxLayout(this);
    QLabel* subject = subjectLabel(this);
    subject->setText(qtText(request_.model + " - " + request_.refrigerant));
    auto* notice = new QLabel(qtText(ownText("ratings_not_certified", language_)), this);
    notice->setObjectName("Avvertenza");
    notice->setWordWrap(true);
    notice->setStyleSheet("color: #9a3b00; font-weight: bold;");
    basis_ = new QLabel(this);
    basis_->setObjectName("Base");
    basis_->setWordWrap(true);
    basis_->setStyleSheet("color: #9a3b00;");
    outer->addWidget(subject);
    outer->addWidget(notice);
    outer->addWidget(basis_);

    auto* powers = new QGridLayout();
    // The title spans all six columns of the three caption-and-box pairs. The stretch on column 6
    // keeps the pairs packed to the left.
    powers->addWidget(new QLabel(qtText(ownText("rating_powers", language_)), this), 0, 0, 1, 6);
    const std::array<std::string_view, 3> captions{ownText("indoor_fan_power", language_),
                                                   ownText("outdoor_fans_power", language_),
                                                   ownText("controls_power", language_)};
    for (std::size_t i = 0; i < powerBoxes_.size(); ++i) {
        auto* box = new QLineEdit(
            qtText(ratingPowerText(powers_.*kPowerMembers[i], request_.decimalSeparator)), this);
        box->setObjectName(kPowerBoxNames[i]);
        box->setMaximumWidth(90);
        // Boxes are disabled without a page, because `takePowers` would have nothing to re-rate.
        box->setEnabled(page_.has_value());
        auto* caption = new QLabel(qtText(captions[i]), this);
        caption->setBuddy(box);
        const int column = 2 * static_cast<int>(i);
        powers->addWidget(caption, 1, column);
        powers->addWidget(box, 1, column + 1);
        // Any box finishing an edit re-reads all three boxes.
        connect(box, &QLineEdit::editingFinished, this, [this] { takePowers(); });
        powerBoxes_[i] = box;
    }
    powers->setColumnStretch(6, 1);
    outer->addLayout(powers);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("Pagina");
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll, 1);
    // `fillBody` finds the scroll area by its object name, so the name must be set first.
    fillBody();

    auto* buttons = new QHBoxLayout();
    auto* csv = new QPushButton(qtText(ownText("export_csv", language_)), this);
    csv->setObjectName("EsportaCsv");
    auto* pdf = new QPushButton(qtText(ownText("export_pdf", language_)), this);
    pdf->setObjectName("EsportaPdf");
    auto* close = new QPushButton(qtText(ownText("close", language_)), this);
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

// The page below the boxes, drawn again on a change of the powers.
void PartLoadWindow::fillBody() {
    const char separator = request_.decimalSeparator;
    basis_->setText(qtText(basisNotice(powers_, language_, separator)));
    // The lookup is by name: renaming "Pagina" would leave `scroll` null.
    auto* scroll = findChild<QScrollArea*>("Pagina");
    // Each call makes a fresh body. `setWidget` at the end replaces the old body, and the scroll
    // area deletes it along with its labels, tables and chart.
    body_ = new QWidget(scroll);
    bodyLayout_ = new QVBoxLayout(body_);
    auto caption = [&](std::string_view text, bool bold) {
        auto* label = new QLabel(qtText(text), body_);
        label->setWordWrap(true);
        if (bold) {
            QFont f = label->font();
            f.setBold(true);
            label->setFont(f);
        }
        bodyLayout_->addWidget(label);
        return label;
    };
    if (page_) {
        // The heading states whether the steps are at the screen's conditions.
        caption(page_->atScreenConditions ? ownText("capacity_steps_at_conditions", language_)
                                          : ownText("capacity_steps", language_),
                true);
        caption(conditions_, false)->setObjectName("Condizioni");
        bodyLayout_->addWidget(
            addTable("TabellaGradini", stepsTable(page_->steps, language_, separator, language_)));
        // `view()` dereferences `page_`, so it is only called inside this branch. The chart view
        // takes ownership of the chart.
        auto* chartView = new QChartView(buildPartLoadChart(view()), body_);
        chartView->setObjectName("GraficoGradini");
        chartView->setRenderHint(QPainter::Antialiasing);
        chartView->setMinimumHeight(380);
        bodyLayout_->addWidget(chartView);
        // The parts come in page order. Tables become wrapping tables, headings and values become
        // bold labels, and any other part becomes a plain label. A part with a name gives its
        // label that object name.
        for (const RatingPart& part :
             standardParts(page_->ratings, language_, separator, language_)) {
            if (part.kind == RatingPart::Kind::Table) {
                bodyLayout_->addWidget(addTable(part.name.data(), part.table));
                continue;
            }
            const bool bold =
                part.kind == RatingPart::Kind::Heading || part.kind == RatingPart::Kind::Value;
            QLabel* label = caption(part.text, bold);
            if (!part.name.empty()) {
                label->setObjectName(qtText(part.name));
            }
        }
    } else {
        caption(ownText("no_operating_point", language_), true);
    }
    // The stretch keeps the content at the top when the page is shorter than the scroll area.
    bodyLayout_->addStretch(1);
    scroll->setWidget(body_);
}

// The powers the boxes hold: a box that holds none is put back as it was,
// and says what it takes.
void PartLoadWindow::takePowers() {
    const char separator = request_.decimalSeparator;
    // A field not filled from a box stays unset. Every box is read before anything is applied.
    RatingPowers typed;
    for (std::size_t i = 0; i < powerBoxes_.size(); ++i) {
        QLineEdit* box = powerBoxes_[i];
        const TypedRatingPower power = readRatingPower(stdText(box->text()), separator);
        // The first refused box restores its previous value, shows the refusal, takes focus and
        // ends the call. No power changes, even if an earlier box held a new valid value.
        if (power.refused) {
            box->setText(qtText(ratingPowerText(powers_.*kPowerMembers[i], separator)));
            messages_.show(ratingPowerRefusal(static_cast<RatingPowerBox>(i), language_, separator),
                           this);
            box->setFocus();
            return;
        }
        typed.*kPowerMembers[i] = power.kilowatts;
    }
    // `editingFinished` also fires on loss of focus, so an unchanged set returns here without
    // rebuilding the body or emitting.
    if (typed == powers_ || !page_) {
        return;
    }
    powers_ = typed;
    // The same steps are re-rated on the new basis. The page is not recomputed from the request.
    page_ = onBasis(*page_, powers_);
    fillBody();
    // The signal is emitted only after the body shows the new ratings.
    emit ratingPowersChanged();
}

PartLoadView PartLoadWindow::view() const {
    // Requires a page. The view refers into `page_`, so it must not outlive the next change of
    // powers.
    return {*page_, language_, request_.decimalSeparator,
            request_.model + " - " + request_.refrigerant, conditions_};
}

std::string PartLoadWindow::fileStem() const {
    // Without a page, the stem falls back to "ratings".
    return page_ ? ratingsFileStem(page_->ratings) : std::string("ratings");
}

Page PartLoadWindow::page() const {
    return partLoadPage(view());
}

void PartLoadWindow::exportCsv() {
    if (!page_) {
        return;
    }
    // The CSV caption repeats the screen's heading, followed by the conditions line.
    const std::string caption =
        std::string(page_->atScreenConditions ? ownText("capacity_steps_at_conditions", language_)
                                              : ownText("capacity_steps", language_)) +
        ": " + conditions_;
    const std::string csv = ratingsCsv(page_->ratings, page_->steps, caption, language_,
                                       request_.decimalSeparator, language_);
    files_->saveBytes(csv, csvFileKind(), qtText(fileStem()), languageCodeOf(language_), this);
}

void PartLoadWindow::exportPdf() {
    if (page_) {
        // The PDF name gets ".pdf" appended here. The CSV is named by its file kind instead.
        pdf_->saveAsPdf(page(), qtText(fileStem()) + QStringLiteral(".pdf"), this);
    }
}

} // namespace rooftop
