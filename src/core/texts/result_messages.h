#pragma once

#include "core/strings/message.h"
#include "core/thermo/balance_outcome.h"

#include <string>

// What the program says of a calculation's result: that the second solve
// found the operating point, why there is none, or that the figures cannot be
// held, in the language of the program's own texts (ownTextLanguage).

namespace rooftop {

// The coil-inlet state the balance was sought at, for the coil's reason.
struct CoilInlet {
    double temperature = 0;      // degC
    double relativeHumidity = 0; // %
};

// Shown once the results are on the screen.
Message fallbackMessage(int languageCode);

// The error of a calculation without balance point, with its reason.
Message noBalanceMessage(const NoBalance& noBalance, const CoilInlet& inlet, int languageCode,
                         char decimalSeparator);

// The reason in a few words, for table notes and file columns.
std::string noBalanceNote(const NoBalance& noBalance, int languageCode);

// A few words for a point the second solve found, for table notes.
std::string fallbackNote(int languageCode);

// A point whose figures are beyond what the program's numbers hold.
Message unrepresentableMessage(int languageCode);

} // namespace rooftop
