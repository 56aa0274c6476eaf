#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace holdout {

/// Packs the values of a string-keyed map as tag, length and value, for small network messages.
class BufferManager {
 public:
  struct Value;
  using Map = std::map<std::string, Value>;
  /// Bytes (tag 1), a text (tag 2) or a list of maps (tag 3).
  struct Value {
    std::variant<std::vector<uint8_t>, std::string, std::vector<Map>> content;
    bool operator==(const Value&) const = default;
  };

  static constexpr size_t kBufferSize = 8192;

  /// Per value, in key order: a 16-bit little-endian payload length, the tag and the payload; a list's
  /// payload is a count byte and then each map packed the same way, after its own 16-bit length.
  /// Nothing when the whole does not fit the buffer or a list holds more than 255 maps.
  static std::optional<std::vector<uint8_t>> getContentBytesEncode(const Map& values);
  /// The values back, keyed "0", "1", ... in order; nothing when a length or tag does not fit.
  static std::optional<Map> getContentBytesDecode(const std::vector<uint8_t>& bytes);

  /// The 16-bit little-endian number at `offset`, or nothing past the end.
  static std::optional<uint16_t> getInt16(const std::vector<uint8_t>& bytes, size_t offset);
  /// The payload length of the entry at `offset`.
  static std::optional<uint16_t> getMsgLenData(const std::vector<uint8_t>& bytes, size_t offset);
  /// The tag and payload of the entry at `offset`, when they lie inside the bytes.
  static std::optional<std::pair<uint8_t, std::vector<uint8_t>>> getMsgValData(
      const std::vector<uint8_t>& bytes, size_t offset);
};

}  // namespace holdout
