#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files in and out, for data that must never be left half written.
namespace holdout {

enum class FileStatus { Read = 0, Missing = 1, Unreadable = 2 };

struct FileContents {
  FileStatus status = FileStatus::Missing;
  std::string bytes;
  std::string error;  // why it could not be read
};

/// The exact bytes of a file.
FileContents ReadWholeFile(const std::filesystem::path& path);

/// Replaces the file with `bytes` through a synced temporary file beside it, renamed over the old
/// one: a reader sees the old contents or the new, whole, whatever happens in between. On failure
/// the old file is untouched and the reason is returned.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace holdout
