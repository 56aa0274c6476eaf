#pragma once

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class EnemyBase;
template <class C>
class Schema;

/// An arrow that points from the middle of the view towards an enemy, shortening as it comes near.
class EnemyPointer final : public Component {
 public:
  static void Describe(Schema<EnemyPointer>& schema);

  Ref<Node> pointer;
  Ref<Node> pointer2;
  Ref<EnemyBase> Enemy;
  bool needPointer = false;
  float startDict = 0;
  float offset = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Place();
};

}  // namespace holdout
