// The screens of the page, made at build time: each of the package's screen
// text files, and each local one named as one of them, is read exactly as
// the programs read it, and the 22 lines the programs would show are written
// into the build tree. The page embeds those lines and nothing else of the
// files. A local screen must be a regular file inside its folder (a link may
// lead only to another file in it); one that is not, or that the programs
// could not show, is reported by name and fails the build before anything
// is written. Runs under node, on the real files.
//
//   lytes_check_screens LOCAL-FOLDER-FILE PACKAGE-FOLDER OUTPUT-FOLDER NAME...
//
// LOCAL-FOLDER-FILE holds the local folder's name (nothing for none): a file
// carries a name whatever characters it has. OUTPUT-FOLDER receives
// package/NAME, local/NAME for each local screen used, local-screens.txt
// naming the local folder when one is used, and "changed", written whenever
// any of these changes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "endings.h"
#include "message_text.h"
#include "names.h"
#include "screen_files.h"

namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string shown(const fs::path& path) { return "'" + lytes::shownInMessage(path.string()) + "'"; }

// The lines as a file of 22 lines, each ended.
std::string screenText(const lytes::ScreenLines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Writes `text` unless the file already holds it; true when it wrote.
bool writeIfChanged(const fs::path& path, const std::string& text) {
  std::error_code error;
  if (fs::exists(path, error) && fileText(path) == text) return false;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  return true;
}

bool inside(const fs::path& path, const fs::path& folder) {
  const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end() && rest != path.end();
}

// Why an entry of the local `folder` cannot be one of the page's screens,
// or nothing. `resolved` is the folder with every link in its name resolved.
std::optional<std::string> localProblem(const fs::path& entry, const fs::path& folder, const fs::path& resolved) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(entry, error);
  if (error) return "cannot be examined (" + error.message() + ")";
  if (fs::is_symlink(status)) {
    const fs::path target = fs::canonical(entry, error);
    if (error) return std::string("is a link that leads to no file");
    if (!inside(target, resolved)) return "is a link leading out of " + shown(folder);
  }
  if (!fs::is_regular_file(fs::status(entry, error)))
    return std::string("is not a regular file (a folder, a FIFO or a device)");
  return std::nullopt;
}

struct Screens {
  std::map<std::string, std::string> package;  // by name: the text to embed
  std::map<std::string, std::string> local;
  std::vector<std::string> refusals;
};

void readPackage(Screens& screens, const fs::path& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) try {
      screens.package[name] = screenText(lytes::loadScreenFile(name, {{}, folder}));
    } catch (const lytes::FatalError& fatal) {
      screens.refusals.push_back(fatal.message);
    }
}

void readLocal(Screens& screens, const fs::path& folder, const std::vector<std::string>& names) {
  std::error_code error;
  const fs::path resolved = fs::canonical(folder, error);
  if (error || !fs::is_directory(resolved, error)) {
    screens.refusals.push_back("the local screens folder " + shown(folder) + " cannot be read");
    return;
  }
  // Every entry named as a screen is checked, not only the one a program
  // would take, so that none can slip in under another letter case.
  bool usable = true;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string entryName = entry.path().filename().string();
    const auto named = [&](const std::string& name) { return lytes::sameNoCase(name, entryName); };
    if (std::none_of(names.begin(), names.end(), named)) continue;
    if (const auto problem = localProblem(entry.path(), folder, resolved)) {
      screens.refusals.push_back("the local screen text file " + shown(entry.path()) + " " + *problem + ": refused");
      usable = false;
    }
  }
  if (error) screens.refusals.push_back("the local screens folder " + shown(folder) + " cannot be read");
  if (!usable || error) return;
  for (const std::string& name : names) {
    const fs::path path = lytes::findNoCase(folder, name);
    if (path.empty()) continue;
    try {
      screens.local[name] = screenText(lytes::readScreenFile(path));
    } catch (const lytes::FatalError& fatal) {
      screens.refusals.push_back(fatal.message);
    }
  }
}

// Writes one folder of screens, removing any file of an earlier build that
// is not among them; true when anything changed.
bool writeFolder(const fs::path& folder, const std::map<std::string, std::string>& screens) {
  fs::create_directories(folder);
  bool changed = false;
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(folder))
    if (!screens.contains(entry.path().filename().string())) stale.push_back(entry.path());
  for (const fs::path& path : stale) changed = fs::remove(path) || changed;
  for (const auto& [name, text] : screens) changed = writeIfChanged(folder / name, text) || changed;
  return changed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fputs("usage: lytes_check_screens LOCAL-FOLDER-FILE PACKAGE-FOLDER OUTPUT-FOLDER NAME...\n", stderr);
    return 2;
  }
  const fs::path localFolder = fileText(argv[1]);
  const fs::path packageFolder = argv[2];
  const fs::path output = argv[3];
  const std::vector<std::string> names(argv + 4, argv + argc);

  Screens screens;
  readPackage(screens, packageFolder, names);
  if (!localFolder.empty()) readLocal(screens, localFolder, names);
  if (!screens.refusals.empty()) {
    for (const std::string& refusal : screens.refusals)
      std::fprintf(stderr, "lytes_check_screens: %s\n", lytes::shownInMessage(refusal, std::string::npos).c_str());
    return 1;
  }

  bool changed = writeFolder(output / "package", screens.package);
  changed = writeFolder(output / "local", screens.local) || changed;
  changed =
      writeIfChanged(output / "local-screens.txt", screens.local.empty() ? "" : localFolder.string() + "\n") || changed;
  // A count, so that the file's time changes with each change.
  if (changed || !fs::exists(output / "changed")) {
    const std::string count = fileText(output / "changed");
    writeIfChanged(output / "changed", std::to_string(std::atol(count.c_str()) + 1) + "\n");
  }
  if (!localFolder.empty()) {
    std::printf("LYTES_WEB_SCREENS: %zu local screen text file%s in place of the package's\n", screens.local.size(),
                screens.local.size() == 1 ? "" : "s");
    if (screens.local.empty())
      std::printf("LYTES_WEB_SCREENS: warning: %s holds no file named as one of the package's screens\n",
                  shown(localFolder).c_str());
  }
  return 0;
}
