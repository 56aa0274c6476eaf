/*
 * Reads a whole file into memory, and replaces a file's contents through a temporary file and
 * POSIX calls. Reading returns a status with either the bytes or a message. Writing returns
 * nothing on success, and a failure after the temporary file was made removes it again before the
 * reason is returned.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace holdout {
namespace {

// Takes the reason from errno, so callers build it before close or unlink can overwrite the value.
std::string Reason(std::string_view what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

FileContents ReadWholeFile(const std::filesystem::path& path) {
  FileContents contents;
  std::error_code error;
  // A lookup that itself fails, as in a folder that may not be searched, counts as Unreadable, so
  // callers can tell it from a file that is absent.
  if (!std::filesystem::exists(path, error)) {
    contents.status = error ? FileStatus::Unreadable : FileStatus::Missing;
    contents.error = error ? error.message() : "no such file";
    return contents;
  }
  std::ifstream in(path, std::ios::binary);
  // Opening a folder as a stream can succeed on POSIX systems, so folders are turned away by their
  // type.
  if (!in || std::filesystem::is_directory(path, error)) {
    contents.status = FileStatus::Unreadable;
    contents.error = "cannot open " + path.string();
    return contents;
  }
  contents.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    contents.status = FileStatus::Unreadable;
    contents.error = "cannot read " + path.string();
    contents.bytes.clear();
    return contents;
  }
  contents.status = FileStatus::Read;
  return contents;
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  // Being in the same folder keeps it on the same file system, which rename requires. One left
  // behind by an interrupted write is truncated and used again.
  const std::filesystem::path temporary = path.string() + ".tmp";
  const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return Reason("cannot create", temporary);
  size_t done = 0;
  // A write may take fewer bytes than asked, so the loop goes on from `done`. Empty input skips it
  // and leaves an empty file.
  while (done < bytes.size()) {
    const ssize_t written = ::write(file, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      std::string reason = Reason("cannot write", temporary);
      ::close(file);
      ::unlink(temporary.c_str());
      return reason;
    }
    done += static_cast<size_t>(written);
  }
  // The data must reach the disk before the rename, or a power cut could leave the new name on
  // contents that were never stored.
  if (::fsync(file) != 0) {
    std::string reason = Reason("cannot sync", temporary);
    ::close(file);
    ::unlink(temporary.c_str());
    return reason;
  }
  ::close(file);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    std::string reason = Reason("cannot replace", path);
    ::unlink(temporary.c_str());
    return reason;
  }
  // The rename itself lasts only once the folder is synced.
  std::filesystem::path folder = path.parent_path();
  // A bare name such as "save.dat" has an empty parent path, which open would refuse.
  if (folder.empty()) folder = ".";
  const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return std::nullopt;
}

}  // namespace holdout
