#pragma once

#include <string>
#include <vector>

#include "framework/animator_listener.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class Animator;
class AudioSource;
class Collider;
class SpriteRenderer;
class SurvivorBase;
struct PlayerEventArgs;
template <class C>
class Schema;

/// The survivors' vehicle. It has no health of its own: it passes blows on its hit box to its owner,
/// shows the owner's health, flinches or flashes red when hit, and, when animated, drives the
/// survivors in and, after a lost level, away.
class SurvivorCar final : public Component {
 public:
  static void Describe(Schema<SurvivorCar>& schema);

  /// The drive-in has arrived: the real survivors appear on the vehicle.
  void PlayCarIdle();
  void GetWin(const PlayerEventArgs& e);
  void OnHit(const PlayerEventArgs& e);
  void ChangeHpBar(float hpPercent);
  void PlayCarAccelerate();
  void StopPlayCarIdle();
  void PlayCarStartsStopsName();

  std::string BeHitName = "BeHit";
  std::string MoveBackName = "MoveBack";
  /// Which living survivor owns the vehicle.
  int TargetIndex = 0;
  /// The sprites that flash red on a hit.
  std::vector<Ref<SpriteRenderer>> Clips;
  /// How much the flash fades each frame.
  float reduceRate = 0.05f;
  bool isHitting = false;
  /// A blow that leaves the owner alive cannot bring it below half its health.
  bool needLockHP = false;
  Ref<Node> Slider;
  Ref<SpriteRenderer> ColorSlider;
  Ref<Animator> animator;
  /// The survivor drawn as part of the vehicle while it drives.
  Ref<Node> DrovPart;
  /// Where the real survivors ride once it has arrived.
  Ref<Node> DrovFollowPoint;
  Ref<SurvivorBase> Owner;
  Ref<Collider> PlaneCollider;
  Ref<AudioSource> carIdleSource;
  bool HasAnima = false;
  Ref<Node> CarHitListener;
  Ref<AudioSource> hitAudio;
  Ref<AudioSource> deathAudio;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// A sound at the vehicle; only `keep` is given a new source.
  void PlaySoundOnce(Ref<AudioSource>& keep, const std::string& name);
};

/// Relays the vehicle animation's arrival event to the vehicle.
class SurvivorCarListener final : public AnimatorListener<SurvivorCar> {
 public:
  static void Describe(Schema<SurvivorCarListener>& schema);

  void PlayCarIdle();
};

/// Marks a collider of the vehicle.
class SurvivorCarCollider final : public Component {
 public:
  static void Describe(Schema<SurvivorCarCollider>& schema);

  Ref<Node> ColliderPoint;
};

}  // namespace holdout
