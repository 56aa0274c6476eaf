#pragma once

#include <string>
#include <vector>

#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

class Animator;
class Node;
class SpriteRenderer;

/// The darkened look of a prop that a scene trigger has switched off: every sprite below the prop's
/// own object at half its red, green and blue. Switching off twice keeps the first saved colours.
struct SpriteDimming {
  void Dim(Node& root);
  /// Gives back the saved colours; with none saved nothing changes.
  void Restore();

  std::vector<Ref<SpriteRenderer>> clips;
  std::vector<Color> colorsBeforeUnable;
  bool dimmed = false;
};

/// A falling prop's parachute: rays from its bottom corners find the floor, and landing closes the
/// canopy and clears it away.
struct ParachuteDescent {
  /// The descent's content fields, on the prop that carries it.
  template <class S>
  static void DescribeDescent(S& schema) {
    schema.Field("LeftPoint", &ParachuteDescent::LeftPoint)
        .Field("RightPoint", &ParachuteDescent::RightPoint)
        .Field("Parachute", &ParachuteDescent::Parachute)
        .Field("Speed", &ParachuteDescent::Speed)
        .Field("endName", &ParachuteDescent::endName);
  }

  /// True when one of three rays down from the bottom edge, each `rayLength` long, meets a floor.
  bool CheckLand(float rayLength) const;
  /// Closes the canopy where `at` stands and removes it 5 s later.
  void Land(Node& at);

  Ref<Node> LeftPoint;
  Ref<Node> RightPoint;
  Ref<Node> Parachute;
  Ref<Animator> animator;
  std::string endName = "skipToEnd";
  float Speed = 1.8f;
  bool hasLand = false;
};

}  // namespace holdout
