#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// gzip and raw DEFLATE streams, and reading zip archives, kept below the game so that only the
// engine layer sees the compression libraries.
namespace holdout {

/// Inflated data larger than this is refused, so that a small hostile payload cannot fill memory.
inline constexpr size_t kMaxInflatedSize = 64u << 20;

/// A gzip stream (RFC 1952) of the bytes at zlib's default level; nothing on failure.
std::optional<std::string> GzipCompress(std::string_view bytes);
/// The bytes of a whole gzip stream; nothing when it is damaged, cut short or inflates beyond `limit`.
std::optional<std::string> GzipDecompress(std::string_view stream, size_t limit = kMaxInflatedSize);
/// A raw DEFLATE stream (RFC 1951: no zlib header or trailer) at the default level.
std::optional<std::string> DeflateRaw(std::string_view bytes);
std::optional<std::string> InflateRaw(std::string_view stream, size_t limit = kMaxInflatedSize);

/// A zip archive opened for reading.
class ZipReader {
 public:
  struct Entry {
    std::string name;  // as stored: folders end with "/"
    bool isDirectory = false;
  };

  ZipReader() = default;
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  /// False, with the reason in `Error`, when the file is no readable archive.
  bool Open(const std::string& path);
  const std::vector<Entry>& Entries() const { return entries_; }
  /// Hands the entry's bytes to `sink` in blocks of up to `blockSize`; false when the entry cannot be
  /// read whole or the sink returns false.
  bool Read(size_t index, size_t blockSize, const std::function<bool(std::string_view)>& sink);
  const std::string& Error() const { return error_; }

 private:
  void* archive_ = nullptr;  // the library's archive, kept out of the header
  std::vector<Entry> entries_;
  std::string error_;
};

}  // namespace holdout
