// The language rooftop-calc speaks when not told: its environment's.
#include "calc_run.h"

#include <gtest/gtest.h>

#include <string>

namespace rooftop::test {
namespace {

TEST(CommandLanguage, TheEnvironmentChoosesAndLanguageOverridesIt) {
    struct Case {
        const char* environment;
        const char* language; // --language, or nothing
        bool italian;
    };
    // clang-format off
    const Case cases[] = {
        {"LANG=en_US.UTF-8",                         "",   false},
        {"LANG=it_IT.UTF-8",                         "",   true},
        {"LC_ALL=en_US.UTF-8 LANG=it_IT.UTF-8",      "",   false}, // LC_ALL over LANG
        {"LC_ALL=it_IT.UTF-8 LANG=en_US.UTF-8",      "",   true},
        {"LC_MESSAGES=it_IT.UTF-8 LANG=en_US.UTF-8", "",   true},  // LC_MESSAGES over LANG
        {"LC_ALL= LANG=it_IT.UTF-8",                 "",   true},  // empty is not set
        {"LANG=C.UTF-8",                             "",   false},
        {"",                                         "",   false}, // nothing set
        {"LANG=it_IT.UTF-8",                         "en", false}, // --language over all
        {"LC_ALL=en_US.UTF-8",                       "it", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " --language " + c.language);
        const std::string language = *c.language ? std::string(" --language ") + c.language : "";
        // The mode word, the routine's message and a file's message.
        CalcRun r = runCalcIn(
            c.environment, "--model 'Faroven 78' --refrigerant R134a --outdoor-temp 51" + language);
        EXPECT_EQ(r.status, 1);
        const std::string italianWords[] = {"R134a  Raffreddamento",
                                            "[error] Temperatura esterna oltre i limiti"};
        const std::string englishWords[] = {"R134a  Cooling",
                                            "[error] Outdoor temperature beyond the limits"};
        for (const std::string& words : c.italian ? italianWords : englishWords) {
            EXPECT_NE(r.out.find(words), std::string::npos) << words << "\n" << r.out;
        }
        r = runCalcIn(c.environment, "project /nonexistent/job.rooftop" + language);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find(c.italian ? "Impossibile leggere il file /nonexistent/job.rooftop"
                                       : "Cannot read the file /nonexistent/job.rooftop"),
                  std::string::npos)
            << r.out;
    }
}

} // namespace
} // namespace rooftop::test
