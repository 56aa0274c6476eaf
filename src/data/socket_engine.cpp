#include "data/socket_engine.h"

#include <utility>

#include "flow/game_manager.h"
#include "framework/state_id.h"
#include "scene/log.h"

namespace holdout {
namespace {

// A replay starts a level: not while the game boots or is already loading one.
bool ReadyForReplay() {
  GameManager* game = GameManager::GetInstance();
  if (!game || !game->readyToWork || !game->FSM().CurrentState()) return false;
  const StateID state = game->FSM().CurrentState()->ID();
  return state != StateID::S_BeforeStart && state != StateID::S_LoadingScene &&
         state != StateID::S_BeforGaming;
}

}  // namespace

void SocketEngine::OnLogin(const DnsEndPoint& ServerEndPoint) {
  endPoint = ServerEndPoint;
  Conn = std::make_unique<NonBlockingConnection>(endPoint.host, endPoint.port, *this);
  Conn->Connect();
}

void SocketEngine::OnSend(const std::string& data) {
  if (Conn) Conn->Write(data);
}

bool SocketEngine::OnConnect(NonBlockingConnection&) {
  // The log belongs to the main thread; the notice waits for its next frame.
  connectedNotice = true;
  return true;
}

bool SocketEngine::OnData(NonBlockingConnection& conn) {
  // Every waiting line is taken, so that a request never lags one behind; the latest wins.
  std::vector<std::string> lines = conn.ReadStrings();
  if (lines.empty()) return true;
  const std::lock_guard lock(synchronized);
  _action = [this, line = std::move(lines.back())] {
    if (Socket_OnReceive) Socket_OnReceive(line);
  };
  return true;
}

void SocketEngine::Update() {
  if (connectedNotice.exchange(false)) Log::Info("Connect to the Server.");
  if (!ReadyForReplay()) return;
  std::function<void()> action;
  {
    const std::lock_guard lock(synchronized);
    action = std::exchange(_action, nullptr);
  }
  if (action) action();
}

void SocketEngine::OnDestroy() { Conn.reset(); }

}  // namespace holdout
