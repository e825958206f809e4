#pragma once

// rooftop-calc run through the shell, as a user runs it.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace rooftop::test {

struct CalcRun {
    int status = -1;
    std::string out; // standard output and error together
};

// `arguments` are split and quoted by the shell.
inline CalcRun runCalc(const std::string& arguments) {
    const std::string command = std::string(ROOFTOP_CALC) + " " + arguments + " 2>&1";
    CalcRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        result.out.append(buffer, n);
    }
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

} // namespace rooftop::test
