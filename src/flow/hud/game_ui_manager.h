#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "enemies/enemy_type.h"
#include "framework/scene_instance.h"
#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class Node;
class Player;
template <class C>
class Schema;

/// The game scene's HUD: pause, wave bar, banners, tutorial overlays and the settlement.
class GameUIManager final : public MenuBase, public SceneInstance<GameUIManager> {
 public:
  static constexpr const char* kInstanceName = "GameUIManager";
  static constexpr MissingInstanceLog kMissingLog = MissingInstanceLog::Silent;
  static void Describe(Schema<GameUIManager>&) {}
  /// Opens the settlement screen over the finished level.
  void OnSettlementEnter() {}

  /// Keeps the last ten hit values for the debug text.
  void SetHitDamage(float damage) {
    hitDamages.push_back(damage);
    if (hitDamages.size() > 10) hitDamages.erase(hitDamages.begin());
  }
  /// A HUD effect at the screen place of a point of the level.
  void PlayParticle(std::string_view, Node*, int, float, bool) {}
  void ShowBossWarning(EnemyType) {}
  /// True while the boss banner is not showing.
  bool BossWarningCheck() const { return true; }

  bool isPause = false;
  Ref<Player> player;
  std::vector<float> hitDamages;

 protected:
  void Awake() override { RegisterInstance(this); }
};

}  // namespace holdout
