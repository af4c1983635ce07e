// The browser edition's runner: it starts the menu, runs each program the
// menu or a program hands over to in the same page, and when the session
// ends shows a line with a way to start again. Each block of the record
// goes to the page, which keeps the record for its Record control.
#include <emscripten.h>

#include <string>

#include "console.h"
#include "local_screens_label.h"
#include "memory_record.h"
#include "page_terminal.h"
#include "program_chain.h"
#include "screen_files.h"

EM_JS(void, pageRecord, (const char* text), { lytesPage.record(UTF8ToString(text)); });
EM_JS(void, pageProgram, (const char* name), { lytesPage.program(UTF8ToString(name)); });
EM_ASYNC_JS(void, pageEnded, (const char* line), { await lytesPage.ended(UTF8ToString(line)); });

namespace {
// Where the build embeds the screen text files: the package's, and a
// hospital's own when the page was built with them, which the record names
// as the build was told.
const lytes::ScreenFileFolders folders{"/lytes/local-screens", "/lytes/screens", LYTES_LOCAL_SCREENS_LABEL};
}  // namespace

int main() {
  lytes::MemoryRecord record([](const std::string& block) { pageRecord(block.c_str()); });
  lytes::PageTerminal terminal;
  for (;;) {
    const lytes::ChainEnding ending = lytes::runChain(std::string(lytes::menuProgram), terminal, folders, &record,
                                                      [&terminal](const std::string& name) {
                                                        terminal.startProgram();
                                                        pageProgram(name.c_str());
                                                      });
    terminal.present(ending.screen);
    // Waits for "Start again", which Enter starts.
    terminal.offerKeys({lytes::keys::enter});
    pageEnded(ending.failed ? ending.message.c_str() : "The menu was quit.");
  }
}
