#pragma once

#include <cstddef>
#include <filesystem>

// Temporary files written beside a target before they take its name. Their
// names follow one pattern of this program's own, "NAME.tmp-HOST-PID-NUMBER",
// so that a later run can tell them from the user's files, and tell a killed
// run's from those of a run still writing (on this machine or, in a shared
// folder, on another). A NAME too long to take the rest is shortened as
// siblingStem shortens it.

namespace rooftop {

// A new name beside `target` for this process.
std::filesystem::path temporaryPathBeside(const std::filesystem::path& target);

// Removes the temporary files of `target` left by runs on this machine whose
// process is gone; returns how many.
std::size_t removeLeftoverTemporaries(const std::filesystem::path& target);

// Keeps `path` on the list of files that SIGINT, SIGTERM and SIGHUP remove
// before the program ends as the signal would end it. The handlers are set
// the first time, for the signals that still have their default action (one
// the user ignores, as under nohup, stays ignored). Returns a ticket for
// forgetTemporary, or -1 when the list is full or the path too long.
int watchTemporary(const std::filesystem::path& path);
// Takes the file off the list: renamed into place, or removed.
void forgetTemporary(int ticket);

// While one lives, SIGINT, SIGTERM and SIGHUP wait, in every thread: a file
// rewritten in place is not left half old, half new. The program ends as the
// signal would once the last one goes.
class SignalsDeferred {
  public:
    SignalsDeferred();
    ~SignalsDeferred();
    SignalsDeferred(const SignalsDeferred&) = delete;
    SignalsDeferred& operator=(const SignalsDeferred&) = delete;
};

} // namespace rooftop
