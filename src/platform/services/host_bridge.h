#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace holdout {

/// The phone's host app, which takes one JSON message at a time and may answer with a text. The
/// message's "className" member says what it is.
class HostBridge {
 public:
  virtual ~HostBridge() = default;

  /// Hands the message over and returns the host's answer; empty when it has none.
  virtual std::string Call(std::string_view message) = 0;

  /// The bridge in use: the one installed, else one that answers nothing.
  static HostBridge& Current();
  static void Install(std::unique_ptr<HostBridge> bridge);
};

/// The desktop's stand-in for the host. It answers the device-identifier request with an identifier
/// made on the first request and kept in the user folder, so that the player stays in one A/B group
/// from run to run; it accepts every other message and sends it nowhere.
class DesktopHostBridge final : public HostBridge {
 public:
  static constexpr std::string_view kIdentifierFile = "DeviceIdentifier.txt";

  explicit DesktopHostBridge(std::filesystem::path userFolder) : userFolder_(std::move(userFolder)) {}

  std::string Call(std::string_view message) override;

 private:
  const std::string& DeviceIdentifier();

  std::filesystem::path userFolder_;
  std::string identifier_;
};

}  // namespace holdout
