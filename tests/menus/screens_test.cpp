/*
 * Boots the real game through MenuRun, drives it with queued touches and keys, and checks the
 * menus, the shop, the level grid and the tutorial through the game's live singletons and the
 * saved UserData.json. A test picks its starting point by the player record it hands to the run:
 * kFresh or a record of its own leads to the main scene, and no record at all leads a new player
 * into level 1. Waits go through RunUntil with a limit in frames, so a step that never comes fails
 * instead of hanging. The screen managers go with their scene, so pointers to them are fetched
 * again after a change of scene. Two tests build their own data folder from the shipped level
 * texts, one for more levels and one for a richer level 3.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "data/game_data_manager.h"
#include "data/user_level_manager.h"
#include "enemies/enemy_base.h"
#include "flow/game_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/fsm_state.h"
#include "framework/global_manager.h"
#include "framework/my_audio_manager.h"
#include "menu_run.h"
#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "menus/novice_guidance.h"
#include "menus/novice_guidance_manager.h"
#include "menus/quit_confirm_menu.h"
#include "menus/shop_menu.h"
#include "menus/test_tool_menu.h"
#include "menus/ui_manager.h"
#include "menus/weapon_show_circle.h"
#include "playtest_bot.h"
#include "scene/time.h"
#include "support/data_folder.h"
#include "support/test_folder.h"
#include "ui/canvas.h"
#include "ui/input_field.h"
#include "ui/slider.h"
#include "ui/text.h"
#include "world/prop_base.h"
#include "world/prop_manager.h"
#include "world/route_point_manager.h"

namespace holdout {
namespace {

// Asks for the whole chain of parents, so a screen that is active itself under a hidden parent
// counts as hidden. A null screen is not shown, which lets callers pass the result of Get()
// unchecked.
bool Shown(const Component* screen) { return screen && screen->GetNode().ActiveInHierarchy(); }
// The same question for a linked node; an empty Ref counts as hidden.
bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }

// The caller's holder owns the run and the returned pointer is borrowed from it, so the holder
// must live as long as the pointer is used. Pass an empty holder: with a full one the new run
// would be built before the old one is dropped.
support::MenuRun* Boot(std::unique_ptr<support::MenuRun>& run, const std::string& name,
                       const std::string& record, int width = 1280, int height = 720) {
  run = std::make_unique<support::MenuRun>(name, record, width, height);
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to return
  // one.
  EXPECT_TRUE(run->RunUntil([&] { return run->State() == StateID::S_MainScene; }));
  // The main scene shows its first screen at its first frame step, so one more frame is needed
  // before a test may look at it.
  run->Frames(1);
  return run.get();
}

// A returning player who has beaten nothing and holds the first weapon without upgrades. The 160
// coins cover the first upgrade, which costs 100, so the shop opens with the guided upgrade.
constexpr const char* kFresh = R"({"NeedStartBeginnerLevel": false, "MaxLevelCount": 0, "Coins": 160,
  "WeaponList": [{"WeaponID": 1, "LevelList": [0, 0, 0, 0]}]})";

// Every screen and shop step at three shapes of screen: each shows what it should and nothing fails.
TEST(ScreensTest, EveryScreenAtThreeShapes) {
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape shape : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"21x9", 1680, 720}}) {
    SCOPED_TRACE(shape.name);
    const std::string tag = shape.name;
    // The same folder name serves all three shapes: the run empties the folder and writes the
    // record anew, so nothing bought at one shape reaches the next.
    support::MenuRun run("screens", kFresh, shape.width, shape.height);
    // The boot screen is on show only before the main scene, so it has to be caught here. The
    // manager may not exist in the first frames, hence the null check.
    ASSERT_TRUE(run.RunUntil([] {
      const UIManager* ui = UIManager::Instance();
      return ui && ui->CurrIndex() == UIIndex::ResourceLoadingMenu;
    }));
    run.Frames(4);
    run.Shot(tag + "_boot");
    ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_MainScene; }));
    run.Frames(1);
    UIManager& ui = *UIManager::Instance();
    run.Shot(tag + "_title");
    // The back key opens the quit dialog from the title, and the same key closes it again below;
    // the title's buttons can then be pressed.
    run.Key(Key::Escape);
    run.Shot(tag + "_quit");
    run.Key(Key::Escape);

    run.Tap(*ui.MainMenu->view->Mid_StartMissionsButton);
    NoviceGuidance& guide = *ui.NoviceGuidanceMenu;
    ASSERT_EQ(NoviceGuidanceManager::Instance()->GetCurrState(), NoviceGuidanceState::LEVEL_UP);
    // The step is set as soon as the shop opens, but its button comes up later, so the state alone
    // is not enough to tap on.
    ASSERT_TRUE(run.RunUntil([&] { return Shown(guide.view->LevelUpButton[0]); }, 240));
    run.Shot(tag + "_guide_upgrade");
    run.Tap(*guide.view->LevelUpButton[0]);
    ASSERT_TRUE(run.RunUntil(
        [&] { return NoviceGuidanceManager::Instance()->GetCurrState() == NoviceGuidanceState::START_GAME; },
        60));
    run.Frames(40);
    run.Shot(tag + "_guide_start");

    // The carousel off the weapon in hand ends the start step; off to the left of the best weapon
    // owned, the guide points back.
    GameDataManager::Instance()->SetCoins(1500);
    // From weapon 1 this leads to weapon 2, which is not owned yet and is therefore offered for
    // sale.
    run.Tap(*ui.ShopMenu->view->NextPageButton);
    run.Frames(40);
    run.Shot(tag + "_shop_offer");
    // Weapon 2 costs 1500, exactly the balance set above, so this also covers a purchase that
    // takes the last coin.
    run.Tap(*ui.ShopMenu->view->BuyButton);
    run.Frames(30);
    // Back to weapon 1 while weapon 2 is now the best one owned, which is what brings up the step
    // waited for next.
    run.Tap(*ui.ShopMenu->view->PrevPageButton);
    ASSERT_TRUE(run.RunUntil(
        [&] { return NoviceGuidanceManager::Instance()->GetCurrState() == NoviceGuidanceState::CHANGE_LEFT; },
        60));
    run.Frames(40);
    run.Shot(tag + "_guide_right");
    // The step is called CHANGE_LEFT, but the button that belongs to it is ChangeRightButton: the
    // player stands to the left and has to go right.
    EXPECT_TRUE(Shown(guide.view->ChangeRightButton));
    run.Tap(*guide.view->ChangeRightButton);
    run.Frames(60);
    EXPECT_EQ(ui.ShopMenu->currWeaponID, 2);
    EXPECT_FALSE(Shown(guide.view->ChangeRightButton)) << "the step-right button goes with its step";
    run.Shot(tag + "_shop_upgrades");

    // The level select and the test menu are opened by a direct call, not by a press, so this part
    // checks how they show and not how a player gets there.
    ui.ChangeUI(UIIndex::LevelSelect, true);
    run.Frames(30);
    EXPECT_TRUE(Shown(ui.LevelSelect.Get()));
    run.Shot(tag + "_levels");
    ui.ChangeUI(UIIndex::TestMenu, true);
    run.Frames(5);
    EXPECT_TRUE(Shown(ui.TestMenu.Get()));
    run.Shot(tag + "_test_menu");
    EXPECT_EQ(Log::FaultCount(), 0);
  }
}

// The grid shows a button for each level of the page, a star for each star won, a lock past the next
// unbeaten level, and refuses a locked level; a playable one starts, recorded.
TEST(ScreensTest, TheLevelGridPagesAndStarts) {
  std::unique_ptr<support::MenuRun> holder;
  // One level beaten with two stars: level 1 is complete, level 2 is the next to play and level 3
  // is locked. The three states the grid can show thus stand side by side on items 0, 1 and 2.
  support::MenuRun& run = *Boot(holder, "level_grid", R"({"NeedStartBeginnerLevel": false, "MaxLevelCount": 1,
      "LevelGradeList": [2, 0, 0], "WeaponList": [{"WeaponID": 1, "LevelList": [0, 0, 0, 0]}]})");
  UIManager& ui = *UIManager::Instance();
  ui.ChangeUI(UIIndex::LevelSelect, true);
  run.Frames(2);
  LevelSelect& grid = *ui.LevelSelect;
  const int levels = GameDataManager::Instance()->GetTotalLevelCount();
  ASSERT_EQ(grid.view->PerPageItemCount(), 10);
  // Rounds up to whole pages: 20 levels give 19 / 10 + 1 = 2 pages, and 21 give 3.
  EXPECT_EQ(grid.totalPage, (levels - 1) / 10 + 1);
  EXPECT_FALSE(Shown(grid.view->PrevPageButton));
  const std::vector<Ref<LevelItem>>& items = grid.view->Items;
  // Item i stands for level i + 1 on the first page, so buttons beyond the last level must be
  // hidden.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Shown(items[i].Get()), i < levels) << i;
  EXPECT_TRUE(Shown(items[0]->Complete));
  EXPECT_TRUE(Shown(items[0]->MidStar));
  // Two stars won light the middle star but not the right one.
  EXPECT_FALSE(Shown(items[0]->RightStar));
  EXPECT_TRUE(Shown(items[1]->Unfinished));
  ASSERT_GE(levels, 3);
  EXPECT_TRUE(Shown(items[2]->cantPlay));

  run.Tap(items[2]->GetNode());
  EXPECT_EQ(run.SceneIndex(), 0) << "a locked level stays locked";
  run.Tap(items[1]->GetNode());
  EXPECT_TRUE(run.RunUntil([&] { return run.SceneIndex() != 0; }));
  // Chosen levels count from 1 while the items count from 0, so item 1 is level 2.
  EXPECT_EQ(GameDataManager::Instance()->currChooseLevel, 2);
  EXPECT_EQ(Log::FaultCount(), 0);
}

/// The shipped data folder with 23 levels: the twenty shipped ones and the first three again.
support::DataFolder TwentyThreeLevels() {
  // The level texts lie in the same folder as their schema, whose path the build provides.
  const std::filesystem::path levels = std::filesystem::path(HOLDOUT_LEVEL_SCHEMA).parent_path();
  std::string text;
  const auto append = [&](const std::string& file) {
    std::ifstream in(levels / file);
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The line break keeps the last line of one file apart from the first line of the next, even
    // when a file ends without one.
    text += '\n';
  };
  append("enemies.txtpb");
  // Wraps round after the twentieth file: i = 20 gives level_020, i = 21 gives level_001 and i =
  // 23 gives level_003.
  for (int i = 1; i <= 23; ++i) append(fmt::format("level_{:03}.txtpb", (i - 1) % 20 + 1));
  support::DataFolder folder("grid_pages_data");
  folder.Levels(text);
  EXPECT_TRUE(folder.Build());
  return folder;
}

// With 23 levels on ten buttons the grid has three pages and shows three buttons on the last. The page
// buttons step between them and stop at both ends, hiding themselves there, and every step is saved.
TEST(ScreensTest, TheLevelGridsPageButtonsStopAtTheEnds) {
  // Declared before the run that reads from it, so that it is destroyed after that run.
  const support::DataFolder data = TwentyThreeLevels();
  support::MenuRun run("grid_pages", kFresh, 1280, 720, data.Root());
  ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_MainScene; }));
  run.Frames(1);
  UIManager& ui = *UIManager::Instance();
  ui.ChangeUI(UIIndex::LevelSelect, true);
  run.Frames(2);
  LevelSelect& grid = *ui.LevelSelect;
  LevelSelectView& view = *grid.view;
  ASSERT_EQ(GameDataManager::Instance()->GetTotalLevelCount(), 23);
  EXPECT_EQ(grid.totalPage, 3);
  // Three buttons stand on the last page, levels 21 to 23, yet the value is 2: it matches the last
  // button's index counted from 0, not the number of buttons.
  EXPECT_EQ(grid.lastItems, 2);
  // Reads the page from the file on disk, not from memory, so it proves that the step was saved. A
  // record without the key gives 0, which is no page number and so matches no expected page.
  const auto savedPage = [&] {
    std::ifstream in(support::TestFolder("grid_pages") / "UserData.json");
    return nlohmann::json::parse(in, nullptr, false).value("CurrPage", 0);
  };
  const auto shownItems = [&] {
    int shown = 0;
    for (const Ref<LevelItem>& item : view.Items) shown += Shown(item.Get()) ? 1 : 0;
    return shown;
  };
  // The rows run in order, each from the page the one before it left. The first level on a page is
  // (page - 1) * 10 + 1, so page 3 starts at 21. The two rows past the ends call the handler
  // directly, because the button is hidden there and a tap could not reach it.
  const struct {
    const char* step;
    std::function<void()> press;
    int page, shown;
    bool prev, next;
    int firstLevel;
  } steps[] = {
      {"at the start", [] {}, 1, 10, false, true, 1},
      {"next", [&] { run.Tap(*view.NextPageButton); }, 2, 10, true, true, 11},
      {"next to the last", [&] { run.Tap(*view.NextPageButton); }, 3, 3, true, false, 21},
      {"next past the last", [&] { grid.OnNextPageButtonClick(); }, 3, 3, true, false, 21},
      {"previous", [&] { run.Tap(*view.PrevPageButton); }, 2, 10, true, true, 11},
      {"previous to the first", [&] { run.Tap(*view.PrevPageButton); }, 1, 10, false, true, 1},
      {"previous before the first", [&] { grid.OnPrevPageButtonClick(); }, 1, 10, false, true, 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.press();
    EXPECT_EQ(GameDataManager::Instance()->currPage(), step.page);
    // The first row has taken no step and kFresh carries no page, so the file need not hold page 1
    // yet. That page 1 is saved as well is checked after the loop, when the steps have led back to
    // it.
    if (step.page > 1) {
      EXPECT_EQ(savedPage(), step.page);
    }
    EXPECT_EQ(shownItems(), step.shown);
    EXPECT_EQ(Shown(view.PrevPageButton), step.prev);
    EXPECT_EQ(Shown(view.NextPageButton), step.next);
    // The number is read whether or not this badge is on show; on pages 2 and 3 the first level is
    // still locked.
    EXPECT_EQ(view.Items[0]->UnfinishedText->GetText(), std::to_string(step.firstLevel));
  }
  EXPECT_EQ(savedPage(), 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The test menu keeps the highest level within the levels there are, and its reset leaves a new
// record with the first pistol in hand, from which the shop can start a level.
TEST(ScreensTest, TheTestMenuSetsTheRecordWithinBounds) {
  std::unique_ptr<support::MenuRun> holder;
  // Coins, a second weapon and an upgrade are all in the record, so that the reset further down
  // has something to clear in each of them.
  support::MenuRun& run = *Boot(holder, "test_menu", R"({"NeedStartBeginnerLevel": false, "MaxLevelCount": 2,
      "Coins": 30, "WeaponList": [{"WeaponID": 1, "LevelList": [2, 0, 0, 0]}, {"WeaponID": 2, "LevelList": [0, 0, 0, 0]}]})");
  UIManager& ui = *UIManager::Instance();
  ui.ChangeUI(UIIndex::TestMenu, true);
  run.Frames(2);
  TestToolView& view = *ui.TestMenu->view;
  GameDataManager& data = *GameDataManager::Instance();
  // Puts the text into the field at once, without typing, and then taps the button that applies
  // it. The tap runs the frames that the action needs, so the result can be read straight after.
  const auto set = [&](const Ref<InputField>& field, const Ref<Node>& button, const std::string& text) {
    field->SetText(text);
    run.Tap(*button);
  };
  set(view.AddMoneyInputField, view.Group2, "-10");
  // The field adds to the balance and takes a negative amount: 30 - 10 = 20. A text that is no
  // number leaves the 20 alone.
  EXPECT_EQ(data.GetCoins(), 20);
  set(view.AddMoneyInputField, view.Group2, "ten");
  EXPECT_EQ(data.GetCoins(), 20);
  set(view.ChooseLevelInputField, view.Group3, "999");
  EXPECT_EQ(data.GetMaxLevelCount(), data.GetTotalLevelCount());
  set(view.ChooseLevelInputField, view.Group3, "-4");
  // A level below 0 is held at 0, and with it the rest of the record is new too: the second
  // weapon, the upgrade and the remaining 20 coins are gone.
  EXPECT_EQ(data.GetMaxLevelCount(), 0);
  EXPECT_EQ(data.SelfData().WeaponList.size(), 1u);
  EXPECT_EQ(data.GetPlayerWeaponListByID(1), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(data.SelfData().ChooseWeapon, 1);
  EXPECT_EQ(data.GetCoins(), 0);

  run.Tap(*view.ReplaySetButton);
  EXPECT_TRUE(GlobalManager::Instance()->IsReplay);
  run.Frames(1);
  // The label follows the replay switch and reads "playing" while it is on.
  EXPECT_EQ(view.ReplaySetText->GetText(), "播放中");
  run.Tap(*view.ReplaySetButton);
  EXPECT_FALSE(GlobalManager::Instance()->IsReplay);

  run.Tap(*view.BackButton);
  run.Tap(*ui.MainMenu->view->Mid_StartMissionsButton);
  // Either button can start a level: the tutorial may lay its own start button over the shop's,
  // and which one shows depends on the step it is in.
  ASSERT_TRUE(run.RunUntil(
      [&] {
        return Shown(ui.ShopMenu->view->MapButton) || Shown(ui.NoviceGuidanceMenu->view->StartGameButton);
      },
      240));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The test menu's other controls: the user group and the fault count take whole numbers only, and
// the fault count is saved at once, with the group set before it; the slider sets the master volume;
// back leads to the title.
TEST(ScreensTest, TheTestMenusOtherControls) {
  std::unique_ptr<support::MenuRun> holder;
  support::MenuRun& run = *Boot(holder, "test_menu_controls", kFresh);
  UIManager& ui = *UIManager::Instance();
  ui.ChangeUI(UIIndex::TestMenu, true);
  run.Frames(2);
  TestToolView& view = *ui.TestMenu->view;
  GameDataManager& data = *GameDataManager::Instance();
  UserLevelManager& assessment = *UserLevelManager::Instance();
  const auto enter = [&](const Ref<InputField>& field, const Ref<Node>& button, const char* text) {
    field->SetText(text);
    run.Tap(*button);
  };
  // The fallback of 99 differs from both values expected below, so a key that was never written
  // fails the check.
  const auto saved = [&](const char* key) {
    std::ifstream in(support::TestFolder("test_menu_controls") / "UserData.json");
    return nlohmann::json::parse(in, nullptr, false).value(key, 99);
  };
  enter(view.SetUserGroupInputField, view.Group4, "3");
  enter(view.SetUserGroupInputField, view.Group4, "three");
  // The second entry, a word, was refused and left the 3 of the first one standing.
  EXPECT_EQ(data.GetUserGroup(), 3);
  enter(view.SetFailtCountInputField, view.Group5, "-2");
  enter(view.SetFailtCountInputField, view.Group5, "");
  // A negative whole number is accepted here, and the empty text after it does not turn it into 0.
  EXPECT_EQ(assessment.GetFaultCount(), -2);
  EXPECT_EQ(saved("FaultCountSub"), -2);
  EXPECT_EQ(saved("UserGroup"), 3);

  MyAudioManager& audio = *MyAudioManager::Instance();
  // The slider has to open at the volume in use; otherwise opening the menu would show a wrong
  // value before anyone touches it.
  EXPECT_FLOAT_EQ(view.AudioVolumSlider->Value(), audio.GetCurrVolume());
  view.AudioVolumSlider->SetValue(0.25f);
  run.Frames(1);
  EXPECT_FLOAT_EQ(audio.GetCurrVolume(), 0.25f);
  EXPECT_EQ(view.AudioVolumText->GetText(), "0.25");

  run.Tap(*view.BackButton);
  EXPECT_EQ(ui.CurrIndex(), UIIndex::MainMenu);
  EXPECT_TRUE(Shown(ui.MainMenu.Get()));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// A long run of random presses, drags and back keys over the main scene's screens: no fault, never a
// negative balance, and always a screen shown with a way out.
TEST(ScreensTest, RandomPressesLeaveAWayOut) {
  std::unique_ptr<support::MenuRun> holder;
  support::MenuRun& run =
      *Boot(holder, "random_presses", R"({"NeedStartBeginnerLevel": false, "MaxLevelCount": 3,
      "Coins": 9000, "WeaponList": [{"WeaponID": 1, "LevelList": [0, 0, 0, 0]}]})");
  GlobalManager::Instance()->ShopTest = true;
  // A fixed seed replays the same presses on each run with the same standard library, so that a
  // failing round can be reached again.
  std::mt19937 dice(7);
  // Gives 0 to n - 1, each equally likely; n must be at least 1.
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); };
  int levelsStarted = 0;
  for (int round = 0; round < 1500; ++round) {
    if (run.SceneIndex() != 0) {
      // A level started; come back and go on.
      ++levelsStarted;
      // The game's state machine must be in a state before a change of scene is asked for, since
      // the last press may have left the level still loading.
      ASSERT_TRUE(run.RunUntil([] { return GameManager::GetInstance()->FSM().CurrentState() != nullptr; }));
      run.Frames(30);
      GameManager::GetInstance()->ChangeScene(SceneIndex::MainScene);
      // Waits for the manager as well as the scene, because the next round uses it at once.
      ASSERT_TRUE(run.RunUntil([&] { return run.SceneIndex() == 0 && UIManager::Instance(); }, 600));
      run.Frames(3);
      continue;
    }
    UIManager* ui = UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    if (ui->CurrIndex() == UIIndex::QuitConfirmMenu) {
      run.Key(Key::Escape);  // the dialog's quit would end the run
      continue;
    }
    const Vec2 screen = Display::ScreenSize();
    // Whole pixels from 0 to one less than the size, so the touch starts on the screen.
    const Vec2 at{static_cast<float>(pick(static_cast<int>(screen.x))),
                  static_cast<float>(pick(static_cast<int>(screen.y)))};
    // Of six equal chances one is a key, one a drag and the other four a tap, since taps are what
    // move the player between screens.
    switch (pick(6)) {
      case 0:
        run.Key(pick(2) ? Key::Escape : Key::P);
        break;
      case 1: {
        run.Press(at);
        run.Frames(1);
        // A sideways drag of -300 to 299 pixels, spread over six frames: a reach of 240 moves 40
        // pixels a frame. It may run past the edge of the screen, as a real finger can.
        const float reach = static_cast<float>(pick(600)) - 300;
        for (int step = 1; step <= 6; ++step) {
          run.MoveTo(at + Vec2(reach * step / 6, 0));
          run.Frames(1);
        }
        run.Release();
        run.Frames(1 + pick(20));
        break;
      }
      default:
        run.Press(at);
        run.Frames(1 + pick(3));
        run.Release();
        run.Frames(1 + pick(10));
        break;
    }
    ASSERT_GE(GameDataManager::Instance()->GetCoins(), 0);
    // The press may just have started a level, which has no menu to check; the next round brings
    // the game back.
    if (run.SceneIndex() != 0 || !UIManager::Instance()) continue;
    ui = UIManager::Instance();
    const UIIndex index = ui->CurrIndex();
    // The index and the screen on show have to agree, so an index whose screen is hidden fails.
    // LevelSelect and the boot screen have no line here and would fail too: no press in this test
    // should lead to them.
    const bool shown = (index == UIIndex::MainMenu && Shown(ui->MainMenu.Get())) ||
                       (index == UIIndex::ShopMenu && Shown(ui->ShopMenu.Get())) ||
                       (index == UIIndex::TestMenu && Shown(ui->TestMenu.Get())) ||
                       (index == UIIndex::QuitConfirmMenu && Shown(ui->QuitConfirmMenu.Get()));
    ASSERT_TRUE(shown) << "round " << round << " screen " << static_cast<int>(index);
    // The dialog is closed by key as soon as it is up, so a request to quit could only come from a
    // press that was not meant to give one.
    ASSERT_FALSE(run.GetEngine().QuitRequested()) << "round " << round;
  }
  GlobalManager::Instance()->ShopTest = false;
  EXPECT_EQ(Log::FaultCount(), 0);
  // Guards the test itself: without a level started, the way back from a level would have gone
  // untested.
  EXPECT_GT(levelsStarted, 0) << "the presses reached a level too";
}

// Level 1 points at the zombie nearest the gunner once the first one is out: a ring on its head and
// the hand on the line from the gun through it; the step ends with that zombie's death.
TEST(ScreensTest, TheFirstLevelPointsAtTheNearestZombie) {
  // No record is given, so the game starts as for a new player and goes into level 1 by itself.
  support::MenuRun run("first_level_guide");
  ASSERT_TRUE(run.RunUntil(
      [] {
        const NoviceGuidanceManager* guide = NoviceGuidanceManager::GetInstance();
        return guide && guide->GetCurrState() == NoviceGuidanceState::FAST_SHOOT;
      },
      1800));
  GameUIManager& hud = *GameUIManager::Instance();
  NoviceGuidance& overlay = *hud.View->NoviceGuidanceMenu;
  // Gives the overlay time to choose its zombie and to place the ring and the hand on it.
  run.Frames(20);
  ASSERT_TRUE(overlay.targetZombie);
  EXPECT_TRUE(Shown(overlay.view->TargetImageTransform));
  EXPECT_TRUE(Shown(hud.View->FastTouchNG));
  // The result may be empty, so it is asserted before it is read.
  const std::optional<Vec2> head = Canvas::WorldToScreen(overlay.targetZombie->HeadPoint->Position());
  ASSERT_TRUE(head);
  EXPECT_NEAR(overlay.view->TargetImageTransform->Position().x, head->x, 1);
  // The gun stands to the left of the zombies, so a hand between the two has the smaller x.
  EXPECT_LT(overlay.view->TouchImage->Position().x, head->x)
      << "the hand stands between the gun and the zombie";
  run.Shot("16x9_guide_fast_shoot");
  EnemyBase& zombie = *overlay.targetZombie;
  // Far more damage than a zombie has health, so one hit ends it; the frames after it let the
  // tutorial notice the death.
  zombie.GetHit(EnemyPart::HEAD, 1e6f, zombie.GetNode().Position(), {1, 0, 0}, 0, DamageType::buttle);
  run.Frames(2);
  EXPECT_EQ(NoviceGuidanceManager::Instance()->GetCurrState(), NoviceGuidanceState::DONT_NEED);
  EXPECT_FALSE(Shown(hud.View->NoviceGuidanceMenuUIRoot));
  EXPECT_EQ(Log::FaultCount(), 0);
}

// The first three shipped levels, which carry the tutorial's steps: the shooting hint in level 1, the
// slowed tap on the barrel in level 2 and the shot that drops the wrecking ball in level 3. Level 3
// pays enough for the second gun, so that the guided purchase follows at once.
std::filesystem::path TutorialLevels(support::DataFolder& data) {
  const std::filesystem::path sources = std::filesystem::path(HOLDOUT_LEVEL_SCHEMA).parent_path();
  const auto read = [&](const char* file) {
    std::ifstream stream(sources / file);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  // Replaces the reward in level 3 alone. 1500 is the full price of the second gun, so the
  // purchase is affordable whatever the earlier levels left over.
  const std::string third =
      std::regex_replace(read("level_003.txtpb"), std::regex("ExtraCouns: [0-9]+"), "ExtraCouns: 1500");
  data.Levels(read("enemies.txtpb") + read("level_001.txtpb") + read("level_002.txtpb") + third);
  EXPECT_TRUE(data.Build());
  return data.Root();
}

// Can be asked in any frame, also while scenes load: without a manager it answers DONT_NEED. A
// wait for a named step therefore goes on through loading, but a wait for DONT_NEED would end
// there.
NoviceGuidanceState Step() {
  const NoviceGuidanceManager* guide = NoviceGuidanceManager::GetInstance();
  return guide ? guide->GetCurrState() : NoviceGuidanceState::DONT_NEED;
}

// True after a win and after a loss alike, since both show the way back; SettlementSightWin tells
// them apart.
bool SettlementShown() {
  const GameUIManager* hud = GameUIManager::Instance();
  return hud && Shown(hud->View->SettlementBack);
}

// A new player's way, by real touches: level 1 at once with the shooting hint, won by shots at the
// zombies; its settlement; the shop with the guided upgrade and the guided start; level 2 with the
// slowed tap on the barrel; level 3 with the shot that drops the wrecking ball; the guided purchase. Then the
// game quits from the title, and a new start finds the title with the coins and the weapons as they were.
void PlayAsANewPlayer(const std::filesystem::path& folder, const std::string& tag, int width, int height) {
  // The shape is part of the name, so the runs keep separate user folders and the saved record
  // read at the end is this run's own.
  const std::string name = "new_player_" + tag;
  // Held by pointer so that the first game can be ended in the middle of this function, before the
  // second one starts.
  auto holder = std::make_unique<support::MenuRun>(name, "", width, height, folder);
  support::MenuRun& run = *holder;
  playtest::Bot finger(run.GetHost(), playtest::BotKind::Aim);
  // The finger shoots until the condition holds.
  const auto playUntil = [&](const auto& condition, int frames) {
    // The condition is asked before the bot plays, so the bot does nothing more in the frame where
    // it comes true.
    const bool held = run.RunUntil(
        [&] {
          if (condition()) return true;
          finger.Play();
          return false;
        },
        frames);
    // Stops the bot after a timeout as well, so that its touch does not mix with the scripted taps
    // that follow.
    finger.Stop();
    run.Frames(1);
    return held;
  };
  // Leads from a settlement back to the main scene. Pointers to the level's HUD and to an earlier
  // UIManager must not be used after it.
  const auto leave = [&] {
    run.Frames(30);
    run.Tap(*GameUIManager::Instance()->View->SettlementBack);
    ASSERT_TRUE(run.RunUntil([&] { return run.SceneIndex() == 0 && UIManager::Instance(); }, 900));
    run.Frames(5);
  };

  ASSERT_TRUE(run.RunUntil([] { return Step() == NoviceGuidanceState::FAST_SHOOT; }, 1800));
  GameUIManager* hud = GameUIManager::Instance();
  EXPECT_TRUE(Shown(hud->View->FastTouchNG)) << "the shooting hint";
  run.Frames(20);
  run.Shot(tag + "_guide_fast_shoot");
  ASSERT_TRUE(playUntil([] { return Step() != NoviceGuidanceState::FAST_SHOOT; }, 1800));
  EXPECT_EQ(Step(), NoviceGuidanceState::DONT_NEED) << "the pointed zombie was shot";

  ASSERT_TRUE(playUntil(SettlementShown, 5400)) << "level 1 is won by shots";
  EXPECT_TRUE(Shown(hud->View->SettlementSightWin));
  run.Frames(200);
  run.Shot(tag + "_settlement");
  leave();
  EXPECT_EQ(GameDataManager::Instance()->GetMaxLevelCount(), 1);
  UIManager* ui = UIManager::Instance();
  EXPECT_EQ(ui->CurrIndex(), UIIndex::ShopMenu) << "back from a level, the shop";
  NoviceGuidanceView& guide = *ui->NoviceGuidanceMenu->view;
  ASSERT_TRUE(run.RunUntil([&] { return Shown(guide.LevelUpButton[0]); }, 120))
      << "coins " << GameDataManager::Instance()->GetCoins() << " step " << static_cast<int>(Step());
  run.Shot(tag + "_guide_level_up");
  int before = GameDataManager::Instance()->GetCoins();
  run.Tap(*guide.LevelUpButton[0]);
  EXPECT_EQ(GameDataManager::Instance()->GetPlayerWeaponListByID(1)[0], 1) << "the guided upgrade";
  // The first upgrade costs 100 and raises the first of the weapon's four values from 0 to 1.
  EXPECT_EQ(GameDataManager::Instance()->GetCoins(), before - 100);
  ASSERT_TRUE(run.RunUntil([&] { return Shown(guide.StartGameButton); }, 120));
  // The button names the level to come: one beaten, so level 2.
  EXPECT_EQ(guide.StartGameText->GetText(), "2");
  run.Shot(tag + "_guide_start");
  run.Tap(*guide.StartGameButton);

  ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Gaming; }, 900));
  hud = GameUIManager::Instance();
  ASSERT_TRUE(playUntil([] { return Step() == NoviceGuidanceState::TAP_PROP; }, 3600));
  // A Ref empties itself when its prop is destroyed, which is why the check after the tap can
  // still ask about the barrel.
  Ref<PropBase> barrel;
  // A radius of 1000 around the origin takes in the whole level; the name then picks the barrel
  // out.
  for (PropBase* prop : PropManager::Instance()->FindProps({0, 0, 0}, 1000, nullptr))
    if (prop->GetNode().Name() == "Barrel1") barrel = prop;
  ASSERT_TRUE(barrel);
  run.Frames(90);
  // The slow-down starts at half speed and shrinks by a factor of 0.983 ten times a second, so
  // after 90 frames, 1.5 s, it is near 0.5 * 0.983^15, about 0.39.
  EXPECT_LT(Time::TimeScale(), 0.5f) << "the game slows down until the tap";
  const Vec2 mark = support::MenuRun::OnScreen(
      RoutePointManager::Instance()->GetPoint(RoutePointType::NGPoint, 2)->Position());
  // Marker 2 belongs to the barrel step and marker 4 to the wrecking ball in the next level; the
  // hand must meet its marker to within a pixel across the screen.
  EXPECT_NEAR(hud->View->NoviceGuidanceMenu->view->TouchImage->Position().x, mark.x, 1);
  run.Shot(tag + "_guide_tap_prop");
  // Touches the barrel itself, 0.8 above its position, and not the spot under the hand.
  run.Press(support::MenuRun::OnScreen(barrel->GetNode().Position() + Vec3(0, 0.8f, 0)));
  run.Frames(2);
  run.Release();
  run.Frames(3);
  EXPECT_EQ(Step(), NoviceGuidanceState::DONT_NEED);
  // The tap has to bring back full speed, or the rest of the level would crawl or stand still.
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_TRUE(!barrel || barrel->HasActive()) << "the tap set the barrel off";

  ASSERT_TRUE(playUntil(SettlementShown, 5400)) << "level 2 is won by shots";
  leave();
  EXPECT_EQ(GameDataManager::Instance()->GetMaxLevelCount(), 2);

  ui = UIManager::Instance();
  // While the mask is up the shop takes no touch, so a visible map button alone is not enough.
  ASSERT_TRUE(run.RunUntil(
      [&] { return !Shown(ui->ShopMenu->view->MainMask) && Shown(ui->ShopMenu->view->MapButton); }, 240));
  run.Tap(*ui->ShopMenu->view->MapButton);
  ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Gaming; }, 900));
  ASSERT_TRUE(playUntil([] { return Step() == NoviceGuidanceState::TAP_PROP2; }, 3600));
  hud = GameUIManager::Instance();
  const Vec2 ball = support::MenuRun::OnScreen(
      RoutePointManager::Instance()->GetPoint(RoutePointType::NGPoint, 4)->Position());
  EXPECT_NEAR(hud->View->NoviceGuidanceMenu->view->TouchImage->Position().x, ball.x, 1);
  run.Shot(tag + "_guide_tap_ball");
  run.Press(ball);
  // The finger stays down until the step ends and is lifted only afterwards. EXPECT lets the
  // release below run even when the ball never drops.
  EXPECT_TRUE(run.RunUntil([] { return Step() == NoviceGuidanceState::DONT_NEED; }, 120))
      << "the shot at the mark drops the ball";
  run.Release();
  // A player who loses the level tries it again.
  for (int attempt = 1;; ++attempt) {
    ASSERT_TRUE(playUntil(SettlementShown, 5400)) << "level 3 ends";
    hud = GameUIManager::Instance();
    // At most three tries: a win ends the loop at once, and the third try ends it either way,
    // leaving the verdict to the check after the loop.
    if (Shown(hud->View->SettlementSightWin) || attempt == 3) break;
    // Retry leads back to the shop, whose start button plays the level again.
    run.Frames(30);
    run.Tap(*hud->View->SettlementRetry);
    ASSERT_TRUE(run.RunUntil([&] { return run.SceneIndex() == 0 && UIManager::Instance(); }, 900));
    UIManager* shop = UIManager::Instance();
    ASSERT_TRUE(run.RunUntil(
        [&] { return !Shown(shop->ShopMenu->view->MainMask) && Shown(shop->ShopMenu->view->MapButton); },
        240));
    run.Tap(*shop->ShopMenu->view->MapButton);
    ASSERT_TRUE(run.RunUntil([&] { return run.State() == StateID::S_Gaming; }, 900));
  }
  EXPECT_TRUE(Shown(hud->View->SettlementSightWin)) << "level 3 is won by shots";
  leave();
  EXPECT_EQ(GameDataManager::Instance()->GetMaxLevelCount(), 3);

  ui = UIManager::Instance();
  // A new overlay in a new scene; the guide taken after level 1 is gone.
  NoviceGuidanceView& shopGuide = *ui->NoviceGuidanceMenu->view;
  ASSERT_TRUE(run.RunUntil([&] { return Shown(shopGuide.BugButton); }, 240))
      << "coins " << GameDataManager::Instance()->GetCoins() << " step " << static_cast<int>(Step());
  // The carousel slides to the new gun first, and the shop takes no touch until it arrives.
  ASSERT_TRUE(run.RunUntil([&] { return !Shown(ui->ShopMenu->view->MainMask); }, 240));
  run.Shot(tag + "_guide_buy");
  before = GameDataManager::Instance()->GetCoins();
  run.Tap(*shopGuide.BugButton);
  EXPECT_TRUE(GameDataManager::Instance()->CheckWeaponListByID(2)) << "the guided purchase";
  EXPECT_EQ(GameDataManager::Instance()->SelfData().ChooseWeapon, 2);
  EXPECT_EQ(GameDataManager::Instance()->GetCoins(), before - 1500);
  // Kept in a local because the second start has to show the same balance after this game is gone.
  const int coins = GameDataManager::Instance()->GetCoins();

  // The first back key leaves the shop for the title, the second opens the quit dialog, and the
  // tap confirms it.
  run.Key(Key::Escape);
  EXPECT_EQ(ui->CurrIndex(), UIIndex::MainMenu);
  run.Key(Key::Escape);
  run.Tap(*ui->QuitConfirmMenu->view->ConfirmButton);
  ASSERT_TRUE(run.GetEngine().QuitRequested());
  EXPECT_EQ(Log::FaultCount(), 0) << (run.Errors().empty() ? "" : run.Errors()[0]);
  // Takes the record as the game itself left it on disk, so the second start depends on what was
  // really saved and not on values still in memory.
  const std::string saved = [&] {
    std::ifstream file(support::TestFolder(name) / "UserData.json");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }();
  // Ends the first game before the second is made, since both would use the same singletons. No
  // line below may use run or a pointer taken from it.
  holder.reset();

  // A folder of its own, filled with the saved text. The record is what makes this a returning
  // player, who reaches the title instead of level 1.
  support::MenuRun again(name + "_again", saved, width, height, folder);
  ASSERT_TRUE(again.RunUntil([&] { return again.State() == StateID::S_MainScene; }));
  again.Frames(1);
  EXPECT_EQ(UIManager::Instance()->CurrIndex(), UIIndex::MainMenu);
  EXPECT_TRUE(Shown(UIManager::Instance()->MainMenu.Get()));
  EXPECT_EQ(GameDataManager::Instance()->GetCoins(), coins);
  EXPECT_TRUE(GameDataManager::Instance()->CheckWeaponListByID(1));
  EXPECT_TRUE(GameDataManager::Instance()->CheckWeaponListByID(2));
  EXPECT_EQ(GameDataManager::Instance()->GetPlayerWeaponListByID(1)[0], 1);
  EXPECT_EQ(GameDataManager::Instance()->GetMaxLevelCount(), 3);
  EXPECT_EQ(Log::FaultCount(), 0);
}

// At three shapes of screen, where the hand and the taps must still meet their marks.
TEST(ScreensTest, ANewPlayerComesBackToWhatHeLeft) {
  // Built once and shared by the three shapes; it stays alive until the last of them has finished.
  support::DataFolder data("new_player_data");
  const std::filesystem::path folder = TutorialLevels(data);
  for (const auto& [tag, width, height] :
       {std::tuple{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"21x9", 1680, 720}}) {
    SCOPED_TRACE(tag);
    PlayAsANewPlayer(folder, tag, width, height);
  }
}

}  // namespace
}  // namespace holdout
