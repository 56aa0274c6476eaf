/*
 * Gives props their registration, tap detection, landing shakes and once-per-zombie crush damage,
 * and leaves what a hit or an activation does to the overrides of `GetHit` and `Active`.
 * `TapCheck` and `ShockUpdate` carry state from one frame to the next, so a prop that wants them
 * has to call them every frame. `FirstLanding` sets the flag that `ShockUpdate` waits for.
 * `_hitedEnemys` remembers who was hurt until `Init` empties it.
 */
#include "world/prop_base.h"

#include <optional>
#include <string>

#include "enemies/enemy_base.h"
#include "enemies/zombie_controller.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/audio_name.h"
#include "framework/global_manager.h"
#include "framework/input_helper.h"
#include "framework/my_audio_manager.h"
#include "framework/vibration_demo.h"
#include "graphics/camera.h"
#include "graphics/display.h"
#include "physics/collider.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/prop_blast.h"
#include "world/prop_manager.h"

namespace holdout {
namespace {

// Both shakes play the same clip at this pitch; only the volume and the strength of the screen
// shake differ.
constexpr float kShockPitch = 0.5f;
constexpr float kSmallShockVolume = 0.7f;
constexpr float kBigShockVolume = 1;
/// The pointer is turned into the world at the depth of the level, 10 in front of the camera.
constexpr float kPointerDepth = 10;

// Scales the pointer's 0 to 1 fraction up to pixels before unprojecting it: 0.5 across a screen
// 1920 wide becomes 960. Without a main camera there is no answer, and `TapCheck` leaves its tap
// state alone for that frame.
std::optional<Vec2> PointerInWorld() {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 fraction = InputHelper::MousePos01();
  const Vec2 screen = Display::ScreenSize();
  const Vec3 world =
      camera->ScreenToWorldPoint({fraction.x * screen.x, fraction.y * screen.y, kPointerDepth});
  return Vec2(world.x, world.y);
}

// A missing, disabled or inactive collider counts as not under the pointer, so switching the
// collider off also stops taps.
bool IsUnder(const Vec2& point, const Collider* own) {
  return own && own->IsActiveAndEnabled() && own->OverlapPoint(point);
}

}  // namespace

void PropBase::Describe(Schema<PropBase>& schema) {
  schema.Field("_attRange", &PropBase::_attRange)
      .Field("_type", &PropBase::_type)
      .Field("_damage", &PropBase::_damage)
      .Field("_hp", &PropBase::_hp)
      .Field("_currHp", &PropBase::_currHp)
      .Field("BoomPoint", &PropBase::BoomPoint)
      .Field("triggerType", &PropBase::triggerType)
      .Field("NeedShock", &PropBase::NeedShock)
      .Field("ShockCollider", &PropBase::ShockCollider)
      .Field("shockInvoke", &PropBase::shockInvoke)
      .Field("shockTotalCount", &PropBase::shockTotalCount)
      .Field("NeedSetThere", &PropBase::NeedSetThere);
}

// Clearing the list lets a prop that is initialised again hurt the same zombies again. Without a
// registry the prop stays where it is and gets no number.
void PropBase::Init() {
  _hitedEnemys.clear();
  PropManager* props = PropManager::Instance();
  if (!props) return;
  if (!NeedSetThere) {
    // A mine's prop sits on a child of the mine; the whole mine moves.
    Node* moved = _type == PropType::LANDMINE && GetNode().Parent() ? GetNode().Parent() : &GetNode();
    moved->SetParent(&props->GetNode(), true);
  }
  props->Add(this);
}

void PropBase::InitBase() {
  SetObjectType(ObjectType::StaticProp);
  AddObject();
  if (PropManager* props = PropManager::Instance()) props->Add(this);
}

// `shockFirst` has two jobs: it keeps later landings from repeating the big shake, and it opens
// the gate for `ShockUpdate`.
void PropBase::FirstLanding() {
  if (!NeedShock || shockFirst) return;
  shockFirst = true;
  ShockBig();
}

void PropBase::ShockUpdate() {
  if (!NeedShock || !shockFirst) return;
  shockTimer += Time::DeltaTime();
  if (shockTimer > shockInvoke && currShockCount <= shockTotalCount) {
    ++currShockCount;
    // The timer restarts from zero and drops any excess, so the spacing rounds up to whole frames:
    // with an interval of 0.15 and frames of 0.1 s, a shake comes every 0.2 s.
    shockTimer = 0;
    Shock();
  }
}

void PropBase::Shock() {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::TitanAtt), &GetNode(), kSmallShockVolume, kShockPitch, false, false);
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->ShockShakeSmall();
}

void PropBase::ShockBig() {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(std::string(AudioName::TitanAtt), &GetNode(), kBigShockVolume, kShockPitch, false, false);
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->ShockShakeBig();
}

// A tap is a press that begins on the collider and is released over it. While the finger is down
// `touchPoint` follows it, because the release is judged by the last held position. A finger that
// slides off before lifting therefore cancels the tap.
void PropBase::TapCheck() {
  if (triggerType != PropTriggerType::TAP) return;
  const GameUIManager* hud = GameUIManager::Instance();
  if (!hud || !hud->isPause) {
    if (const std::optional<Vec2> pointer = PointerInWorld()) {
      if (isTouched) {
        if (InputHelper::touchCount() <= 0) {
          ClickManager* clicks = ClickManager::Instance();
          // The click count lets one prop claim a release: with overlapping props, the first to
          // get here raises it and the others see a non-zero count.
          if (IsUnder(touchPoint, OwnCollider()) && clicks && clicks->GetClickCount() == 0) {
            clicks->ClickCountAdd();
            GetHit(0, DamageType::boom);
          }
          isTouched = false;
        } else {
          touchPoint = *pointer;
        }
      } else if (InputHelper::touchCount() > 0 && !isTouchStart && IsUnder(*pointer, OwnCollider())) {
        isTouched = true;
        touchPoint = *pointer;
      }
    }
  }
  // Updated even while paused, so a finger that went down during the pause, or was already down
  // before it slid onto the prop, is not taken for a new press.
  isTouchStart = InputHelper::touchCount() > 0;
}

Vec3 PropBase::BoomPosition() const {
  const Node* centre = BoomPoint.Get();
  return centre ? centre->Position() : GetNode().Position();
}

Collider* PropBase::OwnCollider() const { return GetNode().GetComponent<Collider>(); }

bool PropBase::FirstHitOn(EnemyBase* enemy) {
  for (const Ref<EnemyBase>& hit : _hitedEnemys)
    if (hit.Get() == enemy) return false;
  _hitedEnemys.emplace_back(enemy);
  return true;
}

// A zombie has several part colliders that lead to one owner, so the check is made on the owner
// and not on the part. The null test comes first to keep empty entries out of the list. Damage
// scales with the level: 100 at a rate of 1.5 lands as 150.
void PropBase::Crush(Collider& part, const Vec3& at, float power) {
  const auto* link = part.GetNode().GetComponent<ZombieController>();
  EnemyBase* enemy = link ? link->owner.Get() : nullptr;
  if (!enemy || !FirstHitOn(enemy)) return;
  PlayAt(AudioName::TitanAtt, GetNode());
  enemy->GetHit(EnemyPart::BODY, _damage * LevelHPRate(), at, Vec3(0, 0, 0), power, DamageType::boom);
}

}  // namespace holdout
