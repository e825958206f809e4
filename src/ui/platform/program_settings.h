#pragma once

#include <QSettings>

#include <memory>

namespace rooftop {

// The program's own settings file, kept between runs; a test program gets one
// of its own name.
std::unique_ptr<QSettings> programSettings();

} // namespace rooftop
