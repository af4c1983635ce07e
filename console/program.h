#pragma once
// A program of the package as the code that starts it sees it: its name,
// what its help says of it, and how it is run. Each program's folder
// declares its own in NAME/NAME_program.h; the terminal's main, the browser
// page's table of programs, the fuzz targets and the tests all start it
// from there.
#include <functional>

#include "command_line.h"

namespace lytes {

class Console;

/// A run of a program on a console, until it ends.
using ProgramBody = std::function<void(Console&)>;

struct Program {
  ProgramInfo info;       // its name and its help
  void (*run)(Console&);  // one run, from its first screen
};

}  // namespace lytes
