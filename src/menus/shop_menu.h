#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/all_weapon_data.h"
#include "menus/menu_base.h"
#include "scene/math.h"
#include "scene/ref.h"

namespace holdout {

class Image;
class Node;
class Text;
class WeaponShowCircle;
template <class C>
class Schema;

/// One upgrade track of the equipped weapon: its four level pips, its price and its buy button.
class WeaponLevelUpItemView final : public MenuViewBase {
 public:
  static void Describe(Schema<WeaponLevelUpItemView>& schema);

  /// Takes the item's first image and its colour as the look to come back to.
  void InitView() override;

  std::vector<Ref<Node>> SliderObjs;
  Ref<Text> PriceText;
  Ref<Node> BuyButton;
  Ref<Node> NormalViews;
  Ref<Node> MaxView;
  Ref<Node> CornerMark;
  Ref<Image> BGImage;
  Color StartColor{1, 1, 1, 1};
  std::string NoMoneyColor = "8D8D8DFF";
};

/// The shop's widgets.
class ShopView final : public MenuViewBase {
 public:
  static void Describe(Schema<ShopView>& schema);

  /// Names each upgrade item by its track, which its button's action reads back.
  void InitView() override;

  Ref<Node> BackButton;
  Ref<Text> WeaponName;
  Ref<Node> PriceObj;
  Ref<Node> EnoughObj;
  Ref<Node> BuyButton;
  Ref<Image> Paper;
  Ref<Text> PriceText;
  Ref<Node> LevelUpItems;
  std::vector<Ref<WeaponLevelUpItemView>> ItemViews;
  /// The start button, and the level it launches.
  Ref<Node> MapButton;
  Ref<Node> NewTipsButton;
  Ref<Node> NextPageButton;
  Ref<Node> PrevPageButton;
  Ref<Text> LevelCountText;
  Ref<WeaponShowCircle> WeaponShow;
  Ref<Node> EquipButton;
  /// Laid over the shop to swallow touches while the new-weapon tip slides.
  Ref<Node> MainMask;
};

/// The weapon shop, screen 3, between levels: a carousel of weapon cards, and for the one in the middle
/// its price and buy button, its equip button, or the four upgrades of the equipped weapon. Its start
/// button launches the next unbeaten level through the loading scene.
class ShopMenu final : public MenuBase {
 public:
  static void Describe(Schema<ShopMenu>& schema);

  /// Runs every time the shop opens; its wiring only the first time.
  void Init() override;
  void OnBackButtonClick();
  void OnMapButtonClick();
  void OnLeftButtonClick();
  void OnRightButtonClick();
  void OnBuyButtonClick();
  void OnEquipButtonClick();
  /// An item's buy button; the button's name is its track.
  void OnLevelUpClick(const Node& sender);
  /// The tutorial's upgrade of track `index`.
  void OnLevelUpButtonClick(int index);

  void ReflashWeaponData();
  void ReflashUI();
  void CheckAndSetWeapon();

  /// Points at the new weapon `type` and slides the carousel there, taking no touches meanwhile.
  void NewTipsButtonShow(int type);
  void SetUntouchable();
  void SlowMoveEnd();

  // The tutorial's hold on the shop.
  void HideBack();
  void ShowBack();
  void HideStart();
  void ShowStart();
  bool GetStartButtonActive() const;
  bool GetStartButtonRealActive() const;
  bool GetforceMapButton() const { return forceMapButton; }
  std::string GetMapText() const;
  void ChangeLeftButtonClick();
  bool CheckWeaponChooseLeft() const;
  void SetBuyButtonClick();
  void SetBuyButtonUnclick();
  void SetFirstVersionLevelUpButtonClick();
  void SetFirstVersionLevelUpButtonUnclick();

  Ref<ShopView> view;
  int currWeaponIndex = 0;
  int currWeaponID = 0;
  WeaponData weaponData;
  bool forceMapButton = false;

 protected:
  void OnEnable() override { Init(); }
  void Update() override;

 private:
  /// Wraps a button's action: nothing while the carousel is dragged, else the click and the action.
  void Wire(const Ref<Node>& button, std::function<void()> action, bool isArrow = false);
  WeaponShowCircle* Carousel() const;
  void SetWeaponRow(int weapon);
  void ShowItem(WeaponLevelUpItemView& item, int level, int coins, const Color& noMoney);
};

}  // namespace holdout
