// The browser edition's runner: it starts the menu, runs each program the
// menu or a program hands over to in the same page, and when the session
// ends shows a line with a way to start again. Each block of the record
// goes to the page, which keeps the record for its Record control and says
// there when a pass in progress is not in it yet; the sources are handed to
// its Sources control once.
#include <emscripten.h>

#include <optional>
#include <string>
#include <vector>

#include "console.h"
#include "local_screens_label.h"
#include "memory_record.h"
#include "page_terminal.h"
#include "program_chain.h"
#include "screen_files.h"
#include "sources.h"
#include "units.h"

EM_JS(void, pageRecord, (const char* block), { lytesPage.record(UTF8ToString(block)); });
EM_JS(void, pagePassInProgress, (const char* program), { lytesPage.passInProgress(UTF8ToString(program)); });
EM_JS(void, pageSources, (const char* text), { lytesPage.sources(UTF8ToString(text)); });
EM_JS(void, pageProgram, (const char* name), { lytesPage.program(UTF8ToString(name)); });
EM_ASYNC_JS(void, pageEnded, (const char* line), { await lytesPage.ended(UTF8ToString(line)); });
// The units of the page's address, in UTF-8, into `buffer` when it has room
// for them and a closing NUL: their length in bytes, or -1 when the address
// names none. A value may hold any character, NUL too.
EM_JS(int, pageAddressUnits, (char* buffer, int size), {
  var units = lytesPage.addressUnits();
  if (units === null) return -1;
  var length = lengthBytesUTF8(units);
  if (length < size) stringToUTF8(units, buffer, size);
  return length;
});

namespace {
// Where the build embeds the screen text files: the package's, and a
// hospital's own when the page was built with them, which the record names
// as the build was told.
const lytes::ScreenFileFolders folders{"/lytes/local-screens", "/lytes/screens", LYTES_LOCAL_SCREENS_LABEL};

// The units the build starts in (the build takes only "us" or "metric").
const lytes::Units buildUnits = lytes::unitsNamed(LYTES_WEB_UNITS).value_or(lytes::Units::us);

// The value the page's address gives its units, whole (every byte up to its
// length, whatever it holds), or none.
std::optional<std::string> addressUnitsValue() {
  std::vector<char> buffer(64);
  int length = pageAddressUnits(buffer.data(), static_cast<int>(buffer.size()));
  if (length < 0) return std::nullopt;
  if (static_cast<std::size_t>(length) >= buffer.size()) {
    buffer.resize(static_cast<std::size_t>(length) + 1);
    length = pageAddressUnits(buffer.data(), static_cast<int>(buffer.size()));
  }
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string sourcesText() {
  std::string text;
  for (const std::string& line : lytes::sourcesLines()) text += line + "\n";
  return text;
}
}  // namespace

int main() {
  lytes::MemoryRecord record([](const std::string& block) { pageRecord(block.c_str()); },
                             [](const std::string& program) { pagePassInProgress(program.c_str()); });
  pageSources(sourcesText().c_str());
  lytes::PageTerminal terminal;
  for (;;) {
    // The address (index.html?units=metric) chooses the units; without a
    // value, the build does.
    const std::string unitsValue = addressUnitsValue().value_or("");
    const std::optional<lytes::Units> units = lytes::addressUnits(unitsValue, buildUnits);
    if (!units) {
      pageEnded(lytes::addressUnitsRefusal(unitsValue).c_str());
      continue;
    }
    const lytes::ChainEnding ending = lytes::runChain(std::string(lytes::menuProgram), terminal, folders, &record,
                                                      [&terminal](const std::string& name) {
                                                        terminal.startProgram();
                                                        pageProgram(name.c_str());
                                                      },
                                                      *units);
    terminal.present(ending.screen);
    // Waits for "Start again", which Enter starts.
    terminal.offerKeys({lytes::keys::enter}, "");
    pageEnded(ending.failed ? ending.message.c_str() : "The menu was quit.");
  }
}
