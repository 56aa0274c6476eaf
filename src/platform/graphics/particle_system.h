#pragma once

#include <memory>
#include <vector>

#include "graphics/renderer.h"
#include "scene/enum_names.h"
#include "scene/math.h"

namespace holdout {

struct Sprite;
template <class R>
class RecordSchema;

/// A number drawn afresh for each particle between two ends; content writes one number or [min, max].
struct ParticleRange {
  float min = 0;
  float max = 0;
  /// One draw from the engine's generator (none when both ends are equal).
  float Draw() const;
};

/// Where particles are born and which way they set off, in the system's own space.
enum class ParticleShape {
  Point,   // at the centre, outward in the plane within the arc
  Circle,  // in the plane within the radius and the arc, outward from the centre
  Box,     // anywhere in the box, along +z
  Cone,    // from a disc of the radius, along +z spread by the angle
};

/// Where particles live once born: moving with the system, or left behind in the world.
enum class ParticleSpace { Local, World };

template <>
struct EnumNames<ParticleShape> {
  static constexpr EnumName<ParticleShape> kNames[] = {{"Point", ParticleShape::Point},
                                                       {"Circle", ParticleShape::Circle},
                                                       {"Box", ParticleShape::Box},
                                                       {"Cone", ParticleShape::Cone}};
};
template <>
struct EnumNames<ParticleSpace> {
  static constexpr EnumName<ParticleSpace> kNames[] = {{"Local", ParticleSpace::Local},
                                                       {"World", ParticleSpace::World}};
};

/// A number of particles emitted at once, `time` seconds into each cycle, repeated `cycles` times.
struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
  static void Describe(RecordSchema<ParticleBurst>& schema);
};

/// A size factor at a point of a particle's life, 0 at birth and 1 at death.
struct ParticleSizeKey {
  float time = 0;
  float size = 1;
  static void Describe(RecordSchema<ParticleSizeKey>& schema);
};

/// A colour factor at a point of a particle's life.
struct ParticleColorKey {
  float time = 0;
  Color color;
  static void Describe(RecordSchema<ParticleColorKey>& schema);
};

/// An effect of many small sprites or coloured squares (blood, dust, sparks, smoke) that are born by a
/// rate and in bursts, fly, fall, fade and die. It draws them as a renderer of its own.
class ParticleSystem final : public Renderer {
 public:
  /// One living particle. Its position is in the system's space: local or world.
  struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;  // degrees about the view axis
    float spin = 0;      // degrees a second
    Color color;
  };

  static void Describe(Schema<ParticleSystem>& schema);

  /// Starts emitting from the start of a cycle; a system that plays already goes on.
  void Play();
  /// Ends emission; the particles in flight live out their lives, unless `clear`.
  void Stop(bool clear = false);
  /// Removes every particle now.
  void Clear();
  /// Emits `count` particles at once, playing or not.
  void Emit(int count);
  /// Moves the system on by `seconds`, as the frame loop does.
  void Simulate(float seconds);

  bool IsPlaying() const { return playing_; }
  /// Playing, or with particles left.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  /// Seconds into the current cycle.
  float CycleTime() const { return time_; }

  // Settings, as content writes them.
  float duration = 5;
  bool looping = true;
  bool prewarm = false;
  bool playOnAwake = true;
  float startDelay = 0;
  ParticleRange startLifetime{5, 5};
  ParticleRange startSpeed{5, 5};
  ParticleRange startSize{1, 1};
  ParticleRange startRotation{0, 0};  // degrees
  ParticleRange spin{0, 0};           // degrees a second
  Color startColor;
  float gravityModifier = 0;  // of the world's 9.81 down
  ParticleSpace simulationSpace = ParticleSpace::Local;
  int maxParticles = 1000;
  float rateOverTime = 10;  // particles a second
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float radius = 1;
  float radiusThickness = 1;  // 0 emits from the edge of the circle alone, 1 from all of it
  float arc = 360;            // degrees of the circle, from +x counter-clockwise
  float angle = 25;           // degrees of the cone's spread from its axis
  Vec3 boxSize{1, 1, 1};
  std::vector<ParticleSizeKey> sizeOverLifetime;    // none: the start size throughout
  std::vector<ParticleColorKey> colorOverLifetime;  // none: the start colour throughout
  std::shared_ptr<Sprite> sprite;                   // none: plain squares

  bool WorldBounds(Rect& out) const override;
  void Render(const RenderView& view) const override;

 protected:
  /// Shown again, a system that plays on awake starts afresh.
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void EmitOne(const Mat4& toWorld);
  void RunEmission(float from, float to, bool toTheEnd);
  float SizeFactor(float life) const;
  Color ColorFactor(float life) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0;
  float delayLeft_ = 0;
  float toEmit_ = 0;  // the fraction of a particle owed by the rate
};

/// Makes the particle system known to content.
void RegisterParticleComponents();

}  // namespace holdout
