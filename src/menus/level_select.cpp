/*
 * Builds a paged grid of level buttons and starts the level that is picked. Init has the view
 * clone its template into the rows, works out the page count and binds the clicks; ReflashItems
 * then relabels those same buttons for the current page. The page number lives in GameDataManager,
 * and the arrow buttons change it there before refreshing. A button's node name holds its slot on
 * the page, so the level is found from name and page together, and names must match positions in
 * Items.
 */
#include "menus/level_select.h"

#include <charconv>
#include <string>

#include "data/game_data_manager.h"
#include "data/replay_manager.h"
#include "flow/game_manager.h"
#include "framework/audio_name.h"
#include "framework/my_audio_manager.h"
#include "framework/qeth_debug.h"
#include "menus/ui_manager.h"
#include "scene/engine.h"
#include "scene/math.h"
#include "scene/node.h"
#include "scene/random.h"
#include "scene/schema.h"
#include "ui/text.h"

namespace holdout {
namespace {

// Degrees the ring turns each frame.
constexpr float kRingTurn = 0.01f;

// An unset reference is skipped, so a layout may leave widgets out.
void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetText(const Ref<Text>& text, int number) {
  if (text) text->SetText(std::to_string(number));
}

// The manager must exist before this screen is used.
GameDataManager& Data() { return *GameDataManager::Instance(); }

}  // namespace

void LevelItem::Describe(Schema<LevelItem>& schema) {
  schema.Field("Circle", &LevelItem::Circle)
      .Field("cantPlay", &LevelItem::cantPlay)
      .Field("Complete", &LevelItem::Complete)
      .Field("Unfinished", &LevelItem::Unfinished)
      .Field("CompleteText", &LevelItem::CompleteText)
      .Field("UnfinishedText", &LevelItem::UnfinishedText)
      .Field("Stars", &LevelItem::Stars)
      .Field("LeftStar", &LevelItem::LeftStar)
      .Field("MidStar", &LevelItem::MidStar)
      .Field("RightStar", &LevelItem::RightStar);
}

// Items are reused from page to page, so the parts are hidden before the state is chosen. Beaten
// comes first, then playable, then locked: with 4 levels reached, level 4 shows its stars, 5 is
// open and 6 is locked.
void LevelItem::Init(bool isComplete, bool isPlayable, int levelCount) {
  SetShown(Stars, false);
  SetShown(Complete, false);
  SetShown(Unfinished, false);
  SetShown(cantPlay, false);
  SetShown(Circle, true);
  complete = isComplete;
  canPlay = isPlayable;
  SetText(CompleteText, levelCount);
  SetText(UnfinishedText, levelCount);
  if (complete) {
    SetShown(Complete, true);
    SetShown(Stars, true);
    SetShown(Circle, false);
    SetShown(LeftStar, false);
    SetShown(MidStar, false);
    SetShown(RightStar, false);
    const std::vector<int>& grades = Data().SelfData().LevelGradeList;
    // Grades are stored from index 0, so level 3 reads grades[2]. A level with no entry gets 0 and
    // shows no star.
    const int stars =
        levelCount >= 1 && levelCount <= static_cast<int>(grades.size()) ? grades[levelCount - 1] : 0;
    if (stars >= 1 && stars <= 3) {
      SetShown(LeftStar, true);
      SetShown(MidStar, stars >= 2);
      SetShown(RightStar, stars == 3);
    }
  } else if (canPlay) {
    SetShown(Unfinished, true);
  } else {
    SetShown(Circle, false);
    SetShown(cantPlay, true);
    SetShown(Stars, false);
  }
  // A random start angle keeps the rings from turning in step; it is drawn again at each page
  // refresh.
  if (Circle) Circle->SetLocalRotation(RotationZ(Random::Range(0.0f, 360.0f)));
}

void LevelItem::Update() {
  // The turn is per frame, not per second: at 60 frames a second it makes 0.6 degrees a second, or
  // a full circle in ten minutes.
  if (Circle) Circle->SetLocalRotation(Circle->LocalRotation() * RotationZ(kRingTurn));
}

void LevelSelectView::Describe(Schema<LevelSelectView>& schema) {
  schema.Field("ItemTemplate", &LevelSelectView::ItemTemplate)
      .Field("BackButton", &LevelSelectView::BackButton)
      .Field("NextPageButton", &LevelSelectView::NextPageButton)
      .Field("PrevPageButton", &LevelSelectView::PrevPageButton)
      .Field("Lines", &LevelSelectView::Lines);
}

void LevelSelectView::InitView() {
  if (!ItemTemplate) return;
  const int perLine = Data().LineCount;
  int index = 0;
  for (const Ref<Node>& line : Lines) {
    if (!line) continue;
    // The index runs on across rows: with 5 to a row, the second row is named 5 to 9. A null row
    // uses up no numbers, so names still match positions in Items.
    for (int i = 0; i < perLine; ++i, ++index) {
      Node* copy = Engine::Get().Instantiate(ItemTemplate->GetNode(), line.Get());
      copy->SetName(std::to_string(index));
      copy->SetLocalScale({1, 1, 1});
      copy->SetActive(true);
      // Added even if the copy has no LevelItem, which keeps the positions aligned; the loops over
      // Items test for null.
      Items.emplace_back(copy->GetComponent<LevelItem>());
    }
  }
}

void LevelSelect::Describe(Schema<LevelSelect>& schema) { schema.Field("view", &LevelSelect::view); }

void LevelSelect::Init() {
  if (!view) view = GetComponent<LevelSelectView>();
  if (!view) return;
  view->InitView();
  const int levels = Data().GetTotalLevelCount();
  const int perPage = view->PerPageItemCount();
  if (perPage > 0) {
    // lastItems is the index of the last slot used on the last page, not a count. For 32 levels at
    // 15 a page, totalPage is 31 / 15 + 1 = 3 and lastItems is 31 % 15 = 1, so two slots are
    // shown. Taking 1 off first keeps 30 levels at two full pages. With no items, the defaults
    // stand and no division by zero occurs.
    totalPage = (levels - 1) / perPage + 1;
    lastItems = (levels - 1) % perPage;
  }
  AddButton(view->BackButton.Get(), [this] { OnBackButtonClick(); });
  AddButton(view->PrevPageButton.Get(), [this] { OnPrevPageButtonClick(); });
  AddButton(view->NextPageButton.Get(), [this] { OnNextPageButtonClick(); });
  for (const Ref<LevelItem>& item : view->Items)
    if (item) {
      const Ref<Node> button = item->NodeRef();
      // Captured by value, because the handler outlives this loop.
      AddButton(button.Get(), [this, button] {
        if (button) OnLevelSelect(*button);
      });
    }
  ReflashItems();
}

void LevelSelect::ReflashItems() {
  if (!view) return;
  SetShown(view->PrevPageButton, true);
  SetShown(view->NextPageButton, true);
  const int page = Data().currPage();
  const int reached = Data().GetMaxLevelCount();
  const int perPage = view->PerPageItemCount();
  if (page <= totalPage) {
    for (int i = 0; i < perPage; ++i) {
      LevelItem* item = view->Items[i].Get();
      if (!item) continue;
      // Pages count from 1 and slots from 0: slot 0 of page 2, at 15 a page, is level 16.
      const int level = i + 1 + perPage * (page - 1);
      item->Init(level <= reached, level <= reached + 1, level);
      // On the last page, slots after lastItems have no level and are hidden; coming back to a
      // fuller page shows them again.
      item->GetNode().SetActive(page < totalPage || i <= lastItems);
    }
  }
  // Both arrows were shown above, so a single page ends with both hidden.
  if (page == 1) SetShown(view->PrevPageButton, false);
  if (page == totalPage) SetShown(view->NextPageButton, false);
}

void LevelSelect::OnBackButtonClick() {
  PlayClickAudio();
  Qeth_Debug::Log("OnBackButtonClick");
  if (UIManager* ui = UIManager::Instance()) ui->ChangeUI(UIIndex::ShopMenu, true);
}

void LevelSelect::OnPrevPageButtonClick() {
  PlayClickAudio();
  Qeth_Debug::Log("OnPrevPageButtonClick");
  const int page = Data().currPage();
  // On page 1 the number stays as it is, and the click merely refreshes the grid.
  if (page > 1) Data().SetCurrPage(page - 1);
  Qeth_Debug::Log("Curr page is :" + std::to_string(Data().currPage()));
  ReflashItems();
}

void LevelSelect::OnNextPageButtonClick() {
  PlayClickAudio();
  Qeth_Debug::Log("OnNextPageButtonClick");
  const int page = Data().currPage();
  if (page < totalPage) Data().SetCurrPage(page + 1);
  Qeth_Debug::Log("Curr page is :" + std::to_string(Data().currPage()));
  ReflashItems();
}

void LevelSelect::OnLevelSelect(const Node& sender) {
  int index = 0;
  const std::string& name = sender.Name();
  // A name that does not start with a number leaves the index at 0, the first slot.
  std::from_chars(name.data(), name.data() + name.size(), index);
  GameDataManager& data = Data();
  data.InitLevelData();
  const int level = view->PerPageItemCount() * (data.currPage() - 1) + index + 1;
  Qeth_Debug::Log("OnLevelSelect " + std::to_string(level));
  MyAudioManager* audio = MyAudioManager::Instance();
  Node* parent = GetNode().Parent();
  // The same limit as in ReflashItems: one level beyond the highest reached may be played. Locked
  // buttons still take clicks, so they are turned away here with a different sound.
  if (level > data.GetMaxLevelCount() + 1) {
    if (audio) audio->Play(std::string(AudioName::UNUIClick), parent, true, false);
    return;
  }
  if (audio) audio->Play(AudioName::GetAudioByIndex(AudioName::UIClick, 1), parent, true, false);
  data.SetCurrChooseLevel(level);
  // A level started from here is recorded like one from the shop's start button.
  ReplayManager::Instance()->Init();
  GameManager::Instance()->ChangeScene(SceneIndex::LoadingScene);
}

}  // namespace holdout
