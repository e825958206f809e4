#include "core/documents/project_file.h"

#include "core/documents/project_messages.h"
#include "project_mutator.h"
#include "project_samples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The project reader against truncated, mutated and random files: every one
// ends in a project or in a message, never in a crash or a hang. The seeds are
// fixed, so a failure repeats.

namespace rooftop {
namespace {

using test::Mutator;

// A project back, or a message that names the file.
void expectProjectOrMessage(const std::string& bytes, const char* what, std::size_t case_) {
    const OpenedProject opened = openProjectFile(bytes);
    ASSERT_NE(opened.project.has_value(), opened.error.has_value()) << what << " " << case_;
    if (opened.error) {
        const Message message = projectFileMessage(*opened.error, "f.rooftop", 2);
        EXPECT_EQ(message.text.rfind("f.rooftop non è un progetto leggibile: ", 0), 0u)
            << what << " " << case_;
        // Always where, short, and in one line.
        const bool wholeFile = opened.error->problem == ProjectProblem::Empty ||
                               opened.error->problem == ProjectProblem::TooLarge;
        EXPECT_EQ(opened.error->line > 0, !wholeFile) << what << " " << case_;
        EXPECT_NE(message.text.find(wholeFile ? "" : "riga "), std::string::npos)
            << what << " " << case_;
        EXPECT_LT(message.text.size(), 400u) << what << " " << case_;
        EXPECT_EQ(message.text.find('\n'), std::string::npos) << what << " " << case_;
        return;
    }
    // Whatever was read saves and reads back as itself.
    ASSERT_EQ(opened.reviews.size(), opened.project->units.size());
    const ProjectReading again = readProjectFile(writeProjectFile(*opened.project));
    ASSERT_TRUE(again.project) << what << " " << case_ << ": " << again.error->path << " "
                               << again.error->detail;
    EXPECT_EQ(*again.project, *opened.project) << what << " " << case_;
}

TEST(ProjectFileFuzz, EveryTruncationIsRefused) {
    const std::string file = writeProjectFile(samples::sampleProject());
    for (std::size_t length = 0; length < file.size() - 2; length += 3) {
        const ProjectReading read = readProjectFile(file.substr(0, length));
        ASSERT_TRUE(read.error) << length;
        expectProjectOrMessage(file.substr(0, length), "truncated at", length);
    }
}

TEST(ProjectFileFuzz, MutatedFilesEndInAProjectOrAMessage) {
    const std::string file = writeProjectFile(samples::sampleProject());
    Mutator mutator(20240501);
    for (std::size_t i = 0; i < 4000; ++i) {
        expectProjectOrMessage(mutator.mutate(file), "mutation", i);
    }
}

TEST(ProjectFileFuzz, RandomBytesAreRefused) {
    Mutator mutator(7);
    for (std::size_t i = 0; i < 1000; ++i) {
        const std::string bytes = mutator.randomBytes();
        EXPECT_TRUE(readProjectFile(bytes).error) << i;
        expectProjectOrMessage(bytes, "random", i);
    }
}

} // namespace
} // namespace rooftop
