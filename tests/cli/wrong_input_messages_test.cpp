// What rooftop-calc says to a user who got something wrong: files it cannot
// read or write say why and name the path, in the user's language, and names
// it does not know get the closest it does.
#include "../core/files/file_bytes.h"
#include "calc_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace rooftop {
namespace {

namespace fs = std::filesystem;
using test::DirectRun;
using test::runCalcDirect;

// Each test gets a new folder in the system temp directory holding points.csv, a one-column input
// naming one known model. Tests build every path with at().
class WrongInput : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart; remove_all clears
        // anything left by an earlier run with the same id.
        folder_ = fs::temp_directory_path() / ("rooftop_wrong_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Tests use this as an input that reads fine, so that the failure they check comes from
        // the output, the jobs count or the arguments.
        std::ofstream(at("points.csv")) << "model\nFaroven 78\n";
    }
    void TearDown() override {
        std::error_code ec;
        // PermissionsDeniedAreSaid leaves a file with no permissions and a folder without write
        // access, so owner rights are restored first. The error_code overloads keep TearDown from
        // throwing if the folder is already gone.
        fs::permissions(folder_, fs::perms::owner_all, ec);
        fs::remove_all(folder_, ec);
    }
    // Names may hold slashes, so "no/dir/out.csv" becomes a path whose folders do not exist.
    std::string at(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

// Each case lists its arguments and the exact, complete standard error. Between languages the
// reason is translated but the path is quoted as given, and subcommands put their own name after
// "rooftop-calc".
TEST_F(WrongInput, FileErrorsSayWhyAndNameThePath) {
    // A real directory, used once as an input and once as an output that must be a file.
    fs::create_directory(at("folder"));
    // points is a regular file, so points + "/inside" has a path part that is not a folder. Output
    // cases read it so that only the save can fail.
    const std::string points = at("points.csv");
    const struct {
        std::vector<std::string> arguments;
        std::string said; // the whole of standard error
    } cases[] = {
        {{"--input", at("nothere.csv"), "--output", "-", "--language", "en"},
         "rooftop-calc: Cannot read the file " + at("nothere.csv") + ": no such file\n"},
        {{"--input", at("nothere.csv"), "--output", "-", "--language", "it"},
         "rooftop-calc: Impossibile leggere il file " + at("nothere.csv") +
             ": il file non esiste\n"},
        {{"--input", at("folder"), "--output", "-", "--language", "en"},
         "rooftop-calc: Cannot read the file " + at("folder") +
             ": it is a directory, not a file\n"},
        {{"--input", points + "/inside", "--output", "-", "--language", "en"},
         "rooftop-calc: Cannot read the file " + points +
             "/inside: a part of the path is not a "
             "folder\n"},
        // Nothing stood there: no word of a previous file.
        {{"--input", points, "--output", at("no/dir/out.csv"), "--language", "en"},
         "rooftop-calc: Cannot save the file " + at("no/dir/out.csv") +
             ": the folder it would go in does not exist.\n"},
        {{"--input", points, "--output", at("folder"), "--language", "it"},
         "rooftop-calc: Impossibile salvare il file " + at("folder") +
             ": è una cartella, non un file.\n"},
        {{"--input", points, "--output", "/dev/full", "--language", "en"},
         "rooftop-calc: Cannot save the file /dev/full: it is a device, not a file (\"-\" for "
         "standard output).\n"},
        {{"project", "new", at("no/dir/job.rooftop"), "--language", "en"},
         "rooftop-calc project new: Cannot save the file " + at("no/dir/job.rooftop") +
             ": the folder it would go in does not exist.\n"},
        {{"project", at("nothere.rooftop"), "--language", "en"},
         "rooftop-calc project: Cannot read the file " + at("nothere.rooftop") +
             ": no such file\n"},
    };
    // Every case must end with status 2, print exactly its message and write nothing to standard
    // output; the expected text is streamed to show which case failed.
    for (const auto& c : cases) {
        const DirectRun run = runCalcDirect(c.arguments);
        EXPECT_EQ(run.status, 2) << c.said;
        EXPECT_EQ(run.err, c.said);
        EXPECT_EQ(run.out, "") << c.said;
    }
}

// Permissions stop neither reading nor writing for the superuser, as the tests
// run in CI.
TEST_F(WrongInput, PermissionsDeniedAreSaid) {
    // The skip is decided at run time from the effective user id, so the test counts as skipped
    // rather than failed.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads and writes whatever the permissions";
    }
    const std::string locked = at("locked.csv");
    std::ofstream(locked) << "model\nFaroven 78\n";
    // With no permissions the owner cannot open locked.csv for reading.
    fs::permissions(locked, fs::perms::none);
    fs::create_directory(at("shut"));
    // Read and execute without write: paths inside shut still resolve, but no file can be created
    // there.
    fs::permissions(at("shut"), fs::perms::owner_read | fs::perms::owner_exec);
    const struct {
        std::vector<std::string> arguments;
        std::string said;
    } cases[] = {
        {{"--input", locked, "--output", "-", "--language", "en"},
         "rooftop-calc: Cannot read the file " + locked + ": permission denied\n"},
        {{"--input", at("points.csv"), "--output", at("shut/out.csv"), "--language", "it"},
         "rooftop-calc: Impossibile salvare il file " + at("shut/out.csv") +
             ": permesso negato.\n"},
        {{"project", "new", at("shut/job.rooftop"), "--language", "en"},
         "rooftop-calc project new: Cannot save the file " + at("shut/job.rooftop") +
             ": permission denied.\n"},
    };
    // Standard output is not checked here; only the status and the exact message are.
    for (const auto& c : cases) {
        const DirectRun run = runCalcDirect(c.arguments);
        EXPECT_EQ(run.status, 2) << c.said;
        EXPECT_EQ(run.err, c.said);
    }
}

// Where a file breaks off while it is read, its reason is said, not that it
// is something it is not.
TEST_F(WrongInput, AReadThatFailsSaysWhy) {
    // The path exists and opens, but reading it fails; the expected message gives the input/output
    // reason instead of calling it a directory or a device.
    const DirectRun run =
        runCalcDirect({"--input", "/proc/self/mem", "--output", "-", "--language", "en"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "rooftop-calc: Cannot read the file /proc/self/mem: input/output error of the "
              "device\n");
    // An empty file name for project new is refused before any file work is done.
    const DirectRun empty = runCalcDirect({"project", "new", "", "--language", "en"});
    EXPECT_EQ(empty.status, 2);
    // rfind with position 0 is a starts-with test, so text after the first line does not matter.
    EXPECT_EQ(empty.err.rfind("rooftop-calc project new: the file name is empty\n", 0), 0u)
        << empty.err;
}

// Counts are read in decimal, whatever zeros lead, and blanks around them are
// taken as in every other option; what is not taken is quoted with the real
// reason.
TEST_F(WrongInput, CountsAreDecimalAndRefusedWithTheirReason) {
    // The project must exist before the adds below; ASSERT stops the test if it cannot be created.
    const std::string file = at("job.rooftop");
    ASSERT_EQ(runCalcDirect({"project", "new", file}).status, 0);
    // Leading zeros do not make a number octal ("017" is 17), and surrounding blanks are trimmed.
    // Four hundred sevens are quoted as the first 40 and an ellipsis, and 0 and -3 fall outside 1
    // to 9999.
    const struct {
        std::string typed;
        std::string said; // empty: taken, and the quantity in the file is `stored`
        int stored;
    } cases[] = {
        {"017", "", 17},
        {"5 ", "", 5},
        {" 0009", "", 9},
        {"0x10",
         "--quantity: \"0x10\": a count is written in decimal digits, not in "
         "hexadecimal",
         0},
        {"1e2", "--quantity: \"1e2\": a whole number written in decimal digits is needed", 0},
        {"2.5", "--quantity: \"2.5\": a whole number written in decimal digits is needed", 0},
        {"1e308", "--quantity: \"1e308\": out of range, 1 to 9999", 0},
        {"0", "--quantity: \"0\": out of range, 1 to 9999", 0},
        {"-3", "--quantity: \"-3\": out of range, 1 to 9999", 0},
        {std::string(400, '7'),
         std::string("--quantity: \"").append(40, '7').append("…\": out of range, 1 to 9999"), 0},
        {"five", "--quantity: \"five\": not a number", 0},
    };
    // units counts accepted adds, and each add's tag is built from it. "017", "5 " and " 0009" get
    // T0, T1 and T2; every refused case then tries T3, which stays free because a refused add
    // writes nothing.
    int units = 0;
    for (const auto& c : cases) {
        const std::string tag = std::string("T").append(std::to_string(units));
        const DirectRun run = runCalcDirect(
            {"project", "add", file, "--tag", tag, "--model", "Faroven 78", "--quantity", c.typed});
        if (c.said.empty()) {
            EXPECT_EQ(run.status, 0) << c.typed << run.err;
            // The trailing comma makes the match exact: "\"quantity\": 5," cannot be found inside
            // "\"quantity\": 57,".
            const std::string stored =
                std::string("\"quantity\": ").append(std::to_string(c.stored)).append(",");
            EXPECT_NE(test::contentOf(file).find(stored), std::string::npos) << c.typed;
            ++units;
        } else {
            EXPECT_EQ(run.status, 2) << c.typed;
            // Only the first line is pinned; the message must start with the subcommand prefix and
            // the reason.
            EXPECT_EQ(run.err.rfind("rooftop-calc project add: " + c.said + "\n", 0), 0u)
                << run.err;
        }
    }
    // --jobs reads the same way: 010 rows at once is ten.
    const DirectRun jobs =
        runCalcDirect({"--input", at("points.csv"), "--output", "-", "--jobs", "010"});
    // "010" is taken as ten jobs, so the run succeeds.
    EXPECT_EQ(jobs.status, 0) << jobs.err;
    // The hexadecimal form is refused for --jobs with the same reason as for --quantity, here
    // under the plain "rooftop-calc" prefix.
    EXPECT_EQ(runCalcDirect({"--input", at("points.csv"), "--output", "-", "--jobs", "0x10"})
                  .err.rfind("rooftop-calc: --jobs: \"0x10\": a count is written in decimal", 0),
              0u);
}

// A number the boxes do not take, though it is one, is not called "not a
// number": an exponent, or more digits than any number holds.
TEST_F(WrongInput, NumbersTheBoxesDoNotTakeAreSaidWhy) {
    // Far more digits than any number holds; the message quotes the first 40 and an ellipsis.
    const std::string digits(400, '9');
    // 1e308 fits a double but is still refused for its exponent, while 400 nines are refused as
    // too many digits. An upper-case E is caught too.
    const struct {
        std::vector<std::string> arguments;
        std::string said;
    } cases[] = {
        {{"--model", "Faroven 78", "--outdoor-temp", "1e2"},
         "rooftop-calc: --outdoor-temp \"1e2\": written with an exponent: write the number out "
         "in digits\n"},
        {{"--model", "Faroven 78", "--flow", "1e308"},
         "rooftop-calc: --flow \"1e308\": written with an exponent: write the number out in "
         "digits\n"},
        {{"--model", "Faroven 78", "--flow", digits},
         std::string("rooftop-calc: --flow \"")
             .append(40, '9')
             .append("…\": out of any range: too many digits for a number\n")},
        {{"map", "--vary", "flow", "--model", "Faroven 78", "--from", "1E4"},
         "rooftop-calc map: --from \"1E4\": written with an exponent: write the number out in "
         "digits\n"},
        {{"select", "--load", digits},
         std::string("rooftop-calc select: --load \"")
             .append(40, '9')
             .append("…\": out of any range: too many digits for a "
                     "number\n")},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // English is forced so that the exact texts below apply.
        arguments.insert(arguments.end(), {"--language", "en"});
        const DirectRun run = runCalcDirect(arguments);
        EXPECT_EQ(run.status, 2) << c.said;
        // The message is compared only up to "(see ". If that hint is absent, find gives npos and
        // substr keeps the whole text.
        EXPECT_EQ(run.err.substr(0, run.err.find("(see ")), c.said);
    }
}

// A long text typed or read from a cell is quoted in a few dozen characters,
// and finding no close name in it takes no time of its own.
TEST_F(WrongInput, LongTextsAreQuotedShort) {
    // A 128,000-character model name, far longer than any quote should be.
    const std::string longModel = "Faroven " + std::string(128 * 1000, '7');
    const DirectRun option = runCalcDirect({"--model", longModel, "--language", "en"});
    EXPECT_EQ(option.status, 2);
    // Under 400 bytes in total shows that the name was cut and not echoed whole.
    EXPECT_LT(option.err.size(), 400u) << option.err.substr(0, 400);
    // Forty characters: "Faroven " and 32 digits.
    EXPECT_NE(
        option.err.find(std::string("unknown model \"Faroven ").append(32, '7').append("…\"")),
        std::string::npos)
        << option.err.substr(0, 400);

    // A million-character cell. Below, it is the model of row 2 and the outdoor temperature of row
    // 3.
    const std::string cell(1000 * 1000, 'x');
    const DirectRun batch =
        runCalcDirect({"--input", "-", "--output", "-", "--language", "en"},
                      "model,outdoor-temp\n" + cell + ",35\nFaroven 78," + cell + "\n");
    // A batch whose rows fail ends with 1, unlike the 2 of refused arguments.
    EXPECT_EQ(batch.status, 1);
    // Each row carries its cells through; its message quotes them short.
    for (const std::string& line : {std::string("\n2,"), std::string("\n3,")}) {
        // Each output row starts with its row number after a newline, so "\n2," finds the line for
        // row 2.
        const std::size_t row = batch.out.find(line);
        ASSERT_NE(row, std::string::npos);
        // The row carries its long cell before ",error,"; only the text from the error field to
        // the end of the line must be short.
        const std::size_t error = batch.out.find(",error,", row);
        ASSERT_NE(error, std::string::npos);
        const std::size_t end = batch.out.find('\n', error);
        EXPECT_LT(end - error, 400u) << batch.out.substr(error, 400);
    }
    // Each argument list puts a 5,000-character text in a different place: a language, a locale, a
    // bare argument, an option name, a map variable, a --from value and a series name. Each must
    // be refused with 2 and a message under 600 bytes.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--model", "Faroven 78", "--language", std::string(5000, 'q')},
          std::vector<std::string>{"--model", "Faroven 78", "--locale", std::string(5000, 'q')},
          std::vector<std::string>{"--model", "Faroven 78", std::string(5000, 'q')},
          std::vector<std::string>{"--model", "Faroven 78", "--" + std::string(5000, 'q')},
          std::vector<std::string>{"map", "--vary", std::string(5000, 'q'), "--model",
                                   "Faroven 78"},
          std::vector<std::string>{"map", "--vary", "flow", "--from", std::string(5000, 'q'),
                                   "--model", "Faroven 78"},
          std::vector<std::string>{"select", "--load", "60", "--series", std::string(5000, 'q')}}) {
        const DirectRun run = runCalcDirect(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_LT(run.err.size(), 600u) << run.err.substr(0, 600);
    }
}

// A quote never closed takes the lines after it into one field: the summary
// says how many, so the count of rows is no surprise.
TEST_F(WrongInput, TheSummaryCountsTheLinesAnOpenQuoteTook) {
    std::string input = "model,outdoor-temp\nFaroven 78,35\n\"Faroven 78,35\n";
    for (int i = 0; i < 20; ++i) {
        input += "Faroven 78,35\n";
    }
    const DirectRun run =
        runCalcDirect({"--input", "-", "--output", "-", "--language", "en"}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "2 rows, 1 with a result; 21 input lines went into quoted fields never "
                       "closed, from line 3\n");
}

// Each expected text need only appear somewhere in standard error. The cases cover a missing
// letter, swapped digits, a different case, a missing suffix, an Italian mode word, an option
// given with "=value" and a misspelt subcommand.
TEST(DidYouMean, UnknownNamesGetTheClosestKnown) {
    const struct {
        std::vector<std::string> arguments;
        std::string said; // on standard error, after "rooftop-calc...: "
    } cases[] = {
        {{"--model", "Farovn 78"},
         "unknown model \"Farovn 78\" (Faroven, Corvalo, Ustrane or Bristane; sizes 34 40 52 61 "
         "78 91 105 120 137 153 181 217 239 257); did you mean \"Faroven 78\"?"},
        {{"--model", "faroven 87"}, "; did you mean \"Faroven 78\"?"},
        {{"--series", "Corvallo", "--size", "78"}, "; did you mean \"Corvalo\"?"},
        {{"--model", "Faroven 78", "--refrigerant", "R407"}, "; did you mean \"R407C\"?"},
        {{"--model", "Faroven 78", "--mode", "heatng"}, "; did you mean \"heating\"?"},
        {{"--model", "Faroven 78", "--mode", "Raffredamento"},
         "; did you mean \"Raffreddamento\"?"},
        {{"--model", "Faroven 78", "--outdor-temp", "30"},
         "unknown option --outdor-temp; did you mean \"--outdoor-temp\"?"},
        {{"--model", "Faroven 78", "--outdor-temp=30"},
         "unknown option --outdor-temp=30; did you mean \"--outdoor-temp\"?"},
        {{"catalog"}, "unexpected argument \"catalog\"; did you mean \"catalogue\"?"},
        {{"mapp", "--vary", "flow"}, "unexpected argument \"mapp\"; did you mean \"map\"?"},
        {{"map", "--vary", "flow", "--model", "Faroven 78", "--stpe", "100"},
         "rooftop-calc map: unknown option --stpe; did you mean \"--step\"?"},
    };
    for (const auto& c : cases) {
        const DirectRun run = runCalcDirect(c.arguments);
        EXPECT_EQ(run.status, 2) << c.said;
        // A substring match, so cases that list only "; did you mean ..." do not pin the start of
        // the message.
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
    // Nothing close: no guess.
    for (const std::vector<std::string>& far :
         {std::vector<std::string>{"--model", "Zeta 78"},
          std::vector<std::string>{"--model", "Faroven 78", "--refrigerant", "R410A"},
          std::vector<std::string>{"--model", "Faroven 78", "--temperature", "30"}}) {
        const DirectRun run = runCalcDirect(far);
        EXPECT_EQ(run.status, 2) << far.back();
        EXPECT_EQ(run.err.find("did you mean"), std::string::npos) << run.err;
    }
}

// "modle" is no known column, so both rows lack a model and give no result. The unknown columns
// are listed once, before the summary, and the run still writes every row.
TEST(DidYouMean, AMisspeltColumnIsNamedOnceAndTheRunGoesOn) {
    const DirectRun run =
        runCalcDirect({"--input", "-", "--output", "-", "--language", "en"},
                      "modle,refrigerant,tag\nFaroven 78,R22,RTU-1\nFaroven 91,R22,RTU-2\n");
    EXPECT_EQ(run.status, 1);
    // "modle" gets two suggestions; "tag", also carried through, gets none.
    EXPECT_EQ(run.err, "rooftop-calc: columns carried through unchanged: \"modle\" (did you mean "
                       "\"model\" or \"mode\"?), \"tag\"\n2 rows, 0 with a result\n");
    // Row 3 keeps its cells in input order, followed by the error field.
    EXPECT_NE(run.out.find("\n3,Faroven 91,R22,RTU-2,error,"), std::string::npos) << run.out;
}

} // namespace
} // namespace rooftop
