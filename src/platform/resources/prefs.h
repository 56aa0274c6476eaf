#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace holdout {

/// The player's settings and progress: texts, whole numbers and fractions by key, kept in one JSON
/// file in the user folder.
class Prefs {
 public:
  /// Where the file lives; reads what is there, forgetting what was set before.
  static void SetFolder(std::filesystem::path folder);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  // A key written with one kind reads as the fallback through the others.
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  /// Writes the file if anything changed: to a new file, synced, then renamed over the old one, so
  /// that a crash leaves either the old settings or the new. False when it could not be written.
  static bool Save();
};

}  // namespace holdout
