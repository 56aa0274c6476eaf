#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace holdout {

/// Packs the replay text of a level report and unpacks the content of a replay file: gzip in Base64.
class GZip {
 public:
  /// Base64 (standard alphabet, "=" padding, no line breaks) of the gzip stream of the text's bytes;
  /// nothing when compression fails.
  static std::optional<std::string> Compress(std::string_view sBuffer);
  /// The text back, as 7-bit ASCII: every byte above 127 becomes "?". Nothing when the text is not
  /// Base64, the stream is damaged, or it would inflate beyond the cap.
  static std::optional<std::string> Decompress(std::string_view compbytes);
};

/// Raw DEFLATE in Base64, read as UTF-8.
class Deflate {
 public:
  static std::optional<std::string> Decompress(std::string_view b64pressed);
};

/// Raw DEFLATE in Base64 both ways.
class DeflateEx {
 public:
  static std::optional<std::string> Decompress(std::string_view b64pressed);
  /// Nothing, after logging "Deflater compress error : ...", when compression fails.
  static std::optional<std::string> Compress(std::string_view sBuffer);
};

}  // namespace holdout
