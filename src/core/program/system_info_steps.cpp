#include "core/program/system_info_steps.h"

namespace rooftop {

namespace {

constexpr std::size_t kKeyValueBuffer = 1024;

constexpr std::string_view kMsInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr std::string_view kMsInfoPathValue = "PATH";
constexpr std::string_view kSharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr std::string_view kSharedToolsValue = "MSINFO";
constexpr std::string_view kMsInfoProgram = "\\MSINFO32.EXE";

std::string screenText(const ScreenFacts& screen) {
    std::string text = screen.name.empty() ? std::string() : screen.name + ": ";
    text += std::to_string(screen.width) + " × " + std::to_string(screen.height) + " px";
    if (screen.dotsPerInch > 0) {
        text += ", " + std::to_string(screen.dotsPerInch) + " dpi";
    }
    return text;
}

} // namespace

Message sysInfoUnavailable() {
    return {MessageIcon::None, std::string(kSysInfoUnavailable)};
}

std::optional<std::string> getKeyValue(const RegistryRead& read, std::string_view key,
                                       std::string_view value) {
    std::optional<std::string> text = read(key, value);
    if (!text || text->size() > kKeyValueBuffer) {
        return std::nullopt;
    }
    if (!text->empty() && text->back() == '\0') {
        text->pop_back();
    }
    return text;
}

std::optional<std::string> sysInfoProgram(const RegistryRead& read, const FileExists& fileExists) {
    if (auto path = getKeyValue(read, kMsInfoKey, kMsInfoPathValue)) {
        return path;
    }
    if (const auto folder = getKeyValue(read, kSharedToolsKey, kSharedToolsValue)) {
        std::string program = *folder + std::string(kMsInfoProgram);
        if (fileExists(program)) {
            return program;
        }
    }
    return std::nullopt;
}

std::vector<InfoRow> systemInfoRows(const SystemFacts& facts) {
    std::vector<InfoRow> rows;
    // The toolkit's own version and the screens say nothing about the machine.
    if (facts.operatingSystem.empty() && facts.kernel.empty() && facts.architecture.empty()) {
        return rows;
    }
    auto add = [&](std::string label, const std::string& value) {
        if (!value.empty()) {
            rows.push_back({std::move(label), value});
        }
    };
    add("Sistema operativo", facts.operatingSystem);
    add("Kernel", facts.kernel);
    add("Architettura del processore", facts.architecture);
    add("Versione Qt", facts.qtVersion);
    for (std::size_t i = 0; i < facts.screens.size(); ++i) {
        const ScreenFacts& screen = facts.screens[i];
        if (screen.width > 0 && screen.height > 0) {
            add("Schermo " + std::to_string(i + 1), screenText(screen));
        }
    }
    return rows;
}

} // namespace rooftop
