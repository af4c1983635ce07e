#pragma once
// A session of programs in one place, as the browser page runs them: the
// first program, then each program it hands over to, until one ends by
// itself or cannot go on.
#include <functional>
#include <string>

#include "record.h"
#include "screen.h"
#include "screen_files.h"
#include "terminal.h"
#include "units.h"

namespace lytes {

struct ChainEnding {
  bool failed = false;
  /// The failure as a terminal would report it ("hypok: ..."), or empty.
  std::string message;
  /// The screen model of the last program as it ended.
  Screen screen;
};

/// Runs the program named `first` on `terminal`, then each one it hands over
/// to, each on a fresh screen model as a newly started program has. Calls
/// `starting` with each program's name before it runs. With a `record`, the
/// passes of every program go to it. Each program's typed measurements
/// start in `units`.
ChainEnding runChain(const std::string& first, Terminal& terminal, const ScreenFileFolders& folders,
                     RecordSink* record, const std::function<void(const std::string&)>& starting = {},
                     Units units = Units::us);

}  // namespace lytes
