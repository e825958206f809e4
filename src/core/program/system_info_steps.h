#pragma once

#include "core/strings/message.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The about box's System Info button: which system-information tool to start
// where the desktop keeps a registry, and what to list where it does not.

namespace rooftop {

inline constexpr std::string_view kSysInfoUnavailable =
    "Le informazioni sul sistema non sono attualmente disponibili.";

// Shown when no tool can be started and nothing can be listed: OK button only.
Message sysInfoUnavailable();

// Reads one text value under the local-machine root as stored (it may carry
// its terminating NUL); nullopt when the key or the value cannot be read.
using RegistryRead =
    std::function<std::optional<std::string>(std::string_view key, std::string_view value)>;
using FileExists = std::function<bool(const std::string& path)>;

// GetKeyValue: the value's text without one trailing NUL; nullopt when it
// cannot be read or does not fit a buffer of 1024 characters.
std::optional<std::string> getKeyValue(const RegistryRead& read, std::string_view key,
                                       std::string_view value);

// StartSysInfo's choice of program; nullopt: show kSysInfoUnavailable.
std::optional<std::string> sysInfoProgram(const RegistryRead& read, const FileExists& fileExists);

// What the program finds out about the machine by itself; empty texts are
// facts it could not get.
struct ScreenFacts {
    std::string name;
    int width = 0; // logical pixels
    int height = 0;
    int dotsPerInch = 0;
};
struct SystemFacts {
    std::string operatingSystem;
    std::string kernel;
    std::string architecture;
    std::string qtVersion;
    std::vector<ScreenFacts> screens;
};

struct InfoRow {
    std::string label;
    std::string value;

    friend bool operator==(const InfoRow&, const InfoRow&) = default;
};

// The lines of the system-information window, leaving out unknown facts. With
// neither the operating system, the kernel nor the architecture known the list
// is empty: the message is shown instead.
std::vector<InfoRow> systemInfoRows(const SystemFacts& facts);

} // namespace rooftop
