#include "escape_sequences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lytes::test {
namespace {

constexpr int keyLeft = 0x104;  // a key the terminal library decoded

// Feeds `keys` after an Esc, as they would come in time (noKey: nothing came).
struct Feed {
  explicit Feed(std::vector<int> after) : keys(std::move(after)) {}
  std::vector<int> keys;
  std::size_t taken = 0;
  std::vector<bool> firsts;
  int operator()(bool first) {
    firsts.push_back(first);
    return taken < keys.size() ? keys[taken++] : noKey;
  }
};

// The keys of a text's bytes, as the terminal library gives them (0-255).
std::vector<int> bytes(const std::string& text) {
  std::vector<int> keys;
  for (unsigned char byte : text) keys.push_back(byte);
  return keys;
}

std::vector<int> with(std::vector<int> keys, int key) {
  keys.push_back(key);
  return keys;
}

TEST(ReadAfterEscape, DropsUnknownSequencesWholeAndKeepsALoneEsc) {
  const struct {
    const char* what;
    std::vector<int> after;
    bool escape;
    int following;
    std::size_t taken;
  } cases[] = {
      {"lone Esc", {}, true, noKey, 0},
      {"up arrow in normal cursor mode", bytes("[A"), false, noKey, 2},
      {"unknown function key", bytes("[99~"), false, noKey, 4},
      {"SGR mouse report", bytes("[<0;10;5M"), false, noKey, 9},
      {"X10 mouse report", bytes("[M !!"), false, noKey, 5},
      {"unknown SS3 key", bytes("Oz"), false, noKey, 2},
      {"sequence cut short", bytes("[1;5"), false, noKey, 4},
      {"only the sequence is read", bytes("[99~42"), false, noKey, 4},
      {"sequence broken off by Enter", bytes("[12\r"), false, '\r', 4},
      {"sequence broken off by Esc", bytes("[1\x1b"), false, 0x1b, 3},
      {"SS3 broken off by a decoded key", with(bytes("O"), keyLeft), false, keyLeft, 2},
      {"parameter after an intermediate breaks it off", bytes("[4.5\r"), false, '5', 4},
      {"intermediate then final", bytes("[1 q"), false, noKey, 4},
      {"OSC to a string terminator", bytes("]11;rgb:0000/0000/0000\x1b\\"), false, noKey, 24},
      {"OSC to a bell", bytes("]2;PWNED\a"), false, noKey, 9},
      {"DCS", bytes("P1$r0m\x1b\\"), false, noKey, 8},
      {"APC", bytes("_x\x1b\\"), false, noKey, 4},
      {"PM", bytes("^x\a"), false, noKey, 3},
      {"SOS", bytes("Xx\a"), false, noKey, 3},
      {"control string cut short", bytes("]2;PWN"), false, noKey, 6},
      {"UTF-8 in a control string, 0x9c included", bytes("]2;\xc3\x9c\xc5\x93" "ber\a"), false, noKey, 11},
      {"control string broken off by Alt and a key", bytes("]2;x\x1bq"), false, noKey, 6},
      {"control string broken off by a control sequence", bytes("]2;x\x1b[99~5"), false, noKey, 9},
      {"control string broken off by another", bytes("]2;x\x1b]0;y\a5"), false, noKey, 10},
      {"control string broken off by Esc and Enter", bytes("]2;x\x1b\r"), false, '\r', 6},
      {"Alt and a letter", bytes("x"), false, noKey, 1},
      {"Esc and a digit", bytes("7"), false, noKey, 1},
      {"Esc, then Enter", bytes("\r"), true, '\r', 1},
      {"Esc twice", bytes("\x1b"), true, 0x1b, 1},
      {"Esc, then a decoded key", {keyLeft}, true, keyLeft, 1},
  };
  for (const auto& c : cases) {
    Feed feed(c.after);
    const AfterEscape after = readAfterEscape(std::ref(feed));
    EXPECT_EQ(after.escape, c.escape) << c.what;
    EXPECT_EQ(after.following, c.following) << c.what;
    EXPECT_EQ(feed.taken, c.taken) << c.what;
  }
}

TEST(ReadAfterEscape, OnlyTheKeyRightAfterTheEscIsAskedForAsFirst) {
  Feed feed(bytes("[99~"));
  readAfterEscape(std::ref(feed));
  EXPECT_EQ(feed.firsts, (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace lytes::test
