/*
 * Simulates and draws a pool of short-lived particles. LateUpdate hands the frame's time to
 * Simulate, which ages and moves the living, spends the start delay, then cuts the rest of the
 * step at cycle ends and passes each stretch to RunEmission. RunEmission and Emit both create
 * particles through EmitOne, which keeps the maxParticles cap. Positions are local or world as
 * simulationSpace says, and emission, gravity, bounds and drawing must agree on which. Size and
 * colour over life are not stored but sampled from the keys when needed.
 */
#include "graphics/particle_system.h"

#include <algorithm>
#include <cmath>

#include "graphics/sprite.h"
#include "resources/content_value.h"
#include "scene/field_codecs.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {

/// One number for both ends, or [min, max].
template <>
struct FieldCodec<ParticleRange> : ValueCopy<ParticleRange> {
  static void Read(ParticleRange& out, const ContentValue& value, ContentContext& context) {
    if (value.IsNumber()) {
      // Equal ends also mean that Draw takes nothing from the random generator for this setting.
      out.min = out.max = static_cast<float>(value.AsNumber());
      return;
    }
    if (!value.IsList() || value.Size() != 2 || !value[0].IsNumber() || !value[1].IsNumber())
      context.Fail("expected a number or [min, max], got " + value.Dump());
    out = {static_cast<float>(value[0].AsNumber()), static_cast<float>(value[1].AsNumber())};
  }
};

namespace {

constexpr float kGravity = 9.81f;
/// Prewarming steps at this rate: fine enough for motion, cheap for a long cycle.
constexpr float kPrewarmStep = 1.0f / 30;
// Also covers a duration of zero or less: the loop in Simulate subtracts the cycle each round and
// would never end if that were 0.
constexpr float kShortestCycle = 0.01f;

/// The value of a list of keys sorted by time at `life`, held flat before the first and after the last.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float life, Value fallback, Get get) {
  if (keys.empty()) return fallback;
  if (life <= keys.front().time) return get(keys.front());
  // Finds the first key at or after `life` and blends from the one before it: keys (0, 1) and (1,
  // 0) at life 0.25 give 1 + (0 - 1) * 0.25 = 0.75. Two keys at the same time make a step: the
  // first holds at that time, the second takes over just after it.
  for (size_t i = 1; i < keys.size(); ++i)
    if (life <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float t = span > 0 ? (life - keys[i - 1].time) / span : 1.0f;
      return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * t;
    }
  return get(keys.back());
}

Vec4 AsVec(Color c) { return {c.r, c.g, c.b, c.a}; }
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

float ParticleRange::Draw() const { return min == max ? min : Random::Range(min, max); }

void ParticleBurst::Describe(RecordSchema<ParticleBurst>& schema) {
  schema.Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycles", &ParticleBurst::cycles)
      .Field("interval", &ParticleBurst::interval);
}

void ParticleSizeKey::Describe(RecordSchema<ParticleSizeKey>& schema) {
  schema.Field("time", &ParticleSizeKey::time).Field("size", &ParticleSizeKey::size);
}

void ParticleColorKey::Describe(RecordSchema<ParticleColorKey>& schema) {
  schema.Field("time", &ParticleColorKey::time).Field("color", &ParticleColorKey::color);
}

// The strings are the names content uses for the settings. Running state such as time_ and
// particles_ is not listed.
void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Inherit<Renderer>();
  schema.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("prewarm", &ParticleSystem::prewarm)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startDelay", &ParticleSystem::startDelay)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("spin", &ParticleSystem::spin)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("radius", &ParticleSystem::radius)
      .Field("radiusThickness", &ParticleSystem::radiusThickness)
      .Field("arc", &ParticleSystem::arc)
      .Field("angle", &ParticleSystem::angle)
      .Field("boxSize", &ParticleSystem::boxSize)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("sprite", &ParticleSystem::sprite);
}

void ParticleSystem::Play() {
  if (playing_) return;
  // Must be set before prewarming, since Simulate returns ahead of emission when the system is not
  // playing. Particles left from an earlier run are kept; only the clock, the owed fraction and
  // the delay start over.
  playing_ = true;
  time_ = 0;
  toEmit_ = 0;
  delayLeft_ = std::max(0.0f, startDelay);
  if (prewarm && looping && duration > 0) {
    // As if it had played one whole cycle already: the delay is spent and the air is full.
    delayLeft_ = 0;
    // The last step is cut short so that the steps add up to one duration: at 5 seconds, about 150
    // of them.
    for (float done = 0; done < duration; done += kPrewarmStep)
      Simulate(std::min(kPrewarmStep, duration - done));
  }
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

// The cap still holds: with 990 particles alive and maxParticles at 1000, Emit(20) adds 10.
void ParticleSystem::Emit(int count) {
  const Mat4& toWorld = GetNode().LocalToWorld();
  for (int i = 0; i < count; ++i) EmitOne(toWorld);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  // Age and move first, so that particles born in this step start where they are born.
  Vec3 gravity{0, -kGravity * gravityModifier, 0};
  // Local particles are turned by the node when drawn, so world-down gravity is first turned into
  // the node's space; otherwise a rotated system would let them fall sideways.
  if (simulationSpace == ParticleSpace::Local && gravityModifier != 0)
    gravity = GetNode().InverseTransformDirection(gravity);
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.age += seconds;
    // The dead are skipped and the living moved down over them, which keeps their order, and so
    // the drawing order. Survivors have age below lifetime, so their life fraction stays under 1.
    if (p.age >= p.lifetime) continue;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    p.rotation += p.spin * seconds;
    if (kept != i) particles_[kept] = p;
    ++kept;
  }
  particles_.resize(kept);

  if (!playing_) return;
  float step = seconds;
  // Only the part of the step beyond the delay emits: with 0.1 left and a step of 0.25, emission
  // runs for 0.15 seconds.
  if (delayLeft_ > 0) {
    const float spent = std::min(delayLeft_, step);
    delayLeft_ -= spent;
    step -= spent;
    if (step <= 0) return;
  }
  // A cycle far shorter than a frame would only spin here.
  const float cycle = std::max(duration, kShortestCycle);
  float from = time_;
  float to = time_ + step;
  // A long step may cross the end of several cycles.
  while (to >= cycle) {
    // With a cycle of 5, time_ at 4.9 and a step of 0.2, this runs 4.9 to 5 as the end of a cycle,
    // and the call after the loop runs 0 to 0.1.
    RunEmission(from, cycle, true);
    if (!looping) {
      // A single cycle ends here: the rest of the step emits nothing, while particles in flight go
      // on ageing in later calls.
      time_ = cycle;
      playing_ = false;
      return;
    }
    to -= cycle;
    from = 0;
  }
  RunEmission(from, to, false);
  time_ = to;
}

void ParticleSystem::RunEmission(float from, float to, bool toTheEnd) {
  const Mat4& toWorld = GetNode().LocalToWorld();
  // Whole particles are emitted and the fraction is carried over, so the rate holds at any frame
  // length: 10 a second over 0.25 seconds owes 2.5, which emits 2 and keeps 0.5. Particles refused
  // by the cap are not owed again.
  toEmit_ += std::max(0.0f, rateOverTime) * (to - from);
  const int byRate = static_cast<int>(toEmit_);
  toEmit_ -= static_cast<float>(byRate);
  for (int i = 0; i < byRate; ++i) EmitOne(toWorld);
  for (const ParticleBurst& burst : bursts)
    for (int k = 0; k < std::max(1, burst.cycles); ++k) {
      // Time 1, 3 cycles and interval 0.5 fire at 1, 1.5 and 2 seconds. Repeats that fall after
      // the end of the system's cycle never fire, as `to` does not pass it.
      const float at = burst.time + static_cast<float>(k) * burst.interval;
      // Half-open, so that a burst at the start fires once; one at the very end fires too.
      if (at >= from && (at < to || (toTheEnd && at <= to)))
        for (int i = 0; i < burst.count; ++i) EmitOne(toWorld);
    }
}

void ParticleSystem::EmitOne(const Mat4& toWorld) {
  // Checked before any random draw, so a refused particle does not advance the generator.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Vec3 position{0, 0, 0};
  Vec3 direction{0, 0, 1};
  switch (shape) {
    case ParticleShape::Point:
    case ParticleShape::Circle: {
      const float turn = Random::Range(0.0f, arc) * kDegToRad;
      direction = {std::cos(turn), std::sin(turn), 0};
      if (shape == ParticleShape::Circle) {
        // Uniform over the ring's area, from its inner edge out.
        const float inner = 1 - std::clamp(radiusThickness, 0.0f, 1.0f);
        // The square root evens out the density, since area grows with the square of the radius.
        // With thickness 0.5, inner is 0.5 and the draw runs from 0.25 to 1, giving radii from
        // half to full.
        const float r = radius * std::sqrt(Random::Range(inner * inner, 1.0f));
        position = direction * r;
      }
      break;
    }
    case ParticleShape::Box:
      position = {Random::Range(-0.5f, 0.5f) * boxSize.x, Random::Range(-0.5f, 0.5f) * boxSize.y,
                  Random::Range(-0.5f, 0.5f) * boxSize.z};
      break;
    case ParticleShape::Cone: {
      const float around = Random::Range(0.0f, 360.0f) * kDegToRad;
      const float out = Random::Range(0.0f, 1.0f);
      // Born on the base disc, and spread the more the further from its centre, as from an apex.
      const float r = radius * std::sqrt(out);
      const Vec3 radial{std::cos(around), std::sin(around), 0};
      position = radial * r;
      // The same draw sets both distance and tilt: out = 0.25 puts the particle at half the
      // radius, leaning by half the angle.
      const float spread = angle * kDegToRad * std::sqrt(out);
      direction = Vec3{0, 0, std::cos(spread)} + radial * std::sin(spread);
      break;
    }
  }
  Particle p;
  // The floor keeps age / lifetime from dividing by zero.
  p.lifetime = std::max(startLifetime.Draw(), 0.0001f);
  const float speed = startSpeed.Draw();
  p.size = startSize.Draw();
  p.rotation = startRotation.Draw();
  p.spin = spin.Draw();
  p.color = startColor;
  p.position = position;
  p.velocity = direction * speed;
  if (simulationSpace == ParticleSpace::World) {
    // A world particle takes the node's transform once, at birth, and does not follow it later.
    // The w of 1 lets translation move the position; the w of 0 keeps it out of the velocity. Size
    // has to take the scale here too, as Render and WorldBounds apply none to world particles.
    p.position = Vec3(toWorld * Vec4(position, 1));
    p.velocity = Vec3(toWorld * Vec4(p.velocity, 0));
    const Vec3 scale = GetNode().LossyScale();
    p.size *= std::abs(scale.x);
  }
  particles_.push_back(p);
}

float ParticleSystem::SizeFactor(float life) const {
  return Sample(sizeOverLifetime, life, 1.0f, [](const ParticleSizeKey& key) { return key.size; });
}

Color ParticleSystem::ColorFactor(float life) const {
  // Without keys the factor is white, which leaves the start colour unchanged in Multiply.
  const Vec4 c = Sample(colorOverLifetime, life, Vec4(1, 1, 1, 1),
                        [](const ParticleColorKey& key) { return AsVec(key.color); });
  return {c.r, c.g, c.b, c.a};
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

// Stopping also clears playing_, without which Play would return early in the next OnEnable and
// not start a fresh cycle.
void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::LateUpdate() { Simulate(Time::DeltaTime()); }

// Returns false and leaves `out` untouched when there are no particles. The box is generous: each
// particle counts as a square wide enough for any rotation, so its turn need not be worked out.
bool ParticleSystem::WorldBounds(Rect& out) const {
  if (particles_.empty()) return false;
  const bool local = simulationSpace == ParticleSpace::Local;
  const Mat4& toWorld = GetNode().LocalToWorld();
  const Vec3 scale = GetNode().LossyScale();
  // The larger axis scale covers both directions; world particles already carry their scale in
  // p.size.
  const float grow = local ? std::max(std::abs(scale.x), std::abs(scale.y)) : 1.0f;
  Vec2 min{0, 0}, max{0, 0};
  bool first = true;
  for (const Particle& p : particles_) {
    const Vec2 at = local ? Vec2(toWorld * Vec4(p.position, 1)) : Vec2(p.position);
    // A sprite may reach past its pivot by its whole size; a square by half of it, turned by 45 degrees.
    float reach = std::abs(p.size) * SizeFactor(p.age / p.lifetime) * grow;
    if (sprite)
      reach *= std::max({std::abs(sprite->bounds.x), std::abs(sprite->bounds.Right()),
                         std::abs(sprite->bounds.y), std::abs(sprite->bounds.Top())}) *
               1.415f;
    else
      reach *= 0.7072f;
    const Vec2 lo = at - Vec2(reach, reach), hi = at + Vec2(reach, reach);
    min = first ? lo : glm::min(min, lo);
    max = first ? hi : glm::max(max, hi);
    first = false;
  }
  out = Rect::FromMinMax(min, max);
  return true;
}

void ParticleSystem::Render(const RenderView& view) const {
  const bool local = simulationSpace == ParticleSpace::Local;
  const Mat4& toWorld = GetNode().LocalToWorld();
  const Vec3 scale = local ? GetNode().LossyScale() : Vec3(1, 1, 1);
  // A unit square around the particle's position, used when there is no sprite, so size is then
  // the side length.
  Rect shape{-0.5f, -0.5f, 1, 1};
  Rect uv{0, 0, 1, 1};
  Texture* texture = nullptr;
  if (sprite) {
    std::array<SpritePiece, 9> pieces;
    if (SliceSprite(*sprite, sprite->bounds, 1, pieces) > 0) {
      shape = pieces[0].rect;
      uv = pieces[0].uv;
    }
    texture = sprite->texture.get();
  }
  // Drawn in storage order, with newer particles added after older ones under the same key.
  for (const Particle& p : particles_) {
    const float life = p.age / p.lifetime;
    const float size = p.size * SizeFactor(life);
    const Color color = Multiply(p.color, ColorFactor(life));
    if (color.a <= 0 || size == 0) continue;
    // Only the centre goes through the node's full matrix. The corners take its scale but not its
    // rotation, so turning the node moves local particles around without tilting their pictures.
    const Vec3 at = local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
    const float turn = p.rotation * kDegToRad;
    const float c = std::cos(turn), s = std::sin(turn);
    // Turned about the view axis: a particle always faces the camera.
    const auto corner = [&](float x, float y, float u, float v) {
      // Scaled before turning, so a non-uniform node scale stretches the sprite along its own
      // axes.
      x *= size * scale.x;
      y *= size * scale.y;
      const Vec4 screen = view.worldToScreen * Vec4(at.x + x * c - y * s, at.y + x * s + y * c, at.z, 1);
      return Vertex{{screen.x, screen.y}, {u, v}, color};
    };
    // Corners run counter-clockwise from the bottom left. The lower ones take uv.Top(), the larger
    // v, because v grows down the image while y grows up.
    view.list->AddQuad(
        texture,
        {corner(shape.x, shape.y, uv.x, uv.Top()), corner(shape.Right(), shape.y, uv.Right(), uv.Top()),
         corner(shape.Right(), shape.Top(), uv.Right(), uv.y), corner(shape.x, shape.Top(), uv.x, uv.y)},
        Key(), view.clip);
  }
}

// RegisterGraphicsComponents does not include this type, so content with particle systems needs
// this call as well.
void RegisterParticleComponents() { ComponentTypes::Register<ParticleSystem>("ParticleSystem"); }

}  // namespace holdout
