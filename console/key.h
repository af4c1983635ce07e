#pragma once
// A key as the programs read and compare it: a typed character, or a key
// that has none (Enter, Backspace, Esc, the arrows, any other).
#include <optional>
#include <vector>

namespace lytes {

class Key {
 public:
  /// The keys that have no character of their own. Enter, Backspace and Esc
  /// are named keys, whichever control character brought them.
  enum class Name : unsigned char { enter, backspace, escape, leftArrow, rightArrow, upArrow, downArrow, other };

  /// The key of a typed character: "\r" is Enter, "\b" Backspace and "\x1b"
  /// Esc, as every terminal gives them; any other byte is its character.
  constexpr explicit Key(char character) : character_(character) {
    if (character == '\r') name_ = Name::enter;
    if (character == '\b') name_ = Name::backspace;
    if (character == '\x1b') name_ = Name::escape;
    if (name_) character_ = 0;
  }
  constexpr explicit Key(Name name) : name_(name) {}

  /// The name of a named key; none for a character.
  constexpr std::optional<Name> name() const { return name_; }
  /// The character of a character key; none for a named key.
  constexpr std::optional<char> character() const {
    if (name_) return std::nullopt;
    return character_;
  }
  /// True when the key is the letter `letter`, in either case (a character
  /// other than a letter only as itself).
  constexpr bool isLetter(char letter) const { return !name_ && upper(character_) == upper(letter); }
  /// The digit typed ('0' to '9'), or none for any other key.
  constexpr std::optional<char> digit() const {
    if (name_ || character_ < '0' || character_ > '9') return std::nullopt;
    return character_;
  }
  /// The character of a printable key (' ' to '~', what a typed line takes),
  /// or none.
  constexpr std::optional<char> printable() const {
    if (name_ || character_ < ' ' || character_ > '~') return std::nullopt;
    return character_;
  }

  friend constexpr bool operator==(const Key&, const Key&) = default;

 private:
  static constexpr char upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

  std::optional<Name> name_;
  char character_ = 0;  // 0 for a named key
};

/// The named keys, as the programs compare keys with them.
namespace keys {
inline constexpr Key enter{Key::Name::enter};
inline constexpr Key backspace{Key::Name::backspace};
inline constexpr Key escape{Key::Name::escape};
inline constexpr Key leftArrow{Key::Name::leftArrow};
inline constexpr Key rightArrow{Key::Name::rightArrow};
inline constexpr Key upArrow{Key::Name::upArrow};
inline constexpr Key downArrow{Key::Name::downArrow};
inline constexpr Key otherKey{Key::Name::other};
}  // namespace keys

/// The keys a prompt takes (a letter in upper case); none listed for a
/// prompt that takes any key.
using PromptKeys = std::vector<Key>;

}  // namespace lytes
