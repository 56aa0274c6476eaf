#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace holdout {

/// The kinds of level event, the first field of an event string.
enum class LevelEvent { Survivor_Move_Event = 1, Camera_Move_Event = 2, Scene_Trigger_Event = 3 };

/// What a scene-trigger event does.
enum class SceneTriggerType {
  ParticleStart = 1,
  HideGO = 2,
  StartNGModel = 3,
  UnenableProp = 4,
  EnableProp = 5,
  InvincibleProp = 6,
};

/// A survivor walks to another waypoint once enough enemies have died.
struct SurvivorMoveEvent {
  int index = 1;  // counted from 1 among the living survivors
  int startAt = 0;
  int wayPoint = 0;

  std::string ToString() const;
};

/// A camera move; it is consumed when due and moves nothing.
struct CameraMoveEvent {
  int moveType = 1;
  int index = 0;
  float time = 0;
  int triggerTime = 0;
  float offsetX = 0;
  float offsetY = 0;
  float delayedTime = 0;

  std::string ToString() const;
};

/// A change of the scene, handed to every scene trigger of the level.
struct SceneTriggerEvent {
  int type = 1;  // a SceneTriggerType
  std::string value;
  std::string value2;
  int triggerTime = 0;
  float delayedTime = 0;

  std::string ToString() const;
};

/// The argument of a scene-trigger event: a handler clears `IsOK` to keep the event pending.
struct SceneTriggerEventArgs {
  bool IsOK = true;
};

/// A multicast event: handlers run in the order they joined; joining returns the ticket to leave with.
template <class... Args>
class MulticastEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Ticket = uint64_t;

  Ticket Add(Handler handler) {
    handlers_.emplace_back(++last_, std::move(handler));
    return last_;
  }
  void Remove(Ticket ticket) {
    std::erase_if(handlers_, [ticket](const auto& entry) { return entry.first == ticket; });
  }
  bool Empty() const { return handlers_.empty(); }
  /// Calls every handler; one that joins or leaves meanwhile changes the next call only.
  void Invoke(Args... args) const {
    const auto handlers = handlers_;
    for (const auto& entry : handlers) entry.second(args...);
  }

 private:
  std::vector<std::pair<Ticket, Handler>> handlers_;
  Ticket last_ = 0;
};

}  // namespace holdout
