/*
 * Runs the weapon shop: it shows the card in the middle of the carousel, sells and equips weapons,
 * and raises upgrade levels. Init wires the buttons once and refreshes the screen on every
 * opening; Update refreshes it again each frame. Both first copy the carousel's weapon into
 * currWeaponID and weaponData, then redraw from these and the player's data, so the click handlers
 * work on the weapon last copied. The tutorial guide is told of steps along the way, and
 * forceMapButton lets it keep the start button hidden.
 */
#include "menus/shop_menu.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "data/user_level_manager.h"
#include "flow/game_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/qeth_debug.h"
#include "framework/tools.h"
#include "menus/novice_guidance_manager.h"
#include "menus/ugui_press_event_trigger.h"
#include "menus/ui_manager.h"
#include "menus/user_info_menu.h"
#include "menus/weapon_show_circle.h"
#include "player/weapon_type.h"
#include "scene/enum_names.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "ui/image.h"
#include "ui/text.h"

namespace holdout {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kAffordable{0, 0, 0, 1};
constexpr Color kTooDear{1, 0, 0, 1};

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

bool Shown(const Ref<Node>& node) { return node && node->ActiveSelf(); }

/// The image a button swaps its picture on, which is the one the shop tints.
Image* ButtonPicture(const Ref<Node>& button) {
  if (!button) return nullptr;
  // A button without an ImageButtonView, or one with no TargetImage, falls back to the image on
  // its own node.
  if (const auto* look = button->GetComponent<ImageButtonView>(); look && look->TargetImage)
    return look->TargetImage.Get();
  return button->GetComponent<Image>();
}

void Tint(Image* image, const Color& color) {
  if (image) image->SetColor(color);
}

GameDataManager& Data() { return *GameDataManager::Instance(); }

NoviceGuidanceManager* Guide() { return NoviceGuidanceManager::Instance(); }

// Plays at the node's parent, or at the node itself when it has none. The const_cast is there
// because the node arrives const while Play is handed a mutable one.
void PlayAtParent(const Node& node, const std::string& key) {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    audio->Play(key, node.Parent() ? node.Parent() : const_cast<Node*>(&node), true, false);
}

}  // namespace

void WeaponLevelUpItemView::Describe(Schema<WeaponLevelUpItemView>& schema) {
  schema.Field("SliderObjs", &WeaponLevelUpItemView::SliderObjs)
      .Field("PriceText", &WeaponLevelUpItemView::PriceText)
      .Field("BuyButton", &WeaponLevelUpItemView::BuyButton)
      .Field("NormalViews", &WeaponLevelUpItemView::NormalViews)
      .Field("MaxView", &WeaponLevelUpItemView::MaxView)
      .Field("CornerMark", &WeaponLevelUpItemView::CornerMark)
      .Field("NoMoneyColor", &WeaponLevelUpItemView::NoMoneyColor);
}

// An item with no image keeps a null BGImage and the default white StartColor, and ShowItem then
// skips the background.
void WeaponLevelUpItemView::InitView() {
  std::vector<Image*> images;
  GetNode().GetComponentsInChildren(images);
  BGImage = images.empty() ? nullptr : images.front();
  if (BGImage) StartColor = BGImage->GetColor();
}

void ShopView::Describe(Schema<ShopView>& schema) {
  schema.Field("BackButton", &ShopView::BackButton)
      .Field("WeaponName", &ShopView::WeaponName)
      .Field("PriceObj", &ShopView::PriceObj)
      .Field("EnoughObj", &ShopView::EnoughObj)
      .Field("BuyButton", &ShopView::BuyButton)
      .Field("Paper", &ShopView::Paper)
      .Field("PriceText", &ShopView::PriceText)
      .Field("LevelUpItems", &ShopView::LevelUpItems)
      .Field("ItemViews", &ShopView::ItemViews)
      .Field("MapButton", &ShopView::MapButton)
      .Field("NewTipsButton", &ShopView::NewTipsButton)
      .Field("NextPageButton", &ShopView::NextPageButton)
      .Field("PrevPageButton", &ShopView::PrevPageButton)
      .Field("LevelCountText", &ShopView::LevelCountText)
      .Field("WeaponShow", &ShopView::WeaponShow)
      .Field("EquipButton", &ShopView::EquipButton)
      .Field("MainMask", &ShopView::MainMask);
}

void ShopView::InitView() {
  for (size_t i = 0; i < ItemViews.size(); ++i) {
    // A gap is skipped but still counts: with item 1 missing, the one after it is still named 2,
    // which keeps the names in step with the indexes of the weapon's levels.
    if (!ItemViews[i]) continue;
    ItemViews[i]->InitView();
    ItemViews[i]->GetNode().SetName(std::to_string(i));
  }
}

void ShopMenu::Describe(Schema<ShopMenu>& schema) { schema.Field("view", &ShopMenu::view); }

WeaponShowCircle* ShopMenu::Carousel() const { return view ? view->WeaponShow.Get() : nullptr; }

// The checks run at the click, not at the wiring, so they see the carousel as it is then. A
// blocked click makes no sound. Arrows are also blocked while isUnuseful is set; the other buttons
// are not. With no carousel each click goes through.
void ShopMenu::Wire(const Ref<Node>& button, std::function<void()> action, bool isArrow) {
  AddButton(button.Get(), [this, isArrow, action = std::move(action)] {
    const WeaponShowCircle* carousel = Carousel();
    if (carousel && carousel->IsDropping()) return;
    if (isArrow && carousel && carousel->isUnuseful) return;
    PlayClickAudio();
    action();
  });
}

void ShopMenu::Init() {
  // hasInit is set only at the end of this block, so an Init that finds no view wires nothing and
  // the next one tries again.
  if (!hasInit) {
    if (!view) view = GetComponent<ShopView>();
    if (!view) return;
    view->InitView();
    if (WeaponShowCircle* carousel = Carousel()) carousel->Init();
    Wire(view->BackButton, [this] { OnBackButtonClick(); });
    Wire(view->MapButton, [this] { OnMapButtonClick(); });
    Wire(
        view->PrevPageButton, [this] { OnLeftButtonClick(); }, true);
    Wire(
        view->NextPageButton, [this] { OnRightButtonClick(); }, true);
    Wire(view->BuyButton, [this] { OnBuyButtonClick(); });
    Wire(view->EquipButton, [this] { OnEquipButtonClick(); });
    Wire(view->MainMask, [] {});
    for (const Ref<WeaponLevelUpItemView>& item : view->ItemViews)
      if (item && item->BuyButton) {
        const Ref<Node> button = item->BuyButton;
        Wire(button, [this, button] {
          if (button) OnLevelUpClick(*button);
        });
      }
    hasInit = true;
  }
  SetShown(view->NewTipsButton, false);
  if (NoviceGuidanceManager* guide = Guide()) guide->LevelUpCheck();
  GameDataManager& data = Data();
  WeaponShowCircle* carousel = Carousel();
  const int chosen = data.SelfData().ChooseWeapon;
  // Without a carousel the best weapon is taken to be the chosen one, so only a chosen weapon the
  // player does not own can bring up the tip.
  const int best = carousel ? carousel->GetBestWeaponType(data.GetCoins()) : chosen;
  if (best != chosen || !data.CheckWeaponListByID(chosen)) {
    if (NoviceGuidanceManager* guide = Guide()) guide->BuyGunCheck();
    NewTipsButtonShow(best);
  }
  if (NoviceGuidanceManager* guide = Guide()) guide->StartGameCheck();
  // Filled from the chosen weapon first, so the fields hold data even without a carousel, when
  // ReflashWeaponData changes nothing.
  SetWeaponRow(chosen);
  if (carousel) carousel->DropTo(chosen);
  ReflashWeaponData();
  ReflashUI();
}

void ShopMenu::Update() {
  if (!view) return;
  if (NoviceGuidanceManager* guide = Guide()) {
    if (CheckWeaponChooseLeft())
      guide->StartChangeLeft();
    else
      guide->ChangeLeftEnd();
  }
  // The weapon is read before the redraw; the other way round, a new card would show the previous
  // one's price and name for a frame.
  ReflashWeaponData();
  ReflashUI();
}

// The lookup returns the weapon's data and gives its row through `row`. currWeaponIndex counts
// from 1, so row 0 becomes 1.
void ShopMenu::SetWeaponRow(int weapon) {
  int row = 0;
  currWeaponID = weapon;
  weaponData = Data().GetWeaponDatazByID(weapon, row);
  currWeaponIndex = row + 1;
}

void ShopMenu::ReflashWeaponData() {
  if (const WeaponShowCircle* carousel = Carousel()) SetWeaponRow(carousel->GetWeaponType());
}

void ShopMenu::ReflashUI() {
  if (!view) return;
  GameDataManager& data = Data();
  if (view->PriceText) view->PriceText->SetText(std::to_string(weaponData.Price));
  if (view->WeaponName) view->WeaponName->SetText(weaponData.Name);
  CheckAndSetWeapon();
  SetShown(view->NextPageButton, true);
  SetShown(view->PrevPageButton, true);
  // With 5 cards, index 4 hides the next arrow and index 0 the previous one; the cards between
  // keep both.
  if (const WeaponShowCircle* carousel = Carousel()) {
    if (carousel->CurrIndex() >= carousel->TotalWeaponCount() - 1)
      SetShown(view->NextPageButton, false);
    else if (carousel->CurrIndex() <= 0)
      SetShown(view->PrevPageButton, false);
  }
  // The start button is offered only for a weapon that is both owned and equipped. Moving to
  // another card also clears forceMapButton, so the button returns once the equipped card is back
  // in the middle.
  if (currWeaponID != data.SelfData().ChooseWeapon || !data.CheckWeaponListByID(currWeaponID)) {
    SetShown(view->MapButton, false);
    forceMapButton = false;
  } else if (!forceMapButton) {
    SetShown(view->MapButton, true);
  }
  ReflashWeaponData();
  // The next level to play, capped at the last: 7 beaten of 20 shows 8, and 20 of 20 shows 20.
  if (view->LevelCountText)
    view->LevelCountText->SetText(
        std::to_string(std::min(data.GetMaxLevelCount() + 1, data.GetTotalLevelCount())));
}

// Picks one of three faces for the current weapon: not owned shows the price, owned and equipped
// shows the upgrades, owned but not equipped shows the equip button. Each branch sets all three
// groups, so nothing is left over from the card before.
void ShopMenu::CheckAndSetWeapon() {
  GameDataManager& data = Data();
  const int coins = data.GetCoins();
  const Color noMoney = !view->ItemViews.empty() && view->ItemViews[0]
                            ? Tools::HexToColor(view->ItemViews[0]->NoMoneyColor)
                            : Tools::HexToColor("8D8D8DFF");
  if (!data.CheckWeaponListByID(currWeaponID)) {
    SetShown(view->LevelUpItems, false);
    SetShown(view->EquipButton, false);
    SetShown(view->PriceObj, true);
    const bool enough = coins >= weaponData.Price;
    SetShown(view->EnoughObj, enough);
    Tint(ButtonPicture(view->BuyButton), enough ? kWhite : noMoney);
    Tint(view->Paper.Get(), enough ? kWhite : noMoney);
  } else if (currWeaponID == data.SelfData().ChooseWeapon) {
    SetShown(view->LevelUpItems, true);
    SetShown(view->EquipButton, false);
    SetShown(view->PriceObj, false);
    const std::vector<int>& levels = data.GetPlayerWeaponListByID(currWeaponID);
    for (size_t t = 0; t < view->ItemViews.size() && t < levels.size(); ++t)
      if (view->ItemViews[t]) ShowItem(*view->ItemViews[t], levels[t], coins, noMoney);
  } else {
    SetShown(view->LevelUpItems, false);
    SetShown(view->PriceObj, false);
    SetShown(view->EquipButton, true);
  }
}

void ShopMenu::ShowItem(WeaponLevelUpItemView& item, int level, int coins, const Color& noMoney) {
  const int price = weaponData.LevelUpPrice(level);
  if (item.PriceText) item.PriceText->SetText(std::to_string(price));
  // A level of 2 lights pips 0 and 1 and puts out the rest.
  for (int pip = 0; pip < static_cast<int>(item.SliderObjs.size()); ++pip)
    SetShown(item.SliderObjs[pip], pip < level);
  const bool atMax = level >= DataManager::MainLevelUpCount;
  SetShown(item.BuyButton, !atMax);
  SetShown(item.NormalViews, !atMax);
  SetShown(item.CornerMark, !atMax);
  SetShown(item.MaxView, atMax);
  Image* picture = ButtonPicture(item.BuyButton);
  if (!atMax) {
    SetButtonClickable(item.BuyButton.Get());
    if (item.BGImage) item.BGImage->SetColor(item.StartColor);
    Tint(picture, item.StartColor);
  }
  const bool affordable = coins >= price;
  if (item.PriceText) item.PriceText->SetColor(affordable ? kAffordable : kTooDear);
  SetShown(item.CornerMark, affordable);
  Tint(picture, affordable ? kWhite : noMoney);
}

// Buys if needed, then equips. An owned weapon skips the payment. With too few coins nothing is
// paid, and the ownership check further down keeps the weapon from being equipped.
void ShopMenu::OnBuyButtonClick() {
  if (NoviceGuidanceManager* guide = Guide()) guide->BuyGunEnd();
  if (view) SetShown(view->NewTipsButton, false);
  GameDataManager& data = Data();
  if (data.CheckWeaponListByID(currWeaponID)) {
    Qeth_Debug::Log("try buy weapon which has already got!");
  } else if (data.GetCoins() >= weaponData.Price) {
    // The payment rides on the save that records the weapon, so neither can reach the file alone.
    data.SelfData().Coins -= weaponData.Price;
    data.SetPlayerWeaponList(weaponData.ID);
  }
  if (data.CheckWeaponListByID(currWeaponID)) OnEquipButtonClick();
  ReflashWeaponData();
  ReflashUI();
}

// currWeaponID must be an owned weapon, as nothing here checks it: OnBuyButtonClick tests
// ownership first, and the equip button is shown only for a weapon the player has.
void ShopMenu::OnEquipButtonClick() {
  Qeth_Debug::Log(std::string("装备上了武器：") + std::string(NameOf(static_cast<WeaponType>(currWeaponID))));
  Data().SetPlayerChooseWeapon(currWeaponID);
}

void ShopMenu::OnLevelUpClick(const Node& sender) {
  if (NoviceGuidanceManager* guide = Guide()) guide->LevelUpEnd();
  // A name that from_chars cannot read as a number leaves -1 here, and the range check below then
  // ends the click.
  int track = -1;
  const std::string& name = sender.Name();
  std::from_chars(name.data(), name.data() + name.size(), track);
  GameDataManager& data = Data();
  std::vector<int>& levels = data.GetPlayerWeaponListByID(currWeaponID);
  if (track < 0 || track >= static_cast<int>(levels.size())) return;
  const int level = levels[track];
  if (level > 3) {
    Qeth_Debug::LogError("level max!");
  } else if (level < 0) {
    Qeth_Debug::LogError("level min!");
  } else {
    const int price = weaponData.LevelUpPrice(level);
    if (data.GetCoins() < price) {
      if (const UIManager* ui = UIManager::Instance(); ui && ui->UserInfoMenu)
        ui->UserInfoMenu->SetGlodTextFlash();
      PlayAtParent(GetNode(), std::string(AudioName::UNUIClick));
    } else {
      // `levels` refers to the player's own list, so this changes the record itself. From level 1
      // at a price of 300, the level becomes 2 and SetCoins is handed -300, the change rather than
      // the new total.
      levels[track] = level + 1;
      PlayAtParent(GetNode(), AudioName::GetAudioByIndex(AudioName::UIClick, 1));
      data.SetCoins(-price);
    }
  }
  ReflashUI();
  if (NoviceGuidanceManager* guide = Guide()) guide->LevelUpCheck();
}

// Unlike OnLevelUpClick this takes the track directly and plays no sound. An index outside the
// list, a level already at MainLevelUpCount or too few coins leave the levels and the coins as
// they were.
void ShopMenu::OnLevelUpButtonClick(int index) {
  if (NoviceGuidanceManager* guide = Guide()) guide->LevelUpEnd();
  GameDataManager& data = Data();
  // Only an owned weapon has levels of its own; anything else would take coins for nothing.
  if (data.CheckWeaponListByID(currWeaponID)) {
    std::vector<int>& levels = data.GetPlayerWeaponListByID(currWeaponID);
    if (index >= 0 && index < static_cast<int>(levels.size())) {
      const int level = levels[index];
      const int price = weaponData.LevelUpPrice(level);
      if (level < DataManager::MainLevelUpCount && data.GetCoins() >= price) {
        levels[index] = level + 1;
        data.SetCoins(-price);
      }
    }
  }
  ReflashUI();
  Log::Info("1111111");
  if (UserLevelManager* assessment = UserLevelManager::Instance()) assessment->SetBGUsefultCount();
  if (NoviceGuidanceManager* guide = Guide()) guide->LevelUpCheck();
}

// The chosen level and the replay manager are set up before the scene change is asked for. The log
// has the number before the cap: with all 20 levels beaten it says 21, while 20 is played.
void ShopMenu::OnMapButtonClick() {
  if (NoviceGuidanceManager* guide = Guide()) guide->LevelUpEnd();
  Qeth_Debug::Log("OnMapButtonClick");
  GameDataManager& data = Data();
  data.InitLevelData();
  int level = data.GetMaxLevelCount() + 1;
  Qeth_Debug::Log("OnLevelSelect " + std::to_string(level));
  // Past the last level the last one is played again.
  if (level > data.GetTotalLevelCount()) level = data.GetTotalLevelCount();
  data.SetCurrChooseLevel(level);
  ReplayManager::Instance()->Init();
  GameManager::Instance()->ChangeScene(SceneIndex::LoadingScene);
}

void ShopMenu::OnBackButtonClick() {
  Qeth_Debug::Log("OnBackButtonClick");
  if (UIManager* ui = UIManager::Instance()) ui->ChangeUI(UIIndex::MainMenu, true);
}

void ShopMenu::OnLeftButtonClick() {
  if (WeaponShowCircle* carousel = Carousel()) carousel->DropMoveLeft();
}

void ShopMenu::OnRightButtonClick() {
  if (WeaponShowCircle* carousel = Carousel()) carousel->DropMoveRight();
}

void ShopMenu::ChangeLeftButtonClick() { OnRightButtonClick(); }

void ShopMenu::NewTipsButtonShow(int type) {
  SetUntouchable();
  WeaponShowCircle* carousel = Carousel();
  Node* card = carousel ? carousel->GetWeaponShowGridByType(type) : nullptr;
  if (view->NewTipsButton && card) {
    Node& tip = *view->NewTipsButton;
    // Read before the new parent can alter it, then joined to the card's x and z, so the tip lines
    // up with the card but keeps its own height.
    const float height = tip.Position().y;
    tip.SetParent(card);
    tip.SetLocalScale({1, 1, 1});
    const Vec3 at = card->Position();
    tip.SetPosition({at.x, height, at.z});
  }
  SetShown(view->NewTipsButton, true);
  if (carousel) carousel->DropToSlow(type, this);
}

void ShopMenu::SetUntouchable() {
  if (view) SetShown(view->MainMask, true);
}

void ShopMenu::SlowMoveEnd() {
  if (view) SetShown(view->MainMask, false);
}

void ShopMenu::HideBack() {
  if (WeaponShowCircle* carousel = Carousel()) carousel->SetUnuseful(true);
}

void ShopMenu::ShowBack() {
  // Covers a call made before Init has found the view, without which Carousel returns null.
  if (!view) Init();
  if (WeaponShowCircle* carousel = Carousel()) carousel->SetUnuseful(false);
}

void ShopMenu::HideStart() {
  // Hiding the node alone would not last: ReflashUI runs each frame and shows it again for the
  // equipped weapon unless this flag is set.
  forceMapButton = true;
  if (view) SetShown(view->MapButton, false);
}

void ShopMenu::ShowStart() {
  if (!view) return;
  forceMapButton = false;
  SetShown(view->MapButton, true);
}

// Counts a button held back by HideStart as active; GetStartButtonRealActive asks only whether it
// is shown.
bool ShopMenu::GetStartButtonActive() const { return forceMapButton || (view && Shown(view->MapButton)); }

bool ShopMenu::GetStartButtonRealActive() const { return view && Shown(view->MapButton); }

std::string ShopMenu::GetMapText() const {
  return view && view->LevelCountText ? view->LevelCountText->GetText() : std::string();
}

bool ShopMenu::CheckWeaponChooseLeft() const {
  const WeaponShowCircle* carousel = Carousel();
  return carousel && carousel->CheckChooseLeft();
}

void ShopMenu::SetBuyButtonClick() {
  if (view) MenuBase::SetButtonClick(view->BuyButton.Get());
}

void ShopMenu::SetBuyButtonUnclick() {
  if (view) MenuBase::SetButtonUnclick(view->BuyButton.Get());
}

void ShopMenu::SetFirstVersionLevelUpButtonClick() {
  if (view && !view->ItemViews.empty() && view->ItemViews[0])
    MenuBase::SetButtonClick(view->ItemViews[0]->BuyButton.Get());
}

void ShopMenu::SetFirstVersionLevelUpButtonUnclick() {
  if (view && !view->ItemViews.empty() && view->ItemViews[0])
    MenuBase::SetButtonUnclick(view->ItemViews[0]->BuyButton.Get());
}

}  // namespace holdout
