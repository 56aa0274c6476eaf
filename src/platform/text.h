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

inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

}  // namespace holdout
