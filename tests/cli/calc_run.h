#pragma once

// rooftop-calc run as a user runs it.

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace rooftop::test {

struct CalcRun {
    int status = -1;
    std::string out; // standard output and error together
};

// A shell command, its standard error with its output.
inline CalcRun runShell(const std::string& line) {
    const std::string command = line + " 2>&1";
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

// `arguments` are split and quoted by the shell.
inline CalcRun runCalc(const std::string& arguments) {
    return runShell(std::string(ROOFTOP_CALC) + " " + arguments);
}

// The same with only the locale variables `environment` sets ("LANG=en_US.UTF-8").
inline CalcRun runCalcIn(const std::string& environment, const std::string& arguments) {
    return runShell("env -u LC_ALL -u LC_MESSAGES -u LANG " + environment + " " + ROOFTOP_CALC +
                    " " + arguments);
}

struct DirectRun {
    int status = -1; // the exit status; -1 when a signal ended it
    int signal = 0;  // the signal that ended it
    std::string out; // standard output
    std::string err; // standard error
};

// The arguments passed as they are, bytes included, with `input` on standard
// input. With a time limit, a run that hangs is ended by SIGALRM.
inline DirectRun runCalcDirect(const std::vector<std::string>& arguments,
                               const std::string& input = {}, unsigned timeLimitSeconds = 0) {
    // A program that stops reading early must not take the test with it.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromOut[2], fromErr[2];
    DirectRun result;
    if (pipe(toChild) != 0 || pipe(fromOut) != 0 || pipe(fromErr) != 0) {
        return result;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(toChild[0], 0);
        dup2(fromOut[1], 1);
        dup2(fromErr[1], 2);
        for (int fd : {toChild[0], toChild[1], fromOut[0], fromOut[1], fromErr[0], fromErr[1]}) {
            close(fd);
        }
        std::vector<char*> argv{const_cast<char*>(ROOFTOP_CALC)};
        for (const std::string& a : arguments) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        if (timeLimitSeconds > 0) {
            alarm(timeLimitSeconds); // kept across exec
        }
        execv(ROOFTOP_CALC, argv.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromOut[1]);
    close(fromErr[1]);
    std::size_t written = 0;
    if (input.empty()) {
        close(toChild[1]);
        toChild[1] = -1;
    }
    pollfd fds[3] = {{fromOut[0], POLLIN, 0}, {fromErr[0], POLLIN, 0}, {toChild[1], POLLOUT, 0}};
    int open = 2;
    while (open > 0 || fds[2].fd >= 0) {
        if (poll(fds, 3, -1) < 0) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP))) {
                char buffer[65536];
                const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
                } else {
                    close(fds[i].fd);
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = write(fds[2].fd, input.data() + written, input.size() - written);
            written += n > 0 ? static_cast<std::size_t>(n) : input.size();
            if (written >= input.size()) {
                close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    if (WIFEXITED(raw)) {
        result.status = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        result.signal = WTERMSIG(raw);
    }
    return result;
}

} // namespace rooftop::test
