/*
 * Logs a DES round trip at start, then exercises the event dispatcher by sending a win event every
 * frame to an empty listener.
 */
#include "framework/event_listener_test.h"

#include "framework/qeth_debug.h"
#include "framework/tools.h"

namespace holdout {

void EventListenerTest::Start() {
  const std::string cipher = Tools::EncryptDES(kSentence, cipherKey, cipherIv);
  Qeth_Debug::Log(cipher);
  Qeth_Debug::Log(Tools::DecryptDES(cipher, cipherKey, cipherIv));
  listener_ = [](CBaseEvent&) {};
  CEventDispatcher::GetInstance().AddEventListener(CEventType::GAME_WIN, listener_);
}

void EventListenerTest::Update() {
  CBaseEvent win(CEventType::GAME_WIN, this);
  CEventDispatcher::GetInstance().DispatchEvent(win);
}

void EventListenerTest::OnDestroy() {
  // Passes the same delegate that Start registered, which is why it is kept in a member.
  CEventDispatcher::GetInstance().RemoveEventListener(CEventType::GAME_WIN, listener_);
}

}  // namespace holdout
