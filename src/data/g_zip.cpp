/*
 * Turns text into Base64 of a compressed stream and back, with gzip for one class and raw DEFLATE
 * for the others. Packing compresses first and encodes second; unpacking runs the two steps in
 * reverse. A step that fails ends the chain with nullopt, so callers get the whole result or none.
 */
#include "data/g_zip.h"

#include "crypto.h"
#include "data/data_files.h"
#include "platform/compression.h"
#include "scene/log.h"

namespace holdout {
namespace {

// The replay payload is ASCII at both ends; anything else is marked rather than guessed at.
std::string AsAscii(std::string bytes) {
  for (char& c : bytes)
    if (static_cast<unsigned char>(c) > 127) c = '?';
  return bytes;
}

std::optional<std::string> InflateBase64(std::string_view text) {
  const std::optional<std::string> bytes = Base64Decode(text);
  if (!bytes) return std::nullopt;
  return InflateRaw(*bytes);
}

}  // namespace

std::optional<std::string> GZip::Compress(std::string_view sBuffer) {
  const std::optional<std::string> stream = GzipCompress(sBuffer);
  if (!stream) return std::nullopt;
  return Base64Encode(*stream);
}

std::optional<std::string> GZip::Decompress(std::string_view compbytes) {
  const std::optional<std::string> bytes = Base64Decode(compbytes);
  if (!bytes) return std::nullopt;
  std::optional<std::string> text = GzipDecompress(*bytes);
  if (!text) return std::nullopt;
  return AsAscii(std::move(*text));
}

std::optional<std::string> Deflate::Decompress(std::string_view b64pressed) {
  std::optional<std::string> bytes = InflateBase64(b64pressed);
  if (!bytes) return std::nullopt;
  // The inflated bytes may hold broken UTF-8, so they are repaired here before they leave as text.
  return ValidUtf8(*bytes);
}

std::optional<std::string> DeflateEx::Decompress(std::string_view b64pressed) {
  std::optional<std::string> bytes = InflateBase64(b64pressed);
  if (!bytes) return std::nullopt;
  return ValidUtf8(*bytes);
}

std::optional<std::string> DeflateEx::Compress(std::string_view sBuffer) {
  const std::optional<std::string> stream = DeflateRaw(sBuffer);
  if (!stream) {
    Log::Error("Deflater compress error : the compressor failed");
    return std::nullopt;
  }
  return Base64Encode(*stream);
}

}  // namespace holdout
