#pragma once

#include <vector>

#include "framework/scene_instance.h"
#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class ThrowenObj;
template <class C>
class Schema;

/// The game scene's register of thrown objects: it numbers them for the replay and counts the ones
/// shot down.
class ThrowenObjManager final : public Component, public SceneInstance<ThrowenObjManager> {
 public:
  static constexpr const char* kInstanceName = "ThrowenObjManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Silent;

  static void Describe(Schema<ThrowenObjManager>& schema);

  void Init() {}
  void Add(ThrowenObj* target);
  void Del(ThrowenObj* target);
  void HitRemove(const ThrowenObj* target);
  ThrowenObj* FindThrowenByID(int ID) const;
  int TotalHitCountPercent() const;
  int HitalbeThrowenObjHitPercent() const;

  std::vector<Ref<ThrowenObj>> _throwens;
  int totalCount = 0;
  int hitCount = 0;
  int totalHitableThrowenObjCount = 0;
  int hitalbeThrowenObjHitCount = 0;

 protected:
  void Awake() override;
};

}  // namespace holdout
