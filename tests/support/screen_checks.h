#pragma once
// Checks on the screen model that need no test framework, so that fuzz
// targets and tests can share them.
#include <string>

#include "key.h"
#include "screen.h"

namespace lytes::checks {

/// What is wrong with the screen at a wait for a key, or empty when it is
/// sound: row 25 untouched, colours normal, marking off, the cursor on rows 1
/// to 24.
std::string soundnessProblem(const Screen& screen);

/// What is wrong with the step from `before` to `after` when `key` was the
/// key read, or empty: a printable key echoed at the cursor (the screen
/// changed by that key printed there, and by nothing else) must stand in
/// column 79 or before.
std::string echoProblem(const Screen& before, Key key, const Screen& after);

}  // namespace lytes::checks
