/*
 * Checks the packing, cipher, archive and stream-copy helpers, mostly against outside tools: what
 * our code writes, gzip, base64, Python or openssl must read or reproduce, and the other way round
 * where we decode. Damaged, truncated and oversized input is then fed in to show that it is
 * refused or stays within its limits. The tests share only the sample replay and the hex helper,
 * so they can run in any order, but the machine needs those command-line tools.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "crypto.h"
#include "data/buffer_manager.h"
#include "data/data_test_support.h"
#include "data/g_zip.h"
#include "data/stream_utils.h"
#include "data/un_zip_class.h"
#include "framework/tools.h"
#include "platform/compression.h"
#include "scene/log.h"

namespace holdout {
namespace {

using namespace holdout::support;

// Writes two lower-case digits per byte, high half first, so 0xC3 gives "c3". Without the unsigned
// cast a byte above 0x7F could be negative and index before the table.
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex += kDigits[static_cast<unsigned char>(c) >> 4];
    hex += kDigits[static_cast<unsigned char>(c) & 15];
  }
  return hex;
}

// The run of 3000 equal letters packs very small, so this text inflates to many times its packed
// size.
const std::string kReplay =
    "0|0|1|2|1|0|0|0|0|123|1280|720\n0.1|1|3.5|2.25\n" + std::string(3000, 'z') + "\n";

TEST(ReplayPayload, RoundTripsAndAgreesWithGzipAndBase64) {
  for (const std::string& text : {std::string(), std::string("a"), kReplay}) {
    const std::optional<std::string> packed = GZip::Compress(text);
    ASSERT_TRUE(packed);
    // No line breaks either: the payload is one unbroken base64 line.
    EXPECT_EQ(packed->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(GZip::Decompress(*packed), text);
    EXPECT_EQ(RunCommand("base64 -d | gzip -dc", *packed).output, text);
    const CommandResult theirs = RunCommand("gzip -c | base64 -w0", text);
    ASSERT_EQ(theirs.status, 0);
    EXPECT_EQ(GZip::Decompress(theirs.output), text);
  }
  // Outside ASCII each byte comes back as "?".
  EXPECT_EQ(GZip::Decompress(*GZip::Compress("caf\xC3\xA9!")),
            "caf?"
            "?!");
}

TEST(ReplayPayload, DamagedAndOversizedPayloadsAreRefused) {
  const std::string packed = *GZip::Compress(kReplay);
  const std::string stream = *Base64Decode(packed);
  // In order: text outside the base64 alphabet, a stream cut in half, one without the last 4 of
  // gzip's 8 trailer bytes, one with extra bytes after its end, and gzip's two magic bytes with
  // nonsense behind them.
  const std::string cases[] = {
      "not base64!",
      Base64Encode(stream.substr(0, stream.size() / 2)),
      Base64Encode(stream.substr(0, stream.size() - 4)),  // the trailer cut
      Base64Encode(stream + "junk"),
      Base64Encode("\x1f\x8b garbage that is no deflate stream"),
  };
  for (const std::string& c : cases) EXPECT_EQ(GZip::Decompress(c), std::nullopt) << c;
  // The cap is inclusive: a limit of exactly the text's size passes, one byte less refuses it.
  EXPECT_EQ(GzipDecompress(stream, kReplay.size() - 1), std::nullopt);
  EXPECT_EQ(GzipDecompress(stream, kReplay.size()), kReplay);
  // A small payload that would inflate beyond the cap.
  const CommandResult bomb = RunCommand("head -c 80000000 /dev/zero | gzip -c | base64 -w0");
  // 80,000,000 zero bytes must pack to under 200,000 characters, so the refusal below cannot come
  // from the size of the input.
  ASSERT_EQ(bomb.status, 0);
  EXPECT_LT(bomb.output.size(), 200000u);
  EXPECT_EQ(GZip::Decompress(bomb.output), std::nullopt);

  std::mt19937 random(5);
  for (int round = 0; round < 300; ++round) {
    std::string mutated = stream;
    // XOR with 1 to 255 changes the chosen byte for certain, and the fixed seed repeats the same
    // damage on each run.
    mutated[std::uniform_int_distribution<size_t>(0, mutated.size() - 1)(random)] ^=
        static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
    const std::optional<std::string> text = GZip::Decompress(Base64Encode(mutated));
    // Damage may go unnoticed, since gzip's checksum covers the content but not header fields such
    // as the timestamp; so only the size is bounded here.
    if (text) {
      EXPECT_LE(text->size(), kMaxInflatedSize);
    }
  }
}

TEST(ReplayPayload, RawDeflateHasNoWrapper) {
  // Unlike the gzip payload above, this pair keeps bytes outside ASCII as they are.
  const std::optional<std::string> packed = DeflateEx::Compress("caf\xC3\xA9 " + kReplay);
  ASSERT_TRUE(packed);
  EXPECT_EQ(Deflate::Decompress(*packed), "caf\xC3\xA9 " + kReplay);
  EXPECT_EQ(DeflateEx::Decompress(*packed), "caf\xC3\xA9 " + kReplay);
  // The -15 tells zlib to expect a raw stream, with no header or checksum.
  const CommandResult theirs = RunCommand(
      "python3 -c \"import base64,sys,zlib; "
      "sys.stdout.buffer.write(zlib.decompress(base64.b64decode(sys.stdin.read()), -15))\"",
      *packed);
  EXPECT_EQ(theirs.output, "caf\xC3\xA9 " + kReplay);
  // The same bytes lack gzip's header, so the two formats cannot be mistaken for each other.
  EXPECT_EQ(GzipDecompress(*Base64Decode(*packed)), std::nullopt);
}

TEST(Ciphers, AgreeWithOpenssl) {
  const std::string plain = "level=3;coins=120;" + kReplay.substr(0, 40);
  const std::string key = "K3y!abcd";
  const std::string iv = "iv-12345";
  // Triple DES encrypts, decrypts and encrypts again; with the same 8-byte key three times the
  // first two steps cancel out, which leaves the single DES that Tools uses.
  const CommandResult theirs = RunCommand(
      "openssl enc -des-ede3-cbc -K " + Hex(key + key + key) + " -iv " + Hex(iv) + " | base64 -w0", plain);
  ASSERT_EQ(theirs.status, 0);
  EXPECT_EQ(Tools::EncryptDES(plain, key, iv), theirs.output);
  EXPECT_EQ(Tools::DecryptDES(theirs.output, key, iv), plain);

  const CommandResult digest = RunCommand("openssl dgst -md5 -r", plain);
  ASSERT_EQ(digest.status, 0);
  // With -r the digest comes first on the line, as 32 lower-case digits; Md5Hex gives upper case.
  std::string expected = digest.output.substr(0, 32);
  for (char& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(Md5Hex(plain), expected);
  EXPECT_EQ(Base64Encode(plain), RunCommand("base64 -w0", plain).output);
}

TEST(TagLengthValue, PacksAndUnpacksWithinItsBounds) {
  using Value = BufferManager::Value;
  const BufferManager::Map inner = {{"a", Value{std::string("seven")}},
                                    {"b", Value{std::vector<uint8_t>{1, 2}}}};
  const BufferManager::Map values = {{"k1", Value{std::vector<uint8_t>{0, 255}}},
                                     {"k2", Value{std::string("text")}},
                                     {"k3", Value{std::vector<BufferManager::Map>{inner, {}}}}};
  const std::optional<std::vector<uint8_t>> bytes = BufferManager::getContentBytesEncode(values);
  ASSERT_TRUE(bytes);
  // Names are not stored: entries come back keyed by their position, so "a" and "b" return as "0"
  // and "1", at the inner level too.
  const BufferManager::Map expectedInner = {{"0", Value{std::string("seven")}},
                                            {"1", Value{std::vector<uint8_t>{1, 2}}}};
  const BufferManager::Map expected = {{"0", Value{std::vector<uint8_t>{0, 255}}},
                                       {"1", Value{std::string("text")}},
                                       {"2", Value{std::vector<BufferManager::Map>{expectedInner, {}}}}};
  EXPECT_EQ(BufferManager::getContentBytesDecode(*bytes), expected);
  EXPECT_EQ(((*bytes)[0] | (*bytes)[1] << 8), 2);  // the first length, little-endian

  // Writing: the whole must fit the buffer.
  EXPECT_TRUE(BufferManager::getContentBytesEncode({{"x", Value{std::string(8189, 'x')}}}));
  // One character more than the longest string that fits.
  EXPECT_FALSE(BufferManager::getContentBytesEncode({{"x", Value{std::string(8190, 'x')}}}));
  // Either string would fit alone; the limit holds for their sum.
  EXPECT_FALSE(BufferManager::getContentBytesEncode(
      {{"x", Value{std::string(5000, 'x')}}, {"y", Value{std::string(5000, 'y')}}}));
  // Reading: every length must lie inside what is there.
  for (size_t length = 0; length < bytes->size(); ++length) {
    const std::vector<uint8_t> cut(bytes->begin(), bytes->begin() + static_cast<ptrdiff_t>(length));
    const auto decoded = BufferManager::getContentBytesDecode(cut);
    // A cut that falls between two entries still decodes, but to fewer than the three that were
    // packed.
    if (decoded) {
      EXPECT_LT(decoded->size(), 3u);
    }
  }
  std::mt19937 random(3);
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> mutated = *bytes;
    mutated[std::uniform_int_distribution<size_t>(0, mutated.size() - 1)(random)] =
        static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 255)(random));
    // The result is ignored, since a changed byte may still be valid; the decoder only has to
    // return from each of the 2000 inputs.
    BufferManager::getContentBytesDecode(mutated);
  }
  // One byte is too short for a 16-bit number, and offset 3 lies past the end of two bytes.
  EXPECT_EQ(BufferManager::getInt16({1}, 0), std::nullopt);
  EXPECT_EQ(BufferManager::getInt16({1, 2}, 3), std::nullopt);
}

TEST(Unzipping, ExtractsEverythingInsideTheFolderAndNothingOutside) {
  TempFolders folders;
  const std::filesystem::path archive = folders.Root() / "pack.zip";
  const CommandResult made = RunCommand(
      "python3 -c \"import sys,zipfile\n"
      "z = zipfile.ZipFile(sys.argv[1], 'w')\n"
      "for name in ['pack/a.txt', 'pack/sub/b.txt', '../up.txt', 'c/pack/../../../after.txt', "
      "'ok/pack/../d.txt']:\n"
      "    z.writestr(name, name * 300)\n"
      "z.writestr('empty/', '')\n"
      "z.close()\" " +
      archive.string());
  ASSERT_EQ(made.status, 0);
  const std::filesystem::path target = folders.Root() / "out" / "inner";
  Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
  // Entries that would climb out of the target do not fail the call, while an absent archive does.
  EXPECT_TRUE(UnZipClass::UnZip(archive.string(), target.string(), "pack"));
  EXPECT_FALSE(UnZipClass::UnZip((folders.Root() / "absent.zip").string(), target.string(), ""));
  Log::SetSink(previous);

  // Each file holds its full archive name 300 times, so the content still says "pack/" though the
  // path on disk has lost it.
  std::string repeated;
  for (int i = 0; i < 300; ++i) repeated += "pack/sub/b.txt";
  EXPECT_EQ(ReadFile(target / "sub" / "b.txt"), repeated);
  EXPECT_TRUE(std::filesystem::exists(target / "a.txt"));
  EXPECT_TRUE(std::filesystem::exists(target / "d.txt"));  // "ok/../d.txt" once the exclusion is gone
  EXPECT_TRUE(std::filesystem::is_directory(target / "empty"));
  // Neither the plain climb nor the one that the exclusion makes.
  EXPECT_FALSE(std::filesystem::exists(folders.Root() / "out" / "up.txt"));
  // As written, "c/pack/../../../after.txt" climbs to "out"; once "pack" is removed it climbs one
  // folder further, to the root. Both places are checked.
  EXPECT_FALSE(std::filesystem::exists(folders.Root() / "out" / "after.txt"));
  EXPECT_FALSE(std::filesystem::exists(folders.Root() / "after.txt"));
}

TEST(StreamCopy, CopiesTheRestAndRefusesATinyBuffer) {
  std::istringstream source(kReplay);
  // Copying starts at the source's current position, so these 10 characters must be missing from
  // both the output and the reported count.
  source.ignore(10);
  std::ostringstream destination;
  std::vector<char> buffer(128);
  int64_t reported = 0;
  // Each progress call overwrites the count, so what remains is the last report, which must be the
  // full total. The 128-byte buffer is far smaller than the text and has to be refilled many
  // times.
  StreamUtils::Copy(
      source, destination, buffer,
      [&reported](const void*, std::string_view, int64_t processed, int64_t) { reported = processed; },
      std::chrono::milliseconds(0), nullptr, "replay");
  EXPECT_EQ(destination.str(), kReplay.substr(10));
  EXPECT_EQ(reported, static_cast<int64_t>(kReplay.size() - 10));
  // 128 bytes was accepted above, so 127 is the largest size refused.
  std::vector<char> tiny(127);
  EXPECT_THROW(StreamUtils::Copy(source, destination, tiny), std::invalid_argument);
}

}  // namespace
}  // namespace holdout
