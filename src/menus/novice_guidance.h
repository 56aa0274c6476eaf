#pragma once

#include <string>
#include <vector>

#include "menus/menu_base.h"
#include "menus/novice_guidance_manager.h"
#include "scene/ref.h"

namespace holdout {

class Animator;
class EnemyBase;
class Node;
class Routine;
class Text;
template <class C>
class Schema;

/// The overlay's widgets and the points its hand goes to. An overlay leaves unset what its scene
/// does not need.
class NoviceGuidanceView final : public MenuViewBase {
 public:
  static void Describe(Schema<NoviceGuidanceView>& schema);

  /// The dimming layer.
  Ref<Node> MaskImage;
  /// The pointing hand.
  Ref<Node> TouchImage;
  /// A copy of the shop's buy button, over it, that the hand presses.
  Ref<Node> BugImage;
  Ref<Node> BugButton;
  std::vector<Ref<Node>> LevelUpImage;
  std::vector<Ref<Node>> LevelUpButton;
  Ref<Node> StartGameImage;
  Ref<Node> StartGameButton;
  Ref<Text> StartGameText;
  std::vector<Ref<Node>> LevelUpPoint;
  Ref<Node> BuyPoint;
  Ref<Node> StartPoint;
  /// The mark over the zombie to shoot.
  Ref<Node> TargetImageTransform;
  /// Marks that follow one point.
  std::vector<Ref<Node>> Circles;
  Ref<Node> CirclesPoint;
  Ref<Node> ChangeRightImage;
  Ref<Node> ChangeRightButton;
  Ref<Node> ChangeRightPoint;
};

/// The tutorial's overlay: a pointing hand over a dimmed screen, one in the main scene and one in the
/// HUD. In the shop its own copies of the shop's buttons take the guided press; in a level it marks the
/// zombie to shoot or the prop to tap, and the tap step can slow the game towards a stop until the
/// player taps.
class NoviceGuidance final : public MenuBase {
 public:
  static constexpr const char* HandTouchName = "touch";
  static constexpr const char* HandTouchFastName = "touchFast";
  static constexpr const char* HandTapName = "touch";
  static constexpr const char* HandPressName = "touch";
  static constexpr const char* ResetName = "reset";

  static void Describe(Schema<NoviceGuidance>& schema);

  void Init() override;
  void SetcCurrState(NoviceGuidanceState state) { currState = state; }
  void SetLevelUpIndex(int index) { levelUpIndex = index; }
  int LevelUpIndex() const { return levelUpIndex; }
  bool NeedSlow() const { return needSlow; }
  /// Puts the hand where the step points.
  void SetPos(int step);
  /// Sets the hand animation's flag `name`.
  void PlayAnima(const std::string& name);
  void HidelEVELUp();
  void HideStartNG();
  /// `needSlow`: the game runs at `startSpeed`; `needpause`: then it slows on to a stop over about
  /// `totalTime` seconds of real time.
  void SetSlow(bool needSlow, bool needpause, float startSpeed, float totalTime);
  Routine SlowToPause(float totalTime);
  /// The hand animation presses and lifts.
  void HandTouchStart();
  void HandTouchEnd();

  Ref<NoviceGuidanceView> view;
  Ref<Animator> animator;
  /// The zombie the fast-shoot step marks.
  Ref<EnemyBase> targetZombie;
  bool needSlow = false;
  bool needPause = false;
  int levelUpIndex = 0;
  NoviceGuidanceState currState = NoviceGuidanceState::DONT_NEED;

 protected:
  void Start() override { Init(); }
  void Update() override;

 private:
  void PlaceHand(const Node* point);
  void PlaceAtWorld(Node& widget, const Vec3& world);
  void PlaceHandAtMarker(int number);
  void FindTarget();
  void FollowTarget();
  /// Hides the overlay's copies of the shop's buttons; the step then shows its own.
  void HideButtons();
};

}  // namespace holdout
