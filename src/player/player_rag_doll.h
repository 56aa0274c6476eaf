#pragma once

#include <vector>

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;
class Collider;

/// The gunner's rag doll: it takes his exact pose and look when he dies, and falls by its own physics.
class PlayerRagDoll final : public Component {
 public:
  static void Describe(Schema<PlayerRagDoll>&) {}

  void SetOwner(Node* owner);
  /// Collects every object below `parent`, depth first.
  void Recursive(Node* parent);
  /// Poses the slots like the children of `parent`, and hands their looks over.
  void SetInfo(Node* parent);

  Ref<Node> target;
  std::vector<Ref<Node>> slots;
};

/// Lets a touch on the gunner's collider drag him about.
class PlayerPosSet final : public Component {
 public:
  static void Describe(Schema<PlayerPosSet>&) {}

  Ref<Node> owner;
  Vec2 touchStartPosOffset{0, 0};
  bool hasSet = false;
  Ref<Collider> collider;

 protected:
  void Start() override;
  void Update() override;

 private:
  void TakeOwner();
};

}  // namespace holdout
