#pragma once

#include "core/texts/output_messages.h"

#include <QString>

#include <optional>
#include <string>

namespace rooftop {

struct PrintRefusal {
    PrintFailure failure;
    std::string detail; // the print server's own words, if any
};

// Asks the print server whether `printer` ("queue" or "queue/instance") takes
// a page now: none when it does.
std::optional<PrintRefusal> printerRefusal(const QString& printer);

// Qt hands a printed page to the print server and drops the answer; the
// server's client library keeps the last answer of each thread, so it is read
// back here, right after the page. The server's reason when it refused.
std::optional<std::string> lastPrintServerRefusal();

} // namespace rooftop
