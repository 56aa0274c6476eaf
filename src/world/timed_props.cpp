// The dynamite, the hanging cask and the plank: props that do their work without points to lose.
#include "world/timed_props.h"

#include <algorithm>

#include "animation/animator.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "framework/audio_name.h"
#include "framework/particles_manager.h"
#include "framework/qeth_debug.h"
#include "framework/vibration_demo.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "platform/text.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/prop_blast.h"
#include "world/prop_manager.h"

namespace holdout {
namespace {

constexpr float kFuse = 3;
// Playback speed of the charge's animator, not a time.
constexpr float kFuseClipSpeed = 10;
constexpr float kChargePush = 10;
constexpr float kExploreLife = 5;
constexpr float kCaskDamage = 100;
constexpr float kDustLife = 4;
constexpr float kPlankShake = 0.6f;
constexpr int kPlankPieces = 16;
constexpr float kPlankSpread = 5;

void Show(const std::vector<Ref<Node>>& nodes, bool shown) {
  for (const Ref<Node>& node : nodes)
    if (node) node->SetActive(shown);
}

}  // namespace

void Rope::Describe(Schema<Rope>& schema) { schema.Field("Owner", &Rope::Owner); }

// Joins whatever stands before and after the first "Rope", so "2Rope" and "Rope2" both give 2,
// while "1Rope2" gives 12.
std::optional<int> Rope::NumberOf(std::string_view name) {
  const size_t at = name.find("Rope");
  if (at == name.npos) return std::nullopt;
  std::string digits(name.substr(0, at));
  // 4 is the length of "Rope".
  digits += name.substr(at + 4);
  return ParseInt(digits);
}

void Dynamite::Describe(Schema<Dynamite>& schema) {
  schema.Inherit<PropBase>()
      .Field("Explore", &Dynamite::Explore)
      .Field("DynamiteSelf", &Dynamite::DynamiteSelf)
      .Field("PropActOn", &Dynamite::PropActOn)
      .Field("MaxPower", &Dynamite::MaxPower)
      .Field("OnName", &Dynamite::OnName);
  // The fuse is lit by name three seconds after the charge wakes.
  schema.Event("Active", &Dynamite::Active);
}

void DynamiteListener::Describe(Schema<DynamiteListener>& schema) {
  // The animation clip calls this by name, so the string must match the clip's event.
  schema.Event("DynamiteActive", &DynamiteListener::DynamiteActive);
}

// The charge is set up in two stages: Invoke starts the clip after kFuse, and the clip's own
// event, relayed by the listener added here, sets off the blast. The listener needs its owner
// before that event arrives.
void Dynamite::Awake() {
  _power = 10;
  _type = PropType::Dynamite;
  hasActive = false;
  if (Node* charge = DynamiteSelf.Get()) {
    animator = Ref<Animator>(charge->GetComponent<Animator>());
    charge->AddComponent<DynamiteListener>()->SetOwner(this);
  }
  if (Animator* clips = animator.Get()) clips->SetSpeed(kFuseClipSpeed);
  // Invoke takes the name that Describe registers as an event; the two strings must stay the same.
  Invoke("Active", kFuse);
}

// Starts the clip and nothing more. hasActive stays false here, because DynamiteActive uses it to
// tell whether the blast has happened.
void Dynamite::Active() {
  if (Animator* clips = animator.Get()) clips->SetTrigger(OnName);
}

void Dynamite::DynamiteActive() {
  if (hasActive) return;
  // Set before the other prop is triggered, so a chain that leads back here stops at the check
  // above.
  hasActive = true;
  if (PropBase* target = PropActOn.Get()) target->Active();
  if (PropManager* props = PropManager::Instance()) props->Del(this);
  PlayAt(AudioName::BigBoom, GetNode());
  // With the default MaxPower of 10 the push is 10 * 10 = 100.
  RadialPush(BoomPosition(), _attRange, PropLayers::kLooseAndDebrisMask, MaxPower * kChargePush,
             BoomPosition());
  if (Node* effect = Explore.Get()) Destroy(effect, kExploreLife);
}

void Cask::Describe(Schema<Cask>& schema) {
  schema.Inherit<PropBase>()
      .Field("Ropes", &Cask::Ropes)
      .Field("DownPar", &Cask::DownPar)
      .Field("Anima", &Cask::Anima)
      .Field("Barrels", &Cask::Barrels)
      .Field("FlowPoint", &Cask::FlowPoint)
      .Field("Hook", &Cask::Hook);
}

// Names the ropes "0Rope", "1Rope" and so on, so that Rope::NumberOf gives back the index into
// Ropes that GetHit expects. Renaming or reordering them breaks that link.
void Cask::Awake() {
  for (size_t i = 0; i < Ropes.size(); ++i)
    if (Node* rope = Ropes[i].Get()) rope->SetName(std::to_string(i) + "Rope");
  // Scaled once, on waking; Flow later deals this amount to every zombie it finds.
  _damage = kCaskDamage * LevelHPRate();
  _power = 10;
  _type = PropType::CASK;
}

// The animator is switched off first, so it no longer drives the barrels while Flow moves them.
// Further shots may still hide more ropes, but Active lets the fall start only once.
void Cask::GetHit(int index, DamageType) {
  if (Animator* clips = Anima.Get()) clips->SetEnabled(false);
  if (Node* hook = Hook.Get()) hook->SetActive(false);
  // A rope number past the last rope cuts them all; one below the first cuts the first.
  const int last = std::clamp(index, 0, static_cast<int>(Ropes.size()) - 1);
  for (int i = 0; i <= last; ++i)
    if (Node* rope = Ropes[static_cast<size_t>(i)].Get()) rope->SetActive(false);
  Active();
}

void Cask::Active() {
  if (hasActive) return;
  hasActive = true;
  if (PropManager* props = PropManager::Instance()) props->Del(this);
  if (Node* dust = DownPar.Get()) dust->SetActive(true);
  StartRoutine(Flow());
}

// Drops the barrels to the landing point, then breaks them there. If either node is missing the
// routine ends at once, with no damage, although the cask already counts as used.
Routine Cask::Flow() {
  const float a = 1;
  float v = 0;
  Node* barrels = Barrels.Get();
  const Node* landing = FlowPoint.Get();
  if (!barrels || !landing) co_return;
  while (barrels->Position().y > landing->Position().y) {
    // The move comes before the speed-up, so at a steady 0.02 s per frame the steps are 0, 0.02,
    // 0.04 and so on.
    barrels->Translate({0, -v, 0});
    v += a * Time::DeltaTime();
    co_await Seconds(Time::DeltaTime());
  }
  // The last step can overshoot, so the barrels are set exactly on the landing point.
  barrels->SetPosition(landing->Position());
  PlayAt(AudioName::GetAudioByIndex(AudioName::WoodBread, -1), *barrels);
  EnemyManager* enemies = EnemyManager::Instance();
  // Zombies are looked up at the moment of landing, not when the rope was cut. No wait follows, so
  // the list is used in the same frame it was made.
  const std::vector<EnemyBase*> under =
      enemies ? enemies->FindEnemys(landing->Position(), _attRange) : std::vector<EnemyBase*>{};
  barrels->SetActive(false);
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticle(ParticlesManager::DustCloudWood, landing->Position(), kDustLife);
  for (EnemyBase* enemy : under)
    enemy->GetHit(EnemyPart::BODY, _damage, landing->Position(), Vec3(0, 0, 0), 1, DamageType::boom);
}

void Plank::Describe(Schema<Plank>& schema) {
  schema.Inherit<PropBase>()
      .Field("Lights", &Plank::Lights)
      .Field("Clip", &Plank::Clip)
      .Field("HideGO", &Plank::HideGO)
      .Field("isActiveSelf", &Plank::isActiveSelf);
}

void Plank::Awake() {
  hasActive = false;
  _type = PropType::PLANK;
  // Remembers the boards now, so that Active can release them later.
  if (const Node* holder = Clip.Get())
    for (Node* child : holder->Children()) Parts.emplace_back(child);
  if (isActiveSelf) PlayAt(AudioName::BigBoom, GetNode());
}

// Runs for anything that enters, but only a collider on the SurvivorHit layer bursts the plank. It
// shares hasActive with Active, so whichever comes first rules out the other.
void Plank::OnTriggerEnter(Collider& collision) {
  Node& entering = collision.GetNode();
  Qeth_Debug::Log(entering.Name() + " " + entering.Tag());
  if (hasActive || entering.Layer() != PhysicsLayers::SurvivorHit) return;
  hasActive = true;
  Show(HideGO, false);
  if (Node* holder = Clip.Get()) holder->SetActive(true);
  if (VibrationDemo* camera = VibrationDemo::Instance()) camera->BomberShake(kPlankShake);
  PlayAt(AudioName::GetAudioByIndex(AudioName::WoodBread, -1), GetNode());
  PlayAt(AudioName::WoodDebris, GetNode());
  if (Node* holder = Clip.Get()) {
    std::vector<Rigidbody*> boards;
    holder->GetComponentsInChildren(boards);
    for (Rigidbody* board : boards) {
      const Vec3 d = board->GetNode().Position() - entering.Position();
      // Normalizing a zero vector would give NaN, so a board exactly at the entering node's x and
      // y gets no push.
      const Vec2 away = Vec2(d.x, d.y) == Vec2(0, 0) ? Vec2(0, 0) : glm::normalize(Vec2(d.x, d.y));
      // The impulse is 0.5 to 1.5 long, drawn anew for each board, so they scatter unevenly.
      board->AddImpulse(away * (Random::Range(1.0f, 3.0f) * 0.5f));
    }
  }
}

void Plank::Active() {
  if (hasActive) return;
  hasActive = true;
  if (PropManager* props = PropManager::Instance()) props->Del(this);
  // Once dynamic, the boards are moved by the physics instead of staying in place.
  for (const Ref<Node>& part : Parts)
    if (Rigidbody* body = part ? part->GetComponent<Rigidbody>() : nullptr) body->SetType(BodyType::Dynamic);
  Show(Lights, false);
  CreateFragment(kPlankPieces, kPlankSpread);
}

// Scatters the pieces in a square, not a circle: with r = 5 each lands up to 5 units from the
// centre on x and on y. A piece that cannot be cloned is skipped, so fewer than `count` may
// appear.
void Plank::CreateFragment(int count, float r) {
  PropManager* props = PropManager::Instance();
  for (int i = 0; i < count; ++i) {
    Node* piece = CloneDebris(PropManager::woodPathNameStart, PropManager::woodCount,
                              props ? &props->GetNode() : nullptr);
    if (!piece) continue;
    const Vec3 centre = BoomPosition();
    const float u = Random::Range(-r, r);
    const float v = Random::Range(-r, r);
    piece->SetPosition(centre + Vec3(u, v, 0));
    // r also sets the size: with r = 5 and a plank scale of 1, a piece grows to five times its own
    // scale.
    piece->SetLocalScale(piece->LocalScale() * r * GetNode().LocalScale().x);
  }
}

}  // namespace holdout
