/*
 * Gives the data tests throwaway folders, whole-file reading and writing, a shell runner and
 * builders for protobuf wire bytes. TempFolders and RunCommand both take unique names from
 * FreshPath, and RunCommand passes input and output through temporary files. The byte builders
 * nest: Key and Varint make the scalar fields, and SpanField wraps their joined bytes as a text or
 * a nested record.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "data/data_manager.h"

// Folders, files, commands and hand-made wire bytes for the data tests.
namespace holdout::support {

inline std::filesystem::path FreshPath(const std::string& stem) {
  static std::mt19937_64 names(std::random_device{}());
  return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(names()));
}

/// A fresh folder for one test, pointed at as both data folders and removed afterwards.
class TempFolders {
 public:
  TempFolders() {
    std::filesystem::create_directories(root_ / "ro");
    std::filesystem::create_directories(root_ / "user");
    // The setting is shared by the whole process, so the folder object built last is the one that
    // reads go to.
    DataManager::SetFolders({.readOnly = root_ / "ro", .perUser = root_ / "user", .application = root_});
  }
  ~TempFolders() {
    // With an error code, remove_all does not throw on a file system error, which would end the
    // program inside a destructor.
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  std::filesystem::path ReadOnly(const std::string& name) const { return root_ / "ro" / name; }
  std::filesystem::path User(const std::string& name) const { return root_ / "user" / name; }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_ = FreshPath("holdout-data");
};

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct CommandResult {
  int status = -1;
  std::string output;
};

/// Runs a shell command with `input` on its standard input and collects its standard output.
inline CommandResult RunCommand(const std::string& command, std::string_view input = {}) {
  const std::filesystem::path in = FreshPath("holdout-in");
  const std::filesystem::path out = in.string() + ".out";
  WriteFile(in, input);
  CommandResult result;
  // The parentheses make the redirections cover the whole command, pipes included; the status is
  // what std::system returns.
  result.status = std::system(("(" + command + ") < " + in.string() + " > " + out.string()).c_str());
  result.output = ReadFile(out);
  std::filesystem::remove(in);
  std::filesystem::remove(out);
  return result;
}

// Wire bytes, for messages that protoc would never write.
inline std::string Varint(uint64_t value) {
  std::string bytes;
  // The low seven bits go first, and the high bit says that more follow: 300 becomes AC 02. The
  // loop runs once even for 0, which takes one byte.
  do {
    uint8_t byte = value & 0x7F;
    value >>= 7;
    if (value) byte |= 0x80;
    bytes += static_cast<char>(byte);
  } while (value);
  return bytes;
}
inline std::string Key(int field, int wireType) {
  return Varint(static_cast<uint64_t>(field) << 3 | static_cast<uint64_t>(wireType));
}
inline std::string VarintField(int field, uint64_t value) { return Key(field, 0) + Varint(value); }
inline std::string FloatField(int field, float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  std::string bytes = Key(field, 5);
  // Lowest byte first, as the wire wants: 1.0f is 3F800000 and goes out as 00 00 80 3F.
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(bits >> (8 * i) & 0xFF);
  return bytes;
}
inline std::string SpanField(int field, std::string_view payload) {
  return Key(field, 2) + Varint(payload.size()) + std::string(payload);
}

}  // namespace holdout::support
