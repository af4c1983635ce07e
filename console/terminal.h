#pragma once
// The port between the programs and a real or scripted terminal.
#include <chrono>
#include <string>
#include <vector>

#include "screen.h"

namespace lytes {

/// Key texts, as the programs compare them: one character for a key that has
/// one, code 0 followed by a naming character for one that has not.
namespace keys {
inline const std::string enter = "\r";
inline const std::string backspace = "\b";
inline const std::string escape = "\x1b";
inline const std::string leftArrow{"\0K", 2};
inline const std::string rightArrow{"\0M", 2};
inline const std::string upArrow{"\0H", 2};
inline const std::string downArrow{"\0P", 2};
inline const std::string otherKey{"\0?", 2};
}  // namespace keys

/// The keys a prompt takes, as key texts (a letter in upper case); none
/// listed for a prompt that takes any key.
using PromptKeys = std::vector<std::string>;

class Terminal {
 public:
  virtual ~Terminal() = default;
  /// Shows the screen (and sounds its new bells), then blocks until a key is
  /// there and returns it. Throws InputEnded when the keyboard is gone.
  virtual std::string waitKey(const Screen& screen) = 0;
  /// Shows the screen and waits, without using the processor, for `length`.
  virtual void pause(const Screen& screen, std::chrono::milliseconds length) = 0;
  /// Rings the bell and shows a one-line notice over the terminal's bottom
  /// row until the next key, then puts the row back. The screen model is
  /// not changed. A terminal that cannot show one drops it.
  virtual void showNotice(const std::string& notice) { (void)notice; }
  /// Shows a one-line question over the terminal's bottom row, as a notice
  /// is shown but without the bell, until the next key.
  virtual void showQuestion(const std::string& question) { (void)question; }
  /// Drops the keys typed so far and not yet read, so that a key meant for
  /// an earlier screen cannot answer the prompt about to be drawn. A
  /// terminal that hands over each key only when it is waited for has none.
  virtual void discardTypedAhead() {}
  /// True when a key comes within `length` (or is there already); the key
  /// is left to be read. The Esc that a terminal hands over is the Esc key
  /// only when nothing follows it soon: the bytes of another key can come
  /// apart from their Esc. A terminal whose keys never come apart (the
  /// page's) has none to wait for.
  virtual bool keyComesWithin(std::chrono::milliseconds length) {
    (void)length;
    return false;
  }
  /// Told before each wait for a key which keys its prompt takes, for a
  /// terminal that shows them (the page's key bar marks them); the other
  /// keys still reach the program. At a prompt that takes any key,
  /// `otherKeys` names what the keys it does not list do there ("Continue",
  /// "Repeat", "Menu"), for the one key a key bar shows for them; it is
  /// empty where the prompt takes only `keys`, or takes any key and names
  /// none. A terminal that cannot show them drops it.
  virtual void offerKeys(const PromptKeys& keys, const std::string& otherKeys) {
    (void)keys;
    (void)otherKeys;
  }
  /// True where the menu's Q ends more than a program (the page's session
  /// and the record it keeps): the menu asks before it ends.
  virtual bool asksBeforeQuitting() const { return false; }
};

}  // namespace lytes
