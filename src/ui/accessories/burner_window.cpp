#include "ui/accessories/burner_window.h"

#include "ui/common/program_state.h"
#include "ui/platform/locale_numbers.h"

namespace rooftop {

namespace {

struct BoxField {
    std::string_view name;
    std::string BurnerBoxes::*text;
};

constexpr BoxField kBoxes[] = {
    {"Text1", &BurnerBoxes::Text1}, {"Text2", &BurnerBoxes::Text2}, {"Text3", &BurnerBoxes::Text3},
    {"Text4", &BurnerBoxes::Text4}, {"Text5", &BurnerBoxes::Text5}, {"Text6", &BurnerBoxes::Text6},
    {"Text7", &BurnerBoxes::Text7}, {"Text8", &BurnerBoxes::Text8},
};

} // namespace

BurnerWindow::BurnerWindow(ProgramState& state, MessagePresenter& messages, QWidget* parent)
    : AccessoryFormWindow({kBurnerTitle, kBurnerLayout, kBurnerRows, kFuelButtons, kBurnerSave},
                          state, messages, parent) {
    activated();
}

BurnerBoxes BurnerWindow::readBoxes() const {
    BurnerBoxes b;
    for (const BoxField& field : kBoxes) {
        b.*field.text = boxText(field.name);
    }
    return b;
}

void BurnerWindow::writeBoxes(const BurnerBoxes& b) {
    for (const BoxField& field : kBoxes) {
        setBoxText(field.name, b.*field.text);
    }
}

void BurnerWindow::activated() {
    BurnerBoxes b = readBoxes();
    activateBurner(b, state_.report, decimalSeparator());
    writeBoxes(b);
    applyCaptions(burnerCaptions(state_.LanguageCode));
}

void BurnerWindow::optionClicked(std::string_view fuel) {
    BurnerBoxes b = readBoxes();
    const BurnerOutcome outcome = chooseFuel(b, fuel, state_.report, decimalSeparator());
    // The burner model and the fuel are kept at every choice, saved or not.
    if (outcome.report) {
        state_.report = *outcome.report;
    }
    sizedFor_ = outcome.sizedFor;
    writeBoxes(b);
    showMessages(outcome.messages);
}

void BurnerWindow::saveClicked() {
    finishSave(
        saveBurner(readBoxes(), state_.report, sizedFor_, state_.LanguageCode, decimalSeparator()));
}

} // namespace rooftop
