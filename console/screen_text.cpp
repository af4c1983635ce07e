#include "screen_text.h"

#include <algorithm>

#include "screen.h"

namespace lytes {

namespace {
// A line longer than this is cut while it is read; only 80 columns are shown.
constexpr std::size_t maxLineBytes = 1024;
constexpr char escapeCode = 0x1b;
constexpr char bellCode = 0x07;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool printable(unsigned char ch) { return ch >= 0x20 && ch <= 0x7e; }

// The length of the escape sequence starting at `text[i]` (an ESC): CSI
// (ESC [ parameters final), OSC (ESC ] ... BEL or ESC \), or ESC and one byte.
std::size_t escapeLength(std::string_view text, std::size_t i) {
  std::size_t j = i + 1;
  if (j >= text.size()) return 1;
  if (text[j] == '[') {
    ++j;
    while (j < text.size() && (text[j] < 0x40 || text[j] > 0x7e) && printable(text[j])) ++j;
    return std::min(j + 1, text.size()) - i;
  }
  if (text[j] == ']') {
    for (++j; j < text.size(); ++j) {
      if (text[j] == bellCode) return j + 1 - i;
      if (text[j] == escapeCode && j + 1 < text.size() && text[j + 1] == '\\') return j + 2 - i;
    }
    return text.size() - i;
  }
  return 2;
}

// The length of the UTF-8 character starting at `text[i]` (a byte of 0x80
// or more), or of the ill-formed start of one: either is shown as one "?".
// The ranges are those of well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
std::size_t nonAsciiLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  int following = 0;
  unsigned char low = 0x80, high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    following = 1;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    following = 2;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    following = 3;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 1;  // a continuation byte, or a byte that starts no character
  }
  std::size_t j = i + 1;
  for (int k = 0; k < following; ++k, ++j) {
    if (j >= text.size()) break;
    const auto next = static_cast<unsigned char>(text[j]);
    if (next < low || next > high) break;
    low = 0x80;
    high = 0xbf;
  }
  return j - i;
}
}  // namespace

void ScreenTextReader::add(std::string_view block) {
  for (char ch : block) {
    if (!wantsMore()) return;
    ++taken_;
    if (ch == '\n') {
      endLine();
      continue;
    }
    partial_ = true;
    if (raw_[count_].size() < maxLineBytes) raw_[count_] += ch;
  }
}

void ScreenTextReader::endLine() {
  ++count_;
  partial_ = false;
}

void ScreenTextReader::finish() {
  if (partial_ && !complete() && !reachedBound()) endLine();
  finished_ = true;
}

ScreenLines ScreenTextReader::lines() const {
  ScreenLines shown;
  for (int k = 0; k < screenFileLines; ++k) {
    std::string_view raw = raw_[k];
    if (k == 0 && raw.starts_with(byteOrderMark)) raw.remove_prefix(byteOrderMark.size());
    shown[k] = displayableLine(raw);
  }
  return shown;
}

std::string displayableLine(std::string_view raw) {
  if (raw.ends_with('\r')) raw.remove_suffix(1);
  std::string shown;
  for (std::size_t i = 0; i < raw.size() && shown.size() < screenColumns; ++i) {
    const auto ch = static_cast<unsigned char>(raw[i]);
    if (ch == '\t') {
      shown.append(8 - shown.size() % 8, ' ');
    } else if (ch == escapeCode) {
      const std::size_t length = escapeLength(raw, i);
      shown.append(length, ' ');
      i += length - 1;
    } else if (ch >= 0x80) {
      shown += '?';
      i += nonAsciiLength(raw, i) - 1;
    } else {
      shown += printable(ch) ? static_cast<char>(ch) : ' ';
    }
  }
  if (shown.size() > screenColumns) shown.resize(screenColumns);
  return shown;
}

}  // namespace lytes
