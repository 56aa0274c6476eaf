/*
 * Runs the tutorial overlay: it places a pointing hand, shows pressable copies of shop buttons and
 * marks the zombie to shoot. The step is held in currState, which has to be set before Init,
 * SetPos and the hand animation's events, because they all branch on it. Presses on the copied
 * buttons go to UIManager, and the start button also ends its step in NoviceGuidanceManager.
 * Update follows moving things each frame, and once the marked zombie is dead it resets the
 * manager's step. SetSlow can hand the game clock to a routine that slows it in steps and then
 * stops it.
 */
#include "menus/novice_guidance.h"

#include <optional>

#include "animation/animator.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "menus/ui_manager.h"
#include "player/player.h"
#include "scene/node.h"
#include "scene/routine.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "ui/canvas.h"
#include "ui/text.h"
#include "world/route_point_manager.h"
#include "world/survivor_base.h"
#include "world/survivor_mananger.h"

namespace holdout {
namespace {

// The slow-down: its first wait, its step and the share of speed each step keeps.
constexpr float kSlowLeadIn = 1;
// With a totalTime of 3 the routine takes about 30 steps, and 0.983 applied 30 times leaves about
// 0.6 of the speed: a start at 0.5 is down to about 0.3 when the final stop sets 0.
constexpr float kSlowStep = 0.1f;
constexpr float kSlowKept = 0.983f;
// How far from the gunner the fast-shoot step looks for its zombie.
constexpr float kTargetRange = 1000;
// The tutorial marker whose vertical the hand stands on in the fast-shoot step.
constexpr int kShootHandMarker = 0;

// With no GameManager the answer is no, so SlowToPause then runs through to its stop.
bool GameSlowing() {
  const GameManager* game = GameManager::GetInstance();
  return game && game->isSlowing;
}

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetShown(const std::vector<Ref<Node>>& nodes, bool shown) {
  for (const Ref<Node>& node : nodes) SetShown(node, shown);
}

// Gives null for an index outside the list, so a step whose index has no widget in this overlay
// simply shows nothing: with three entries, index 3 and index -1 both give null.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

/// The gunner as the HUD knows him, or else the first living survivor, who is the gunner.
const Node* Gunner() {
  if (const GameUIManager* hud = GameUIManager::Instance(); hud && hud->player)
    return &hud->player->GetNode();
  const SurvivorMananger* survivors = SurvivorMananger::GetInstance();
  const SurvivorBase* first =
      survivors && survivors->SurvivorsCount() > 0 ? survivors->GetSurvivorByIndex(0) : nullptr;
  return first ? &first->GetNode() : nullptr;
}

/// Where the gun aims from.
const Node* GunPoint() {
  // Without a HUD, a player or a shoot point the gunner's own node stands in, so the result is
  // null only when there is no gunner either.
  if (const GameUIManager* hud = GameUIManager::Instance();
      hud && hud->player && hud->player->shootWeightPoint)
    return hud->player->shootWeightPoint.Get();
  return Gunner();
}

// Null when the scene has no route points, which is why callers test the marker before using it.
const Node* Marker(int number) {
  RoutePointManager* markers = RoutePointManager::Instance();
  return markers ? markers->GetPoint(RoutePointType::NGPoint, number) : nullptr;
}

}  // namespace

// The strings are the keys content sets the widgets by, so their spelling has to stay as it is
// even if a member is renamed.
void NoviceGuidanceView::Describe(Schema<NoviceGuidanceView>& schema) {
  schema.Field("MaskImage", &NoviceGuidanceView::MaskImage)
      .Field("TouchImage", &NoviceGuidanceView::TouchImage)
      .Field("BugImage", &NoviceGuidanceView::BugImage)
      .Field("BugButton", &NoviceGuidanceView::BugButton)
      .Field("LevelUpImage", &NoviceGuidanceView::LevelUpImage)
      .Field("LevelUpButton", &NoviceGuidanceView::LevelUpButton)
      .Field("StartGameImage", &NoviceGuidanceView::StartGameImage)
      .Field("StartGameButton", &NoviceGuidanceView::StartGameButton)
      .Field("StartGameText", &NoviceGuidanceView::StartGameText)
      .Field("LevelUpPoint", &NoviceGuidanceView::LevelUpPoint)
      .Field("BuyPoint", &NoviceGuidanceView::BuyPoint)
      .Field("StartPoint", &NoviceGuidanceView::StartPoint)
      .Field("TargetImageTransform", &NoviceGuidanceView::TargetImageTransform)
      .Field("Circles", &NoviceGuidanceView::Circles)
      .Field("CirclesPoint", &NoviceGuidanceView::CirclesPoint)
      .Field("ChangeRightImage", &NoviceGuidanceView::ChangeRightImage)
      .Field("ChangeRightButton", &NoviceGuidanceView::ChangeRightButton)
      .Field("ChangeRightPoint", &NoviceGuidanceView::ChangeRightPoint);
}

// The two events are reached by name from the hand animation, so these strings have to match the
// ones in its clips.
void NoviceGuidance::Describe(Schema<NoviceGuidance>& schema) {
  schema.Field("view", &NoviceGuidance::view)
      .Event("HandTouchStart", &NoviceGuidance::HandTouchStart)
      .Event("HandTouchEnd", &NoviceGuidance::HandTouchEnd);
}

// The first block runs once, so a repeated call does not wire the buttons again. The part after it
// runs on each call and shows the widgets of the current step, so Init can be called again after a
// change of currState to refresh the overlay.
void NoviceGuidance::Init() {
  if (!hasInit) {
    animator = GetComponent<Animator>();
    if (animator) animator->SetTrigger(ResetName);
    if (!view) view = GetComponent<NoviceGuidanceView>();
    if (view) {
      view->InitView();
      AddButton(view->BugButton.Get(), [this] {
        PlayClickAudio();
        if (UIManager* ui = UIManager::Instance()) ui->NoviceGuidanceBuyClick();
      });
      AddButton(view->ChangeRightButton.Get(), [this] {
        PlayClickAudio();
        if (UIManager* ui = UIManager::Instance()) ui->ChangeLeftButtonClick();
      });
      for (const Ref<Node>& button : view->LevelUpButton)
        AddButton(button.Get(), [this] {
          PlayClickAudio();
          if (UIManager* ui = UIManager::Instance()) ui->NoviceGuidanceLevelUpClick();
        });
      AddButton(view->StartGameButton.Get(), [this] {
        PlayClickAudio();
        // The step ends before the press is passed on, so a running START_GAME step is already
        // back at DONT_NEED when UIManager handles the start.
        if (NoviceGuidanceManager* guide = NoviceGuidanceManager::Instance()) guide->StartGameEnd();
        if (UIManager* ui = UIManager::Instance()) ui->NoviceGuidanceStartButtonClick();
      });
    }
    hasInit = true;
  }
  if (!view) return;
  if (currState == NoviceGuidanceState::START_GAME && view->StartGameButton) {
    HideButtons();
    SetShown(view->StartGameImage, true);
    SetShown(view->StartGameButton, true);
  } else if (currState == NoviceGuidanceState::CHANGE_LEFT && view->StartGameButton) {
    HideButtons();
    SetShown(view->ChangeRightButton, true);
    SetShown(view->ChangeRightImage, true);
  } else if (currState != NoviceGuidanceState::CHANGE_LEFT) {
    // The step-right button belongs to its own step; left over from it, it would step the carousel.
    SetShown(view->ChangeRightButton, false);
    SetShown(view->ChangeRightImage, false);
  }
  SetShown(view->TouchImage, true);
}

// Reads view without a test, so callers have to check it first. The hand and the zombie mark are
// left as they are.
void NoviceGuidance::HideButtons() {
  SetShown(view->MaskImage, false);
  SetShown(view->BugImage, false);
  SetShown(view->BugButton, false);
  SetShown(view->LevelUpImage, false);
  SetShown(view->LevelUpButton, false);
  SetShown(view->StartGameImage, false);
  SetShown(view->StartGameButton, false);
  SetShown(view->ChangeRightButton, false);
  SetShown(view->ChangeRightImage, false);
}

// A missing point leaves the hand where it was.
void NoviceGuidance::PlaceHand(const Node* point) {
  if (view && view->TouchImage && point) view->TouchImage->SetPosition(point->Position());
}

// A position the camera cannot map to the screen leaves the widget in place. The widget keeps its
// own z, so its depth on the interface does not change.
void NoviceGuidance::PlaceAtWorld(Node& widget, const Vec3& world) {
  // The level is in the world; the overlay is on the interface, over where the camera shows it.
  if (const std::optional<Vec2> screen = Canvas::WorldToScreen(world))
    widget.SetPosition({screen->x, screen->y, widget.Position().z});
}

void NoviceGuidance::PlaceHandAtMarker(int number) {
  const Node* marker = Marker(number);
  if (marker && view && view->TouchImage) PlaceAtWorld(*view->TouchImage, marker->Position());
}

// Without a gunner or an enemy manager the earlier target is kept; otherwise the search result
// replaces it, even when it found nothing.
void NoviceGuidance::FindTarget() {
  const Node* gunner = Gunner();
  EnemyManager* enemies = EnemyManager::GetInstance();
  if (!gunner || !enemies) return;
  targetZombie = enemies->FindNearlyEnemy(gunner->Position(), kTargetRange);
}

// Only TAP_PROP reads `step`. For FAST_SHOOT the hand is not placed here: this picks a fresh
// zombie, and FollowTarget moves the hand each frame.
void NoviceGuidance::SetPos(int step) {
  if (!view) return;
  switch (currState) {
    case NoviceGuidanceState::BUY_GUN:
      PlaceHand(view->BuyPoint.Get());
      break;
    case NoviceGuidanceState::FAST_SHOOT:
      SetShown(view->TargetImageTransform, true);
      FindTarget();
      break;
    case NoviceGuidanceState::TAP_PROP:
      // Step 1 stands on marker 2 and step 2 on marker 3; another value leaves the hand where it
      // is.
      if (step == 1) PlaceHandAtMarker(2);
      if (step == 2) PlaceHandAtMarker(3);
      break;
    case NoviceGuidanceState::TAP_PROP2:
      PlaceHandAtMarker(4);
      break;
    case NoviceGuidanceState::LEVEL_UP:
      PlaceHand(At(view->LevelUpPoint, levelUpIndex));
      break;
    case NoviceGuidanceState::START_GAME:
      PlaceHand(view->StartPoint.Get());
      break;
    case NoviceGuidanceState::CHANGE_LEFT:
      PlaceHand(view->ChangeRightPoint.Get());
      break;
    default:
      break;
  }
}

void NoviceGuidance::PlayAnima(const std::string& name) {
  if (animator) animator->SetBool(name, true);
}

void NoviceGuidance::HidelEVELUp() {
  if (!view || view->LevelUpButton.empty()) return;
  SetShown(view->LevelUpImage, false);
  SetShown(view->LevelUpButton, false);
}

void NoviceGuidance::HideStartNG() {
  // This can be called before the first frame has run Init. Init may itself show these two widgets
  // when the step is START_GAME, so the hiding has to come after it.
  if (!view) Init();
  if (!view) return;
  SetShown(view->StartGameImage, false);
  SetShown(view->StartGameButton, false);
}

// The two flags work separately: `slow` alone holds the game at startSpeed, and `pause` alone
// slows it down from whatever speed it has now.
void NoviceGuidance::SetSlow(bool slow, bool pause, float startSpeed, float totalTime) {
  needSlow = slow;
  needPause = pause;
  if (slow) Time::SetTimeScale(startSpeed);
  if (pause) StartRoutine(SlowToPause(totalTime), "SlowToPause");
}

// The waits are in real seconds because waits on the game clock would stretch as that clock slows.
// The lead-in comes on top of totalTime, so a totalTime of 3 reaches the stop after about 4
// seconds.
Routine NoviceGuidance::SlowToPause(float totalTime) {
  co_await RealSeconds(kSlowLeadIn);
  const float count = totalTime / kSlowStep;
  for (int i = 0; i < count; ++i) {
    co_await RealSeconds(kSlowStep);
    // The game's own slow motion takes the clock over.
    if (GameSlowing()) break;
    Time::SetTimeScale(Time::TimeScale() * kSlowKept);
  }
  // Multiplying by a share never brings the speed to zero, so the stop is set outright. The test
  // is repeated because the loop may have ended early for the game's own slow motion, whose speed
  // must not be overwritten.
  if (!GameSlowing()) Time::SetTimeScale(0);
}

// The copies for BUY_GUN and LEVEL_UP appear only when the animated hand comes down, with the
// others hidden first. START_GAME's copy is shown by Init, so here it only gets the pressed look.
void NoviceGuidance::HandTouchStart() {
  if (!view) return;
  switch (currState) {
    case NoviceGuidanceState::BUY_GUN:
      if (!view->BugButton) break;
      HideButtons();
      SetShown(view->MaskImage, true);
      SetShown(view->BugImage, true);
      SetShown(view->BugButton, true);
      SetButtonClick(view->BugButton.Get());
      break;
    case NoviceGuidanceState::LEVEL_UP:
      if (view->LevelUpButton.empty()) break;
      HideButtons();
      // Image and button are looked up separately because the two lists may differ in length.
      if (Node* image = At(view->LevelUpImage, levelUpIndex)) image->SetActive(true);
      if (Node* button = At(view->LevelUpButton, levelUpIndex)) {
        button->SetActive(true);
        SetButtonClick(button);
      }
      break;
    case NoviceGuidanceState::START_GAME:
      if (view->StartGameButton) SetButtonClick(view->StartGameButton.Get());
      break;
    default:
      break;
  }
  SetShown(view->TouchImage, true);
}

// Undoes the pressed look HandTouchStart gave; the copy stays shown, so the player can press it.
void NoviceGuidance::HandTouchEnd() {
  if (!view) return;
  switch (currState) {
    case NoviceGuidanceState::START_GAME:
      if (!view->StartGameButton) break;
      HidelEVELUp();
      SetButtonUnclick(view->StartGameButton.Get());
      break;
    case NoviceGuidanceState::LEVEL_UP:
      if (Node* button = At(view->LevelUpButton, levelUpIndex)) SetButtonUnclick(button);
      break;
    case NoviceGuidanceState::BUY_GUN:
      if (!view->BugButton) break;
      HidelEVELUp();
      SetButtonUnclick(view->BugButton.Get());
      break;
    default:
      break;
  }
}

// While there is no target the search is repeated each frame, so a zombie that turns up after the
// step began is still picked up.
void NoviceGuidance::FollowTarget() {
  if (!targetZombie) FindTarget();
  if (!targetZombie) return;
  EnemyBase& zombie = *targetZombie;
  const Vec3 head = zombie.HeadPoint ? zombie.HeadPoint->Position() : zombie.GetNode().Position();
  if (view->TargetImageTransform) PlaceAtWorld(*view->TargetImageTransform, head);
  const Node* gun = GunPoint();
  const Node* marker = Marker(kShootHandMarker);
  if (gun && marker && view->TouchImage) {
    // The hand goes where the line from gun to head crosses the marker's vertical, so it shows
    // where to aim. With the gun at (0, 1), the head at (4, 3) and the marker at x = 2, n.y / n.x
    // is 0.5 and the height is 3 + 0.5 * (2 - 4) = 2.
    const Vec3 n = Normalized(head - gun->Position());
    // A zombie straight above the gun gives no crossing: the hand stays where it is.
    if (n.x != 0) {
      const float x = marker->Position().x;
      PlaceAtWorld(*view->TouchImage, {x, head.y + n.y * (x - head.x) / n.x, head.z});
    }
  }
  if (zombie.IsDeath())
    if (NoviceGuidanceManager* guide = NoviceGuidanceManager::Instance()) guide->Reset();
}

void NoviceGuidance::Update() {
  if (!view) return;
  if (view->CirclesPoint)
    for (const Ref<Node>& circle : view->Circles)
      if (circle) circle->SetPosition(view->CirclesPoint->Position());
  // The map text is read again each frame, so the copied start button keeps up with UIManager.
  if (currState == NoviceGuidanceState::START_GAME && view->StartGameText)
    if (const UIManager* ui = UIManager::Instance()) view->StartGameText->SetText(ui->GetMapText());
  if (currState == NoviceGuidanceState::FAST_SHOOT) FollowTarget();
}

}  // namespace holdout
