#include "programs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace lytes::test {
namespace {

namespace fs = std::filesystem;

class ProgramFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("lytes-programs-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const char* folder : {"first", "second", "own"}) fs::create_directories(root / folder);
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path makeProgram(const fs::path& path, bool executable = true) {
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return path;
  }
  std::string searchPath() const { return (root / "first").string() + ":" + (root / "second").string(); }

  fs::path root;
};

TEST_F(ProgramFolders, OwnFolderComesFirst) {
  makeProgram(root / "first" / "hypok");
  const auto own = makeProgram(root / "own" / "hypok");
  EXPECT_EQ(findProgram("hypok", searchPath(), root / "own"), own);
}

TEST_F(ProgramFolders, ThenTheSearchPathInOrder) {
  makeProgram(root / "second" / "orla");
  const auto first = makeProgram(root / "first" / "orla");
  EXPECT_EQ(findProgram("orla", searchPath(), root / "own"), first);
}

TEST_F(ProgramFolders, NamesMatchExactlyLetterCaseToo) {
  // A program whose name differs only in case is another program, in the
  // own folder and on the search path alike.
  makeProgram(root / "own" / "Orla");
  makeProgram(root / "first" / "VolRes");
  EXPECT_TRUE(findProgram("orla", searchPath(), root / "own").empty());
  EXPECT_TRUE(findProgram("volres", searchPath(), root / "own").empty());
  const auto volres = makeProgram(root / "second" / "volres");
  EXPECT_EQ(findProgram("volres", searchPath(), root / "own"), volres);
  EXPECT_TRUE(findProgram("VOLRES", searchPath(), root / "own").empty());
}

TEST_F(ProgramFolders, FilesThatCannotRunAreSkipped) {
  makeProgram(root / "own" / "orla", false);
  makeProgram(root / "first" / "orla", false);
  const auto runnable = makeProgram(root / "second" / "orla");
  EXPECT_EQ(findProgram("orla", searchPath(), root / "own"), runnable);
}

TEST_F(ProgramFolders, UnknownNamesAreNotFound) {
  EXPECT_TRUE(findProgram("orla", searchPath(), root / "own").empty());
  EXPECT_TRUE(findProgram("", searchPath(), root / "own").empty());
  makeProgram(root / "first" / "orla");
  EXPECT_TRUE(findProgram("first/orla", root.string(), root / "own").empty());
}

TEST_F(ProgramFolders, TheCurrentFolderIsNeverSearched) {
  // From inside root, "first", "." and an empty entry all name folders
  // relative to where the program was started.
  makeProgram(root / "first" / "orla");
  makeProgram(root / "orla");
  const auto previous = fs::current_path();
  fs::current_path(root);
  const bool found = !findProgram("orla", "first:.::", root / "own").empty();
  fs::current_path(previous);
  EXPECT_FALSE(found);
}

// Without /proc: how the program finds itself from argv[0].
TEST_F(ProgramFolders, ABareNameIsFoundOnAbsolutePathEntriesOnly) {
  const auto onPath = makeProgram(root / "second" / "volres");
  const auto installed = makeProgram(root / "own" / "volres");
  const struct {
    const char* label;
    std::string argv0;
    std::string searchPath;
    fs::path expected;
  } cases[] = {
      {"on PATH", "volres", searchPath(), onPath},
      {"a relative PATH entry is skipped", "volres", ".:second", installed},
      {"not on PATH: the install prefix", "volres", (root / "first").string(), installed},
      {"a path as run", (root / "second" / "volres").string(), "", onPath},
  };
  for (const auto& c : cases) EXPECT_EQ(programFromArgument(c.argv0, c.searchPath, installed), c.expected) << c.label;
  fs::remove(installed);
  EXPECT_TRUE(programFromArgument("volres", (root / "first").string(), installed).empty());
}

}  // namespace
}  // namespace lytes::test
