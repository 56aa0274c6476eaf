#pragma once

#include <vector>

#include "scene/component.h"
#include "scene/ref.h"

namespace holdout {

class ThrowenObj;
template <class C>
class Schema;

/// The game scene's register of thrown objects: it numbers them for the replay and counts the ones
/// shot down.
class ThrowenObjManager final : public Component {
 public:
  static void Describe(Schema<ThrowenObjManager>& schema);
  /// The scene's registry, or none; it logs nothing.
  static ThrowenObjManager* Instance() { return instance_.Get(); }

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

 private:
  static inline Ref<ThrowenObjManager> instance_;
};

}  // namespace holdout
