#include "core/documents/project_file.h"

#include "core/documents/project_messages.h"
#include "project_samples.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// The project reader against truncated, mutated and random files: every one
// ends in a project or in a message, never in a crash or a hang. The seeds are
// fixed, so a failure repeats.

namespace rooftop {
namespace {

// What the reader must survive: the file's own structure in the wrong places,
// extreme numbers and bytes that are not text.
const std::vector<std::string> kTokens{
    "{",
    "}",
    "[",
    "]",
    "\"",
    ",",
    ":",
    "null",
    "true",
    "0",
    "-1",
    "1e308",
    "-1e308",
    "1e-320",
    "1e400",
    "NaN",
    "\\u0000",
    "\\ud800",
    "\xff",
    "\xc3\x28",
    "\"units\"",
    "\"quantity\": 1e9",
    "\"version\": 2",
    "{\"a\":[[[[[[[[[]]]]]]]]]}",
    "\"" + std::string(500, 'x') + "\"",
};

class Mutator {
  public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::string mutate(std::string text) {
        const int edits = 1 + pick(4);
        for (int i = 0; i < edits && !text.empty(); ++i) {
            const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(text.size())));
            switch (pick(5)) {
            case 0: // flip a byte
                text[at] = static_cast<char>(pick(256));
                break;
            case 1: // cut a span
                text.erase(at, static_cast<std::size_t>(pick(64)));
                break;
            case 2: // repeat a span
                text.insert(at, text.substr(at, static_cast<std::size_t>(pick(200))));
                break;
            case 3: // a token in the wrong place
                text.insert(
                    at, kTokens[static_cast<std::size_t>(pick(static_cast<int>(kTokens.size())))]);
                break;
            default: // a number replaced by an extreme one
                if (const std::size_t digit = text.find_first_of("0123456789", at);
                    digit != std::string::npos) {
                    const std::size_t end = text.find_first_not_of("0123456789.eE+-", digit);
                    text.replace(digit, end - digit, pick(2) ? "1e308" : "0.000000000001");
                }
                break;
            }
        }
        return text;
    }

    std::string randomBytes() {
        std::string text(static_cast<std::size_t>(pick(2000)), '\0');
        for (char& ch : text) {
            ch = static_cast<char>(pick(256));
        }
        return text;
    }

    int pick(int below) {
        return below <= 0 ? 0 : std::uniform_int_distribution<int>(0, below - 1)(random_);
    }

  private:
    std::mt19937 random_;
};

// A project back, or a message that names the file.
void expectProjectOrMessage(const std::string& bytes, const char* what, std::size_t case_) {
    const OpenedProject opened = openProjectFile(bytes);
    ASSERT_NE(opened.project.has_value(), opened.error.has_value()) << what << " " << case_;
    if (opened.error) {
        const Message message = projectFileMessage(*opened.error, "f.rooftop", 2);
        EXPECT_EQ(message.text.rfind("f.rooftop non è un progetto leggibile: ", 0), 0u)
            << what << " " << case_;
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
