#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers as text and back. None of it depends on the locale.
namespace holdout {

/// The whole text as a number, or nothing. Blanks around it and a leading plus are allowed.
std::optional<int> ParseInt(std::string_view text);
/// As ParseInt; only finite numbers count.
std::optional<float> ParseFloat(std::string_view text);

/// Up to seven significant digits: "0.3333333", "12", "1E-05".
std::string FloatText(float value);

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// The bytes of the UTF-8 sequence that starts with `lead`; 1 for a byte that starts none.
inline size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

}  // namespace holdout
