/*
 * Drives the game scene's HUD: it fits the camera to the level and the screen, wires the buttons,
 * and runs the pause menu, the boss banner and the novice guidance. Awake prepares the camera and
 * the touch control and then calls Init, which finds the view on the same node; the later methods
 * work through that view. Update moves the wave slider and checks the guidance while the game is
 * not paused, and reads the pause keys in both cases. Leaving a level closes the replay record,
 * reports the level and then asks GameManager for the next scene.
 */
#include "flow/hud/game_ui_manager.h"

#include <string>

#include "animation/animator.h"
#include "audio/audio_source.h"
#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "data/vey_recorder.h"
#include "enemies/enemy_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/scroll_circle.h"
#include "flow/hud/settlement_item.h"
#include "flow/hud/ui_touch_bar.h"
#include "flow/hud/widget_switches.h"
#include "framework/audio_name.h"
#include "framework/global_manager.h"
#include "framework/my_audio_manager.h"
#include "framework/qeth_debug.h"
#include "framework/tools.h"
#include "graphics/camera.h"
#include "graphics/display.h"
#include "graphics/sprite.h"
#include "input/input.h"
#include "menus/novice_guidance.h"
#include "menus/ugui_press_event_trigger.h"
#include "resources/resources.h"
#include "scene/engine.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "text.h"
#include "ui/canvas.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/text.h"
#include "world/prop_base.h"
#include "world/prop_manager.h"
#include "world/prop_pointer.h"

namespace holdout {
namespace {

// The HUD's layout and the camera's width are made for this screen shape.
constexpr float kWideAspect = 1.7777778f;
constexpr float kHeadShootScale = 0.7f;
// Passed to Destroy as the delay, in seconds, after which the spawned effect is removed.
constexpr float kHeadShootLife = 2.5f;
// SetHitDamage drops the oldest value when an eleventh arrives.
constexpr size_t kDamageValuesKept = 10;
// What ShopTest's close button deals every living enemy.
constexpr float kKillAllDamage = 10000;

/// A node of the loaded scenes by name, hidden ones too.
Node* FindInScene(std::string_view name) {
  // Roots are searched in order and the first match wins, so a name that occurs twice gives the
  // node under the earlier root.
  for (Node* root : Engine::Get().AllRoots())
    if (Node* found = Tools::FindHideChildGameObject(root, name)) return found;
  return nullptr;
}

}  // namespace

void GameUIManager::Describe(Schema<GameUIManager>& schema) {
  schema.Field("_menuAs", &GameUIManager::_menuAs)
      .Field("Joy", &GameUIManager::Joy)
      .Field("Bar", &GameUIManager::Bar)
      .Field("TouchAndMove", &GameUIManager::TouchAndMove);
  schema.Event("OnSwapClick", &GameUIManager::OnSwapClick)
      .Event("OnReloadClick", &GameUIManager::OnReloadClick);
}

void GameUIManager::Awake() {
  RegisterInstance(this);
  SetUpCamera();
  ChooseTouchControl();
  Init();
}

void GameUIManager::SetUpCamera() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  const GameDataManager* data = GameDataManager::GetInstance();
  const LevelData* level = data ? data->GetLevelData(-1) : nullptr;
  // Without level data the camera keeps the size the scene gave it, and the aspect correction
  // below works on that.
  if (level) camera->SetOrthographicSize(level->DistanceCount * DataManager::BASECAMERASIZE);
  // A narrower screen shows the same width as a 16:9 one, and so more of the sky and the road.
  const Vec2 screen = Display::ScreenSize();
  // Guards the division below against a screen without height.
  if (screen.y <= 0) return;
  const float aspect = screen.x / screen.y;
  // The visible width is proportional to size times aspect, so the size grows by the factor the
  // aspect falls short. On a 1024x768 screen the aspect is 1.333 and the factor 1.333: a size of 5
  // becomes 6.67, and 6.67 x 1.333 equals 5 x 1.778. This scales the size set above, so it has to
  // come after it.
  if (aspect < kWideAspect) camera->SetOrthographicSize(camera->OrthographicSize() * (kWideAspect / aspect));
}

// Both controls are switched off first and then at most one is switched on, whatever the scene had
// active. TouchOnly, which is also the fallback without a GlobalManager, leaves both off.
void GameUIManager::ChooseTouchControl() {
  if (Joy) Joy->GetNode().SetActive(false);
  if (Bar) Bar->GetNode().SetActive(false);
  const GlobalManager* global = GlobalManager::GetInstance();
  const InputType mode = global ? global->ChooseInputType : InputType::TouchOnly;
  if ((mode == InputType::Joystick || mode == InputType::JoystickAndTouch) && Joy)
    Joy->GetNode().SetActive(true);
  if ((mode == InputType::TouchBar || mode == InputType::TouchBarAndTouch) && Bar)
    Bar->GetNode().SetActive(true);
}

void GameUIManager::Init() {
  // The view must sit on the same node as this controller, since the rest of the set-up reads
  // through it.
  View = Ref<GameSceneUIView>(GetComponent<GameSceneUIView>());
  if (View->BossWarning) {
    auto* listener = View->BossWarning->GetComponent<BossWarningListener>();
    // The listener is added when the content lacks it; without one the clip's events would not
    // reach this controller.
    if (!listener) listener = View->BossWarning->AddComponent<BossWarningListener>();
    listener->SetOwner(this);
  }
  if (View->NoviceGuidanceMenuUIRoot)
    if (auto* overlay = View->NoviceGuidanceMenuUIRoot->GetComponent<NoviceGuidance>()) overlay->Init();
  View->Init();
  UIRoot = Ref<Node>(FindInScene("UIRoot"));

  // Shown first, so that the buttons below them can be found by name.
  SetActive(View->GameUIRoot, true);
  SetActive(View->PauseUIRoot, true);
  SetActive(View->SettlementUIRoot, true);
  SetActive(View->TipsUIRoot, true);
  WireButtons();
  // These parts start hidden and are shown when their moment comes. GameUIRoot is not in the list
  // and stays visible.
  for (const Ref<Node>* hidden :
       {&View->PauseUIRoot, &View->SettlementUIRoot, &View->TipsUIRoot, &View->NoviceGuidanceMenuUIRoot,
        &View->FastTouchNG, &View->PressTouchNG, &View->TapPropNG, &View->SurvivorHP, &View->KillCount,
        &View->HitRate, &View->Reward})
    SetActive(*hidden, false);
  if (View->settlementItem) View->settlementItem->GetNode().SetActive(false);

  const GameDataManager* data = GameDataManager::GetInstance();
  const LevelData* level = data ? data->GetLevelData(-1) : nullptr;
  // Without level data both totals are 0, and the slider is still set up with them.
  totalWaveCount = level ? static_cast<int>(level->Waves.size()) : 0;
  totalEnemyCount = level ? level->LevelTotalEnemyCount : 0;
  InitGameWaveSlider(totalWaveCount, totalEnemyCount);

  const GlobalManager* global = GlobalManager::GetInstance();
  if (global && global->IsReplay) ShowReplayBanner();
  hasInit = true;
}

// Pause and reload are found by name and use press triggers, because they care about press and
// release separately. The menu buttons come from the view and share one click wrapper.
void GameUIManager::WireButtons() {
  for (const char* name : {"BtnPause", "BtnReload"}) {
    Node* button = FindInScene(name);
    if (!button) continue;
    // An existing trigger is reused, so a button does not end up with two.
    auto* trigger = button->GetComponent<UGUIPressEventTrigger>();
    if (!trigger) trigger = button->AddComponent<UGUIPressEventTrigger>();
    const Ref<Node> sender(button);
    // The pause acts at the release, everything else at the press: a reload must not wait.
    if (std::string_view(name) == "BtnPause")
      trigger->onPointUp.AddListener([this, sender] { OnClickUp(sender.Get()); });
    else
      trigger->onPointDown.AddListener([this, sender] { OnClick(sender.Get()); });
  }
  // Wraps a handler so that the click sound comes first and the handler receives the button it was
  // wired to. The button is captured as a Ref, and the node is taken from it at the time of the
  // click.
  const auto wire = [this](const Ref<Node>& button, void (GameUIManager::*action)(Node*)) {
    const Ref<Node> sender = button;
    AddButton(button.Get(), [this, sender, action] {
      PlayClickAudio();
      (this->*action)(sender.Get());
    });
  };
  wire(View->PauseResume, &GameUIManager::OnPauseResumeClick);
  wire(View->PauseHome, &GameUIManager::OnPauseBackClick);
  // Shares its handler with PauseResume; the handler tells the two apart by the sender.
  wire(View->PauseClose, &GameUIManager::OnPauseResumeClick);
  wire(View->PauseRetry, &GameUIManager::OnPauseRetryClick);
  wire(View->SettlementNext, &GameUIManager::OnSettlementNextClick);
  wire(View->SettlementBack, &GameUIManager::OnSettlementBackClick);
  wire(View->SettlementRetry, &GameUIManager::OnSettlementRetryClick);
  wire(View->TipsUIBG, &GameUIManager::OnTipsUIBGClick);
}

void GameUIManager::ShowReplayBanner() {
  SetActive(View->ReplayUIRoot, true);
  if (!View->ReplayLevelStatusText) return;
  const GameDataManager* data = GameDataManager::GetInstance();
  // The text is the outcome followed by exactly four numbers, with zeros for missing ones: a
  // success with levels 3 and 1 reads "成功,3,1,0,0". Without game data it is the failure word
  // alone.
  std::string status = data && data->TempLevelStatus() ? "成功" : "失败";
  if (data) {
    const std::vector<int>& levels = data->TempWeaponLevelList();
    for (size_t i = 0; i < 4; ++i) status += "," + std::to_string(i < levels.size() ? levels[i] : 0);
  }
  View->ReplayLevelStatusText->SetText(status);
}

void GameUIManager::OnClickUp(Node* sender) {
  if (!sender || sender->Name().empty()) return;
  if (sender->Name() == "BtnPause") OnPauseClick();
}

void GameUIManager::OnClick(Node* sender) {
  // A null sender becomes an empty name and ends in the "none" log. The zoom buttons are
  // recognised but do nothing here.
  const std::string name = sender ? sender->Name() : "";
  if (name == "BtnZoomIn" || name == "BtnZoomOut") return;
  if (name == "BtnSwap") {
    OnSwapClick();
  } else if (name == "BtnReload") {
    OnReloadClick();
  } else {
    Qeth_Debug::Log("none");
  }
}

// Before the gunner has registered there is nobody to act on: the press is let go.
void GameUIManager::OnSwapClick() {
  if (player) player->SwapWeapon();
}

void GameUIManager::OnReloadClick() {
  if (player) player->Reload();
}

void GameUIManager::HideZoom() {
  for (const char* name : {"BtnZoomIn", "BtnZoomOut"})
    if (Node* zoom = FindInScene(name)) zoom->SetActive(false);
}

void GameUIManager::Update() {
  // The keys below are read outside this check; otherwise a paused game could not be resumed from
  // the keyboard.
  if (!isPause) {
    SetGameWaveSliderPercent(View->GameWaveSliderImageTargetPer);
    NoviceGuidanceCheck();
  }
  GamingAndroidApplicationUpdate();
}

void GameUIManager::GamingAndroidApplicationUpdate() {
  if (!Input::GetKeyDown(Key::Escape) && !Input::GetKeyDown(Key::P)) return;
  // Passes no sender, so resuming by key can never set off the shortcut that belongs to the close
  // button.
  if (isPause)
    OnPauseResumeClick(nullptr);
  else
    OnPauseClick();
}

void GameUIManager::OnApplicationPause(bool paused) {
  // Coming back leaves the pause menu up: the player resumes when ready.
  if (paused) OnPauseClick();
}

void GameUIManager::OnPauseClick() {
  Qeth_Debug::Log("OnPauseClick");
  // Resume, home and retry each set the scale back to 1; a new way out of the menu must do the
  // same. Update still runs at scale 0, which is why isPause is kept as well.
  Time::SetTimeScale(0);
  isPause = true;
  SetActive(View->PauseUIRoot, true);
  SetActive(View->GameUIRoot, false);
  if (MyAudioManager* audio = MyAudioManager::Instance()) {
    audio->ChangeBGA("");
    audio->ChangeBGM("");
  }
  if (_menuAs) _menuAs->Play();
}

void GameUIManager::OnPauseResumeClick(Node* sender) {
  Time::SetTimeScale(1);
  isPause = false;
  SetActive(View->PauseUIRoot, false);
  SetActive(View->GameUIRoot, true);
  if (MyAudioManager* audio = MyAudioManager::Instance()) {
    audio->ResumeBGA();
    audio->ResumeBGM();
  }
  const GlobalManager* global = GlobalManager::GetInstance();
  // Goes on only with ShopTest set and the close button as sender; the resume button and the keys
  // stop here.
  if (!global || !global->ShopTest || !sender || sender != View->PauseClose.Get()) return;
  // The developers' shortcut to the end of a level.
  if (GameManager* game = GameManager::GetInstance()) game->StopProductEnemy();
  if (EnemyManager* enemies = EnemyManager::Instance())
    enemies->SendDamageToAllEnemy(kKillAllDamage, DamageType::buttle);
}

int GameUIManager::Fps() {
  const GlobalManager* global = GlobalManager::Instance();
  return global ? static_cast<int>(global->f_FPS) : 0;
}

std::string GameUIManager::RecordSoFar() {
  const ReplayManager* replay = ReplayManager::Instance();
  return replay ? replay->Record() : std::string();
}

void GameUIManager::SendLevelInfo(int level, LevelStatus state) {
  VeyRecorder::LevelInfoEvent(level, state, 0, 0, 0, 0, 0, Fps(), RecordSoFar());
}

void GameUIManager::QuitToMainScene() {
  Time::SetTimeScale(1);
  // The record is ended before SendLevelInfo reads it through RecordSoFar, so the report carries
  // the finished record.
  if (ReplayManager* replay = ReplayManager::Instance()) replay->EndRecord();
  SendLevelInfo(GameDataManager::Instance()->currChooseLevel, LevelStatus::LevelState_quit);
  GameManager::Instance()->ChangeScene(SceneIndex::MainScene);
}

void GameUIManager::OnPauseBackClick(Node*) {
  Qeth_Debug::Log("OnPauseBackClick");
  QuitToMainScene();
}

void GameUIManager::OnPauseRetryClick(Node*) {
  Qeth_Debug::Log("OnPauseRetryClick");
  Time::SetTimeScale(1);
  ReplayManager* replay = ReplayManager::Instance();
  replay->EndRecord();
  SendLevelInfo(GameDataManager::Instance()->currChooseLevel, LevelStatus::LevelState_retry);
  // Comes after the report, which still needs the record of the attempt that has just ended.
  replay->Init();
  GameManager::Instance()->ChangeScene(SceneIndex::LoadingScene);
}

// Keeps the latest hits in a queue that is created at the first one, and rebuilds the whole line
// each time: oldest value first, two spaces between values.
void GameUIManager::SetHitDamage(float damage) {
  if (!View->DamageQueue) View->DamageQueue.emplace();
  std::deque<float>& queue = *View->DamageQueue;
  queue.push_back(damage);
  if (queue.size() > kDamageValuesKept) queue.pop_front();
  std::string text;
  for (const float value : queue) text += (text.empty() ? "" : "  ") + FloatText(value);
  if (View->HitDamageText) View->HitDamageText->SetText(text);
}

void GameUIManager::PlayParticle(const std::string& name, Node* pos, int, float, bool) {
  // A known name that has no effect here, so it returns without the warning that other names get.
  if (name == "Damage") return;
  if (name != "HeadShoot") {
    Qeth_Debug::LogWarning("cant find particle " + name);
    return;
  }
  if (!View->HeadShoot || !pos) return;
  // Works on a copy, so the view's HeadShoot node stays available as the template for the next
  // hit. If the position has no screen point, the copy stays where it was created.
  Node* effect = Instantiate(*View->HeadShoot, View->Particles.Get());
  effect->SetActive(true);
  // Over the head as the camera shows it: an interface node's world position is its screen pixel.
  if (const auto screen = Canvas::WorldToScreen(pos->Position()))
    effect->SetPosition({screen->x, screen->y, effect->Position().z});
  effect->SetLocalScale({kHeadShootScale, kHeadShootScale, kHeadShootScale});
  if (auto* animator = effect->GetComponent<Animator>()) animator->SetTrigger("Play");
  Destroy(effect, kHeadShootLife);
}

// The banner stays up until its clip's WarningEnd event switches it off through the listener.
void GameUIManager::ShowBossWarning(EnemyType type) {
  SetActive(View->BossWarning, true);
  if (View->BossWarningImage) View->BossWarningImage->SetSprite(View->GetBossSpriteByEnemyType(type));
}

void GameUIManager::PlayWarningBGM() {
  if (MyAudioManager* audio = MyAudioManager::Instance())
    if (Camera* camera = Camera::Main())
      audio->Play(std::string(AudioName::BossWarning2), &camera->GetNode(), false, false);
}

void GameUIManager::WarningEnd() { SetActive(View->BossWarning, false); }

// True when no banner is showing, which includes a HUD that has none; it does not mean that a
// warning is running.
bool GameUIManager::BossWarningCheck() const {
  return !View->BossWarning || !View->BossWarning->ActiveSelf();
}

void GameUIManager::ShowNoviceGuidance(NoviceGuidanceState state, int value) {
  // Stored before the start methods run, because ShowOverlay hands this value to the overlay.
  // States without a case are stored and show nothing.
  NGState = state;
  switch (state) {
    case NoviceGuidanceState::FAST_SHOOT:
      FastShootNGStart();
      break;
    case NoviceGuidanceState::TAP_PROP:
      TapPropNGStart(value);
      break;
    case NoviceGuidanceState::TAP_PROP2:
      TapProp2NGStart();
      break;
    default:
      break;
  }
}

void GameUIManager::ShowOverlay(Node* part) {
  // Lets NoviceGuidanceCheck run from the next Update on, until HideNoviceGuidance clears it.
  isNGStart = true;
  SetActive(View->NoviceGuidanceMenuUIRoot, true);
  if (part) part->SetActive(true);
  if (View->NoviceGuidanceMenu) View->NoviceGuidanceMenu->SetcCurrState(NGState);
}

void GameUIManager::FastShootNGStart() {
  ShowOverlay(View->FastTouchNG.Get());
  if (!View->NoviceGuidanceMenu) return;
  View->NoviceGuidanceMenu->SetPos(1);
  View->NoviceGuidanceMenu->PlayAnima(NoviceGuidance::HandTouchFastName);
}

void GameUIManager::TapPropNGStart(int value) {
  // Value 1 needs no prop. Any other value names a prop point, and the tip is dropped if its prop
  // is missing or already active. This happens before the counters change, so a dropped tip does
  // not use up a step.
  if (value != 1) {
    PropManager* props = PropManager::Instance();
    PropPointer* point = props ? props->GetPropPoint(value) : nullptr;
    PropBase* prop = point ? point->GetProp() : nullptr;
    if (!prop || prop->HasActive()) return;
  }
  totalTapPropCount = 1;
  tapPropCount = 0;
  // Each tip shown moves the hand one position on, since the step is passed to SetPos below.
  ++tapPropNGStartStep;
  ShowOverlay(View->TapPropNG.Get());
  NoviceGuidance* overlay = View->NoviceGuidanceMenu.Get();
  if (!overlay) return;
  if (value == 1) overlay->SetSlow(true, true, 0.5f, 15);
  overlay->SetPos(tapPropNGStartStep);
  overlay->PlayAnima(NoviceGuidance::HandTapName);
}

void GameUIManager::TapProp2NGStart() {
  totalTapProp2Count = 1;
  tapProp2Count = 0;
  ShowOverlay(View->TapPropNG.Get());
  if (!View->NoviceGuidanceMenu) return;
  View->NoviceGuidanceMenu->SetPos(1);
  View->NoviceGuidanceMenu->PlayAnima(NoviceGuidance::HandTapName);
}

// Each tap tip has its own counter and is finished when the count reaches its total, here 1. The
// state decides which pair is compared; FAST_SHOOT is not ended by this check.
void GameUIManager::NoviceGuidanceCheck() {
  if (!isNGStart) return;
  if (NGState == NoviceGuidanceState::TAP_PROP2 && tapProp2Count >= totalTapProp2Count)
    NoviceGuidanceManager::Instance()->TapPropEnd2();
  else if (NGState == NoviceGuidanceState::TAP_PROP && tapPropCount >= totalTapPropCount)
    NoviceGuidanceManager::Instance()->TapPropEnd();
}

void GameUIManager::HideNoviceGuidance() {
  // The reset is requested while the overlay is still active, before the loop switches it off.
  if (View->NoviceGuidanceMenu) View->NoviceGuidanceMenu->PlayAnima(NoviceGuidance::ResetName);
  // NGState keeps its last value, so this flag is what stops the finished tip from being checked
  // again.
  isNGStart = false;
  for (const Ref<Node>* part :
       {&View->NoviceGuidanceMenuUIRoot, &View->FastTouchNG, &View->PressTouchNG, &View->TapPropNG})
    SetActive(*part, false);
}

// The name serves both as label and as file name: a weapon "X" loads "textures/weapon/X", so
// renaming a weapon means renaming its picture.
void GameUIManager::SetWeaponName(const std::string& name) {
  if (View->WeaponImage) {
    View->WeaponImage->SetSprite(Resources::Load<Sprite>("textures/weapon/" + name));
    // Must follow SetSprite, because the native size is that of the picture just set.
    View->WeaponImage->SetNativeSize();
  }
  if (View->WeaponNameText) View->WeaponNameText->SetText(name);
}

}  // namespace holdout
