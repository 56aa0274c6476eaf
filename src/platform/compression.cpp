/*
 * Packs and unpacks whole buffers through zlib and reads zip archives through libzip. The four
 * public stream functions differ only in the window bits they pass to one shared compressor and
 * one shared decompressor, so gzip and raw DEFLATE get the same size checks and the same
 * all-or-nothing result. For archives, Open lists the entries once, and Read then streams one of
 * them by its index in that list, so Read refuses until an Open has succeeded.
 */
#include "platform/compression.h"

#include <zip.h>
#include <zlib.h>

#include <climits>

namespace holdout {
namespace {

// zlib's window bits: 15 with 16 added asks for the gzip wrapper; negative for raw DEFLATE.
constexpr int kGzipWindow = 15 + 16;
constexpr int kRawWindow = -15;
constexpr size_t kChunk = 16384;

std::optional<std::string> Compress(std::string_view bytes, int windowBits) {
  // The stream counts its input in a 32-bit uInt, so a longer buffer would be cut short by the
  // cast below.
  if (bytes.size() > UINT_MAX) return std::nullopt;
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return std::nullopt;
  // deflateBound gives the worst case for this stream's settings, so it needs the initialised
  // stream, and one deflate call with Z_FINISH has room to end.
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  const size_t written = out.size() - stream.avail_out;
  deflateEnd(&stream);
  if (result != Z_STREAM_END) return std::nullopt;
  out.resize(written);
  return out;
}

std::optional<std::string> Decompress(std::string_view input, int windowBits, size_t limit) {
  if (input.size() > UINT_MAX) return std::nullopt;
  z_stream stream{};
  if (inflateInit2(&stream, windowBits) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream.avail_in = static_cast<uInt>(input.size());
  std::string out;
  char chunk[kChunk];
  int result = Z_OK;
  // Each pass yields at most one chunk: 40,000 bytes arrive as 16,384, 16,384 and 7,232. The limit
  // is tested before the append, so `out` never grows past it.
  while (result != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    const size_t produced = sizeof chunk - stream.avail_out;
    // Z_BUF_ERROR with nothing produced means the input ended before the stream did.
    if ((result != Z_OK && result != Z_STREAM_END) ||
        (produced == 0 && result == Z_OK && stream.avail_in == 0) || out.size() + produced > limit) {
      inflateEnd(&stream);
      return std::nullopt;
    }
    out.append(chunk, produced);
  }
  // Input left over after the end of the stream refuses the whole result, so two gzip streams
  // joined together give nothing.
  const bool trailingData = stream.avail_in != 0;
  inflateEnd(&stream);
  if (trailingData) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> GzipCompress(std::string_view bytes) { return Compress(bytes, kGzipWindow); }

std::optional<std::string> GzipDecompress(std::string_view stream, size_t limit) {
  return Decompress(stream, kGzipWindow, limit);
}

std::optional<std::string> DeflateRaw(std::string_view bytes) { return Compress(bytes, kRawWindow); }

std::optional<std::string> InflateRaw(std::string_view stream, size_t limit) {
  return Decompress(stream, kRawWindow, limit);
}

ZipReader::~ZipReader() {
  if (archive_) zip_discard(static_cast<zip_t*>(archive_));
}

bool ZipReader::Open(const std::string& path) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    error_ = path + ": " + zip_error_strerror(&error);
    zip_error_fini(&error);
    return false;
  }
  // The old archive goes only once the new one is open: after a failed Open the earlier archive
  // and its entries can still be read.
  if (archive_) zip_discard(static_cast<zip_t*>(archive_));
  archive_ = archive;
  entries_.clear();
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    Entry entry;
    // An entry without a name is still listed, because positions in entries_ must equal the
    // archive's own indices, which Read relies on.
    entry.name = name ? name : "";
    entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
    entries_.push_back(std::move(entry));
  }
  return true;
}

bool ZipReader::Read(size_t index, size_t blockSize, const std::function<bool(std::string_view)>& sink) {
  // A block of size 0 would make zip_fread return 0, which the loop takes for the end of the
  // entry. These refusals leave error_ as it was.
  if (!archive_ || index >= entries_.size() || blockSize == 0) return false;
  zip_file_t* file = zip_fopen_index(static_cast<zip_t*>(archive_), index, 0);
  if (!file) {
    error_ = entries_[index].name + ": " + zip_strerror(static_cast<zip_t*>(archive_));
    return false;
  }
  std::string block(blockSize, '\0');
  bool ok = true;
  for (;;) {
    const zip_int64_t got = zip_fread(file, block.data(), block.size());
    if (got < 0) {
      error_ = entries_[index].name + ": " + zip_file_strerror(file);
      ok = false;
      break;
    }
    if (got == 0) break;
    // The view points into `block`, which the next pass overwrites, so a sink that keeps the bytes
    // must copy them.
    if (!sink(std::string_view(block.data(), static_cast<size_t>(got)))) {
      ok = false;
      break;
    }
  }
  zip_fclose(file);
  return ok;
}

}  // namespace holdout
