#pragma once

#include <string>

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// A piece the gun throws out, which spins until it lands and then sounds once.
class EjectedPiece : public Component {
 public:
  bool hasCollide = false;
  float startRotation = 1;
  bool _needRotate = false;
  std::string _collideAudioName;

 protected:
  void Start() override { hasCollide = false; }
  void Update() override;
  void OnContactEnter(const Contact&) override;
};

/// A spent casing.
class Shell final : public EjectedPiece {
 public:
  static void Describe(Schema<Shell>& schema);

  /// Spins the way of the sign of `startRotation`; an empty sound is the casing's.
  virtual void Init(float startRotation, const std::string& collideAudioName);
};

/// A dropped magazine clip: it moves in front of the units a moment after it falls.
class Cartridge final : public EjectedPiece {
 public:
  static void Describe(Schema<Cartridge>& schema);

  /// An empty sound is the clip's.
  virtual void Init(float invokeTime, const std::string& collideAudioName);
  void ChangeOrderInLayer();
};

}  // namespace holdout
