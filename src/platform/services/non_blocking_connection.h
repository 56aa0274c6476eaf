#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace holdout {

class NonBlockingConnection;

/// The owner of a connection, told of its events on the connection's own thread.
class ISystemHandler {
 public:
  virtual ~ISystemHandler() = default;
  virtual bool OnConnect(NonBlockingConnection& conn) = 0;
  /// Once for every chunk received, whether it completed no line, one or several.
  virtual bool OnData(NonBlockingConnection& conn) = 0;
  virtual bool OnDisconnect(NonBlockingConnection& conn) = 0;
  virtual bool OnException(NonBlockingConnection& conn, const std::exception& e) = 0;
};

/// A TCP client to a service on this machine that frames what it receives into lines ended by CR LF.
/// It runs on a thread of its own, which ends when the connection is destroyed.
class NonBlockingConnection {
 public:
  static constexpr std::string_view Mark = "\r\n";
  /// A line this long without its end is dropped: the peer is not speaking the protocol.
  static constexpr size_t kMostLineBytes = size_t{64} * 1024;

  NonBlockingConnection(std::string host, int port, ISystemHandler& handler, int receiveBufferSize = 2048);
  ~NonBlockingConnection();
  NonBlockingConnection(const NonBlockingConnection&) = delete;
  NonBlockingConnection& operator=(const NonBlockingConnection&) = delete;

  /// Starts connecting. The host must be a numeric loopback address: false, and no attempt, otherwise.
  bool Connect();
  void Disconnect();
  bool Connected() const { return connected_; }

  /// Sends the bytes as they are, without a line end. False, sending nothing, when not connected.
  bool Write(std::string_view message);

  /// The oldest complete line, without its CR LF; nothing when none is waiting.
  std::optional<std::string> ReadString();
  /// Every complete line waiting, oldest first.
  std::vector<std::string> ReadStrings();

  const std::string& hostname() const { return hostname_; }
  int port() const { return port_; }

 private:
  struct Session;

  /// Cuts the complete lines off the reassembly buffer into the queue.
  void Received(std::string_view bytes);

  std::string hostname_;
  int port_ = 0;
  size_t receiveBufferSize_ = 2048;
  ISystemHandler& handler_;
  std::unique_ptr<Session> session_;
  std::thread thread_;
  std::atomic<bool> connected_{false};

  std::string buffer_;         // the receive thread's alone
  bool skippingLong_ = false;  // dropping a line past the limit, up to its end
  std::mutex queueMutex_;
  std::deque<std::string> m_ReceQueue;
};

}  // namespace holdout
