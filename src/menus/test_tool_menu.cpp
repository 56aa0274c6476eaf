/*
 * Test controls that write straight into the running game's data. The number buttons read their
 * fields through Number and change nothing when the text is not a whole number, while other
 * handlers set or flip values on GlobalManager. Init takes the volume slider's position from the
 * audio manager; from then on Update copies the slider back to it and refreshes the texts each
 * frame, so the handlers need not redraw anything.
 */
#include "menus/test_tool_menu.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/game_data_manager.h"
#include "data/user_level_manager.h"
#include "framework/global_manager.h"
#include "framework/my_audio_manager.h"
#include "framework/qeth_debug.h"
#include "menus/ui_manager.h"
#include "scene/schema.h"
#include "text.h"
#include "ui/input_field.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace holdout {
namespace {

/// The field's text as a whole number, or nothing: a text that is not one changes nothing.
std::optional<int> Number(const Ref<InputField>& field) {
  if (!field) return std::nullopt;
  return ParseInt(field->GetText());
}

GameDataManager& Data() { return *GameDataManager::Instance(); }

}  // namespace

void TestToolView::Describe(Schema<TestToolView>& schema) {
  schema.Field("BackButton", &TestToolView::BackButton)
      .Field("Group2", &TestToolView::Group2)
      .Field("Group3", &TestToolView::Group3)
      .Field("Group4", &TestToolView::Group4)
      .Field("Group5", &TestToolView::Group5)
      .Field("ChooseLevelInputField", &TestToolView::ChooseLevelInputField)
      .Field("AddMoneyInputField", &TestToolView::AddMoneyInputField)
      .Field("SetUserGroupInputField", &TestToolView::SetUserGroupInputField)
      .Field("SetFailtCountInputField", &TestToolView::SetFailtCountInputField)
      .Field("ReplaySetButton", &TestToolView::ReplaySetButton)
      .Field("ReplaySetText", &TestToolView::ReplaySetText)
      .Field("AudioVolumText", &TestToolView::AudioVolumText)
      .Field("AudioVolumSlider", &TestToolView::AudioVolumSlider);
}

void TestToolMenu::Describe(Schema<TestToolMenu>& schema) { schema.Field("view", &TestToolMenu::view); }

void TestToolMenu::Init() {
  if (!view) view = GetComponent<TestToolView>();
  if (!view) return;
  // The slider starts from the current volume because Update pushes the slider's value to the
  // audio manager. Left at its own start value, it would change the volume as soon as the menu
  // ran.
  if (view->AudioVolumSlider) {
    if (const MyAudioManager* audio = MyAudioManager::Instance())
      view->AudioVolumSlider->SetValue(audio->GetCurrVolume());
    if (view->AudioVolumText) view->AudioVolumText->SetText(FloatText(view->AudioVolumSlider->Value()));
  }
  AddButton(view->BackButton.Get(), [this] { OnBackButtonClick(); });
  AddButton(view->Group2.Get(), [this] { OnGroupChooseButtonClick(2); });
  AddButton(view->Group3.Get(), [this] { OnChooseLevelButtonClick(); });
  AddButton(view->Group4.Get(), [this] { OnChooseSetUserGroupButtonClick(); });
  AddButton(view->Group5.Get(), [this] { OnChooseSetFailtCountButtonClick(); });
  AddButton(view->ReplaySetButton.Get(), [this] { OnSetReplayButtonClick(); });
}

void TestToolMenu::Update() {
  if (!view) return;
  const GlobalManager* global = GlobalManager::Instance();
  if (view->ReplaySetText) view->ReplaySetText->SetText(global && global->IsReplay ? "播放中" : "录制中");
  if (!view->AudioVolumSlider) return;
  const float volume = view->AudioVolumSlider->Value();
  if (MyAudioManager* audio = MyAudioManager::Instance(); audio && audio->GetCurrVolume() != volume)
    audio->SetVolume(volume);
  if (view->AudioVolumText) view->AudioVolumText->SetText(FloatText(volume));
}

void TestToolMenu::OnBackButtonClick() {
  PlayClickAudio();
  Qeth_Debug::Log("OnBackButtonClick");
  if (UIManager* ui = UIManager::Instance()) ui->ChangeUI(UIIndex::MainMenu, true);
}

// The argument is ignored. What counts is the number in AddMoneyInputField, handed to SetCoins as
// a change, just as the shop hands it the negated price.
void TestToolMenu::OnGroupChooseButtonClick(int) {
  PlayClickAudio();
  if (const std::optional<int> coins = Number(view->AddMoneyInputField)) Data().SetCoins(*coins);
}

// With 20 levels, 25 is stored as 20, while -3 becomes 0 and starts over just like a typed 0.
void TestToolMenu::OnChooseLevelButtonClick() {
  PlayClickAudio();
  const std::optional<int> number = Number(view->ChooseLevelInputField);
  if (!number) return;
  GameDataManager& data = Data();
  // Beyond the last level the next one to play would not exist, and below 0 nothing is beaten.
  const int level = std::clamp(*number, 0, data.GetTotalLevelCount());
  PlayerData& record = data.SelfData();
  record.MaxLevelCount = level;
  record.NeedStartBeginnerLevel = false;
  if (level == 0) {
    // The reset comes before the gun is given, so that it cannot undo the gift. The record is then
    // fetched again through SelfData instead of using the reference taken before the reset.
    data.ReSetSelfData();
    // A new player's first gun, as a first launch gives it: without it the shop cannot start a level.
    data.SelfData().ChooseWeapon = 1;
    data.SetPlayerWeaponList(1);
  }
  // Comes last, so that the save covers either the changed level or the fresh record with its gun.
  data.SaveUserDataList();
}

void TestToolMenu::OnChooseSetUserGroupButtonClick() {
  PlayClickAudio();
  const std::optional<int> group = Number(view->SetUserGroupInputField);
  if (!group) return;
  // Changes the record without asking for a save. The log reads the value back through
  // GetUserGroup instead of repeating the input.
  Data().SelfData().UserGroup = *group;
  Qeth_Debug::Log("set user group at:" + std::to_string(Data().GetUserGroup()));
}

void TestToolMenu::OnChooseSetFailtCountButtonClick() {
  PlayClickAudio();
  const std::optional<int> count = Number(view->SetFailtCountInputField);
  UserLevelManager* assessment = UserLevelManager::Instance();
  // `!count` tests whether there was a number at all, so a count of 0 goes through.
  if (!count || !assessment) return;
  assessment->SetFailtCount(*count);
  Qeth_Debug::Log("curr fault count:" + std::to_string(*count));
}

void TestToolMenu::OnSetReplayButtonClick() {
  PlayClickAudio();
  if (GlobalManager* global = GlobalManager::Instance()) global->IsReplay = !global->IsReplay;
}

void TestToolMenu::OnOpenAllButtonOn() {
  PlayClickAudio();
  Qeth_Debug::Log("OnOpenAllButtonOn");
  // Counts every level as beaten, so the shop's start button then launches the last one: 20 of 20
  // gives 21, capped to 20.
  Data().SelfData().MaxLevelCount = Data().GetTotalLevelCount();
}

void TestToolMenu::OnChooseTouchTypyButtonOn(int type) {
  PlayClickAudio();
  Qeth_Debug::Log("OnChooseTouchTypyButtonOn");
  // The cast checks nothing, so `type` must be the number of an InputType value.
  if (GlobalManager* global = GlobalManager::Instance())
    global->ChooseInputType = static_cast<InputType>(type);
}

void TestToolMenu::OnChooseSpreadButtonClick() {
  PlayClickAudio();
  if (GlobalManager* global = GlobalManager::Instance()) global->UpandDown = !global->UpandDown;
}

}  // namespace holdout
