#pragma once
// The port between the programs and a real or scripted terminal.
#include <chrono>
#include <string>
#include <vector>

#include "key.h"
#include "screen.h"

namespace lytes {

class Terminal {
 public:
  virtual ~Terminal() = default;
  /// Shows the screen (and sounds its new bells), then blocks until a key is
  /// there and returns it. Throws InputEnded when the keyboard is gone.
  virtual Key waitKey(const Screen& screen) = 0;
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
