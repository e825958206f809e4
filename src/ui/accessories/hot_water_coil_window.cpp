#include "ui/accessories/hot_water_coil_window.h"

#include "ui/common/program_state.h"
#include "ui/platform/locale_numbers.h"

#include <QLineEdit>

namespace rooftop {

namespace {

struct BoxField {
    std::string_view name;
    std::string HotWaterCoilBoxes::*text;
};

constexpr BoxField kBoxes[] = {
    {"Text1", &HotWaterCoilBoxes::Text1}, {"Text2", &HotWaterCoilBoxes::Text2},
    {"Text3", &HotWaterCoilBoxes::Text3}, {"Text4", &HotWaterCoilBoxes::Text4},
    {"Text5", &HotWaterCoilBoxes::Text5}, {"Text6", &HotWaterCoilBoxes::Text6},
    {"Text7", &HotWaterCoilBoxes::Text7}, {"Text8", &HotWaterCoilBoxes::Text8},
    {"Text9", &HotWaterCoilBoxes::Text9},
};

} // namespace

HotWaterCoilWindow::HotWaterCoilWindow(ProgramState& state, MessagePresenter& messages,
                                       QWidget* parent)
    : AccessoryFormWindow({kHotWaterCoilTitle, kHotWaterCoilLayout, kHotWaterCoilRows,
                           kHotWaterCoilRowButtons, kHotWaterCoilSave},
                          state, messages, parent) {
    connect(box("Text3"), &QLineEdit::textChanged, this, [this] {
        HotWaterCoilBoxes b = readBoxes();
        inletWaterChanged(b, decimalSeparator());
        writeBoxes(b);
    });
    activated();
}

HotWaterCoilBoxes HotWaterCoilWindow::readBoxes() const {
    HotWaterCoilBoxes b;
    for (const BoxField& field : kBoxes) {
        b.*field.text = boxText(field.name);
    }
    return b;
}

void HotWaterCoilWindow::writeBoxes(const HotWaterCoilBoxes& b) {
    for (const BoxField& field : kBoxes) {
        setBoxText(field.name, b.*field.text);
    }
}

void HotWaterCoilWindow::activated() {
    HotWaterCoilBoxes b = readBoxes();
    activateHotWaterCoil(b, state_.report, decimalSeparator());
    writeBoxes(b);
    applyCaptions(hotWaterCoilCaptions(state_.LanguageCode));
}

void HotWaterCoilWindow::optionClicked(std::string_view Ranghi) {
    HotWaterCoilBoxes b = readBoxes();
    const HotWaterCoilOutcome outcome =
        computeHotWaterCoil(b, Ranghi, state_.report, decimalSeparator());
    sizing_ = outcome.sizing;
    writeBoxes(b);
    showMessages(outcome.messages);
}

void HotWaterCoilWindow::saveClicked() {
    finishSave(saveHotWaterCoil(readBoxes(), state_.report, sizing_, state_.LanguageCode,
                                decimalSeparator()));
}

} // namespace rooftop
