/*
 * Tests how loadProject and saveProjectFile deal with the disk. The first test puts a named pipe
 * and a directory where project files are expected and checks that loading each is refused with an
 * error-icon message, in the Italian of language code 2 or the English of code 1. The second test
 * saves a sample project, reads it back, and compares the load's fingerprint with what the save
 * reports as written. It then checks that a save expecting an unchanged or absent file fails when
 * another writer got there first, and leaves that writer's bytes as they were.
 */
#include "core/documents/project_disk.h"

#include "../files/scratch_folder.h"
#include "core/documents/project_file.h"
#include "project_samples.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace rooftop {
namespace {

class ProjectDisk : public test::ScratchFolder {};

TEST_F(ProjectDisk, WhatIsNoPlainFileIsRefusedInTheUsersLanguage) {
    // mkfifo with mode 0644 must succeed here, since the pipe cases below need a real FIFO on
    // disk.
    ASSERT_EQ(::mkfifo(at("pipe.rooftop").c_str(), 0644), 0);
    std::filesystem::create_directory(at("folder.rooftop"));
    const struct {
        const char* name;
        int languageCode;
        const char* message;
    } cases[] = {
        {"pipe.rooftop", 2,
         "Impossibile leggere il file pipe: è una pipe con nome (FIFO), non un file"},
        {"pipe.rooftop", 1, "Cannot read the file pipe: it is a named pipe (FIFO), not a file"},
        {"folder.rooftop", 2, "Impossibile leggere il file pipe: è una cartella, non un file"},
        {"folder.rooftop", 1, "Cannot read the file pipe: it is a directory, not a file"},
    };
    for (const auto& c : cases) {
        // Every case passes "pipe" as the display name, so the folder's messages also say "pipe".
        const LoadedProject loaded = loadProject(at(c.name), "pipe", c.languageCode);
        EXPECT_FALSE(loaded.project) << c.name;
        ASSERT_TRUE(loaded.refusal) << c.name;
        EXPECT_EQ(loaded.refusal->text, c.message);
        EXPECT_EQ(loaded.refusal->icon, MessageIcon::Error);
    }
}

TEST_F(ProjectDisk, ASaveReplacesOnlyTheFileThatWasRead) {
    const Project project = samples::sampleProject();
    const auto path = at("Le Vele.rooftop");
    const ProjectSaving first =
        saveProjectFile(path, "Le Vele", project, ExpectedOnDisk::absent(), 1);
    ASSERT_FALSE(first.failure) << first.failure->text;
    const LoadedProject loaded = loadProject(path, "Le Vele", 1);
    ASSERT_TRUE(loaded.project);
    EXPECT_EQ(loaded.project->units, project.units);
    // The fingerprint taken at load equals the one the save reports, so a later save can check the
    // disk against it.
    EXPECT_EQ(loaded.fingerprint, first.written);

    // Another program saves meanwhile: its file stays.
    writeFile(path, writeProjectFile(newProject("2024-06-01T00:00:00Z")));
    const std::string theirs = contentOf(path);
    const ProjectSaving second =
        saveProjectFile(path, "Le Vele", project, ExpectedOnDisk::unchanged(loaded.fingerprint), 1);
    ASSERT_TRUE(second.failure);
    EXPECT_EQ(second.problem, FileProblemKind::Changed);
    EXPECT_EQ(second.failure->text, "Cannot save the file Le Vele: another program changed it "
                                    "after it was read. The previous file has not been touched.");
    EXPECT_EQ(contentOf(path), theirs);

    const ProjectSaving again =
        saveProjectFile(path, "Le Vele", project, ExpectedOnDisk::absent(), 2);
    EXPECT_EQ(again.problem, FileProblemKind::Appeared);
    EXPECT_EQ(again.failure->text,
              "Impossibile salvare il file Le Vele: un altro programma lo ha creato nel frattempo.")
        << "the file another program made is no previous file";
}

} // namespace
} // namespace rooftop
