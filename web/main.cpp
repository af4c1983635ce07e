// The browser edition's runner: it starts the menu, runs each program the
// menu or a program hands over to in the same page, and when the session
// ends shows a line with a way to start again. Each block of the record
// goes to the page, which keeps the record for its Record control and says
// there when a pass in progress is not in it yet; the sources are handed to
// its Sources control once.
#include <emscripten.h>

#include <optional>
#include <string>

#include "console.h"
#include "local_screens_label.h"
#include "memory_record.h"
#include "message_text.h"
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
// The units of the page's address into `buffer`: its length in bytes, or -1
// when the address names none.
EM_JS(int, pageAddressUnits, (char* buffer, int size), {
  var units = lytesPage.addressUnits();
  if (units === null) return -1;
  stringToUTF8(units, buffer, size);
  return lengthBytesUTF8(units);
});

namespace {
// Where the build embeds the screen text files: the package's, and a
// hospital's own when the page was built with them, which the record names
// as the build was told.
const lytes::ScreenFileFolders folders{"/lytes/local-screens", "/lytes/screens", LYTES_LOCAL_SCREENS_LABEL};

// The units the page's address asks for, or none.
std::optional<std::string> addressUnits() {
  char buffer[64];
  const int length = pageAddressUnits(buffer, sizeof buffer);
  if (length < 0) return std::nullopt;
  return std::string(buffer);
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
    // The address (index.html?units=metric) chooses the units, else the build.
    const std::string unitsName = addressUnits().value_or(LYTES_WEB_UNITS);
    const std::optional<lytes::Units> units = lytes::unitsNamed(unitsName);
    if (!units) {
      pageEnded(("units='" + lytes::shownInMessage(unitsName) +
                 "' in the page's address is not a choice of units: use metric or us").c_str());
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
