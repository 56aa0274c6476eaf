/*
 * Flies a missile along a precomputed curve or a slowly turning straight run, and ends it in one
 * burst. InitMissile stores the flight, the salvo number and the end points, and Start reads them,
 * so it has to run before Start does. Start either samples a Bezier path, of which each Update
 * then takes one point, or sets up the steering flight, which Update moves by elapsed time. A
 * touch on a survivor, a shot, a replayed end and a used-up path all lead to Burst. The steering
 * flight has no path to use up and is destroyed after ten seconds if nothing stops it sooner.
 */
#include "bosses/throwen_missile.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bosses/throwen_obj_manager.h"
#include "flow/camera_view.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/particles_manager.h"
#include "framework/physics_layers.h"
#include "framework/vibration_demo.h"
#include "graphics/camera.h"
#include "graphics/sprite_renderer.h"
#include "physics/collider.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {

namespace {

constexpr float kFadeSeconds = 0.85f;
constexpr float kEffectSeconds = 5;
constexpr float kElegantLife = 10;

/// How far each missile of a salvo swings out from its climb, by its number.
constexpr Vec2 kClusteredOffsets[] = {{0, 6}, {6, 0}, {5.13f, 3}, {4.23f, 4.23f}, {3, 5.13f}};
constexpr Vec2 kDispersedOffsets[] = {{-20, 15}, {20, -15}, {10, -7.5f}, {0, 7.05f}, {-10, 10}};

// Numbers 1 to 4 pick their own entry; 0, negatives and anything from 5 up share entry 0, so no
// salvo number can read outside the table.
Vec2 SalvoOffset(const Vec2 (&offsets)[5], int index) {
  return index >= 1 && index <= 4 ? offsets[index] : offsets[0];
}

/// Looks along `dirct` with the world's up as up, then a quarter turn about its own y: the nose, the
/// sprite's -x, points along it and its top stays up, mirrored when it flies to the right. No direction
/// keeps the facing it has; a straight climb or dive, where up gives no top, turns in the plane.
Quat Facing(const Vec3& dirct, const Quat& current) {
  const float length = glm::length(dirct);
  // Written as a negated test so that a NaN length also keeps the current facing instead of
  // spreading into the rotation.
  if (!(length > 0)) return current;
  const Vec3 nose = dirct / length;
  const Vec3 top = Vec3(0, 1, 0) - nose * nose.y;
  // For a straight climb the nose is (0, 1, 0) and atan2 gives 90 degrees; with the half turn that
  // makes 270, which carries the sprite's -x round to +y.
  if (glm::length(top) < 1e-6f)
    return glm::angleAxis(std::atan2(nose.y, nose.x) + glm::pi<float>(), Vec3(0, 0, 1));
  const Vec3 up = glm::normalize(top);
  // The columns are the images of the local axes, so local x lands on -nose. Update relies on this
  // when it moves the missile against its Right().
  return glm::quat_cast(glm::mat3(-nose, up, glm::cross(-nose, up)));
}

/// The top of the main camera's view frame.
float ViewTop(float fallback) {
  // A view frame with an Up node wins outright, even when it lies below `fallback`; only the
  // camera corner is held to at least `fallback`.
  const Camera* eye = Camera::Main();
  const CameraObsView* frame = eye ? eye->GetNode().GetComponentInChildren<CameraObsView>() : nullptr;
  if (frame && frame->Up) return frame->Up->Position().y;
  return CameraView::GetCorners()[0].y > fallback ? CameraView::GetCorners()[0].y : fallback;
}

}  // namespace

void ThrowenMissile::Describe(Schema<ThrowenMissile>& schema) {
  schema.Inherit<ThrowenObj>();
  schema.Field("Clips", &ThrowenMissile::Clips);
}

void ThrowenMissile::InitMissile(const Vec3& start, const Vec3& end, float hurt, ThrowenMissileType type,
                                 int index) {
  missileType = type;
  missileIndex = index;
  Init(start, end, hurt);
}

// Does the base's set-up itself rather than calling it, and so does not look for a trail to put in
// SmoothPar. With hp at 1, shots of 0.5 take two hits. The type is set before Add, which reads it.
void ThrowenMissile::Init(const Vec3& start, const Vec3& end, float hurt) {
  startPoint = start;
  endPoint = end;
  _type = ThrowenObjType::Missile;
  damage = hurt;
  hp = 1;
  if (ThrowenObjManager* registry = ThrowenObjManager::Instance()) registry->Add(this);
}

Vec3 ThrowenMissile::GetPoint(float t, std::vector<Vec3> points) { return GetLerpPoint(points, t); }

// Works in place by repeated mixing: five points become four, three, then two, and the last pair
// is mixed for the result. Going upward is what makes this work, since pos[j + 1] still holds its
// old value when pos[j] is overwritten. The caller's vector is used up, which is why GetPoint
// takes its points by value.
Vec3 ThrowenMissile::GetLerpPoint(std::vector<Vec3>& pos, float t) {
  if (pos.empty()) return Vec3(0);
  if (pos.size() == 1) return pos[0];
  while (pos.size() > 2) {
    for (size_t j = 0; j + 1 < pos.size(); ++j) pos[j] = glm::mix(pos[j], pos[j + 1], t);
    pos.pop_back();
  }
  return glm::mix(pos[0], pos[1], t);
}

// `first` shifts the samples by a step. With four points, 0 gives t = 0, 0.25, 0.5 and 0.75,
// stopping short of the target, while 1 gives 0.25 to 1 and ends exactly on it. The first point is
// taken at once, and a path of no points therefore bursts right here.
void ThrowenMissile::BuildPath(const std::vector<Vec3>& controls, float density, int first) {
  pointCount = PathPointCount(glm::distance(startPoint, endPoint), density);
  movePoints.clear();
  for (int i = first; i < pointCount + first; ++i)
    movePoints.push_back(GetPoint(static_cast<float>(i) / static_cast<float>(pointCount), controls));
  index = 0;
  MoveStep();
}

void ThrowenMissile::Start() {
  const Vec3 s = startPoint, e = endPoint;
  const Vec2 end{e.x, e.y};
  const bool odd = missileIndex % 2 == 1;  // a negative odd number leaves -1, and takes the even side
  switch (missileType) {
    case ThrowenMissileType::NormalSingle: {
      const float d = glm::distance(Vec2(s), end);
      const float side = Random::Range(0.0f, 1.0f) > 0.5f ? 1.0f : -1.0f;
      const float r1 = Random::Range(0.35f, 0.36f);
      const float r2 = Random::Range(0.25f, 0.26f);
      const float sign = odd ? 1.0f : -1.0f;
      // The two bends lie on opposite sides of the line of flight. From x = 9 to x = 0 they sit at
      // x = 5.5 and 2.5, and at a distance of 10 they are about 3.5 and 2.5 off the start's
      // height. The drawn side flips both, and so does an odd salvo number.
      const Vec3 p2{e.x + (s.x - e.x) / 9 * 5.5f, s.y + sign * side * d * r1, 0};
      const Vec3 p3{e.x + (s.x - e.x) / 9 * 2.5f, s.y - sign * side * d * r2, 0};
      BuildPath({s, Vec3(s.x, s.y, 0), p2, p3, e}, 8.5f, 0);
      return;
    }
    case ThrowenMissileType::Clustered:
    case ThrowenMissileType::Dispersed: {
      const bool clustered = missileType == ThrowenMissileType::Clustered;
      const float top = ViewTop(s.y);
      const Vec2 a = clustered ? Vec2(s.x, top) : Vec2(s.x + 15, top + 10);
      // The two points at the view's top are crossed over, 2.5 to one side and then 2.5 to the
      // other, so the climb weaves; odd and even missiles weave in mirror image.
      const Vec2 b{s.x + (odd ? 2.5f : -2.5f), top};
      const Vec2 c{s.x + (odd ? -2.5f : 2.5f), top};
      const Vec2 dp = a + SalvoOffset(clustered ? kClusteredOffsets : kDispersedOffsets, missileIndex);
      std::vector<Vec3> controls = {s, Vec3(b, 0), Vec3(c, 0), Vec3(dp, 0)};
      // Each later control point halves the way left to the target.
      Vec2 last = dp;
      // Starting 16 from the target, the clustered flight adds points 8 and 4 away, and the
      // dispersed one goes on to 2 and 1, which draws its wider swing in more tightly at the end.
      for (int k = 0; k < (clustered ? 2 : 4); ++k) {
        last = (last + end) / 2.0f;
        controls.emplace_back(last, 0);
      }
      controls.push_back(e);
      BuildPath(controls, clustered ? 8 : 12, 1);
      return;
    }
    case ThrowenMissileType::Elegant:
      // Speed grows from 3.2 by 8 a second and so reaches its limit of 14.5 after about 1.4
      // seconds.
      ele_acc = 8;
      ele_maxSpeed = 14.5f;
      ele_currSpeed = 3.2f;
      ele_dirct = glm::length(e - s) > 0 ? glm::normalize(e - s) : Vec3(0);
      steering_ = false;
      // Taken off the register at launch, so FindThrowenByID no longer finds this flight while it
      // is in the air.
      if (ThrowenObjManager* registry = ThrowenObjManager::Instance()) registry->Del(this);
      Destroy(&GetNode(), kElegantLife);
      return;
  }
}

void ThrowenMissile::MoveStep() {
  if (index >= pointCount) {
    Burst(ParticlesManager::MissileBreak);
    return;
  }
  const Vec3 q = movePoints[static_cast<size_t>(index)];
  const Vec3 at = GetNode().Position();
  // The direction is measured before the node moves, and z is left out by using the target's own.
  // Update applies the result on the next frame, so the shown facing follows the step just made.
  targetRotation = Facing(q - Vec3(at.x, at.y, q.z), GetNode().Rotation());
  GetNode().SetLocalPosition(q);
  ++index;
}

void ThrowenMissile::Update() {
  if (isActive || ended_ || ThrowsPaused()) return;
  if (missileType != ThrowenMissileType::Elegant) {
    GetNode().SetRotation(targetRotation);
    MoveStep();
    return;
  }
  const float dt = Time::DeltaTime();
  // Until its first step it keeps the launcher's rotation; then it bends toward the target.
  if (steering_)
    GetNode().SetRotation(
        glm::slerp(GetNode().Rotation(), targetRotation, std::min(dt * ele_currSpeed / 100, 1.0f)));
  targetRotation = Facing(ele_dirct, GetNode().Rotation());
  steering_ = true;
  // Movement goes along the nose as it is now, not along ele_dirct, so the path bends only as fast
  // as the rotation does. At full speed and 60 frames a second the slerp covers about 0.24 percent
  // of the remaining turn per frame.
  GetNode().SetPosition(GetNode().Position() - GetNode().Right() * ele_currSpeed * dt);
  ele_currSpeed = std::min(ele_currSpeed + ele_acc * dt, ele_maxSpeed);
}

void ThrowenMissile::Touch(Collider& other) {
  // HurtSurvivor has to stay last: it deals the damage as it answers, so the state and the layer
  // must be settled before it is called.
  if (isActive || ended_ || other.GetNode().Layer() != PhysicsLayers::SurvivorHit ||
      !HurtSurvivor(other, damage, false))
    return;
  if (VibrationDemo* shake = VibrationDemo::Instance()) {
    shake->ShakeOneTime();
    shake->BomberShake(0.1f);
  }
  PlaySoundAt(AudioName::BigBoom, 1, 1.75f);
  Burst(ParticlesManager::MissileHit);
}

void ThrowenMissile::GetHit(float shot) {
  if (!isActive && TakeShot(shot)) Active();
}

// Adds nothing to the hit counts. GetHit has them raised through TakeShot first, so a replayed end
// that comes straight here is not counted as a shot.
void ThrowenMissile::Active() {
  if (isActive || ended_) return;
  if (VibrationDemo* shake = VibrationDemo::Instance()) shake->BomberShake(0.03f);
  PlaySoundAt(AudioName::GetAudioByIndex(AudioName::BreakingGlass, 1), 0.9f, 0.9f);
  Burst(ParticlesManager::MissileBreak);
}

// Both flags are raised before anything else, which turns away further touches and shots during
// the 0.85 seconds the node lives on. Only colliders on the missile's own node are switched off,
// not those of its children.
void ThrowenMissile::Burst(std::string_view effect) {
  isActive = true;
  Leave();
  if (ParticlesManager* effects = ParticlesManager::Instance())
    effects->CreateParticle(effect, GetNode().Position(), kEffectSeconds);
  std::vector<Collider*> colliders;
  GetNode().GetComponents(colliders);
  for (Collider* collider : colliders) collider->SetEnabled(false);
  for (const Ref<SpriteRenderer>& clip : Clips)
    if (clip) clip->SetEnabled(false);
  Destroy(&GetNode(), kFadeSeconds);
}

}  // namespace holdout
