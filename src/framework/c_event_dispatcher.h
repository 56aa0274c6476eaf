#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "scene/enum_names.h"
#include "scene/object.h"
#include "scene/ref.h"

namespace holdout {

/// The kinds of game event that the dispatcher carries.
enum class CEventType { GAME_OVER = 0, GAME_WIN = 1, PASUE = 2, ENERGY_EMEPTY = 3, GAME_DATA = 4 };

template <>
struct EnumNames<CEventType> {
  static constexpr EnumName<CEventType> kNames[] = {{"GAME_OVER", CEventType::GAME_OVER},
                                                    {"GAME_WIN", CEventType::GAME_WIN},
                                                    {"PASUE", CEventType::PASUE},
                                                    {"ENERGY_EMEPTY", CEventType::ENERGY_EMEPTY},
                                                    {"GAME_DATA", CEventType::GAME_DATA}};
};

/// A raised event: its kind, who raised it and free parameters by name.
class CBaseEvent {
 public:
  using Hashtable = std::unordered_map<std::string, std::any>;

  CBaseEvent(CEventType type, Object* sender) : CBaseEvent(type, nullptr, sender) {}
  CBaseEvent(CEventType type, std::shared_ptr<Hashtable> arguments, Object* sender);

  CEventType Type() const { return type; }
  void SetType(CEventType value) { type = value; }
  /// The parameters; null once they were set to something that is not a table.
  const std::shared_ptr<Hashtable>& Params() const { return arguments; }
  void SetParams(std::shared_ptr<Hashtable> value) { arguments = std::move(value); }
  Object* Sender() const { return sender.Get(); }
  void SetSender(Object* value) { sender = value; }

  /// The same kind and sender, sharing this event's parameter table.
  CBaseEvent Clone() const { return CBaseEvent(type, arguments, sender.Get()); }
  std::string ToString() const;

 private:
  std::shared_ptr<Hashtable> arguments;
  CEventType type = CEventType::GAME_OVER;
  Ref<Object> sender;
};

/// A listener's callback. Copies of one callback are the same listener, so it can be taken off again.
class CEventListenerDelegate {
 public:
  CEventListenerDelegate() = default;
  template <class F>
  requires std::is_invocable_v<F&, CBaseEvent&> CEventListenerDelegate(F callback)  // NOLINT
      : call_(std::make_shared<std::function<void(CBaseEvent&)>>(std::move(callback))) {}

  void operator()(CBaseEvent& evt) const {
    if (call_) (*call_)(evt);
  }
  friend bool operator==(const CEventListenerDelegate& a, const CEventListenerDelegate& b) {
    return a.call_ == b.call_;
  }

 private:
  std::shared_ptr<std::function<void(CBaseEvent&)>> call_;
};

/// What a dispatch raises when a listener fails: the listener's error is nested inside it.
class CEventDispatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The process's one hub of game events: listeners join per kind and are called in the order they
/// joined, at once, on the main thread.
class CEventDispatcher {
 public:
  static CEventDispatcher& GetInstance();

  /// The same callback added twice is called twice.
  void AddEventListener(CEventType eventType, CEventListenerDelegate listener);
  /// Takes off the last time the callback was added; nothing when it never was.
  void RemoveEventListener(CEventType eventType, const CEventListenerDelegate& listener);
  /// Calls the kind's listeners. A listener's error stops the dispatch and leaves it as a
  /// CEventDispatchError that names the kind, with the listener's error nested.
  void DispatchEvent(CBaseEvent& evt);
  void RemoveAll() { listeners.clear(); }

 private:
  std::map<CEventType, std::vector<CEventListenerDelegate>> listeners;
};

}  // namespace holdout
