#pragma once

#include <memory>
#include <vector>

#include "scene/component.h"
#include "scene/routine.h"

namespace holdout {

template <class C>
class Schema;
struct Sprite;

/// An effect that plays when the factory makes it and then goes away.
class ParticlesBase : public Component {
 public:
  static void Describe(Schema<ParticlesBase>& schema);

  /// Plays variant `index`.
  virtual void PlayByIndex(int /*index*/) {}
  /// Plays the effect.
  virtual void PlayByIndex() {}
  void SetDuration(float duration) { Duration = duration; }

  float Duration = 0;  // seconds of scaled time
};

/// The plain effect: it removes itself after its duration.
class AutoDestoryPar final : public ParticlesBase {
 public:
  static void Describe(Schema<AutoDestoryPar>& schema);
  void PlayByIndex() override;
  using ParticlesBase::PlayByIndex;
};

/// A blood splash with several looks, chosen by its animation trigger "Play" + the variant.
class BloodPar final : public ParticlesBase {
 public:
  static void Describe(Schema<BloodPar>& schema);
  void PlayByIndex(int index) override;
  /// Made by name, it plays its first look, so that it too goes away.
  void PlayByIndex() override;
};

/// A dust puff with several looks, chosen the same way.
class DustPar final : public ParticlesBase {
 public:
  static void Describe(Schema<DustPar>& schema);
  void PlayByIndex(int index) override;
  /// Made by name, it plays its first look, so that it too goes away.
  void PlayByIndex() override;
};

/// A blood stain on the scenery: one of its pictures shows for the duration, then it fades.
class BGBlood final : public ParticlesBase {
 public:
  static void Describe(Schema<BGBlood>& schema);
  void PlayByIndex(int index) override;
  /// Made by name, it plays its first look, so that it too goes away.
  void PlayByIndex() override;

  std::vector<std::shared_ptr<Sprite>> BloodImage;

 private:
  Routine FadeAway();
};

}  // namespace holdout
