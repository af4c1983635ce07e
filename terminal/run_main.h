#pragma once
// The start and end of every program run: the terminal is set up, the
// program runs on the screen model, the terminal is restored, and then the
// run either hands over to the next program, reports a failure or ends.
#include "program.h"

namespace lytes {

/// Reads the command line, then runs `program` on the real terminal and
/// returns the exit status: 0 when it ends by itself (or after --help and
/// --version), 1 on a fatal error, missing terminal or end of input, 2 for
/// a wrong argument, 127 when the program it hands over to cannot be
/// started. A successful hand-over does not return.
int runMain(int argc, char** argv, const Program& program);

}  // namespace lytes
