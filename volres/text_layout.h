#pragma once
// Small text helpers shared by the volres screens.
#include <string>

namespace lytes {

/// A typed height or weight field with nothing typed yet.
inline const std::string emptyField = "     ";

/// `text` with blanks added on the right up to `length` characters.
inline std::string padRight(std::string text, std::size_t length) {
  if (text.size() < length) text.append(length - text.size(), ' ');
  return text;
}

}  // namespace lytes
