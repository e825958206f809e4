#pragma once

#include "core/common/message.h"

#include <string>

// What the program says when a page or a file does not reach its destination.

namespace rooftop {

// A file the user chose could not be written.
Message fileNotWrittenMessage(const std::string& path);

// The printer refused the page.
Message printFailedMessage();

} // namespace rooftop
