#pragma once

// rooftop-calc map: the performance map of one unit over outdoor temperature
// or air flow. argv[0] is "map". Exit status: 0 with a map, 1 when no map can
// be drawn for the request, 2 for bad usage.
int runMapCommand(int argc, char** argv);
