// Writes the bash completion of rooftop-calc, made from its own command line,
// to the file named, at build time.
#include "cli/bash_completion.h"
#include "cli/command_line.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: rooftop-calc-completion OUT\n", stderr);
        return 2;
    }
    const rooftop::cli::CommandLine line;
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << rooftop::cli::bashCompletion(line.app);
    out.close();
    if (!out) {
        std::fprintf(stderr, "rooftop-calc-completion: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
