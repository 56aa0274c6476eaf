/*
 * Slides a strip of weapon cards past a centre point and sizes and shades each card by its
 * distance from it. Card i is centred when the strip's x is Centre() - i * itemsInvoke, and
 * IndexAt turns a strip position back into an index. Pointer drags and arrow steps set
 * targetGridPos; ReflashUI has MoveStrip approach it, then works out isArrave, currIndex and the
 * cards' looks from where the strip really is. Init must succeed first, because it measures the
 * spacing. While isForce or isSlowForce is set, the pointer is not followed.
 */
#include "menus/weapon_show_circle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/game_data_manager.h"
#include "framework/input_helper.h"
#include "framework/qeth_debug.h"
#include "graphics/display.h"
#include "menus/shop_menu.h"
#include "menus/ui_manager.h"
#include "menus/weapon_show.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "ui/event_system.h"
#include "ui/grid_layout.h"

namespace holdout {
namespace {

// Pointer travel counts ten times on the strip.
constexpr float kDragGain = 10;
// The strip counts as arrived within this of its target, and an arrow step or slide within 1.
constexpr float kArriveDistance = 5;
constexpr float kStepDone = 1;
// Share of moveLerpSpeed used by the slow slide.
constexpr float kSlowRate = 0.65f;
// Seconds the slow slide waits before it moves.
constexpr float kSlowPause = 0.3f;

// Without game data no weapon counts as owned, so all cards are drawn darkened.
bool OwnedNow(int weapon) {
  GameDataManager* data = GameDataManager::Instance();
  return data && data->CheckWeaponListByID(weapon);
}

int WeaponOf(const Ref<WeaponShow>& card) { return card ? static_cast<int>(card->Type()) : 0; }

/// A touch pressed on a button belongs to the button, not to the strip.
bool TouchOnButton() {
  const EventSystem* events = EventSystem::Current();
  const Node* selected = events ? events->SelectedObject() : nullptr;
  // The test goes by name: a button whose node name lacks "Btn" would let the strip follow a press
  // on it.
  return selected && selected->Name().find("Btn") != std::string::npos;
}

}  // namespace

void WeaponShowCircleView::Describe(Schema<WeaponShowCircleView>& schema) {
  schema.Field("ChooseButton", &WeaponShowCircleView::ChooseButton)
      .Field("CenterPoint", &WeaponShowCircleView::CenterPoint)
      .Field("LeftPoint", &WeaponShowCircleView::LeftPoint)
      .Field("RightPoint", &WeaponShowCircleView::RightPoint)
      .Field("WeapponShowsGrip", &WeaponShowCircleView::WeapponShowsGrip);
}

// The cell width carries the card spacing; the height stays as the content set it. Cards are
// stored in the order of the grid's children, and every index in the carousel refers to that
// order.
void WeaponShowCircleView::InitView(float invoke) {
  WeaponShows.clear();
  if (!WeapponShowsGrip) return;
  GridLayout& grid = *WeapponShowsGrip;
  grid.SetCellSize({invoke, grid.CellSize().y});
  std::vector<WeaponShow*> cards;
  // The shop can be set up while it is still hidden, its cards with it.
  for (Node* child : grid.GetNode().Children()) child->GetComponentsInChildren(cards, true);
  for (WeaponShow* card : cards) WeaponShows.emplace_back(card);
}

void WeaponShowCircle::Describe(Schema<WeaponShowCircle>& schema) {
  schema.Field("view", &WeaponShowCircle::view)
      .Field("dropCheckDist", &WeaponShowCircle::dropCheckDist)
      .Field("moveLerpSpeed", &WeaponShowCircle::moveLerpSpeed);
}

const std::vector<Ref<WeaponShow>>& WeaponShowCircle::Cards() const {
  // Static, so the returned reference stays valid when there is no view.
  static const std::vector<Ref<WeaponShow>> kNone;
  return view ? view->WeaponShows : kNone;
}

Node* WeaponShowCircle::Strip() const {
  return view && view->WeapponShowsGrip ? &view->WeapponShowsGrip->GetNode() : nullptr;
}

float WeaponShowCircle::Centre() const {
  return view && view->CenterPoint ? view->CenterPoint->Position().x : 0;
}

void WeaponShowCircle::Init() {
  if (hasInit) return;
  if (!view) view = GetComponent<WeaponShowCircleView>();
  // Returns before hasInit is set, so a later call can try again; until one succeeds, Update does
  // nothing.
  if (!view || !view->CenterPoint || !view->LeftPoint || !Strip()) return;
  hasInit = true;
  itemsInvoke = std::abs(view->CenterPoint->Position().x - view->LeftPoint->Position().x);
  // The spacing is measured on the screen; the grid lays out in the interface's own units.
  float scale = 1;
  if (const UIManager* ui = UIManager::Instance()) scale = ui->GetNode().LossyScale().x;
  // Divides out the interface's scale: a measured spacing of 300 at scale 1.5 makes cells 200
  // wide. A scale of zero is treated as 1 to avoid dividing by it.
  view->InitView(itemsInvoke / (scale != 0 ? scale : 1));
  for (const Ref<WeaponShow>& card : Cards())
    if (card) card->Init();
  AddButton(view->ChooseButton.Get(), [this] {
    // A press counts only when the strip is at rest on its target and not being dragged.
    if (isArrave && !isDropping) OnChooseButtonClick();
  });
  const int count = TotalWeaponCount();
  maxLeftDropDistance = -0.5f * itemsInvoke;
  maxRightDropDistance = 0.5f * itemsInvoke + itemsInvoke * static_cast<float>(count - 1);
  if (count > 1 && Cards()[0] && Cards()[1])
    transformInvoke = glm::length(Cards()[1]->GetNode().Position() - Cards()[0]->GetNode().Position());
  if (count > 0 && Cards()[0]) startScale = Cards()[0]->GetNode().LocalScale().x;
  minScale = startScale * 0.5f;
  // Starting with the target at the strip's own position keeps it from drifting before anything
  // asks for a move.
  targetGridPos = Strip()->Position().x;
}

int WeaponShowCircle::GetWeaponType() const {
  const auto& cards = Cards();
  return currIndex >= 0 && currIndex < static_cast<int>(cards.size()) ? WeaponOf(cards[currIndex]) : 0;
}

// Looks only at cards after the chosen weapon, and a later match replaces an earlier one. With the
// choice at index 1, and unowned cards 2 and 4 costing 500 and 900, a price of 1000 gives card 4
// and 600 gives card 2. If nothing matches, the chosen weapon is returned.
int WeaponShowCircle::GetBestWeaponType(int price) const {
  GameDataManager* data = GameDataManager::Instance();
  if (!data) return 0;
  int best = data->SelfData().ChooseWeapon;
  const auto& cards = Cards();
  for (int i = GetIndexByWeaponType(best) + 1; i < static_cast<int>(cards.size()); ++i) {
    const int weapon = WeaponOf(cards[i]);
    int row = 0;
    if (!data->CheckWeaponListByID(weapon) && data->GetWeaponDatazByID(weapon, row).Price <= price)
      best = weapon;
  }
  return best;
}

int WeaponShowCircle::GetIndexByWeaponType(int type) const {
  const auto& cards = Cards();
  for (int i = 0; i < static_cast<int>(cards.size()); ++i)
    if (WeaponOf(cards[i]) == type) return i;
  Qeth_Debug::LogError("GetWeaponShowGridByType fault");
  // The fallback is also the first card's index, so the result alone does not tell an unknown type
  // from the first card.
  return 0;
}

Node* WeaponShowCircle::GetWeaponShowGridByType(int type) const {
  for (const Ref<WeaponShow>& card : Cards())
    if (WeaponOf(card) == type) return &card->GetNode();
  Qeth_Debug::LogError("GetWeaponShowGridByType fault");
  return nullptr;
}

// Finds the last owned card and tells whether the current one stands before it. With cards 0, 2
// and 3 owned, index 1 gives true and index 3 false. Card 0 is left out because no index lies
// before it.
bool WeaponShowCircle::CheckChooseLeft() const {
  const auto& cards = Cards();
  for (int i = static_cast<int>(cards.size()) - 1; i >= 1; --i)
    if (OwnedNow(WeaponOf(cards[i]))) return currIndex < i;
  return false;
}

// Places the strip at once, without a slide: centre 500, spacing 200 and index 3 give x = -100.
// The target is not set here; with no touch, FollowPointer derives the same position from
// currIndex. An unknown type leaves currIndex one past the last card until ReflashUI clamps it.
void WeaponShowCircle::DropTo(int type) {
  const auto& cards = Cards();
  currIndex = static_cast<int>(cards.size());
  for (int i = 0; i < static_cast<int>(cards.size()); ++i)
    if (WeaponOf(cards[i]) == type) {
      currIndex = i;
      break;
    }
  if (currIndex == static_cast<int>(cards.size())) Qeth_Debug::Log("没有设置的武器类型");
  if (Node* strip = Strip()) {
    Vec3 at = strip->Position();
    at.x = Centre() - static_cast<float>(currIndex) * itemsInvoke;
    strip->SetPosition(at);
  }
}

void WeaponShowCircle::DropToSlow(int type, ShopMenu* shop) {
  shopMenu = shop;
  // Keeps FollowPointer away until MoveStrip finishes the slide and calls the shop's SlowMoveEnd.
  isSlowForce = true;
  DropTo(type);
  targetGridPos = Centre() - static_cast<float>(currIndex) * itemsInvoke;
  // Makes the pause count afresh for this slide.
  canLowForceMove = false;
  // Timed by the clock rather than a routine: the shop asks for the slide while it is being shown,
  // before the carousel counts as shown.
  slowStartedAt_ = Time::RealtimeSinceStartup();
}

// Lets the strip go half a spacing beyond the first and last cards, less the arrival distance.
// With centre 500, spacing 200 and 4 cards, the limits are 595 and -195. At or past a limit the
// strip is pinned there and the distance is ignored. Otherwise the target is measured from where
// the strip is now, not from the previous target.
void WeaponShowCircle::DropMoveWithClick(float distance) {
  Node* strip = Strip();
  if (!strip) return;
  const float c = Centre();
  const float upper = c + 0.5f * itemsInvoke - kArriveDistance;
  const float lower =
      c + static_cast<float>(1 - TotalWeaponCount()) * itemsInvoke - 0.5f * itemsInvoke + kArriveDistance;
  Vec3 at = strip->Position();
  if (at.x >= upper) {
    at.x = targetGridPos = upper;
    strip->SetPosition(at);
  } else if (at.x <= lower) {
    at.x = targetGridPos = lower;
    strip->SetPosition(at);
  } else {
    targetGridPos = at.x + distance;
  }
}

// Moving the strip by a negative distance brings the next card to the centre. isForce must be set
// before ReflashUI, which already makes the first step at the faster rate; without it,
// FollowPointer would soon pull the target back to the current card.
void WeaponShowCircle::DropMoveRight() {
  DropMoveWithClick(-itemsInvoke);
  StopWeaponAnima();
  isForce = true;
  ReflashUI();
}

void WeaponShowCircle::DropMoveLeft() {
  DropMoveWithClick(itemsInvoke);
  StopWeaponAnima();
  isForce = true;
  ReflashUI();
}

void WeaponShowCircle::StopWeaponAnima() {
  for (const Ref<WeaponShow>& card : Cards())
    if (card) card->SkipToEnd();
}

void WeaponShowCircle::StopWeaponAnimaPlus() {
  const auto& cards = Cards();
  // Keeps only the current card's animator running, so the other cards raise no shots.
  for (int i = 0; i < static_cast<int>(cards.size()); ++i)
    if (cards[i]) cards[i]->SetAnimatorEnable(i == currIndex);
}

void WeaponShowCircle::SetNullNameTrigger() {
  for (const Ref<WeaponShow>& card : Cards())
    if (card) card->Unflash();
}

// Each card owns the range of half a spacing on both sides of its centred position. With centre
// 500 and spacing 200, card 1 is centred at x = 300; a strip at 250 gives (100 + 250) / 200 =
// 1.75, rounded down to 1. Positions beyond the ends are clamped to the first or last card.
int WeaponShowCircle::IndexAt(float x) const {
  if (itemsInvoke <= 0) return 0;
  const int index = static_cast<int>(std::floor((0.5f * itemsInvoke - (x - Centre())) / itemsInvoke));
  return std::clamp(index, 0, std::max(0, TotalWeaponCount() - 1));
}

void WeaponShowCircle::OnChooseButtonClick() {
  Node* strip = Strip();
  if (!strip || itemsInvoke <= 0) return;
  if (std::fmod(std::abs(strip->Position().x - Centre()), itemsInvoke) >= kArriveDistance) return;
  currIndex = IndexAt(strip->Position().x);
  if (const auto& cards = Cards(); currIndex < static_cast<int>(cards.size()) && cards[currIndex])
    cards[currIndex]->OnChooseButtonClick();
}

void WeaponShowCircle::Update() {
  if (!hasInit) return;
  // The pointer sets the target before ReflashUI moves the strip, so a drag takes effect in the
  // same frame.
  if (!isForce && !isSlowForce) FollowPointer();
  StopWeaponAnimaPlus();
  ReflashUI();
}

// A touch passes through two stages: its first frame stores the start point, and it becomes a drag
// once it has moved more than dropCheckDist sideways. The frame that starts the drag does not move
// the strip, so the travel used up by the check causes no jump.
void WeaponShowCircle::FollowPointer() {
  if (InputHelper::touchCount() == 0 || TouchOnButton()) {
    isDropping = isStartDrop = false;
    // With no drag the strip settles on the card nearest the centre, since currIndex follows the
    // strip's position.
    targetGridPos = Centre() - static_cast<float>(currIndex) * itemsInvoke;
    return;
  }
  const Vec3 fraction = InputHelper::MousePos01();
  const Vec2 screen = Display::ScreenSize();
  const Vec2 p{fraction.x * screen.x, fraction.y * screen.y};
  if (isDropping) {
    if (!isUnuseful) {
      StopWeaponAnima();
      // Four pixels of travel since the last frame put the target 40 units from the strip.
      DropMoveWithClick((p.x - prevMousePoint.x) * kDragGain);
    }
  } else if (!isStartDrop) {
    startMousePoint = p;
    isStartDrop = true;
  } else if (std::abs(startMousePoint.x - p.x) > dropCheckDist) {
    isDropping = true;
    isStartDrop = false;
    StopWeaponAnima();
  }
  // Stored last, because the drag above still needs the previous frame's point.
  prevMousePoint = p;
}

// The strip must move first: arrival, the current index and the shading are all read from its new
// position.
void WeaponShowCircle::ReflashUI() {
  MoveStrip();
  Node* strip = Strip();
  if (!strip) return;
  const float x = strip->Position().x;
  isArrave = std::abs(targetGridPos - x) <= kArriveDistance;
  if (isArrave) SetNullNameTrigger();
  currIndex = IndexAt(x);
  FadeCards();
}

// Covers a share k of the remaining distance each frame, so the strip slows as it nears the
// target. With a frame of 0.02 seconds and a moveLerpSpeed of 5, k is 0.1, or 0.2 for an arrow
// step and 0.065 for the slow slide. During the slow slide's pause k stays 0.
void WeaponShowCircle::MoveStrip() {
  Node* strip = Strip();
  if (!strip) return;
  float k = 0;
  if (isForce) {
    k = Time::DeltaTime() * moveLerpSpeed * 2;
  } else if (!isSlowForce) {
    k = Time::DeltaTime() * moveLerpSpeed;
  } else if (canLowForceMove || Time::RealtimeSinceStartup() - slowStartedAt_ >= kSlowPause) {
    canLowForceMove = true;
    k = Time::DeltaTime() * moveLerpSpeed * kSlowRate;
  }
  Vec3 at = strip->Position();
  // The cap at 1 keeps a long frame from carrying the strip past its target.
  at.x += (targetGridPos - at.x) * std::min(k, 1.0f);
  if (k > 0) strip->SetPosition(at);
  const bool done = std::abs(targetGridPos - at.x) < kStepDone;
  if (isForce) {
    if (done) isForce = false;
  } else if (isSlowForce && canLowForceMove && done) {
    // Cleared before the call, so the shop hears of the end once, and a new slide it might start
    // from there is not cancelled.
    isSlowForce = false;
    if (shopMenu) shopMenu->SlowMoveEnd();
  }
}

// Shades by distance d in two stretches that meet at one spacing. With spacing 200, d = 100 gives
// alpha 0.8 and three quarters of the background's own alpha; d = 200 gives 0.6 and half; d = 300
// gives 0 for both.
void WeaponShowCircle::FadeCards() {
  if (itemsInvoke <= 0) return;
  const float c = Centre();
  const float spacing = itemsInvoke;
  for (const Ref<WeaponShow>& card : Cards()) {
    if (!card) continue;
    const float d = std::abs(card->GetNode().Position().x - c);
    const float bgAlpha = card->ImageBGColorStartAlpha();
    // Init left the pictures hidden; they are enabled here, in the same pass that sets their size
    // and colours.
    card->ShowImages();
    // Falls in a straight line from full size at the centre to half at one spacing, and on to a
    // quarter at one and a half, where the card has faded out.
    const float scale = startScale + d * (minScale - startScale) / spacing;
    card->GetNode().SetLocalScale({scale, scale, scale});
    float a = 0, g = 0, b = 0;
    if (d <= spacing) {
      a = 1 - 0.4f * d / spacing;
      g = a;
      b = bgAlpha - 0.5f * bgAlpha * d / spacing;
    } else {
      a = 0.6f - 0.6f * (d - spacing) / (0.5f * spacing);
      g = 0.5f;
      b = 0.5f * bgAlpha - 0.5f * bgAlpha * (d - spacing) / (0.5f * spacing);
    }
    // Cards not owned are held to half brightness even at the centre; their alpha is unaffected.
    if (!OwnedNow(WeaponOf(card)) && g > 0.5f) g = 0.5f;
    card->SetImageColorAlpha(a);
    card->SetImageColorR(g);
    card->SetImageBGColorAlpha(b);
  }
}

}  // namespace holdout
