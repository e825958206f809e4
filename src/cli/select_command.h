#pragma once

// rooftop-calc select: the selection by required load from the shell.

namespace rooftop::cli {

// argv[0] is "select"; the options follow. Exit status: 0 when some model
// meets the load, 1 when none does, 2 for bad usage or a refused request.
int runSelectCommand(int argc, char** argv);

} // namespace rooftop::cli
