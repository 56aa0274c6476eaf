#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "scene/component.h"
#include "services/non_blocking_connection.h"

namespace holdout {

template <class C>
class Schema;

/// The host and port of a service to reach.
struct DnsEndPoint {
  std::string host;
  int port = 0;
};

/// The game's end of the link to the local replay service: it hears lines on the connection's thread
/// and runs the latest one's work on the main thread, once the game is ready to start a level.
class SocketEngine final : public Component, public ISystemHandler {
 public:
  static void Describe(Schema<SocketEngine>&) {}

  void OnLogin(const DnsEndPoint& ServerEndPoint);
  void OnSend(const std::string& data);

  bool OnConnect(NonBlockingConnection& conn) override;
  bool OnData(NonBlockingConnection& conn) override;
  bool OnDisconnect(NonBlockingConnection&) override { return true; }
  bool OnException(NonBlockingConnection&, const std::exception&) override { return true; }

  /// Runs on the main thread with each line whose work comes due.
  std::function<void(const std::string&)> Socket_OnReceive;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  std::atomic<bool> connectedNotice{false};
  std::mutex synchronized;
  std::function<void()> _action;
  std::unique_ptr<NonBlockingConnection> Conn;
  DnsEndPoint endPoint;
};

}  // namespace holdout
