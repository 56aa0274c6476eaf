#include "framework/c_event_dispatcher.h"

#include <fmt/format.h>

#include <exception>

#include "scene/component.h"
#include "scene/node.h"

namespace holdout {
namespace {

std::string SenderName(Object* sender) {
  if (const auto* node = dynamic_cast<const Node*>(sender)) return node->Name();
  if (const auto* component = dynamic_cast<const Component*>(sender)) return component->GetNode().Name();
  return "nobody";
}

}  // namespace

CBaseEvent::CBaseEvent(CEventType type, std::shared_ptr<Hashtable> arguments, Object* sender)
    : arguments(arguments ? std::move(arguments) : std::make_shared<Hashtable>()),
      type(type),
      sender(sender) {}

std::string CBaseEvent::ToString() const {
  return fmt::format("{} from {}", NameOf(type), SenderName(sender.Get()));
}

CEventDispatcher& CEventDispatcher::GetInstance() {
  static CEventDispatcher instance;
  return instance;
}

void CEventDispatcher::AddEventListener(CEventType eventType, CEventListenerDelegate listener) {
  listeners[eventType].push_back(std::move(listener));
}

void CEventDispatcher::RemoveEventListener(CEventType eventType, const CEventListenerDelegate& listener) {
  const auto entry = listeners.find(eventType);
  if (entry == listeners.end()) return;
  std::vector<CEventListenerDelegate>& callbacks = entry->second;
  for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it)
    if (*it == listener) {
      callbacks.erase(std::next(it).base());
      break;
    }
  if (callbacks.empty()) listeners.erase(entry);
}

void CEventDispatcher::DispatchEvent(CBaseEvent& evt) {
  const auto entry = listeners.find(evt.Type());
  if (entry == listeners.end()) return;
  // A listener may join or leave while the event is out; this dispatch calls those there at its start.
  const std::vector<CEventListenerDelegate> callbacks = entry->second;
  for (const CEventListenerDelegate& callback : callbacks) {
    try {
      callback(evt);
    } catch (const std::exception& error) {
      // C++ keeps no trace of where an error was thrown, so the text ends with the space before it.
      std::throw_with_nested(CEventDispatchError(
          fmt::format("Error dispatching event{}:{} ", NameOf(evt.Type()), error.what())));
    }
  }
}

}  // namespace holdout
