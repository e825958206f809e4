/*
 * Builds the home window: four series buttons, six language flag buttons in one exclusive group,
 * two command buttons with captions below them, and the menus. Controls are created without texts
 * and given object names that the designed and per-language text tables refer to; applyText finds
 * a control by that name and sets its tooltip, label text or action text. Every command goes
 * through OptionsNavigator, and the series and Capitolato buttons first ask the core rules, which
 * may refuse with a message shown through MessagePresenter. A language choice writes
 * ProgramState.LanguageCode, which later refusals and the added menu texts read.
 */
#include "ui/program/options_screen.h"

#include "core/data/model_catalogue.h"
#include "core/program/options_rules.h"
#include "core/texts/language_texts.h"
#include "ui/common/program_state.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/own_words.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/svg_picture.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace rooftop {

namespace {

// Ties a language button's control name to its flag picture and accessible name. kFlags fills
// languageButtons_ by index, so its order is the order in which the core's lingua reads the
// checked states.
struct FlagPicture {
    std::string_view control;
    const char* picture;
    const char* language; // for screen readers, in its own language
};

// In kLanguageButtons order. Russo selects the Romanian texts, so it shows
// the Romanian flag.
// clang-format off
constexpr FlagPicture kFlags[] = {
    {"Inglese",  ":/pictures/flag_english.svg",  "English"},
    {"Italiano", ":/pictures/flag_italian.svg",  "Italiano"},
    {"Tedesco",  ":/pictures/flag_german.svg",   "Deutsch"},
    {"Francese", ":/pictures/flag_french.svg",   "Français"},
    {"Spagnolo", ":/pictures/flag_spanish.svg",  "Español"},
    {"Russo",    ":/pictures/flag_romanian.svg", "Română"},
};
// clang-format on

// The chosen language must stand out: the toolkit's own checked look is faint.
constexpr const char* kLanguageButtonStyle =
    "QToolButton { border: 2px solid #c5d2de; border-radius: 4px; padding: 3px; "
    "background: #ffffff; }"
    "QToolButton:hover { border-color: #9bb3c9; }"
    "QToolButton:focus { border: 2px dotted #2f5d8a; }"
    "QToolButton:checked { border: 3px solid #2f5d8a; background: #dff0ff; }"
    "QToolButton:checked:focus { border: 3px dashed #1d3b57; }";

// The fixed width makes a long caption wrap rather than widen the window.
constexpr int kCommandLabelWidth = 190; // the longest label of any language, on two lines at most

} // namespace

OptionsScreen::OptionsScreen(ProgramState& state, MessagePresenter& messages,
                             OptionsNavigator& navigator, QWidget* parent)
    : QMainWindow(parent), state_(state), messages_(messages), navigator_(navigator) {
    setObjectName("Opzioni");
    setWindowTitle("Opzioni");
    // Together with SetFixedSize below, MSWindowsFixedSizeDialogHint keeps the window from being
    // resized.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildControls();
    buildMenus();
    // Texts come after both build steps, because applyText finds each control by name and finds
    // nothing for a control not yet made.
    for (const ControlText& designed : optionsScreenDesignTexts()) {
        applyText(designed);
    }
    // layout() is the main window's own layout. SetFixedSize holds the window at its size hint,
    // which is recomputed when texts of another language change the captions.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void OptionsScreen::buildControls() {
    auto* central = new QWidget(this);
    auto* page = new QVBoxLayout(central);
    page->setContentsMargins(18, 14, 18, 14);
    page->setSpacing(14);

    auto* logo = new SvgPicture(":/pictures/logo.svg", central);
    logo->setObjectName("Logo");
    logo->setFixedSize(255, 63);
    page->addWidget(logo, 0, Qt::AlignHCenter);

    // The four series, each with the unit's picture.
    auto* seriesRow = new QHBoxLayout();
    seriesRow->setSpacing(12);
    QFont seriesFont = font();
    seriesFont.setPointSizeF(seriesFont.pointSizeF() * 1.25);
    seriesFont.setBold(true);
    // The index is cast to Series, so the order of kSeriesNames must follow the Series values from
    // 0 upward.
    for (std::size_t i = 0; i < kSeriesNames.size(); ++i) {
        auto* button = new QToolButton(central);
        button->setObjectName(qtText(kSeriesNames[i]));
        button->setText(qtText(kSeriesNames[i]));
        button->setIcon(QIcon(":/pictures/product.svg"));
        button->setIconSize(QSize(150, 113));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(seriesFont);
        button->setFocusPolicy(Qt::StrongFocus);
        // Captured by value, so each button's lambda keeps its own series.
        const auto series = static_cast<Series>(i);
        connect(button, &QToolButton::clicked, this, [this, series] { seriesButton(series); });
        seriesRow->addWidget(button);
    }
    page->addLayout(seriesRow);

    // The languages: picture option buttons, one group, no captions.
    auto* languageRow = new QHBoxLayout();
    languageRow->setSpacing(10);
    languageRow->addStretch(1);
    // Exclusive: a click checks one button and unchecks the rest. Before any click no button is
    // checked, a case lingua leaves to the core.
    auto* languages = new QButtonGroup(this);
    languages->setExclusive(true);
    // kFlags has six entries, matching the six slots of languageButtons_ written below.
    for (std::size_t i = 0; i < std::size(kFlags); ++i) {
        auto* button = new QToolButton(central);
        button->setObjectName(qtText(kFlags[i].control));
        button->setAccessibleName(kFlags[i].language);
        button->setIcon(QIcon(kFlags[i].picture));
        button->setIconSize(QSize(54, 36));
        button->setCheckable(true);
        button->setStyleSheet(kLanguageButtonStyle);
        button->setFocusPolicy(Qt::StrongFocus);
        languages->addButton(button);
        languageButtons_[i] = button;
        // clicked is emitted after the group has updated the checked states, so lingua reads the
        // new selection.
        connect(button, &QToolButton::clicked, this, [this] { lingua(); });
        languageRow->addWidget(button);
    }
    languageRow->addStretch(1);
    page->addLayout(languageRow);

    // The supply documents on the left, the end of the program on the right.
    auto* commands = new QGridLayout();
    commands->setHorizontalSpacing(12);
    commands->setVerticalSpacing(4);
    // Each command is an icon button in row 0 with its caption label below it in row 1 of the same
    // column. The label gets its text later through labelName.
    auto addCommand = [&](const char* name, const char* icon, const char* labelName, int column) {
        auto* button = new QToolButton(central);
        button->setObjectName(name);
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(40, 40));
        button->setFocusPolicy(Qt::StrongFocus);
        auto* label = new QLabel(central);
        label->setObjectName(labelName);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFixedWidth(kCommandLabelWidth);
        // The two-line minimum keeps the row's height the same whether a language's caption takes
        // one line or two.
        label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());
        commands->addWidget(button, 0, column, Qt::AlignHCenter);
        commands->addWidget(label, 1, column, Qt::AlignHCenter | Qt::AlignTop);
        return button;
    };
    auto* capitolato = addCommand("Capitolato", ":/icons/supply_list.svg", "Label1", 0);
    // The empty, stretching column 1 pushes the two commands to the two edges.
    commands->setColumnStretch(1, 1);
    auto* exit = addCommand("Command1", ":/icons/exit.svg", "Label2", 2);
    connect(capitolato, &QToolButton::clicked, this, [this] { capitolatoButton(); });
    // exitProgram's result is not used here; when the user keeps the program running, nothing more
    // happens.
    connect(exit, &QToolButton::clicked, this, [this] { navigator_.exitProgram(); });
    page->addLayout(commands);

    setCentralWidget(central);
}

void OptionsScreen::buildMenus() {
    // Menus start without titles. The menu's action gets the same object name, so applyText's
    // findChild<QAction*> reaches it and sets the title.
    auto addMenu = [&](const char* name) {
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        return menu;
    };
    auto addItem = [&](QMenu* menu, const QString& name, const QKeySequence& shortcut) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(name);
        action->setShortcut(shortcut);
        // WindowShortcut: the keys act anywhere in this window but not in other windows of the
        // program.
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };

    QMenu* data = addMenu("mnuScelta");
    connect(addItem(data, "mnuCapitolato", QKeySequence("Ctrl+F")), &QAction::triggered, this,
            [this] { navigator_.openDocument(kCapitolatoMenuDocument); });

    // The series items keep their captions in every language.
    QMenu* calculations = addMenu("mnuCalcola");
    for (const SeriesMenuItem& item : kSeriesMenuItems) {
        QAction* action =
            addItem(calculations, qtText(item.control),
                    QKeySequence(QString("Ctrl+") + QChar::fromLatin1(item.shortcutLetter)));
        action->setText(qtText(item.caption));
        const Series series = item.series;
        connect(action, &QAction::triggered, this,
                [this, series] { navigator_.openSeries(series); });
    }
    calculations->addSeparator();
    QAction* selection = addItem(calculations, "mnuSelezione_carico", QKeySequence("Ctrl+L"));
    connect(selection, &QAction::triggered, this, [this] { navigator_.openLoadSelection(); });

    // applyAddedTexts looks up "mnuSelezione_carico" and "mnuProgetto" by name, so it runs only
    // after the project menu and the load-selection item exist.
    addProjectMenu(this, menuBar()->addMenu(QString()), navigator_);
    applyAddedTexts();

    // Added after the project menu, so the exit menu is the last one in the bar.
    QMenu* exit = addMenu("mnuUscita");
    connect(addItem(exit, "mnuFileExit", QKeySequence("Ctrl+Q")), &QAction::triggered, this,
            [this] { navigator_.exitProgram(); });
}

// Tooltip entries reach buttons only. Any other entry is tried as a label, then as an action. A
// name that matches nothing is ignored.
void OptionsScreen::applyText(const ControlText& item) {
    const QString name = qtText(item.control);
    const QString value = qtText(item.text);
    if (item.property == TextProperty::ToolTip) {
        if (auto* button = findChild<QAbstractButton*>(name)) {
            button->setToolTip(value);
        }
    } else if (auto* label = findChild<QLabel*>(name)) {
        label->setText(value);
    } else if (auto* action = findChild<QAction*>(name)) {
        action->setText(value);
    }
}

void OptionsScreen::lingua() {
    // Six, matching languageButtons_ and kFlags.
    std::array<bool, 6> selected{};
    for (std::size_t i = 0; i < selected.size(); ++i) {
        selected[i] = languageButtons_[i]->isChecked();
    }
    // The core decides from the checked states. With no choice, the language, the texts and the
    // navigator are left as they were.
    const auto choice = rooftop::lingua(selected);
    if (!choice) {
        return;
    }
    // The code is stored first, because applyAddedTexts reads state_.LanguageCode.
    state_.LanguageCode = choice->languageCode;
    for (const ControlText& item : choice->texts) {
        applyText(item);
    }
    applyAddedTexts();
    // The navigator is told last, once this screen already shows the new language.
    navigator_.languageChanged();
}

// The menus the program added speak English for code 1, Italian otherwise.
void OptionsScreen::applyAddedTexts() {
    // These menus are not in the text tables, so they are set here at build time and on each
    // language change.
    findChild<QAction*>("mnuSelezione_carico")
        ->setText(ownWords("selection_by_load_menu", state_.LanguageCode));
    applyProjectMenuTexts(findChild<QMenu*>("mnuProgetto"), state_.LanguageCode);
}

void OptionsScreen::seriesButton(Series series) {
    // The refusal depends only on the language code. When it refuses, no series opens.
    if (const auto refusal = seriesButtonRefusal(state_.LanguageCode)) {
        messages_.show(*refusal, this);
        return;
    }
    navigator_.openSeries(series);
}

void OptionsScreen::capitolatoButton() {
    // The step carries a refusal, a document or neither; with neither, the button does nothing.
    const DocumentStep step = rooftop::capitolatoButton(state_.LanguageCode);
    if (step.refusal) {
        messages_.show(*step.refusal, this);
    } else if (step.document) {
        navigator_.openDocument(*step.document);
    }
}

void OptionsScreen::closeEvent(QCloseEvent* event) {
    // The close is accepted only when exitProgram reports that the program ends; otherwise the
    // window stays open.
    event->setAccepted(navigator_.exitProgram());
}

} // namespace rooftop
