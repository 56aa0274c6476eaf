/*
 * Walks the entries of a zip archive in order and writes them below a target folder. An entry's
 * name first loses the excluded folder and is then checked against the root, and only a path that
 * passes reaches the file system. One bad entry does not stop the loop: it is skipped or
 * remembered in the result.
 */
#include "data/un_zip_class.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "platform/compression.h"
#include "scene/log.h"

namespace holdout {
namespace {

constexpr size_t kBlockSize = 2048;

std::string WithoutExclude(std::string name, const std::string& exclude) {
  if (exclude.empty()) return name;
  const std::string piece = exclude + "/";
  // The search resumes where the piece was cut, so repeats go too: with exclude "a", "a/a/b"
  // becomes "b".
  for (size_t at = name.find(piece); at != std::string::npos; at = name.find(piece, at))
    name.erase(at, piece.size());
  return name;
}

// The entry's place below the folder, or nothing when its path would leave it.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& root, const std::string& name) {
  // Normalising gathers any climb at the front, as "a/../../b" becomes "../b", so testing the
  // first component is enough.
  const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  const auto first = *relative.begin();
  if (first == ".." || first == ".") return std::nullopt;
  return root / relative;
}

}  // namespace

bool UnZipClass::UnZip(const std::string& ZippedFile, const std::string& TargetFile,
                       const std::string& exclude) {
  ZipReader archive;
  if (!archive.Open(ZippedFile)) {
    Log::Error(fmt::format("unzip: {}", archive.Error()));
    return false;
  }
  const std::filesystem::path root = std::filesystem::path(TargetFile).lexically_normal();
  bool ok = true;
  for (size_t i = 0; i < archive.Entries().size(); ++i) {
    const ZipReader::Entry& entry = archive.Entries()[i];
    // Tested after the exclusion: removing it can itself make a path that climbs out.
    const std::optional<std::filesystem::path> target = Inside(root, WithoutExclude(entry.name, exclude));
    if (!target) {
      Log::Warning(fmt::format("unzip: {} would leave {}, skipped", entry.name, TargetFile));
      continue;
    }
    std::error_code error;
    if (entry.isDirectory) {
      std::filesystem::create_directories(*target, error);
      continue;
    }
    // A failure here is not tested; it shows when the file below cannot be opened.
    std::filesystem::create_directories(target->parent_path(), error);
    std::ofstream out(*target, std::ios::binary | std::ios::trunc);
    const bool written = out && archive.Read(i, kBlockSize, [&out](std::string_view block) {
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
      return static_cast<bool>(out);
    });
    // Closing flushes the buffered tail, so the test below also catches an error in the last
    // bytes.
    out.close();
    if (!written || !out) {
      Log::Error(fmt::format("unzip: cannot write {}: {}", target->string(), archive.Error()));
      ok = false;
    }
  }
  return ok;
}

}  // namespace holdout
