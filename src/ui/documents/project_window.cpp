#include "ui/documents/project_window.h"

#include "core/documents/project_messages.h"
#include "core/documents/project_schedule.h"
#include "ui/common/program_state.h"
#include "ui/documents/project_dialogs.h"
#include "ui/documents/project_document.h"
#include "ui/documents/project_session.h"
#include "ui/platform/locale_dates.h"
#include "ui/platform/locale_numbers.h"
#include "ui/platform/own_words.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rooftop {

namespace {

// A date of the file as the user reads dates.
struct Caption {
    const char* label;
    OwnTextKey text;
};

constexpr Caption kCaptions[] = {
    {"LabelNomeProgetto", "project"},
    {"LabelCliente", "client"},
    {"LabelRiferimento", "site_reference"},
    {"LabelNote", "notes"},
};

struct Command {
    const char* button;
    OwnTextKey text;
};

constexpr Command kCommands[] = {
    {"ApriUnita", "open_unit"},     {"DuplicaUnita", "duplicate"},
    {"RimuoviUnita", "remove"},     {"SuUnita", "up"},
    {"GiuUnita", "down"},           {"EsportaPdf", "export_submittal_pdf"},
    {"EsportaXlsx", "export_xlsx"},
};

} // namespace

ProjectWindow::ProjectWindow(ProjectSession& session, ProgramState& state, QWidget* parent)
    : QMainWindow(parent), session_(session), state_(state) {
    setObjectName("Progetto");
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
    buildMenus();
    applyTexts();
    connect(&session_.document(), &ProjectDocument::changed, this, [this] { refresh(); });
    refresh();
    resize(sizeHint().expandedTo(QSize(980, 600)));
}

void ProjectWindow::buildControls() {
    auto* central = new QWidget(this);
    auto* page = new QVBoxLayout(central);

    auto* fields = new QFormLayout();
    const auto addField = [&](const char* labelName, QWidget* field) {
        auto* label = new QLabel(central);
        label->setObjectName(labelName);
        label->setBuddy(field);
        fields->addRow(label, field);
    };
    name_ = new QLineEdit(central);
    name_->setObjectName("NomeProgetto");
    client_ = new QLineEdit(central);
    client_->setObjectName("Cliente");
    reference_ = new QLineEdit(central);
    reference_->setObjectName("Riferimento");
    notes_ = new QPlainTextEdit(central);
    notes_->setObjectName("Note");
    notes_->setTabChangesFocus(true);
    notes_->setFixedHeight(notes_->fontMetrics().lineSpacing() * 4 + 12);
    for (QLineEdit* edit : {name_, client_, reference_}) {
        edit->setMaxLength(static_cast<int>(kMaxFieldLength));
    }
    addField("LabelNomeProgetto", name_);
    addField("LabelCliente", client_);
    addField("LabelRiferimento", reference_);
    addField("LabelNote", notes_);
    dates_ = new QLabel(central);
    dates_->setObjectName("Date");
    fields->addRow(QString(), dates_);
    page->addLayout(fields);

    const auto edited = [this](ProjectDocument::Field field, const QString& text) {
        if (!refreshing_) {
            session_.document().setField(field, stdText(text));
        }
    };
    connect(name_, &QLineEdit::textEdited, this,
            [edited](const QString& t) { edited(ProjectDocument::Field::Name, t); });
    connect(client_, &QLineEdit::textEdited, this,
            [edited](const QString& t) { edited(ProjectDocument::Field::Client, t); });
    connect(reference_, &QLineEdit::textEdited, this,
            [edited](const QString& t) { edited(ProjectDocument::Field::Reference, t); });
    connect(notes_, &QPlainTextEdit::textChanged, this, [this, edited] {
        edited(ProjectDocument::Field::Notes,
               notes_->toPlainText().left(static_cast<int>(kMaxNotesLength)));
    });

    auto* unitsBox = new QGroupBox(central);
    unitsBox->setObjectName("GruppoUnita");
    auto* unitsRow = new QHBoxLayout(unitsBox);
    units_ = new QTableWidget(0, static_cast<int>(kScheduleColumnCount), unitsBox);
    units_->setObjectName("Unita");
    units_->setSelectionBehavior(QAbstractItemView::SelectRows);
    units_->setSelectionMode(QAbstractItemView::SingleSelection);
    units_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    units_->verticalHeader()->setVisible(false);
    units_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    units_->horizontalHeader()->setStretchLastSection(true);
    units_->setAlternatingRowColors(true);
    unitsRow->addWidget(units_, 1);
    connect(units_, &QTableWidget::itemSelectionChanged, this, [this] { updateCommands(); });
    connect(units_, &QTableWidget::cellDoubleClicked, this, [this] { openUnit(); });

    auto* commands = new QVBoxLayout();
    const auto addCommand = [&](const char* name, auto handler) {
        auto* button = new QPushButton(unitsBox);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, handler);
        commands->addWidget(button);
        return button;
    };
    open_ = addCommand("ApriUnita", [this] { openUnit(); });
    duplicate_ = addCommand("DuplicaUnita", [this] { duplicateUnit(); });
    remove_ = addCommand("RimuoviUnita", [this] { removeUnit(); });
    up_ = addCommand("SuUnita", [this] { moveUnit(-1); });
    down_ = addCommand("GiuUnita", [this] { moveUnit(+1); });
    commands->addStretch(1);
    unitsRow->addLayout(commands);
    page->addWidget(unitsBox, 1);
    totals_ = new QLabel(central);
    totals_->setObjectName("TotaliProgetto");
    totals_->setWordWrap(true);
    totals_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->addWidget(totals_);

    // The submittal under the table, so its option does not narrow it; the
    // schedule as a workbook at the other end.
    auto* exportRow = new QHBoxLayout();
    exportXlsx_ = new QPushButton(central);
    exportXlsx_->setObjectName("EsportaXlsx");
    connect(exportXlsx_, &QPushButton::clicked, this, [this] { exportSpreadsheet(); });
    exportRow->addWidget(exportXlsx_);
    exportRow->addStretch(1);
    charts_ = new QCheckBox(central);
    charts_->setObjectName("DiagrammiNelPdf");
    exportRow->addWidget(charts_);
    ratings_ = new QCheckBox(central);
    ratings_->setObjectName("PrestazioniNelPdf");
    exportRow->addWidget(ratings_);
    export_ = new QPushButton(central);
    export_->setObjectName("EsportaPdf");
    connect(export_, &QPushButton::clicked, this, [this] { exportPdf(); });
    exportRow->addWidget(export_);
    page->addLayout(exportRow);

    setCentralWidget(central);
}

void ProjectWindow::buildMenus() {
    QMenu* menu = addProjectMenu(this, menuBar()->addMenu(QString()), session_);
    // Here only: on the calculation screens these keys have other commands.
    for (const auto& [name, keys] :
         {std::pair{"mnuApriProgetto", QKeySequence(Qt::CTRL | Qt::Key_O)},
          std::pair{"mnuSalvaProgetto", QKeySequence(Qt::CTRL | Qt::Key_S)},
          std::pair{"mnuSalvaProgettoConNome", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}}) {
        findChild<QAction*>(name)->setShortcut(keys);
    }
    menu->addSeparator();
    QAction* exportItem = menu->addAction(QString());
    exportItem->setObjectName("mnuEsportaPdf");
    connect(exportItem, &QAction::triggered, this, [this] { exportPdf(); });
    QAction* exportXlsxItem = menu->addAction(QString());
    exportXlsxItem->setObjectName("mnuEsportaXlsx");
    connect(exportXlsxItem, &QAction::triggered, this, [this] { exportSpreadsheet(); });
    QAction* closeItem = menu->addAction(QString());
    closeItem->setObjectName("mnuChiudiProgetto");
    closeItem->setShortcut(QKeySequence::Close);
    connect(closeItem, &QAction::triggered, this, [this] { close(); });
}

void ProjectWindow::applyTexts() {
    const int language = state_.LanguageCode;
    for (const Caption& caption : kCaptions) {
        findChild<QLabel*>(caption.label)->setText(ownWords(caption.text, language) + ":");
    }
    for (const Command& command : kCommands) {
        findChild<QPushButton*>(command.button)->setText(ownWords(command.text, language));
    }
    findChild<QGroupBox*>("GruppoUnita")->setTitle(ownWords("units", language));
    QStringList headings;
    for (const ScheduleColumn column : kScheduleReadingOrder) {
        // On two lines, so the figures rather than their headings set the widths.
        QString heading = ownWords(scheduleColumnInfo(column).heading, language);
        if (const qsizetype blank = heading.lastIndexOf(' '); blank > 0) {
            heading[blank] = '\n';
        }
        headings << heading;
    }
    units_->setHorizontalHeaderLabels(headings);
    QMenu* menu = findChild<QMenu*>("mnuProgetto");
    applyProjectMenuTexts(menu, language);
    findChild<QAction*>("mnuEsportaPdf")->setText(ownWords("export_submittal_pdf", language));
    findChild<QAction*>("mnuEsportaXlsx")->setText(ownWords("export_xlsx", language));
    charts_->setText(ownWords("with_psychrometric_charts", language));
    ratings_->setText(ownWords("with_part_load_ratings", language));
    findChild<QAction*>("mnuChiudiProgetto")->setText(ownWords("close_project", language));
    refresh();
}

void ProjectWindow::refresh() {
    const ProjectDocument& document = session_.document();
    if (!document.isOpen()) {
        return;
    }
    const int language = state_.LanguageCode;
    const ProjectInfo& info = document.project().info;
    refreshing_ = true;
    const auto show = [](QLineEdit* edit, const std::string& text) {
        // Only a change from elsewhere is written, so typing keeps its cursor.
        if (stdText(edit->text()) != text) {
            edit->setText(qtText(text));
        }
    };
    show(name_, info.name);
    show(client_, info.client);
    show(reference_, info.reference);
    if (stdText(notes_->toPlainText()) != info.notes) {
        notes_->setPlainText(qtText(info.notes));
    }
    refreshing_ = false;
    dates_->setText(ownWords("created", language) + " " + localDateTime(info.created) + "   " +
                    ownWords("modified", language) + " " + localDateTime(info.modified));

    const QString name = info.name.empty() ? ownWords("untitled", language) : qtText(info.name);
    setWindowTitle(name + "[*] - " + ownWords("project", language) +
                   (document.isReadOnly() ? ownWords("read_only_mark", language) : QString()));
    setWindowModified(document.isModified());
    statusBar()->showMessage(QDir::toNativeSeparators(document.path()));
    fillTable();
}

void ProjectWindow::fillTable() {
    const ProjectDocument& document = session_.document();
    const int language = state_.LanguageCode;
    const char separator = decimalSeparator();
    const Project& project = document.project();
    const std::vector<ScheduleRow> rows = projectSchedule(project, document.reviews(), language);
    const int chosen = currentUnit();
    units_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto unitIndex = static_cast<std::size_t>(r);
        const UnitReview review =
            unitIndex < document.reviews().size() ? document.reviews()[unitIndex] : UnitReview{};
        const QString why =
            qtText(unitReviewText(project.units[unitIndex], review, language, separator));
        const ScheduleRow& row = rows[unitIndex];
        const bool noteworthy = !scheduleCell(row, ScheduleColumn::State).text.empty();
        for (int c = 0; c < static_cast<int>(kScheduleColumnCount); ++c) {
            const ScheduleColumn column = kScheduleReadingOrder[static_cast<std::size_t>(c)];
            auto* item = new QTableWidgetItem(qtText(scheduleCellText(row, column, separator)));
            if (isFigure(column)) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (noteworthy) {
                item->setForeground(QColor("#a02020"));
                item->setToolTip(why);
            }
            units_->setItem(r, c, item);
        }
    }
    QStringList totals;
    for (const std::string& line :
         scheduleTotalsLines(scheduleTotals(project), language, separator)) {
        totals << qtText(line);
    }
    totals << qtText(scheduleIeerNote(language));
    totals_->setText(totals.join('\n'));
    chooseUnit(std::min(chosen, units_->rowCount() - 1));
    updateCommands();
}

int ProjectWindow::currentUnit() const {
    const QList<QTableWidgetSelectionRange> ranges = units_->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void ProjectWindow::chooseUnit(int row) {
    if (row < 0) {
        units_->clearSelection();
    } else {
        units_->selectRow(row);
    }
    updateCommands();
}

void ProjectWindow::updateCommands() {
    const int row = currentUnit();
    const int count = units_->rowCount();
    open_->setEnabled(row >= 0);
    duplicate_->setEnabled(row >= 0);
    remove_->setEnabled(row >= 0);
    up_->setEnabled(row > 0);
    down_->setEnabled(row >= 0 && row + 1 < count);
    export_->setEnabled(session_.document().isOpen());
    exportXlsx_->setEnabled(session_.document().isOpen());
    charts_->setEnabled(session_.document().isOpen());
    ratings_->setEnabled(session_.document().isOpen());
}

void ProjectWindow::openUnit() {
    if (const int row = currentUnit(); row >= 0) {
        session_.openUnit(static_cast<std::size_t>(row));
    }
}

void ProjectWindow::duplicateUnit() {
    if (const int row = currentUnit(); row >= 0) {
        chooseUnit(
            static_cast<int>(session_.document().duplicateUnit(static_cast<std::size_t>(row))));
    }
}

void ProjectWindow::removeUnit() {
    const int row = currentUnit();
    if (row < 0) {
        return;
    }
    const ProjectUnit& unit = session_.document().project().units[static_cast<std::size_t>(row)];
    const int language = state_.LanguageCode;
    if (session_.dialogs().ask(this, ownWords("remove_unit_question", language, {unit.tag}),
                               ownWords("remove", language), ownWords("cancel", language),
                               QString()) != ProjectDialogs::Answer::Yes) {
        return;
    }
    session_.document().removeUnit(static_cast<std::size_t>(row));
    chooseUnit(std::min(row, units_->rowCount() - 1));
}

void ProjectWindow::moveUnit(int step) {
    const int row = currentUnit();
    if (row >= 0 && session_.document().moveUnit(static_cast<std::size_t>(row), step)) {
        chooseUnit(row + step);
    }
}

void ProjectWindow::exportPdf() {
    session_.exportPdf(this, {charts_->isChecked(), ratings_->isChecked()});
}

void ProjectWindow::exportSpreadsheet() {
    session_.exportSpreadsheet(this);
}

void ProjectWindow::closeEvent(QCloseEvent* event) {
    if (!session_.document().isOpen() || session_.closeProject(this)) {
        event->accept();
    } else {
        event->ignore();
    }
}

void ProjectWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The language chosen since the window last showed.
    applyTexts();
}

} // namespace rooftop
