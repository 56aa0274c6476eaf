#pragma once

#include <vector>

#include "scene/component.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

template <class C>
class Schema;

/// The gas bottle a balloon floater drops: it arcs down on a precomputed curve and bursts in a green
/// cloud on the survivor it hits. It cannot be shot.
class ThrowenBottle final : public Component {
 public:
  static void Describe(Schema<ThrowenBottle>& schema);

  void Init(const Vec3& startPoint, const Vec3& endPoint, float damage);
  void GetHit(float) {}
  /// The burst on a survivor.
  void Active();
  /// Leaves the trail behind; nothing calls it.
  void RemoveParFromSelf();

  Vec3 startPoint{0, 0, 0};
  Vec3 endPoint{0, 0, 0};
  Vec3 highPoint{0, 0, 0};
  float damage = 0;
  float hp = 0;
  int pointCount = 0;
  int index = 0;
  std::vector<Vec3> movePoints;
  Ref<Node> SmoothPar;

 protected:
  void Start() override;
  void Update() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Touch(Collider& other);
  /// The next point of the arc; a miss simply vanishes once it is used up.
  void Advance();
  bool ended_ = false;
};

}  // namespace holdout
