#pragma once

#include <string>

namespace holdout {

/// Unpacks a zip archive of downloaded content into a folder.
class UnZipClass {
 public:
  /// Extracts every file of `ZippedFile` below `TargetFile`, creating folders as needed. A non-empty
  /// `exclude` + "/" is removed from each entry's path first; an entry that would then land outside
  /// the folder is skipped. False when the archive cannot be opened or an entry cannot be written
  /// (the others are still extracted).
  static bool UnZip(const std::string& ZippedFile, const std::string& TargetFile, const std::string& exclude);
};

}  // namespace holdout
