// The floor the page's start is measured against (bench/benchmark.py): a
// module linked with the page's flags and its embedded screens that shows
// a blank screen through the page's presenter at once and waits for a key.
// Not part of the site.
#include "page_terminal.h"
#include "screen.h"

int main() {
  lytes::PageTerminal terminal;
  const lytes::Screen screen;
  for (;;) terminal.waitKey(screen);
}
