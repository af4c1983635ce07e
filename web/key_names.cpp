#include "key_names.h"

#include "terminal.h"

namespace lytes {

std::string keyEventName(const std::string& key) {
  if (key == keys::enter) return "Enter";
  if (key == keys::backspace) return "Backspace";
  if (key == keys::escape) return "Escape";
  if (key == keys::leftArrow) return "ArrowLeft";
  if (key == keys::rightArrow) return "ArrowRight";
  if (key == keys::upArrow) return "ArrowUp";
  if (key == keys::downArrow) return "ArrowDown";
  return key;
}

}  // namespace lytes
