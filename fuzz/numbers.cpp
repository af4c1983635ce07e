// Typed text to numbers, and numbers to their one text form: the value of
// any text is finite, a text that passes as a number has the value the
// standard reader gives it, and every number text has the one form.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "numbers.h"

namespace {

// Texts hold at most 255 characters.
constexpr std::size_t maxTextLength = 255;

[[noreturn]] void broken(const char* problem, std::string_view text) {
  std::fprintf(stderr, "invariant broken: %s: \"%.*s\"\n", problem, static_cast<int>(text.size()), text.data());
  std::abort();
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// An optional sign, digits and at most one decimal point, with a digit.
bool plainDecimal(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  int digits = 0, points = 0;
  for (char ch : text) {
    if (ch == '.') ++points;
    else if (ch >= '0' && ch <= '9') ++digits;
    else return false;
  }
  return digits > 0 && points <= 1;
}

// A leading blank or minus, then digits with at most one point, then
// optionally "E", a sign and digits; 7 significant digits at most.
bool hasTheOneForm(const std::string& text) {
  if (text.size() < 2 || (text[0] != ' ' && text[0] != '-')) return false;
  std::size_t i = 1, digits = 0, significant = 0, points = 0;
  for (; i < text.size() && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      ++points;
    } else if (text[i] >= '0' && text[i] <= '9') {
      ++digits;
      if (significant > 0 || text[i] != '0') ++significant;  // leading zeros do not count
    } else {
      return false;
    }
  }
  if (digits == 0 || significant > 7 || points > 1 || text.back() == '.') return false;
  if (i == text.size()) return true;
  if (++i >= text.size() || (text[i] != '+' && text[i] != '-')) return false;
  if (++i >= text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

void checkNumberText(float x) {
  const std::string text = lytes::numberText(x);
  if (!hasTheOneForm(text)) broken("number text out of form", text);
  if (lytes::paddedNumberText(x).size() < 5) broken("padded number text too short", text);
  // Without an exponent the text reads back as x to 7 significant digits.
  if (text.find('E') == std::string::npos) {
    const double back = lytes::numericValue(text);
    if (std::fabs(back - x) > 5.1e-7 * std::fabs(x)) broken("number text does not read back", text);
  }
}

// The roundings on the magnitudes of the programs' values, up to a million.
void checkRoundings(float x) {
  if (!(std::fabs(x) <= 1e6f)) return;
  const float slack = 1e-6f * std::fabs(x);
  const float whole = lytes::roundAt495(x);
  if (std::fabs(whole - x) > 0.505f || whole != std::floor(whole)) broken("roundAt495 off", lytes::numberText(x));
  const float tenth = lytes::roundTenthAt495(x);
  if (std::fabs(tenth - x) > 0.0506f + slack) broken("roundTenthAt495 off", lytes::numberText(x));
  const float cut = lytes::cutToOneDecimal(x);
  if (cut > x + slack || x - cut > 0.1001f + slack) broken("cutToOneDecimal off", lytes::numberText(x));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), std::min(size, maxTextLength));

  const double value = lytes::numericValue(text);
  if (!std::isfinite(value)) broken("value not finite", text);
  // The whole-number rule of typed values: what passes is read as the
  // standard reader reads it, and blanks around it change nothing.
  if (const auto typed = lytes::readTypedNumber(text).value) {
    const std::string number(trimmed(text));
    if (*typed != std::strtod(number.c_str(), nullptr)) broken("typed value differs from strtod", text);
    if (*typed != value) broken("typed value differs from the text's value", text);
    if (lytes::readTypedNumber(" " + std::string(text) + "\t").value != typed)
      broken("blanks around a number matter", text);
  }
  if (lytes::readTypedNumber(text).value.has_value() != plainDecimal(trimmed(text))) broken("whole-number rule", text);
  // Stored as a number, as the programs do with the values typed.
  if (std::fabs(value) <= std::numeric_limits<float>::max()) {
    checkNumberText(static_cast<float>(value));
    checkRoundings(static_cast<float>(value));
  }
  // Any finite single-precision value, from the first four bytes.
  if (size >= sizeof(float)) {
    float x;
    std::memcpy(&x, data, sizeof x);
    if (std::isfinite(x)) {
      checkNumberText(x);
      checkRoundings(x);
    }
  }
  return 0;
}
