// The gunner's aim: the eight input modes, the clamp, the float "up" that bends the gun, the spread and
// the switch that starts and stops the firing clip.
#include <algorithm>
#include <cmath>

#include "animation/animator.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/hud/scroll_circle.h"
#include "flow/hud/ui_touch_bar.h"
#include "framework/global_manager.h"
#include "framework/input_helper.h"
#include "framework/tools.h"
#include "graphics/camera.h"
#include "input/input.h"
#include "player/player.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/time.h"
#include "ui/rect_transform.h"

namespace holdout {

namespace {

// Both formulas in UpFor clamp to these bounds: with correction 1 and offset 0, an angle of 90
// gives 0 and is raised to 0.01, while 270 gives 0.5 and is lowered to 0.49.
constexpr float kMinUp = 0.01f;
constexpr float kMaxUp = 0.49f;
/// A tap in the first drag mode that moved at most this share of the screen height aims where it landed.
constexpr float kTapSlop = 0.04f;
/// In the last mode, touches this close to the left edge are left to the bar.
constexpr float kBarZone = 0.15f;

Vec2 PointerPixels() {
  const Vec3 pointer = InputHelper::MousePos01();
  const Vec2 screen = Input::ScreenSize();
  return {pointer.x * screen.x, pointer.y * screen.y};
}

/// The main camera's world point of a screen point, 10 units in front of it.
Vec3 World(const Vec2& screen) {
  // Without a main camera the pixel coordinates themselves come back as the point, with z 0.
  const Camera* camera = Camera::Main();
  return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 10}) : Vec3(screen, 0);
}

}  // namespace

// Ends a drag, and aims once more if it was short and nearly still. The limit on movement is 40
// pixels on a screen 1000 pixels high. The caller must pass a HUD whose TouchAndMove is set.
void Player::EndDrag(GameUIManager& hud) {
  hud.SetIsDragTouchAndMove(false);
  UITouchAndMove& tm = *hud.TouchAndMove;
  if (tm.TouchTime <= tm.TouchCheckTime &&
      glm::distance(tm.LastTempPoint, tm.StartPoint) <= kTapSlop * Input::ScreenSize().y) {
    const Vec3 world = World(tm.LastTempPoint);
    // Stored in world units, because the next press in TouchAndMoveY resumes from this point.
    tm.PrevPoint = {world.x, world.y};
    float rat = 0;
    Vec3 point{0, 0, 0};
    TouchSet(rat, point);
    SetAim(rat, point);
  }
  tm.TouchTime = 0;
}

// Gives a point 1000 units out on the ray of an aim angle. Aim angles run 180 ahead of the usual
// ones: 180 points along +x, 270 straight up and 90 straight down.
Vec3 Player::AlongAngle(float rat) const {
  const Vec3 pivot = GetShootStartPoint();
  const float radians = (rat - 180) * kDegToRad;
  return pivot + Vec3(std::cos(radians), std::sin(radians), 0) * 1000.0f;
}

// Works out the raw angle and point for the chosen mode; the limits are applied later, in SetAim.
// On false neither output has been written, so the caller must not aim with them.
bool Player::AimByInputMode(float& rat, Vec3& point) {
  GameUIManager* hud = GameUIManager::Instance();
  const GlobalManager* global = GlobalManager::GetInstance();
  const InputType mode = global ? global->ChooseInputType : InputType::TouchOnly;
  // Without the HUD's controls and drag record every mode aims at the pointer.
  const bool dragModes = mode == InputType::TouchAndMoveY || mode == InputType::TouchAndMoveXY ||
                         mode == InputType::TouchAndMoveDis;
  if (!hud || (dragModes && !hud->TouchAndMove)) {
    TouchSet(rat, point);
    return true;
  }
  const Vec2 p = PointerPixels();
  const Vec3 pivot = GetShootStartPoint();
  auto alongAngle = [&](float angle) {
    rat = angle;
    point = AlongAngle(angle);
    if (AimPointer) AimPointer->SetActive(false);
  };
  auto hideMarker = [&] {
    if (AimPointer) AimPointer->SetActive(false);
  };
  // The angle runs from the negated knob offset to zero, so the gun points the way the knob is
  // pushed.
  auto joystick = [&] { alongAngle(Tools::Angle_360_2(-Vec3(hud->Joy->CurrPoint, 0), Vec3(0))); };
  // The bar turns the aim by steps: its vertical movement times barRate is added to the last angle
  // that SetAim stored.
  auto bar = [&] { alongAngle(prevRat + barRate * (hud->Bar->CurrPoint.y - hud->Bar->PrevPoint.y)); };

  switch (mode) {
    case InputType::TouchOnly:
      TouchSet(rat, point);
      break;
    case InputType::TouchAndMoveY: {
      UITouchAndMove& tm = *hud->TouchAndMove;
      if (hud->IsDragTouchAndMove()) {
        // Subtracting the world point of the screen origin cancels the camera's position and
        // leaves a pure displacement. With TANDMRate 2, a finger that rose 30 pixels moves the aim
        // by the world length of 60.
        const Vec3 d = World({0, (p.y - tm.LastTempPoint.y) * TANDMRate}) - World({0, 0});
        point = Vec3(d.x + tm.PrevPoint.x, d.y + tm.PrevPoint.y, 0);
        tm.LastTempPoint = p;
        rat = Tools::Angle_360_2(pivot, point);
        hideMarker();
        tm.PrevPoint = {point.x, point.y};
      } else {
        // The first press aims where it lands. Later presses pick up the stored aim point, so
        // putting the finger down elsewhere doesn't make the gun jump.
        if (tm.FirstSet) {
          const Vec3 world = World(p);
          tm.PrevPoint = {world.x, world.y};
          TouchSet(rat, point);
          tm.FirstSet = false;
        } else {
          point = Vec3(tm.PrevPoint, 0);
          rat = Tools::Angle_360_2(pivot, point);
        }
        tm.TouchTime = 0;
        hud->SetIsDragTouchAndMove(true);
        tm.StartPoint = p;
        tm.LastTempPoint = p;
        hideMarker();
      }
      tm.TouchTime += Time::DeltaTime();
      break;
    }
    case InputType::TouchAndMoveXY: {
      UITouchAndMove& tm = *hud->TouchAndMove;
      if (hud->IsDragTouchAndMove()) {
        // The whole offset from the start of the drag is scaled, not the last step: from (100,
        // 100) to (150, 100) at rate 2 aims at screen point (200, 100). PrevPoint holds pixels in
        // this mode, not world units.
        point = World(tm.StartPoint + (p - tm.StartPoint) * TANDMRate);
        rat = Tools::Angle_360_2(pivot, point);
        hideMarker();
        tm.PrevPoint = p;
      } else {
        tm.PrevPoint = p;
        tm.StartPoint = p;
        hud->SetIsDragTouchAndMove(true);
        TouchSet(rat, point);
      }
      break;
    }
    case InputType::TouchAndMoveDis: {
      UITouchAndMove& tm = *hud->TouchAndMove;
      if (hud->IsDragTouchAndMove()) {
        // The full length of the step sets the size of the turn and its vertical part just the
        // sign: a move of (3, 4) pixels turns by 5 times barRate.
        const float travel = glm::distance(p, tm.PrevPoint);
        const float angle = prevRat + barRate * travel * Sign(p.y - tm.PrevPoint.y);
        tm.PrevPoint = p;
        alongAngle(angle);
      } else {
        tm.PrevPoint = p;
        hud->SetIsDragTouchAndMove(true);
        TouchSet(rat, point);
      }
      break;
    }
    case InputType::Joystick:
      // The joystick alone steers; untouched, the aim stays where it was.
      if (hud->Joy && hud->IsDragJoy())
        joystick();
      else
        alongAngle(prevRat);
      break;
    case InputType::JoystickAndTouch: {
      if (!hud->Joy) {
        TouchSet(rat, point);
        break;
      }
      if (!hud->IsDragJoy()) {
        Vec2 local{0, 0};
        // The knob's offset is counted from the stick's own centre, where its content rests.
        const RectTransform* area = hud->Joy->GetNode().GetComponent<RectTransform>();
        // A pointer outside the stick's radius, or one that can't be converted to its local space,
        // aims by touch instead.
        if (!area || !area->ScreenToLocal(p, local) || glm::length(local) > hud->Joy->Radius) {
          TouchSet(rat, point);
          break;
        }
        hud->Joy->SetContentPos(local);
      }
      joystick();
      break;
    }
    case InputType::TouchBar:
      // The bar alone steers; untouched, the aim stays where it was.
      if (hud->Bar && hud->IsDragBar())
        bar();
      else
        alongAngle(prevRat);
      break;
    case InputType::TouchBarAndTouch:
      if (hud->Bar && hud->IsDragBar()) {
        bar();
      } else if (InputHelper::MousePos01().x > kBarZone) {
        TouchSet(rat, point);
      } else {
        // A pointer beside the bar that isn't dragging it gives no aim at all, so reaching for the
        // bar doesn't swing the gun.
        return false;
      }
      break;
  }
  return true;
}

float Player::UpFor(float rat, WeaponSpreadType kind) {
  const float t = (rat / 360 - 0.25f) * aimCompensateValue + aimAddValue;
  switch (kind) {
    case WeaponSpreadType::UNSPREAD:
      return std::clamp(t, kMinUp, kMaxUp);
    case WeaponSpreadType::DEAT_TO_UP: {
      const GlobalManager* global = GlobalManager::GetInstance();
      const float r = global && global->UpandDown ? Random::Range(-currSpreadRate / 2, currSpreadRate / 2)
                                                  : Random::Range(0.0f, currSpreadRate);
      // Squaring the share keeps early shots tight. With spreadRate 0.065 the offset reaches at
      // most about 0.0042 at full spread, but an eighth of that at half. A spreadRate of 0 gives
      // share 0 instead of a division by zero.
      const float share = spreadRate > 0 ? currSpreadRate / spreadRate : 0;
      const float k = share * share * r;
      // SetMousePos reads this same offset, so the bullet's direction follows the draw that bent
      // the gun.
      seita = k * spreadRate;
      return std::clamp(t + spreadRate * k, kMinUp, kMaxUp);
    }
    case WeaponSpreadType::UP_AND_DOWN:
      break;
  }
  return up;
}

// Applies an aim: limits it, stores it, poses the gun and then updates the firing switch. Returns
// the point after the limits, which may differ from the one passed in.
Vec3 Player::SetAim(float rat, Vec3 mousePoint) {
  const Vec3 pivot = GetShootStartPoint();
  if (rat - 90 > maxRotate) {
    // The point keeps its height and slides sideways onto the limit's ray. With maxRotate 150 a
    // point 10 above the pivot moves to x = pivot.x + tan(30) * 10, about 5.77 to the right.
    mousePoint.x = pivot.x + std::tan((180 - maxRotate) * kDegToRad) * (mousePoint.y - pivot.y);
    rat = Tools::Angle_360_2(pivot, mousePoint);
  } else if (rat - 90 < minRotate) {
    mousePoint.x = pivot.x + std::tan(minRotate * kDegToRad) * (pivot.y - mousePoint.y);
    rat = Tools::Angle_360_2(pivot, mousePoint);
  }
  // This check must follow the limits: a point level with the pivot has a height difference of 0,
  // so limiting it drops it onto the pivot. A NaN passes both comparisons above untouched.
  if (std::isnan(rat)) {
    // An aim without a direction (on the pivot itself) keeps the aim before.
    rat = prevRat;
    mousePoint = AlongAngle(prevRat);
  }
  // Stored after the limits, so the modes that add to the last angle can't wind up beyond them.
  prevRat = rat;
  up = UpFor(rat, spreadType);

  if (AimPointer) AimPointer->SetPosition(mousePoint);
  if (AimLine) {
    const Vec3 from = AimLine->Position();
    AimLine->SetRotation(RotationZ(std::atan2(mousePoint.y - from.y, mousePoint.x - from.x) * kRadToDeg));
  }
  currAimUp = up;
  if (_animator) _animator->SetFloat(UpName, up);
  ApplyFiringSwitch();
  return mousePoint;
}

void Player::ApplyFiringSwitch() {
  if (!_animator) return;
  // The K98 keeps firing its clip on an empty magazine: its own clip event starts the reload.
  const bool emptyClip = needReload && currBalletCount <= 0 && weaponIndex != 15;
  // Between shots the clip is left running and is stopped just for an empty magazine, so the pause
  // between rounds doesn't cut it off.
  if (shootTimer < shootInvoke) {
    if (emptyClip) _animator->SetBool(AttName, false);
    return;
  }
  if (!needReload) {
    if (canShot) {
      _animator->SetBool(AttName, true);
      unFlashTimer = 0;
    }
  } else if (emptyClip) {
    _animator->SetBool(AttName, false);
  } else if (canShot) {
    // Reload and SetWeapon change the animator's speed too, so the firing speed is set again here.
    _animator->SetSpeed(shootSpeed);
    _animator->SetBool(AttName, true);
  }
}

void Player::SetAimLineAndUp() {
  // A fresh spread draw for every spreading kind, as if the last aim were made again.
  up = UpFor(prevRat, spreadType == WeaponSpreadType::UNSPREAD ? spreadType : WeaponSpreadType::DEAT_TO_UP);
  currAimUp = up;
  if (_animator) _animator->SetFloat(UpName, up);
}

// Turns the aim marker about `c` by the last spread draw, counterclockwise when seita is positive:
// 0.0025 is 0.9 degrees. Without a marker the result is `c` itself.
Vec3 Player::SetMousePos(const Vec3& c) const {
  const Vec3 marker = AimPointer ? AimPointer->Position() : c;
  const float theta = seita * 360 * kDegToRad;
  const float x = c.x + (marker.x - c.x) * std::cos(theta) - (marker.y - c.y) * std::sin(theta);
  const float y = c.y + (marker.y - c.y) * std::cos(theta) + (marker.x - c.x) * std::sin(theta);
  return {x, y, c.z};
}

void Player::TouchSet(float& rat, Vec3& mousePoint) {
  TouchSetWithMousePoint(rat, World(PointerPixels()));
  mousePoint = World(PointerPixels());
}

void Player::TouchSet(float& rat, Vec3& mousePoint, const Vec2& currMousePoint) {
  mousePoint = Vec3(currMousePoint, 0);
  TouchSetWithMousePoint(rat, mousePoint);
}

void Player::TouchSetWithMousePoint(float& rat, const Vec3& mousePoint) {
  const Vec3 pivot = GetShootStartPoint();
  rat = Tools::Angle_360_2(pivot, mousePoint);
  // The angle-driven modes hide the marker, so aiming by touch has to show it again.
  if (AimPointer) AimPointer->SetActive(true);
}

Vec3 Player::GetShootPoint() const { return shootPoint ? shootPoint->Position() : GetNode().Position(); }
Vec3 Player::GetShootStartPoint() const {
  return shootWeightPoint ? shootWeightPoint->Position() : GetNode().Position();
}

}  // namespace holdout
