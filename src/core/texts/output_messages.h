#pragma once

#include "core/files/file_problem.h"
#include "core/strings/message.h"

#include <string>

// What the program says when a page or a file does not reach its destination.

namespace rooftop {

// A file the user chose could not be written, and why.
Message fileNotWrittenMessage(const std::string& path, const FileProblem& problem);

// Why a page did not reach the printer.
enum class PrintFailure {
    NoDefaultPrinter, // printers exist, none of them is the default
    PrinterMissing,   // the queue is gone, or the print server does not answer
    PrinterRefusing,  // the queue turns new jobs away
    PageRefused,      // the print server or the printer turned this page down
};

// `printer` names the queue when one was chosen; `detail` is the print
// server's own reason, when it gave one.
Message printFailedMessage(PrintFailure failure, const std::string& printer,
                           const std::string& detail);

} // namespace rooftop
