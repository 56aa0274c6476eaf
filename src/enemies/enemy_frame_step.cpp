// The shared frame step of the enemies with a body: entry carriers, moving platforms, slopes, falls,
// markers and speed bands.
#include <cmath>

#include <glm/geometric.hpp>

#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/tools.h"
#include "graphics/sprite_renderer.h"
#include "physics/box_collider.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/time.h"
#include "world/acceleration_bands.h"
#include "world/jump_fall_point.h"
#include "world/moving_crane_platform.h"
#include "world/parachute.h"
#include "world/tombstone.h"
#include "zombies/enemy_controller.h"

namespace holdout {

namespace {

// Corresponds to a ground normal 99 degrees from the right, since 99 / 90 is 1.1.
constexpr float kSteepSlope = 1.331f;  // 1.1 cubed
// Keeps the divisor of the gravity away from zero, which limits gravity to about 6.7 times _gRate.
constexpr float kLeastSlopeRatio = 0.15f;
constexpr float kDeadGravityOnSlope = 0.5f;
constexpr float kDeadGravity = 2;
// Gravity at or below this counts as switched off.
constexpr float kNoGravity = 0.0001f;
constexpr float kSlideStop = 0.01f;
constexpr float kSlideDamping = 0.85f;

/// The angle in degrees between (1, 0) and `n`.
float AngleFromRight(Vec2 n) {
  const float length = glm::length(n);
  // A zero normal has no direction; returning 0 avoids dividing by its length.
  if (length == 0) return 0;
  // Rounding can push the ratio slightly past 1, where acos gives no number. Straight up, (0, 1),
  // yields 90 and (1, 1) yields 45.
  return std::acos(std::clamp(n.x / length, -1.0f, 1.0f)) * kRadToDeg;
}

/// Horizontal sliding is damped hard and soon stopped; the vertical velocity is left alone.
void DampSlide(Rigidbody& body) {
  Vec2 velocity = body.Velocity();
  // A speed of 2 drops to 0.3, 0.045 and 0.00675 over three calls, and the fourth sets it to 0.
  velocity.x = velocity.x > kSlideStop ? Lerp(velocity.x, 0.0f, kSlideDamping) : 0;
  body.SetVelocity(velocity);
}

}  // namespace

// Hangs the enemy back under the registry so that a platform or car it has left no longer moves
// it.
void EnemyBase::ReturnToRegistry() {
  if (EnemyManager* registry = EnemyManager::Instance()) GetNode().SetParent(&registry->GetNode());
}

// Runs one movement mode per frame, in this order of precedence: car, parachute, tombstone, then
// free ground. The carrier references choose the mode, so clearing one is what hands the enemy to
// the next mode on the following frame. Bars and speed bands are updated even without a
// controller.
void EnemyBase::BaseUpdate() {
  Rigidbody* body = GetComponent<Rigidbody>();
  if (_controller) {
    HpCheckChanged();
    if (_waittedCar) {
      if (_isWaittingForCar) CheckCarCanCatched();
      // CheckCarCanCatched may have set this flag just above, so an enemy can board and be tested
      // for arrival in the same frame.
      if (_isCarring) CheckCarArrived();
      // A rider that dies is taken off the car, so the body does not travel on with it.
      if (_isDeath) {
        _isWaittingForCar = _isCarring = false;
        ReturnToRegistry();
        _waittedCar = nullptr;
      }
    } else if (_carringParachute) {
      StartParachute();
      ParachuteUpdata();
    } else if (_carringTombstone) {
      StartTombstone();
      TombstoneUpdata();
    } else {
      const auto* platform = _catchPlatform ? _catchPlatform->GetComponent<MovingCranePlatform>() : nullptr;
      const Collider* area = platform ? platform->CatchArea.Get() : nullptr;
      if (area) {
        const Vec3 now = area->GetNode().Position();
        // The offset is the old position minus the new one: a platform that moves from x 4 to 4.5
        // gives -0.5. The stored point is then moved up for the next frame.
        _platfromOffset = _platfromStartPoint - now;
        _platfromStartPoint = now;
      } else {
        _platfromOffset = Vec3(0);
      }
      const Vec2 n = _controller->CheckCTerrain();
      // Flat ground has a normal at 90 degrees, so r is 1 and gravity is plain _gRate. At 60
      // degrees r is about 0.296 and gravity about 3.4 times that. At 45 degrees r would be 0.125
      // and is raised to 0.15. At 108 degrees r is 1.728, which counts as steep.
      float r = std::pow(AngleFromRight(n) / 90, 3.0f);
      if (r > kSteepSlope) {
        _highSlope = true;
        // With gravity off, the damping further down keeps a living enemy from sliding on the
        // steep ground.
        SetGravityScale(0);
      } else {
        r = std::max(r, kLeastSlopeRatio);
        _highSlope = false;
        SetGravityScale(_gRate / r);
      }
      _colliderRat = r;
      // The normal turned by a quarter gives the direction along the surface.
      _checkedNormal = Tools::V2RotateAround(n, 90);
    }
    // Comes after the movement modes so that a dead body's gravity overrides whatever the slope or
    // a landing has just set.
    if (_isDeath)
      SetGravityScale(_highSlope ? kDeadGravityOnSlope : kDeadGravity);
    else if (body && GravityScale() <= kNoGravity && !isFlying)
      DampSlide(*body);
    if (_isDeath) CheckObsWhenDeath();
  }
  if (HPSlider) ChangeHpBar();
  if (ShieldHPSlider) ChangeShieldHpBar();
  HPBarHide();
  AccBandsUpdate();
}

// Calls the car on each frame until it can be boarded, then moves the enemy to a random catch
// point and hangs it under the catch area so that the car carries it.
void EnemyBase::CheckCarCanCatched() {
  MovingCranePlatform* car = _waittedCar.Get();
  if (!car) return;
  if (!car->CanCatched) {
    car->CallTexi();
    return;
  }
  _isCarring = true;
  _isWaittingForCar = false;
  const Vec2 at = car->GetRandomCatchPos();
  GetNode().SetPosition({at.x, at.y, 0});
  if (car->CatchArea) GetNode().SetParent(&car->CatchArea->GetNode());
  car->Catch(this);
}

// Turns a rider back into a walking enemy once the car has arrived; until then it does nothing.
void EnemyBase::CheckCarArrived() {
  MovingCranePlatform* car = _waittedCar.Get();
  if (!car || !car->Arrived) return;
  _isCarring = false;
  ChangeToMoveState();
  if (Collider* root = GetComponent<BoxCollider>()) {
    // The enemy stands inside the car's boxes at this moment, so both are ignored to let it walk
    // out.
    if (car->CatchArea) Physics::IgnoreCollision(*root, *car->CatchArea);
    if (car->CollisionArea) Physics::IgnoreCollision(*root, *car->CollisionArea);
  }
  if (_controller) _controller->SetIgnoreCollision(car->CollisionArea.Get());
  if (car->CollisionArea) _ignoreTriggerCollider.emplace_back(car->CollisionArea);
  ReturnToRegistry();
  SetGravityScale(_gRate);
  SetRootColliderEnabled(true);
  if (_controller) _controller->Jump({0, 0});
  // With the reference gone, the next BaseUpdate takes the ordinary ground branch.
  _waittedCar = nullptr;
}

// Shared by a normal landing and a death in the air. Clearing the carrier ends the parachute mode,
// and gravity and the root collider are set for walking.
void EnemyBase::LandFromParachute() {
  _isCarring = false;
  if (_carringParachute) _carringParachute->Land();
  _carringParachute = nullptr;
  SetGravityScale(_gRate);
  SetRootColliderEnabled(true);
}

void EnemyBase::ParachuteUpdata() {
  if (!_controller) {
    if (_isDeath) LandFromParachute();
    return;
  }
  // Ground is tested before death, so an enemy that dies as it touches down still lands the normal
  // way, through EndParachute.
  if (_controller->OnGround(false)) {
    EndParachute();
    LandFromParachute();
    return;
  }
  if (!_isDeath) {
    // While it hangs, the enemy is placed on the catch point each frame; it does not move by
    // itself.
    if (_carringParachute && _carringParachute->CatchPoint)
      GetNode().SetPosition(_carringParachute->CatchPoint->Position());
    return;
  }
  // Killed in the air: the parachute is let go without EndParachute, and the body is set free
  // shortly after.
  LandFromParachute();
  StartRoutine(StartSetBodyFree());
}

void EnemyBase::LandFromTombstone() {
  _isCarring = false;
  if (_carringTombstone) _carringTombstone->Land();
  _carringTombstone = nullptr;
  SetGravityScale(_gRate);
  SetRootColliderEnabled(true);
}

void EnemyBase::TombstoneUpdata() {
  if (!_controller) return;
  // The tombstone itself says when it has arrived; the ground is not tested. The ending step is
  // the one parachutes use.
  if (_carringTombstone && _carringTombstone->CheckArrive()) {
    EndParachute();
    LandFromTombstone();
    return;
  }
  if (_isDeath) return LandFromTombstone();
  if (_carringTombstone && _carringTombstone->CatchPoint)
    GetNode().SetPosition(_carringTombstone->CatchPoint->Position());
}

// Attaches the enemy to a moving platform it touches. Touching the current platform again changes
// nothing, and one whose catch area is on the ignore list is passed over.
void EnemyBase::CheckPlatFormCatch(Collider& collision) {
  const auto* relay = collision.GetNode().GetComponent<MovingCranePlatformListener>();
  MovingCranePlatform* platform = relay ? relay->GetOwner() : nullptr;
  if (!platform || _catchPlatform == &platform->GetNode()) return;
  for (const Ref<Collider>& ignored : _ignoreTriggerCollider)
    if (ignored && ignored == platform->CatchArea.Get()) return;
  if (!platform->CatchArea) return;
  Node& area = platform->CatchArea->GetNode();
  GetNode().SetParent(&area);
  // The start point is set to the present position and the offset to zero, so the first frame on
  // board does not see a jump.
  _platfromStartPoint = area.Position();
  _platfromOffset = Vec3(0);
  _catchPlatform = &platform->GetNode();
}

void EnemyBase::ReleaseCheckPlatFormCatch(Collider& collision) {
  const auto* relay = collision.GetNode().GetComponent<MovingCranePlatformListener>();
  // Only leaving the platform the enemy is attached to counts; other platforms' exits are ignored.
  if (!relay || !relay->GetOwner() || _catchPlatform != &relay->GetOwner()->GetNode()) return;
  CheckLeavePlatform();
}

void EnemyBase::CheckLeavePlatform() {
  auto* platform = _catchPlatform ? _catchPlatform->GetComponent<MovingCranePlatform>() : nullptr;
  if (!platform) return;
  // Collisions are switched off while the platform is still known; the reference is cleared last.
  if (Collider* root = GetComponent<BoxCollider>()) {
    if (platform->CatchArea) Physics::IgnoreCollision(*root, *platform->CatchArea);
    if (platform->CollisionArea) Physics::IgnoreCollision(*root, *platform->CollisionArea);
  }
  if (_controller) _controller->SetIgnoreCollision(platform->CollisionArea.Get());
  // A platform once left never catches the same enemy again.
  if (platform->CatchArea) _ignoreTriggerCollider.emplace_back(platform->CatchArea);
  _platfromStartPoint = _platfromOffset = Vec3(0);
  ReturnToRegistry();
  _catchPlatform = nullptr;
}

void EnemyBase::CheckFall() {
  if (isFlying || _isDeath || !_controller || !_controller->OnDetachedPlatform()) return;
  // The enemy must come off the platform before it falls, or it would still be moved as the
  // platform's child.
  CheckLeavePlatform();
  Fall();
}

void EnemyBase::OnTriggerEnter(Collider& collision) {
  const bool carried = _isWaittingForCar || _isCarring;
  // A waiting or riding enemy already has its carrier and must not be attached to a second one.
  // Bands and route markers still affect it.
  if (!carried) CheckPlatFormCatch(collision);
  if (const auto* relay = collision.GetNode().GetComponent<AccelerationBandsListener>()) {
    if (const AccelerationBands* band = relay->GetOwner()) {
      // The start colours have to be saved before the first tint; read later, they would already
      // be mixed with it.
      if (_allACCSpriteRenderers.empty()) InitColorSys();
      _targetBandSpeedRate = band->SpeedRate;
      MyAudioManager* audio = MyAudioManager::Instance();
      std::string sound;
      // A rate above 1 speeds the enemy up; 1 or less counts as a slowing band.
      if (band->SpeedRate > 1) {
        sound = _isMan ? AudioName::GetAudioByIndex(AudioName::ZombiesSpawn,
                                                    Random::Range(0.0f, 1.0f) > 0.5f ? 2 : 4)
                       : AudioName::GetAudioByIndex(AudioName::ZombieWomanSpawn, -1);
        _isAccing = true;
      } else {
        sound = AudioName::GetAudioByIndex(AudioName::Freeze, -1);
        _isDeeing = true;
      }
      if (audio) audio->Play(sound, Position(), false, false);
    }
  }
  TriggerCheck(collision);
}

void EnemyBase::OnTriggerExit(Collider& collision) {
  const bool carried = _isWaittingForCar || _isCarring;
  if (!carried) ReleaseCheckPlatFormCatch(collision);
  if (!collision.GetNode().GetComponent<AccelerationBandsListener>()) return;
  _isAccing = _isDeeing = false;
  _isColorGo = true;
  // Only the target is reset, so the speed eases back to normal in AccBandsUpdate, while the
  // colours below are restored at once.
  _targetBandSpeedRate = 1;
  for (size_t i = 0; i < _allACCSpriteRenderers.size() && i < _allACCStartColor.size(); ++i)
    if (_allACCSpriteRenderers[i]) _allACCSpriteRenderers[i]->SetColor(_allACCStartColor[i]);
}

void EnemyBase::TriggerCheck(Collider& collision) {
  Node& marker = collision.GetNode();
  if (auto* fall = marker.GetComponent<DownFallPoint>();
      fall && fall->Type() == RoutePointType::DownFallPoint) {
    // A fall point is rolled once per enemy. It is listed before the roll, so an enemy that passed
    // it does not roll again on a later touch. With a probability of 0.3, a roll of 0.25 falls and
    // 0.7 walks on.
    for (const Ref<DownFallPoint>& rolled : _triggedDownFallPointList)
      if (rolled == fall) return;
    _triggedDownFallPointList.emplace_back(fall);
    if (GetRandom(0.0f, 1.0f) <= fall->Probability) OnDown();
  } else if (auto* jump = marker.GetComponent<JumpFallPoint>();
             jump && jump->Type() == RoutePointType::JumpFallPoint) {
    // The jump is only noted here, with its power; nothing moves yet.
    _needJump = true;
    _jumpPower = jump->GetJumpPower();
  }
}

void EnemyBase::MoveUp(const CheckObsValue& value) {
  const Vec2 n = value.Normal;
  _highSlope = false;
  // The ratio stays linear here, unlike the cubed one in BaseUpdate: a normal at 45 degrees gives
  // 0.5, not 0.125.
  _colliderRat = AngleFromRight(n) / 90;
  SetGravityScale(0);
  _checkedNormal = Tools::V2RotateAround(n, 90);
  if (_isDeath) {
    SetGravityScale(kDeadGravityOnSlope);
    return;
  }
  if (Rigidbody* body = GetComponent<Rigidbody>()) DampSlide(*body);
}

// Fills two lists that run in parallel, so index i in one belongs to index i in the other. Without
// a sprite root both stay empty, and the next band entered tries again.
void EnemyBase::InitColorSys() {
  _allACCSpriteRenderers.clear();
  _allACCStartColor.clear();
  if (!SpriteRoot) return;
  std::vector<SpriteRenderer*> sprites;
  for (Node* child : SpriteRoot->Children()) child->GetComponentsInChildren(sprites, true);
  for (SpriteRenderer* sprite : sprites) {
    _allACCSpriteRenderers.emplace_back(sprite);
    _allACCStartColor.push_back(sprite->GetColor());
  }
}

void EnemyBase::AccBandsUpdate() {
  const float dt = Time::DeltaTime();
  std::string_view tint;
  float rate = 0;
  if (_isAccing) {
    // Moves a fraction dt of the way each frame: from 1 towards 2 with a frame of 0.02 seconds
    // gives 1.02. Outside a speeding band the change runs twice as fast.
    _bandsSpeedRate = Lerp(_bandsSpeedRate, _targetBandSpeedRate, dt);
    tint = _accColor;
    rate = _accSpeed;
  } else {
    _bandsSpeedRate = Lerp(_bandsSpeedRate, _targetBandSpeedRate, 2 * dt);
    if (!_isDeeing) return;
    tint = _deeColor;
    rate = _deeSpeed;
  }
  // Without sprites to tint the band still changes the speed above.
  if (_allACCSpriteRenderers.empty() || !_allACCSpriteRenderers.front() || _allACCStartColor.empty()) return;
  const Color target = Tools::HexToColor(tint);
  const Color start = _allACCStartColor.front();
  // With start red 1, tint red 0.2, a rate of 2 and a frame of 0.02 seconds, k is 0.04 and red
  // moves by 0.032, so one way takes about 25 frames.
  const float k = rate * dt;
  const Color step{(start.r - target.r) * k, (start.g - target.g) * k, (start.b - target.b) * k,
                   (start.a - target.a) * k};
  // The colour pulses between the start colour and the tint, judged by the red channel.
  Color c = _allACCSpriteRenderers.front()->GetColor();
  // The step points from the tint to the start colour, so adding it returns to the start and
  // subtracting it deepens the tint.
  const float sign = _isColorGo ? 1.0f : -1.0f;
  c = {c.r + sign * step.r, c.g + sign * step.g, c.b + sign * step.b, c.a + sign * step.a};
  // Turns round after passing either end. The tests rely on the tint having less red than the
  // start colour.
  if (_isColorGo)
    _isColorGo = !(c.r > start.r);
  else
    _isColorGo = target.r > c.r;
  // The first sprite's colour goes to the whole list, so differences between sprites are lost
  // until OnTriggerExit restores the saved ones.
  for (const Ref<SpriteRenderer>& sprite : _allACCSpriteRenderers)
    if (sprite) sprite->SetColor(c);
}

}  // namespace holdout
