// Outside text in messages: no control reaches the terminal, and a long
// text is cut.
#include "message_text.h"

#include <gtest/gtest.h>

#include "command_line.h"

namespace lytes::test {
namespace {

TEST(MessageText, ControlsAndBytesOutsideAsciiAreShownNotSent) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"/nonexistent/\x1b]2;PWNED\a", "/nonexistent/\\e]2;PWNED?"},
      {"a\tb\nc\rd", "a?b?c?d"},
      {std::string("nul\0x", 5), "nul?x"},
      {"\x9b" "6n\x7f", "?6n?"},
      {"M\xc3\xbcller.txt", "M??ller.txt"},
      {"plain name.txt", "plain name.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(shownInMessage(c.text), c.shown) << c.shown;
}

TEST(MessageText, ALongTextIsCut) {
  const std::string longText(100000, 'x');
  EXPECT_EQ(shownInMessage(longText), std::string(longestEchoedText, 'x') + "...");
  EXPECT_EQ(shownInMessage(std::string(longestEchoedText, 'y')), std::string(longestEchoedText, 'y'));
}

TEST(MessageText, TheCommandLineEchoesArgumentsSafely) {
  const ProgramInfo info{"volres", "Plans a volume resuscitation."};
  const auto unexpected = readCommandLine(info, {"\x1b]2;PWNED\a" + std::string(100000, 'z')});
  EXPECT_EQ(unexpected.exitStatus, 2);
  EXPECT_EQ(unexpected.standardError.find('\x1b'), std::string::npos);
  EXPECT_LT(unexpected.standardError.size(), 400u);
  EXPECT_EQ(readCommandLine(info, {"--\x1b[2J"}).standardError.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace lytes::test
