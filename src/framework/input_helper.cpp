/*
 * Answers questions about touches and the pointer, in pixels or as fractions of the screen. Only
 * MousePos01 looks at the replay switch; the other methods here read Input directly.
 */
#include "framework/input_helper.h"

#include <algorithm>
#include <cmath>

#include "data/replay_manager.h"
#include "framework/global_manager.h"
#include "scene/node.h"
#include "scene/time.h"
#include "ui/event_system.h"

namespace holdout::Qeth::Util {

Vec3 InputHelper::MousePos01() {
  // GetInstance may give null, which counts as no replay.
  const GlobalManager* global = GlobalManager::GetInstance();
  if (global && global->IsReplay) {
    const ReplayManager* replay = ReplayManager::Instance();
    // The recorded position is handed on without dividing by the screen size.
    return replay ? Vec3(replay->MousePosition.x, replay->MousePosition.y, 0) : Vec3(0);
  }
  const Vec3 pointer = MousePos();
  const Vec2 screen = Input::ScreenSize();
  return {pointer.x / screen.x, pointer.y / screen.y, pointer.z};
}

bool InputHelper::IsFingerDown() {
  if (touchCount() < 1) return false;
  const EventSystem* events = EventSystem::Current();
  const Node* selected = events ? events->SelectedObject() : nullptr;
  // The test is on the selected object, not on what lies under the finger, and is case-sensitive.
  // With nothing selected the touch counts.
  return !selected || selected->Name().find("Btn") == std::string::npos;
}

// True if any finger, not just the first, began its touch; IsPress holds for as long as one is
// down.
bool InputHelper::IsPressed() {
  const auto& touches = Input::Touches();
  return std::any_of(touches.begin(), touches.end(),
                     [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

bool InputHelper::IsUped() {
  const auto& touches = Input::Touches();
  return std::any_of(touches.begin(), touches.end(),
                     [](const Touch& t) { return t.phase == TouchPhase::Ended; });
}

Vec3 InputHelper::TouchPos() {
  // No touch gives the zero point, so callers that must tell it from a touch there ask IsPress
  // first.
  if (!IsPress()) return Vec3(0);
  const Vec2 position = Input::GetTouch(0).position;
  return {position.x, position.y, 0};
}

Vec3 InputHelper::MousePos() {
  const Vec2 pointer = Input::MousePosition();
  return {pointer.x, pointer.y, 0};
}

Vec3 InputHelper::TouchPos01() {
  const Vec3 position = TouchPos();
  const Vec2 screen = Input::ScreenSize();
  return {position.x / screen.x, position.y / screen.y, 0};
}

std::vector<Vec3> InputHelper::TouchPosArray() {
  std::vector<Vec3> positions;
  for (const Touch& touch : Input::Touches()) positions.emplace_back(touch.position, 0);
  return positions;
}

float InputHelper::TouchDeltaTime() { return IsPress() ? Input::GetTouch(0).deltaTime : Time::DeltaTime(); }

float InputHelper::TouchDeltaRev() {
  if (!IsPress()) return 1;
  const float rate = Time::DeltaTime() / Input::GetTouch(0).deltaTime;
  // Frame time over touch time: 0.02 s over 0.01 s gives 2. A touch time of 0 gives infinity or
  // NaN, replaced by 1.
  return std::isfinite(rate) ? rate : 1;
}

// The limits are fractions and the edges are excluded: on a screen 1000 wide, 0.5 to 1 takes x
// between 500 and 1000.
bool InputHelper::IsTouchAt(const Touch& touch, float minX, float maxX, float minY, float maxY) {
  const Vec2 screen = Input::ScreenSize();
  return screen.x * minX < touch.position.x && touch.position.x < screen.x * maxX &&
         screen.y * minY < touch.position.y && touch.position.y < screen.y * maxY;
}

}  // namespace holdout::Qeth::Util
