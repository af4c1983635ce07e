#include "key_names.h"

namespace lytes {

std::string keyEventName(Key key) {
  if (const std::optional<char> character = key.character()) return std::string(1, *character);
  switch (*key.name()) {
    case Key::Name::enter:
      return "Enter";
    case Key::Name::backspace:
      return "Backspace";
    case Key::Name::escape:
      return "Escape";
    case Key::Name::leftArrow:
      return "ArrowLeft";
    case Key::Name::rightArrow:
      return "ArrowRight";
    case Key::Name::upArrow:
      return "ArrowUp";
    case Key::Name::downArrow:
      return "ArrowDown";
    case Key::Name::other:
      break;
  }
  return "Unidentified";
}

}  // namespace lytes
