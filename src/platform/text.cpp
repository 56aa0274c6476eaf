/*
 * Turns text into numbers and back and cuts it into pieces, settling blanks, signs and leftovers
 * around the conversions of std::from_chars and fmt.
 */
#include "platform/text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace holdout {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars takes no plus, so one is removed; "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // "12a" stops at the a, short of the end, and gives nothing; so does a number out of range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> number = ParseWhole<float>(text);
  // from_chars reads "inf" and "nan" as numbers, so they are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

// Negative zero equals 0, so it prints as 0 and not -0.
std::string FloatText(float value) { return fmt::format("{:.7G}", value == 0 ? 0.0f : value); }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = text.find(separator);
    // At the last piece `end` is npos and substr takes the rest: "a," split at commas gives a and
    // an empty piece, and empty text gives one empty piece.
    pieces.emplace_back(text.substr(0, end));
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

}  // namespace holdout
