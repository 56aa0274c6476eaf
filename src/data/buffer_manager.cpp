/*
 * Packs a map's values into one flat byte message and unpacks such a message again. Encode and
 * EncodeValue call each other, because a list value holds maps that are packed in the same way;
 * Decode and DecodeValue mirror them. Reading goes through getInt16 and getMsgValData, which check
 * lengths against the bytes at hand before touching them. The keys are not written, so a decoded
 * map is keyed by position. A failure at any depth gives up the whole message.
 */
#include "data/buffer_manager.h"

namespace holdout {
namespace {

constexpr uint8_t kBytesTag = 1;
constexpr uint8_t kTextTag = 2;
constexpr uint8_t kListTag = 3;
constexpr size_t kHeader = 3;  // length and tag
// Bounds the recursion in both directions: a list at depth 0 to 15 is accepted, one at depth 16
// fails.
constexpr int kMaxDepth = 16;

bool Append(std::vector<uint8_t>& out, uint8_t tag, const std::vector<uint8_t>& payload) {
  // The limit counts the three header bytes, so an empty buffer takes a payload of up to 8189
  // bytes. On failure nothing has been appended.
  if (payload.size() > UINT16_MAX || out.size() + kHeader + payload.size() > BufferManager::kBufferSize)
    return false;
  // Low byte first: a payload of 300 bytes writes 44, then 1.
  out.push_back(static_cast<uint8_t>(payload.size() & 0xFF));
  out.push_back(static_cast<uint8_t>(payload.size() >> 8));
  out.push_back(tag);
  out.insert(out.end(), payload.begin(), payload.end());
  return true;
}

bool Encode(const BufferManager::Map& values, std::vector<uint8_t>& out, int depth);

bool EncodeValue(const BufferManager::Value& value, std::vector<uint8_t>& out, int depth) {
  if (const auto* bytes = std::get_if<std::vector<uint8_t>>(&value.content))
    return Append(out, kBytesTag, *bytes);
  if (const auto* text = std::get_if<std::string>(&value.content))
    return Append(out, kTextTag, std::vector<uint8_t>(text->begin(), text->end()));
  const auto& maps = std::get<std::vector<BufferManager::Map>>(value.content);
  if (maps.size() > UINT8_MAX || depth >= kMaxDepth) return false;
  // An empty map packs to no bytes, so a list of one empty map has the payload 1, 0, 0 and the
  // whole entry is 3, 0, 3, 1, 0, 0.
  std::vector<uint8_t> payload{static_cast<uint8_t>(maps.size())};
  for (const BufferManager::Map& map : maps) {
    std::vector<uint8_t> packed;
    if (!Encode(map, packed, depth + 1) || packed.size() > UINT16_MAX) return false;
    payload.push_back(static_cast<uint8_t>(packed.size() & 0xFF));
    payload.push_back(static_cast<uint8_t>(packed.size() >> 8));
    payload.insert(payload.end(), packed.begin(), packed.end());
  }
  return Append(out, kListTag, payload);
}

bool Encode(const BufferManager::Map& values, std::vector<uint8_t>& out, int depth) {
  // The key only decides the order in which the values go out.
  for (const auto& [key, value] : values)
    if (!EncodeValue(value, out, depth)) return false;
  return true;
}

std::optional<BufferManager::Map> Decode(const std::vector<uint8_t>& bytes, int depth);

std::optional<BufferManager::Value> DecodeValue(uint8_t tag, const std::vector<uint8_t>& payload, int depth) {
  switch (tag) {
    case kBytesTag:
      return BufferManager::Value{payload};
    case kTextTag:
      return BufferManager::Value{std::string(payload.begin(), payload.end())};
    case kListTag: {
      if (payload.empty() || depth >= kMaxDepth) return std::nullopt;
      std::vector<BufferManager::Map> maps;
      size_t at = 1;
      for (int i = 0; i < payload[0]; ++i) {
        const std::optional<uint16_t> length = BufferManager::getInt16(payload, at);
        // A length that could be read proves that at + 2 is within the payload, so the subtraction
        // cannot wrap.
        if (!length || payload.size() - (at + 2) < *length) return std::nullopt;
        const std::vector<uint8_t> packed(payload.begin() + static_cast<ptrdiff_t>(at + 2),
                                          payload.begin() + static_cast<ptrdiff_t>(at + 2 + *length));
        std::optional<BufferManager::Map> map = Decode(packed, depth + 1);
        if (!map) return std::nullopt;
        maps.push_back(std::move(*map));
        at += 2 + *length;
      }
      // Bytes left over after the counted maps make the list invalid.
      if (at != payload.size()) return std::nullopt;
      return BufferManager::Value{std::move(maps)};
    }
    default:
      return std::nullopt;
  }
}

std::optional<BufferManager::Map> Decode(const std::vector<uint8_t>& bytes, int depth) {
  BufferManager::Map values;
  size_t at = 0;
  for (int n = 0; at < bytes.size(); ++n) {
    auto entry = BufferManager::getMsgValData(bytes, at);
    if (!entry) return std::nullopt;
    std::optional<BufferManager::Value> value = DecodeValue(entry->first, entry->second, depth);
    if (!value) return std::nullopt;
    // Keys sort as text: with eleven entries, "10" comes between "1" and "2" when the map is
    // walked.
    values.emplace(std::to_string(n), std::move(*value));
    // Moves on by at least three bytes even for an empty payload, so the loop ends.
    at += kHeader + entry->second.size();
  }
  return values;
}

}  // namespace

std::optional<std::vector<uint8_t>> BufferManager::getContentBytesEncode(const Map& values) {
  std::vector<uint8_t> out;
  out.reserve(kBufferSize);
  if (!Encode(values, out, 0)) return std::nullopt;
  return out;
}

std::optional<BufferManager::Map> BufferManager::getContentBytesDecode(const std::vector<uint8_t>& bytes) {
  if (bytes.size() > kBufferSize) return std::nullopt;
  return Decode(bytes, 0);
}

std::optional<uint16_t> BufferManager::getInt16(const std::vector<uint8_t>& bytes, size_t offset) {
  // The offset is compared first because the sizes are unsigned and the subtraction would wrap
  // past the end.
  if (offset > bytes.size() || bytes.size() - offset < 2) return std::nullopt;
  return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::optional<uint16_t> BufferManager::getMsgLenData(const std::vector<uint8_t>& bytes, size_t offset) {
  return getInt16(bytes, offset);
}

std::optional<std::pair<uint8_t, std::vector<uint8_t>>> BufferManager::getMsgValData(
    const std::vector<uint8_t>& bytes, size_t offset) {
  const std::optional<uint16_t> length = getMsgLenData(bytes, offset);
  if (!length || bytes.size() - offset < kHeader || bytes.size() - offset - kHeader < *length)
    return std::nullopt;
  const auto begin = bytes.begin() + static_cast<ptrdiff_t>(offset + kHeader);
  return std::make_pair(bytes[offset + 2], std::vector<uint8_t>(begin, begin + *length));
}

}  // namespace holdout
