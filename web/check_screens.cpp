// Reads each named screen text file from a local folder, else the package's,
// exactly as the programs read them; any that fails is reported by name and
// the check fails. Run at build time, under node, on the real files.
#include <cstdio>

#include "endings.h"
#include "screen_files.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: lytes_check_screens LOCAL-FOLDER PACKAGE-FOLDER NAME...\n", stderr);
    return 2;
  }
  const lytes::ScreenFileFolders folders{argv[1], argv[2]};
  int failures = 0;
  for (int i = 3; i < argc; ++i) {
    try {
      lytes::loadScreenFile(argv[i], folders);
    } catch (const lytes::FatalError& fatal) {
      std::fprintf(stderr, "lytes_check_screens: %s\n", fatal.message.c_str());
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
