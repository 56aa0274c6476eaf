/*
 * Flies a bullet along its node's right axis and settles what it meets first. Init must run before
 * the first Update, which checks the range, casts along the coming step and then moves. A contact
 * is sorted by physics layer: enemy parts go through EnemyCheckHit, SendDamage and DealDamage to
 * the enemy's GetHit, and the rest through SettleNonEnemy, while WorldCheckHit adds sounds and
 * particles by tag. The hasEffect flag, shared by CheckTrigger and EndAt, keeps a bullet from
 * striking twice.
 */
#include "player/bullet_base.h"

#include <algorithm>
#include <array>
#include <string>

#include "animation/bone_follower.h"
#include "animation/skeleton.h"
#include "bosses/throwen_obj.h"
#include "data/score_manager.h"
#include "data/user_level_manager.h"
#include "enemies/enemy_base.h"
#include "enemies/sheild_listener.h"
#include "enemies/zombie_controller.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/qeth_debug.h"
#include "framework/sorting_layers.h"
#include "framework/tools.h"
#include "graphics/camera.h"
#include "graphics/sprite_renderer.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "scene/engine.h"
#include "scene/routine.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/car_prop.h"
#include "world/prop_base.h"
#include "world/survivor_hit_listener.h"
#include "world/timed_props.h"

namespace holdout {

namespace {

// A case-sensitive substring test, which is why the tables list both spellings; one matching part
// is enough.
template <size_t N>
bool Has(std::string_view name, const std::string_view (&parts)[N]) {
  return std::any_of(std::begin(parts), std::end(parts),
                     [name](std::string_view part) { return name.find(part) != std::string_view::npos; });
}

constexpr std::string_view kRight[] = {"Right", "right"};
constexpr std::string_view kLeft[] = {"Left", "left"};
constexpr std::string_view kFront[] = {"Front", "front"};
constexpr std::string_view kBack[] = {"Back", "back"};
constexpr std::string_view kArm[] = {"Arm", "Shoulder", "arm", "shoulder"};
constexpr std::string_view kLeg[] = {"Leg", "Foot", "leg", "foot"};
constexpr std::string_view kHand[] = {"Arm", "Hand", "arm", "hand", "EI", "ei"};

void PlayAtCamera(std::string_view key, float volume = 1) {
  MyAudioManager* audio = MyAudioManager::Instance();
  const Camera* camera = Camera::Main();
  // An empty key is skipped silently, as are a missing audio manager and a missing camera.
  if (!audio || !camera || key.empty()) return;
  audio->Play(std::string(key), camera->GetNode().Position(), volume, false, false);
}

}  // namespace

EnemyPart PartOfNumber(int partCount) {
  // Indexed by part number: 1 is LEFT_ARM and 5 is HEAD. Entry 0 only fills the place; 0 itself,
  // like 255, comes out as UNDEFINED.
  static constexpr std::array<EnemyPart, 9> kParts = {
      EnemyPart::NONE, EnemyPart::LEFT_ARM,  EnemyPart::LEFT_FOOT, EnemyPart::BODY,   EnemyPart::RIGHT_FOOT,
      EnemyPart::HEAD, EnemyPart::RIGHT_ARM, EnemyPart::ROPE,      EnemyPart::BALLOON};
  return partCount >= 1 && partCount <= 8 ? kParts[partCount] : EnemyPart::UNDEFINED;
}

// The first match wins, so the order of the tests matters: "HeadBalloon" is 5, not 8, and
// "front_left_leg" is 2, not 4. Front limbs share the numbers of the right side and back limbs
// those of the left.
int PartNumberOfName(std::string_view name, bool withTurretRow) {
  if (Has(name, kRight) && Has(name, kArm)) return 6;
  if (Has(name, {"Head", "head"})) return 5;
  if (Has(name, kRight) && Has(name, kLeg)) return 4;
  if (Has(name, {"Body", "Pelvis", "body", "pelvis"})) return 3;
  if (Has(name, kLeft) && Has(name, kLeg)) return 2;
  if (Has(name, kLeft) && Has(name, kArm)) return 1;
  // Only callers that ask for it get the turret, which then counts as the body.
  if (withTurretRow && Has(name, {"SperryBallTurret"})) return 3;
  if (Has(name, {"Balloon", "balloon"})) return 8;
  if (Has(name, {"Rope", "rope"})) return 7;
  if (Has(name, kFront) && Has(name, kHand)) return 6;
  if (Has(name, kFront) && (Has(name, kLeg) || Has(name, {"Shin", "shin"}))) return 4;
  if (Has(name, {"Crotch", "Chest", "croth", "chest", "Belly", "belly", "Chin", "chin", "Torso", "torso"}))
    return 3;
  if (Has(name, kBack) && (Has(name, kLeg) || Has(name, {"Shin", "shin", "Toe", "toe"}))) return 2;
  if (Has(name, kBack) && Has(name, kHand)) return 1;
  Qeth_Debug::Log(std::string(name) + " undefine");
  // Lies outside 1 to 8, so PartOfNumber makes it UNDEFINED and DealDamage hurts nobody.
  return 255;
}

void BulletBase::Describe(Schema<BulletBase>& schema) {
  schema.Field("MaxPower", &BulletBase::MaxPower);
  schema.Field("obsKillerRate", &BulletBase::obsKillerRate);
}

void MG42Bullet::Describe(Schema<MG42Bullet>& schema) { schema.Inherit<BulletBase>(); }

void BulletBase::Init(float speed_, float damage_, BulletType type_, float headshotRate_, float range_) {
  hasEffect = false;
  // A negative range means that the bullet is never removed for distance.
  needDeleteByRange = range_ >= 0;
  range = range_;
  const Vec3 position = GetNode().Position();
  // The flown distance is measured from here, so the node must be in place before Init is called.
  startPos = {position.x, position.y};
  headshotRate = headshotRate_;
  speed = speed_;
  damage = damage_;
  type = type_;
  rigidbody = GetComponent<Rigidbody>();
  back = GetNode().Find("back");
  front = GetNode().Find("front");
}

// MaxPower is also the power passed to enemies and to breakable parts, so this call changes more
// than the push on rigid bodies. The start distance must not exceed the maximum, because
// PropCheckHit gives both to std::clamp as bounds.
void BulletBase::SetPhysicsInfo(float maxPower, float startAttenuationDist, float maxAttenuationDist) {
  MaxPower = maxPower;
  StartAttenuationDist = startAttenuationDist;
  MaxAttenuationDist = maxAttenuationDist;
  UsePhysics = true;
}

void BulletBase::Update() {
  CheckRange();
  Vec3 next = GetNode().Position() + GetNode().Right() * (speed * Time::DeltaTime());
  // Testing the whole step keeps a fast bullet from skipping thin colliders: at speed 50 and 0.02
  // s it covers 1 unit. CheckTrigger may pull next back to the contact, so Move has to come after
  // it.
  CheckTrigger(next);
  Move(next);
}

void BulletBase::CheckRange() {
  if (!needDeleteByRange) return;
  const Vec3 position = GetNode().Position();
  if (glm::distance(startPos, Vec2(position.x, position.y)) <= range) return;
  // Cleared first so that the fade starts only once. Update goes on meanwhile, and a fading bullet
  // can still hit.
  needDeleteByRange = false;
  StartRoutine(Fade(), "Fade");
}

Routine BulletBase::Fade() {
  SpriteRenderer* sprite = GetNode().GetComponentInChildren<SpriteRenderer>();
  const float startAlpha = sprite ? sprite->GetColor().a : 1;
  // Each step takes off a third of the starting alpha: 0.9 goes to 0.6, 0.3 and 0. Without a
  // sprite the waits still happen before the node is removed.
  for (int step = 0; step < 3; ++step) {
    if (sprite) sprite->SetColor(sprite->GetColor().WithAlpha(sprite->GetColor().a - startAlpha / 3));
    co_await Seconds(Time::DeltaTime());
  }
  Engine::Get().DestroyImmediate(&GetNode());
}

void BulletBase::Move(const Vec3& pos) { GetNode().SetPosition(pos); }

RaycastHit BulletBase::CastTowards(const Vec3& pos, uint32_t layerMask, bool includeTriggers) const {
  const Vec3 position = GetNode().Position();
  const Vec2 from{position.x, position.y};
  const Vec2 delta = Vec2(pos.x, pos.y) - from;
  const float length = glm::length(delta);
  // No movement, as when the time step is zero, has no direction to divide out and counts as no
  // hit.
  if (length <= 0) return {};
  return Physics::Raycast(from, delta / length, length, layerMask, includeTriggers);
}

RaycastHit BulletBase::GetPointOfContact(const Vec3& pos) {
  RaycastHit hit = CastTowards(pos, kPlayerBulletMask);
  // What enemies throw carries trigger colliders, so that it passes the bodies it flies by; a bullet
  // still meets it, though not itself when it flies on those layers.
  const Vec3 position = GetNode().Position();
  const Vec2 delta = Vec2(pos.x, pos.y) - Vec2(position.x, position.y);
  const float length = glm::length(delta);
  if (length <= 0) return hit;
  for (const RaycastHit& thrown :
       Physics::RaycastAll({position.x, position.y}, delta / length, length, kThrownMask, true, 2)) {
    if (&thrown.collider->GetNode() == &GetNode()) continue;
    // The nearer contact wins: a thrown object at 0.4 beats a wall at 0.7. On a tie the ordinary
    // hit is kept.
    return !hit || thrown.distance < hit.distance ? thrown : hit;
  }
  return hit;
}

// Writes the contact point into pos, so that the Move which follows leaves the bullet there and
// not at the end of its step; z is kept.
void BulletBase::EndAt(Vec3& pos, const RaycastHit& hit) {
  hasEffect = true;
  Destroy(&GetNode());
  pos = {hit.point.x, hit.point.y, pos.z};
}

// Only the layer of the collider's own node counts, not that of its parents.
BulletBase::Met BulletBase::WhatIs(const Collider& collider) {
  switch (collider.GetNode().Layer()) {
    case PhysicsLayers::EnemyPart:
      return Met::EnemyPart;
    case PhysicsLayers::Ground:
    case PhysicsLayers::Surface:
      return Met::World;
    case PhysicsLayers::Prop:
      return Met::Prop;
    case PhysicsLayers::Projectile:
    case PhysicsLayers::HeavyProjectile:
      return Met::Projectile;
    default:
      return Met::Other;
  }
}

void BulletBase::SettleNonEnemy(Met met, Collider& collider, const RaycastHit& hit) {
  // Props and projectiles count as hits, the rest as misses.
  bool struck = false;
  switch (met) {
    case Met::World:
      WorldCheckHit(collider, hit);
      break;
    case Met::Prop:
      PropCheckHit(collider);
      // Runs after the prop's own reaction and adds the sound and particles for its tag.
      WorldCheckHit(collider, hit);
      struck = true;
      break;
    case Met::Projectile:
      EnemyBulletCheckHit(collider);
      WorldCheckHit(collider, hit);
      struck = true;
      break;
    case Met::EnemyPart:
    case Met::Other:
      break;
  }
  if (ScoreManager* score = ScoreManager::Instance()) {
    if (struck)
      score->GetShoot(EnemyPart::UNDEFINED, 0);
    else
      score->GetShoot(EnemyPart::NONE, -1);
  }
}

// The outcome travels through pos and hasEffect; the returned value is false on each path.
bool BulletBase::CheckTrigger(Vec3& pos) {
  // A contact at the world origin is a hit like any other: the hit says so, not its point.
  const RaycastHit hit = GetPointOfContact(pos);
  if (!hit || hasEffect) return false;
  Collider& collider = *hit.collider;
  if (const Met met = WhatIs(collider); met == Met::EnemyPart) {
    EnemyCheckHit(collider, hit);
    WorldCheckHit(collider, hit);
  } else {
    SettleNonEnemy(met, collider, hit);
  }
  // Any contact ends the flight, even one sorted as Other, which has no effect of its own.
  EndAt(pos, hit);
  return false;
}

// The struck collider's name gives the part, while its links give the enemy: a bone follower leads
// to the skeleton's node, a ZombieController to its owner. With neither, the collider's own node
// is taken as the enemy.
int BulletBase::EnemyCheckHit(Collider& collier, const RaycastHit& hit) {
  const int part = PartNumberOfName(collier.GetNode().Name());
  Node* target = &collier.GetNode();
  if (const BoneFollower* follower = collier.GetNode().GetComponentInParent<BoneFollower>()) {
    // The skeletal enemy is the node that holds the skeleton its follower's bone belongs to.
    const Node* bone = follower->Bone();
    if (Skeleton* skeleton = bone ? bone->GetComponentInParent<Skeleton>() : nullptr)
      target = &skeleton->GetNode();
  } else if (ZombieController* link = collier.GetComponent<ZombieController>()) {
    // If following the owner throws, the error is logged and no damage is dealt, but the part
    // number is still returned.
    try {
      target = &link->owner->GetNode();
    } catch (const std::exception& error) {
      Qeth_Debug::LogError(collier.GetNode().Name() + " " + error.what());
      return part;
    }
  }
  SendDamage(*target, part, hit);
  return part;
}

// The flown distance is ignored, so the power is the same near and far.
float BulletBase::HitPower(float) const { return MaxPower; }

DamageType BulletBase::HitKind(float flown) const {
  // With a range of 9, a Spas bullet counts as physicsBullet up to 6 units and as buttle beyond.
  // With a negative range the test cannot pass, so it is buttle throughout.
  return type == BulletType::Spas && flown <= range * 2 / 3 ? DamageType::physicsBullet : DamageType::buttle;
}

float BulletBase::HeadDamage(const EnemyBase& enemy) const {
  // The head bonus is left out for enemies with HeadProduct set; for others, damage 10 at a rate
  // of 2 gives 20.
  return enemy.HeadProduct ? damage : damage * headshotRate;
}

// Null means that the target has no EnemyBase. An undefined part still returns the enemy, although
// it was not hurt, so a result is no proof of damage.
EnemyBase* BulletBase::DealDamage(Node& target, int partCount, const RaycastHit& hit) {
  EnemyBase* enemy = target.GetComponent<EnemyBase>();
  if (!enemy) {
    Qeth_Debug::LogError(target.Name() + " get enemybase fault!");
    return nullptr;
  }
  ScoreManager* score = ScoreManager::Instance();
  const EnemyPart part = PartOfNumber(partCount);
  if (part == EnemyPart::UNDEFINED) {
    Qeth_Debug::Log(enemy->GetNode().Name() + " undefine");
    if (score) score->GetShoot(EnemyPart::UNDEFINED, -1);
    return enemy;
  }
  const Vec3 position = GetNode().Position();
  // The bullet has not moved to the contact yet, so this falls short of the true distance by up to
  // one step.
  const float flown = glm::distance(startPos, Vec2(position.x, position.y));
  const UserLevelManager* assessment = UserLevelManager::Instance();
  // A head hit uses the head rate alone; the level factor applies to the other parts, and is 1
  // without a UserLevelManager.
  const float hurt = part == EnemyPart::HEAD
                         ? HeadDamage(*enemy)
                         : damage * (assessment ? assessment->BodyDamageHighlyLevel() : 1.0f);
  const int result =
      enemy->GetHit(part, hurt, Vec3(hit.point, 0), Vec3(hit.normal, 0), HitPower(flown), HitKind(flown));
  if (score) score->GetShoot(part, result);
  return enemy;
}

void BulletBase::SendDamage(Node& currName, int partCount, const RaycastHit& hit) {
  DealDamage(currName, partCount, hit);
}

void BulletBase::CarCheckHit(Collider& collier, const RaycastHit&) {
  SurvivorHitListener* listener = collier.GetNode().GetComponentInParent<SurvivorHitListener>();
  if (!listener) return;
  // When the listener has an obs owner the damage is scaled: 100 at a rate of 0.5 gives 50.
  listener->GetHit(listener->GetObsOwner() ? damage * obsKillerRate : damage);
}

void BulletBase::WorldCheckHit(Collider& collier, const RaycastHit& hit) {
  const Vec3 point(hit.point, 0);
  // The line from the bullet's back to the contact sets how the particles are turned; without a
  // back node the bullet's own position serves.
  const float a = Tools::Angle_360(back ? back->Position() : GetNode().Position(), point);
  Node& node = collier.GetNode();
  // Looked up on the struck node alone and whatever its tag, so a breakable part needs no surface
  // tag to react.
  if (DestroableBase* part = node.GetComponent<DestroableBase>())
    part->GetHit(point, Vec3(hit.normal, 0), MaxPower * DestroablePropPhysicsCorrection);

  auto effect = [&](std::string_view name) {
    ParticlesManager* particles = ParticlesManager::Instance();
    if (!particles) return;
    if (Node* made = particles->CreateParticle(name, point, 2)) made->SetEuler({0, 0, a - 90});
  };
  const std::string& tag = node.Tag();
  // Glass has a sound but no particles here, and a tag not listed in this chain gives neither.
  if (tag == WorldTag::Tag_Glass) {
    PlayAtCamera(AudioName::GetAudioByIndex(AudioName::GlassBeHit, -1), 0.6f);
  } else if (tag == WorldTag::Tag_Plane || tag == WorldTag::Tag_Floor) {
    effect(ParticlesManager::PlaneHit);
    PlayAtCamera(AudioName::GetAudioByIndex(AudioName::MissHit, -1));
  } else if (tag == WorldTag::Tag_Metal) {
    effect(ParticlesManager::BulletRicochet);
    PlayAtCamera(AudioName::GetAudioByIndex(AudioName::MetalBeHit, -1), 0.6f);
  } else if (tag == WorldTag::Tag_Wood) {
    effect(ParticlesManager::PlaneHit);
    effect(ParticlesManager::SmallWoodHit);
    PlayAtCamera(AudioName::GetAudioByIndex(AudioName::WoodBeHit, -1));
  } else if (tag == WorldTag::Tag_EE) {
    effect(ParticlesManager::BulletRicochet);
    PlayAtCamera(AudioName::GetAudioByIndex(AudioName::EEBeHit, 2));
  }
}

// The kinds are tried in order and the first match ends the method: rope, shield, rigid body, then
// a PropBase on the node or above it.
void BulletBase::PropCheckHit(Collider& collier) {
  Node& node = collier.GetNode();
  const std::string& name = node.Name();
  if (const size_t at = name.find("Rope"); at != std::string::npos) {
    Rope* rope = node.GetComponent<Rope>();
    if (rope && rope->Owner) {
      std::string number = name;
      // What is left of the name is the rope's index: "Rope12" gives 12. A plain "Rope" leaves
      // nothing to parse, so std::stoi throws and the hit is logged and dropped.
      number.erase(at, 4);
      int index = 0;
      try {
        index = std::stoi(number);
      } catch (const std::exception&) {
        Qeth_Debug::LogError(name + " has no rope number");
        return;
      }
      rope->Owner->GetHit(index, DamageType::buttle);
    }
    return;
  }
  if (SheildListener* shield = node.GetComponent<SheildListener>()) {
    // An AK47 bullet counts double against shields: 30 becomes 60.
    shield->ShieldGetHit(type == BulletType::AK47 ? damage * 2 : damage);
    return;
  }
  if (Rigidbody* body = node.GetComponent<Rigidbody>()) {
    // A node with a rigid body stops here even without physics info, so a PropBase above it is not
    // told of the hit.
    if (!UsePhysics) return;
    const Vec3 v3 = node.Position() - GetNode().Position();
    const Vec2 v{v3.x, v3.y};
    const float c = std::clamp(glm::length(v), StartAttenuationDist, MaxAttenuationDist);
    const float length = glm::length(v);
    // A bullet exactly at the body's position has no direction, and dividing by zero length would
    // spoil the impulse.
    const Vec2 direction = length > 0 ? v / length : Vec2(0);
    body->AddImpulse(direction * ((MaxAttenuationDist - StartAttenuationDist) - c) * MaxPower * 100.0f);
    return;
  }
  if (PropBase* prop = node.GetComponentInParent<PropBase>()) prop->GetHit(0, DamageType::buttle);
}

void BulletBase::EnemyBulletCheckHit(Collider& collier) {
  // A projectile without a ThrowenObj takes no damage, yet the bullet still ends on it and the
  // score counts a hit.
  if (ThrowenObj* thrown = collier.GetComponent<ThrowenObj>()) thrown->GetHit(damage);
}

}  // namespace holdout
