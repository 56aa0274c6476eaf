/*
 * Keeps one process-wide bridge to the host and answers device-identifier requests on a desktop.
 * Install fills the slot that Current reads, with a silent bridge behind it while the slot is
 * empty. A desktop message goes through ClassName, and only "GetUUID" leads on to the identifier,
 * which comes from memory, else from the file, else from fresh random bits.
 */
#include "services/host_bridge.h"

#include <fmt/format.h>
#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>

#include "files.h"
#include "scene/log.h"

namespace holdout {
namespace {

class SilentHostBridge final : public HostBridge {
 public:
  std::string Call(std::string_view) override { return {}; }
};

std::unique_ptr<HostBridge>& Installed() {
  static std::unique_ptr<HostBridge> bridge;
  return bridge;
}

/// 128 random bits in the usual 8-4-4-4-12 form of hexadecimal digits.
std::string NewIdentifier() {
  std::random_device device;
  std::uniform_int_distribution<uint32_t> word;
  const uint32_t a = word(device), b = word(device), c = word(device), d = word(device);
  // b and c are each cut in two for the middle groups: a b of 0x12345678 prints as 1234-5678.
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xffff, c >> 16, c & 0xffff,
                     d);
}

// Checks the characters only, not the length or the grouping; empty text is refused.
bool IsIdentifier(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '-') return false;
  return true;
}

std::string ClassName(std::string_view message) {
  // The false turns exceptions off: malformed text gives a discarded value, which is no object and
  // so yields an empty name.
  const nlohmann::json parsed = nlohmann::json::parse(message, nullptr, false);
  if (!parsed.is_object()) return {};
  const auto name = parsed.find("className");
  return name != parsed.end() && name->is_string() ? name->get<std::string>() : std::string();
}

}  // namespace

HostBridge& HostBridge::Current() {
  static SilentHostBridge silent;
  return Installed() ? *Installed() : silent;
}

// A null bridge empties the slot, so Current falls back to the silent one. The replaced bridge is
// destroyed, and references to it end here.
void HostBridge::Install(std::unique_ptr<HostBridge> bridge) { Installed() = std::move(bridge); }

std::string DesktopHostBridge::Call(std::string_view message) {
  if (ClassName(message) == "GetUUID") return DeviceIdentifier();
  return {};
}

const std::string& DesktopHostBridge::DeviceIdentifier() {
  if (!identifier_.empty()) return identifier_;
  const std::filesystem::path file = userFolder_ / kIdentifierFile;
  FileContents stored = ReadWholeFile(file);
  // The line end written after the identifier below would fail IsIdentifier, so it comes off
  // first.
  while (!stored.bytes.empty() && std::isspace(static_cast<unsigned char>(stored.bytes.back())))
    stored.bytes.pop_back();
  if (stored.status == FileStatus::Read && IsIdentifier(stored.bytes)) {
    identifier_ = stored.bytes;
    return identifier_;
  }
  // A missing or damaged file gets a new identifier; an empty one would drop the player out of the test
  // groups, so one that cannot be kept still serves this run.
  identifier_ = NewIdentifier();
  if (std::optional<std::string> error = WriteFileAtomically(file, identifier_ + "\n"))
    Log::Warning(fmt::format("the device identifier could not be kept: {}", *error));
  return identifier_;
}

}  // namespace holdout
