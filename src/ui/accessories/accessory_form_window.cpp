/*
 * Builds a fixed-size window of captioned text boxes, unit labels, option buttons and a save
 * button from a design, placed in twips converted to pixels. Controls are found again by object
 * name, both to read and write boxes and to apply captions. Option and save clicks go to
 * optionClicked and saveClicked. A save outcome with a report stores it in the program state,
 * emits saved and retires the window. Activation changes call activated, except the one returning
 * from a modal widget, and painting draws a gradient sky with a faint product picture.
 */
#include "ui/accessories/accessory_form_window.h"

#include "ui/common/program_state.h"
#include "ui/platform/fonts.h"
#include "ui/platform/message_presenter.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_frame.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>

namespace rooftop {

namespace {

// Captions stand at the left of their box, two lines high where they wrap.
constexpr int kCaptionLeft = 240;
// Twips between a caption's right end and its box.
constexpr int kCaptionGap = 60;
constexpr int kCaptionHeight = 540;
constexpr int kUnitWidth = 600;
constexpr int kOptionWidth = 2400;
constexpr int kOptionHeight = 375;
constexpr int kCommandWidth = 4500;
constexpr int kCommandHeight = 495;
constexpr int kUnitPictureWidth = 3300;

QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace

AccessoryFormWindow::AccessoryFormWindow(const Design& design, ProgramState& state,
                                         MessagePresenter& messages, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), messages_(messages) {
    setObjectName(qtText(design.title.control));
    setWindowTitle(qtText(design.title.text));
    // Closing deletes the window, so no pointer to it outlives the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(clientPixels(design.layout.width, design.layout.height));
    build(design);
}

void AccessoryFormWindow::build(const Design& design) {
    const AccessoryWindowLayout& l = design.layout;
    const QFont captionFont = designedFont("Verdana", FontKind::Sans, 9);
    QPalette white = palette();
    white.setColor(QPalette::WindowText, Qt::white);

    for (const AccessoryRow& row : design.rows) {
        auto* caption = new QLabel(this);
        caption->setObjectName(qtText(row.captionControl));
        caption->setFont(captionFont);
        caption->setPalette(white);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Centres the caption on its box: with row.top 1000 and a 300-twip box, the caption spans
        // 880 to 1420, centred on 1150 like the box.
        const int captionTop = row.top + l.textBoxHeight / 2 - kCaptionHeight / 2;
        caption->setGeometry(twipsRect(kCaptionLeft, captionTop,
                                       l.textBoxLeft - kCaptionGap - kCaptionLeft, kCaptionHeight));

        auto* edit = new QLineEdit(this);
        edit->setObjectName(qtText(row.textBox));
        edit->setAlignment(Qt::AlignCenter);
        edit->setReadOnly(!row.editable);
        edit->setGeometry(twipsRect(l.textBoxLeft, row.top, l.textBoxWidth, l.textBoxHeight));
        // Click-only focus means tabbing skips read-only boxes.
        if (!row.editable) {
            edit->setFocusPolicy(Qt::ClickFocus);
            edit->setStyleSheet("QLineEdit { background: #eef3f8; color: #10263a; "
                                "font-weight: bold; }");
        }

        // A unitLeft of 0 means the layout has no unit column. Unit labels carry a Unit prefix on
        // their box's name, so applyCaptions can reach them.
        if (l.unitLeft != 0 && !row.unit.empty()) {
            auto* unit = new QLabel(qtText(row.unit), this);
            unit->setObjectName("Unit" + qtText(row.textBox));
            unit->setFont(captionFont);
            unit->setPalette(white);
            unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            unit->setGeometry(twipsRect(l.unitLeft, row.top, kUnitWidth, l.textBoxHeight));
        }
    }

    int optionTop = l.optionsTop;
    for (const AccessoryOption& option : design.options) {
        auto* button = new QRadioButton(this);
        button->setObjectName(qtText(option.control));
        button->setFont(captionFont);
        button->setPalette(white);
        button->setGeometry(twipsRect(l.optionsLeft, optionTop, kOptionWidth, kOptionHeight));
        optionTop += kOptionHeight;
        const std::string_view code = option.code;
        // The code is captured by value, so each button reports its own option.
        connect(button, &QRadioButton::clicked, this, [this, code] { optionClicked(code); });
    }

    auto* command = new QPushButton(this);
    command->setObjectName(qtText(design.command.control));
    command->setGeometry(twipsRect(l.commandLeft, l.commandTop, kCommandWidth, kCommandHeight));
    connect(command, &QPushButton::clicked, this, [this] { saveClicked(); });
}

QLineEdit* AccessoryFormWindow::box(std::string_view name) const {
    // A name with no matching box yields null; setBoxText and boxText expect the name of one of
    // the design's rows.
    return findChild<QLineEdit*>(qtText(name), Qt::FindDirectChildrenOnly);
}

void AccessoryFormWindow::setBoxText(std::string_view name, const std::string& text) {
    QLineEdit* edit = box(name);
    const QString value = qtText(text);
    // Writing only on a change keeps the cursor, selection and undo history of a box whose text is
    // already right, because QLineEdit::setText resets them.
    if (edit->text() != value) {
        edit->setText(value);
    }
}

std::string AccessoryFormWindow::boxText(std::string_view name) const {
    return stdText(box(name)->text());
}

void AccessoryFormWindow::applyCaptions(const std::vector<AccessoryCaption>& captions) {
    for (const AccessoryCaption& caption : captions) {
        const QString name = qtText(caption.control);
        const QString text = qtText(caption.text);
        // Labels are tried before buttons; names matching neither, such as text boxes, are
        // ignored.
        if (name == objectName()) {
            setWindowTitle(text);
        } else if (auto* label = findChild<QLabel*>(name, Qt::FindDirectChildrenOnly)) {
            label->setText(text);
        } else if (auto* button = findChild<QAbstractButton*>(name, Qt::FindDirectChildrenOnly)) {
            button->setText(text);
        }
    }
}

void AccessoryFormWindow::showMessages(const Messages& messages) {
    messages_.showAll(messages, this);
}

void AccessoryFormWindow::finishSave(const AccessorySaveOutcome& outcome) {
    showMessages(outcome.messages);
    // Without a report the window stays open, with the messages shown.
    if (!outcome.report) {
        return;
    }
    // The state is set before saved is emitted, so receivers see the new report.
    state_.report = *outcome.report;
    emit saved();
    // Hidden for good: the next opening makes a new window.
    hide();
    // deleteLater waits for the event loop, so code still running in this window finishes first.
    deleteLater();
}

void AccessoryFormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) {
        return;
    }
    if (!isActiveWindow()) {
        // A message box or dialog of ours takes the activation for a moment;
        // coming back from it is no new activation, or it would wipe what the
        // user just typed.
        backFromModal_ = QApplication::activeModalWidget() != nullptr;
        return;
    }
    // The flag clears on the first activation after the modal, so only that one is skipped.
    if (backFromModal_) {
        backFromModal_ = false;
        return;
    }
    activated();
}

void AccessoryFormWindow::paintEvent(QPaintEvent*) {
    // The window's background picture: a dark sky over the roof.
    QPainter painter(this);
    // Runs top to bottom over the window's height.
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor("#1d3b57"));
    sky.setColorAt(0.7, QColor("#2f5d8a"));
    sky.setColorAt(1, QColor("#3f77a8"));
    painter.fillRect(rect(), sky);
    // The unit itself, faint in the empty corner.
    QSvgRenderer unit(QStringLiteral(":/pictures/product.svg"));
    if (unit.isValid()) {
        painter.setOpacity(0.22);
        painter.setRenderHint(QPainter::Antialiasing);
        unit.setAspectRatioMode(Qt::KeepAspectRatio);
        const int width = twipsToPixels(kUnitPictureWidth);
        // Integer 4:3 box, e.g. 221 px wide gives 165 px high; KeepAspectRatio fits the picture
        // inside it.
        const int height = width * 3 / 4;
        // Set 120 twips in from the right and bottom edges.
        unit.render(&painter, QRectF(this->width() - width - twipsToPixels(120),
                                     this->height() - height - twipsToPixels(120), width, height));
    }
}

} // namespace rooftop
