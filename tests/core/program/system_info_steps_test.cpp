/*
 * Tests how the system-information program is found through two registry lookups and a file check,
 * and how getKeyValue trims and limits values. It also checks which rows systemInfoRows builds
 * from the known facts. FakeMachine supplies the registry and disk: its reader records each
 * key|value read in order and returns stored strings, and its disk answers from a set of paths.
 * Tests can therefore check both results and the order of lookups.
 */
#include "core/program/system_info_steps.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace rooftop {
namespace {

// A registry of a few values under the local-machine root, and a disk.
struct FakeMachine {
    // Keyed by the pair of key path and value name.
    std::map<std::pair<std::string, std::string>, std::string> values;
    std::set<std::string> files;
    // Each lookup in order as "key|value", whether or not a value was found.
    std::vector<std::string> reads;

    RegistryRead reader() {
        // The lambda captures this, so the FakeMachine must outlive the returned reader.
        return [this](std::string_view key, std::string_view value) -> std::optional<std::string> {
            reads.push_back(std::string(key) + "|" + std::string(value));
            const auto found = values.find({std::string(key), std::string(value)});
            if (found == values.end()) {
                return std::nullopt;
            }
            return found->second;
        };
    }
    FileExists disk() const {
        return [this](const std::string& path) { return files.count(path) > 0; };
    }
};

const std::string kMsInfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocation = "SOFTWARE\\Microsoft\\Shared Tools Location";

TEST(StartSysInfo, ThePathValueComesFirst) {
    FakeMachine m;
    // The stored value ends in one NUL; the expected path comes back without it.
    m.values[{kMsInfo, "PATH"}] = std::string("C:\\Tools\\msinfo32.exe") + '\0';
    m.values[{kLocation, "MSINFO"}] = "D:\\Other";
    m.files.insert("D:\\Other\\MSINFO32.EXE");
    EXPECT_EQ(sysInfoProgram(m.reader(), m.disk()), "C:\\Tools\\msinfo32.exe");
    // A single read shows the second lookup is skipped once the first gives a path.
    EXPECT_EQ(m.reads.size(), 1u);
}

TEST(StartSysInfo, ThenTheToolsFolderWhenItHoldsTheProgram) {
    FakeMachine m;
    m.values[{kLocation, "MSINFO"}] = std::string("C:\\Shared\\MSINFO") + '\0';
    // The folder value has \MSINFO32.EXE appended and is used only if that file exists.
    m.files.insert("C:\\Shared\\MSINFO\\MSINFO32.EXE");
    EXPECT_EQ(sysInfoProgram(m.reader(), m.disk()), "C:\\Shared\\MSINFO\\MSINFO32.EXE");

    m.files.clear();
    // Same registry value but no file on disk, so no program is found.
    EXPECT_FALSE(sysInfoProgram(m.reader(), m.disk()));
}

TEST(StartSysInfo, NoRegistryValuesMeansTheMessage) {
    FakeMachine m;
    EXPECT_FALSE(sysInfoProgram(m.reader(), m.disk()));
    // Both lookups are tried, in this order, before giving up.
    EXPECT_EQ(m.reads, (std::vector<std::string>{kMsInfo + "|PATH", kLocation + "|MSINFO"}));
    EXPECT_EQ(sysInfoUnavailable(),
              (Message{MessageIcon::None,
                       "Le informazioni sul sistema non sono attualmente disponibili."}));
}

TEST(GetKeyValue, DropsOneTrailingNulAndRefusesWhatOverflowsItsBuffer) {
    FakeMachine m;
    m.values[{"K", "one"}] = std::string("abc") + '\0';
    // Only one trailing NUL is dropped, so a second one stays in the result.
    m.values[{"K", "two"}] = std::string("abc") + '\0' + '\0';
    m.values[{"K", "plain"}] = "abc";
    // 1024 characters is the longest value accepted; at 1025 the value is refused.
    m.values[{"K", "full"}] = std::string(1024, 'x');
    m.values[{"K", "long"}] = std::string(1025, 'x');
    const RegistryRead read = m.reader();
    EXPECT_EQ(getKeyValue(read, "K", "one"), "abc");
    EXPECT_EQ(getKeyValue(read, "K", "two"), std::string("abc") + '\0');
    EXPECT_EQ(getKeyValue(read, "K", "plain"), "abc");
    EXPECT_EQ(getKeyValue(read, "K", "full")->size(), 1024u);
    EXPECT_FALSE(getKeyValue(read, "K", "long"));
    EXPECT_FALSE(getKeyValue(read, "K", "missing"));
}

TEST(SystemInfoRows, ListsWhatIsKnown) {
    SystemFacts facts;
    facts.operatingSystem = "Debian GNU/Linux 12 (bookworm)";
    facts.architecture = "x86_64";
    facts.qtVersion = "6.4.2";
    // Screens are numbered by position. The empty second entry is left out but still uses number
    // 2, and a screen with no name or dpi shows only its pixel size.
    facts.screens = {{"screen-0", 1920, 1080, 96}, {"", 0, 0, 0}, {"", 1280, 1024, 0}};
    EXPECT_EQ(systemInfoRows(facts), (std::vector<InfoRow>{
                                         {"Sistema operativo", "Debian GNU/Linux 12 (bookworm)"},
                                         {"Architettura del processore", "x86_64"},
                                         {"Versione Qt", "6.4.2"},
                                         {"Schermo 1", "screen-0: 1920 × 1080 px, 96 dpi"},
                                         {"Schermo 3", "1280 × 1024 px"},
                                     }));
}

TEST(SystemInfoRows, NothingAboutTheMachineMeansNoWindow) {
    SystemFacts facts;
    facts.qtVersion = "6.4.2";
    facts.screens = {{"screen-0", 1920, 1080, 96}};
    // A Qt version and screens alone give no rows; adding the kernel makes rows appear, headed by
    // it.
    EXPECT_TRUE(systemInfoRows(facts).empty());
    facts.kernel = "linux 6.1.0";
    EXPECT_EQ(systemInfoRows(facts).front(), (InfoRow{"Kernel", "linux 6.1.0"}));
}

} // namespace
} // namespace rooftop
