// What rooftop-calc says to a user who got something wrong: files it cannot
// read or write say why and name the path, in the user's language, and names
// it does not know get the closest it does.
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

class WrongInput : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("rooftop_wrong_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::ofstream(at("points.csv")) << "model\nFaroven 78\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder_, fs::perms::owner_all, ec);
        fs::remove_all(folder_, ec);
    }
    std::string at(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

TEST_F(WrongInput, FileErrorsSayWhyAndNameThePath) {
    fs::create_directory(at("folder"));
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
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads and writes whatever the permissions";
    }
    const std::string locked = at("locked.csv");
    std::ofstream(locked) << "model\nFaroven 78\n";
    fs::permissions(locked, fs::perms::none);
    fs::create_directory(at("shut"));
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
    for (const auto& c : cases) {
        const DirectRun run = runCalcDirect(c.arguments);
        EXPECT_EQ(run.status, 2) << c.said;
        EXPECT_EQ(run.err, c.said);
    }
}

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

TEST(DidYouMean, AMisspeltColumnIsNamedOnceAndTheRunGoesOn) {
    const DirectRun run =
        runCalcDirect({"--input", "-", "--output", "-", "--language", "en"},
                      "modle,refrigerant,tag\nFaroven 78,R22,RTU-1\nFaroven 91,R22,RTU-2\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "rooftop-calc: columns carried through unchanged: \"modle\" (did you mean "
                       "\"model\" or \"mode\"?), \"tag\"\n2 rows, 0 with a result\n");
    EXPECT_NE(run.out.find("\n3,Faroven 91,R22,RTU-2,error,"), std::string::npos) << run.out;
}

} // namespace
} // namespace rooftop
