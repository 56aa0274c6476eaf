#pragma once

#include <vector>

#include "menus/menu_base.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

class GridLayout;
class Node;
class ShopMenu;
class WeaponShow;
template <class C>
class Schema;

/// The carousel's widgets: the strip of cards, the points that give its centre and spacing, and a
/// button over it.
class WeaponShowCircleView final : public MenuViewBase {
 public:
  static void Describe(Schema<WeaponShowCircleView>& schema);

  /// Lays the cards one spacing apart (`invoke`, in the strip's own units) and collects them.
  void InitView(float invoke);
  using MenuViewBase::InitView;

  Ref<Node> ChooseButton;
  Ref<Node> CenterPoint;
  Ref<Node> LeftPoint;
  Ref<Node> RightPoint;
  Ref<GridLayout> WeapponShowsGrip;
  std::vector<Ref<WeaponShow>> WeaponShows;
};

/// The shop's strip of weapon cards: dragged or stepped along x, snapped so that one card sits in the
/// middle, the others shrunk and faded by their distance, weapons not owned dimmed, and only the middle
/// card's show playing.
class WeaponShowCircle final : public MenuBase {
 public:
  static void Describe(Schema<WeaponShowCircle>& schema);

  void Init() override;
  int CurrIndex() const { return currIndex; }
  int TotalWeaponCount() const { return static_cast<int>(Cards().size()); }
  bool IsDropping() const { return isDropping; }
  /// The centred card's weapon id.
  int GetWeaponType() const;
  void SetUnuseful(bool value) { isUnuseful = value; }

  /// The right-most weapon after the equipped one that is not owned and costs at most `price`; the
  /// equipped weapon when there is none.
  int GetBestWeaponType(int price) const;
  int GetIndexByWeaponType(int type) const;
  Node* GetWeaponShowGridByType(int type) const;
  /// The centred card lies left of the right-most owned weapon (card 0 not counted).
  bool CheckChooseLeft() const;

  /// Centres the card of `type` at once.
  void DropTo(int type);
  /// The new-weapon tip's slide: after a short pause the strip glides to `type` and tells the shop.
  void DropToSlow(int type, ShopMenu* shop);
  void DropMoveLeft();
  void DropMoveRight();
  void DropMoveWithClick(float distance);

  void StopWeaponAnima();
  void StopWeaponAnimaPlus();
  void ReflashUI();
  void SetNullNameTrigger();
  void OnChooseButtonClick();

  Ref<WeaponShowCircleView> view;
  int currIndex = 0;
  float startScale = 1;
  float minScale = 0.5f;
  float itemsInvoke = 0;
  float maxLeftDropDistance = 0;
  float maxRightDropDistance = 0;
  float transformInvoke = 0;
  Vec2 prevMousePoint{0, 0};
  Vec2 startMousePoint{0, 0};
  float dropCheckDist = 30;
  bool isDropping = false;
  bool isStartDrop = false;
  float targetGridPos = 0;
  float moveLerpSpeed = 5;
  bool isForce = false;
  bool isArrave = true;
  Ref<ShopMenu> shopMenu;
  bool isSlowForce = false;
  bool canLowForceMove = false;
  bool isUnuseful = false;

 protected:
  void Start() override { Init(); }
  void Update() override;

 private:
  const std::vector<Ref<WeaponShow>>& Cards() const;
  Node* Strip() const;
  float Centre() const;
  /// The index whose card lies nearest the centre for the strip at `x`.
  int IndexAt(float x) const;
  void FollowPointer();
  void MoveStrip();
  void FadeCards();

  double slowStartedAt_ = 0;
};

}  // namespace holdout
