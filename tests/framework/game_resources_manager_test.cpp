/*
 * Checks the caches and tables that stand between the data folder and the game: level, enemy, prop
 * and survivor templates, object pools, the global configuration and the language table. Level,
 * enemy and survivor templates share one path: a request is made, a frame lets it finish, the
 * caller stores the result, and a later request for something stored gives nothing. Tests write
 * the small files they need into the fixture's own folder first. Pools and language table are
 * process-wide, so the tests reset them to keep one test's contents out of the next.
 */
#include "framework/game_resources_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/data_manager.h"
#include "data/game_data_manager.h"
#include "framework/framework_fixture.h"
#include "framework/global_configs_manager.h"
#include "framework/localization_manager.h"
#include "framework/my_pool_manager.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "ui/text.h"

namespace holdout {
namespace {

/// The resource cache on the "Global" object, over a data folder with two variants of one level.
class GameResourcesTest : public FrameworkFixture {
 protected:
  GameResourcesTest() {
    // A level's file name is its scene id followed directly by its variant id, so scene 3 has the
    // plain "3" and the variant "3B".
    Write("Level/3.json", R"({"name": "Plain"})");
    Write("Level/3B.json", R"({"name": "Variant"})");
    Node* global = engine_->CreateNode("Global");
    manager_ = global->AddComponent<GameResourcesManager>();
  }

  /// Requests the level and, once the load is done, stores what arrived, as the loading scene does.
  bool Load(const std::string& sceneId, const std::string& abId) {
    const auto request = manager_->RequestLevelLoad(sceneId, abId);
    // No request means that the level is already stored, so there is nothing to wait for or to
    // set.
    if (!request) return false;
    Frames(1);
    EXPECT_TRUE(request->IsDone());
    // Runs even when the load brought nothing; storing that empty result is what the failed-load
    // test depends on.
    manager_->SetLevelGo(request->As<Template>());
    return true;
  }

  GameResourcesManager* manager_ = nullptr;
};

TEST_F(GameResourcesTest, ALevelLoadsOnceForItsKeyAndEachMountIsAFreshCopy) {
  EXPECT_TRUE(Load("3", ""));
  Node* first = manager_->GetLevelGo();
  EXPECT_FALSE(Load("3", "")) << "the same scene and variant are already stored";
  // Each call builds a new node from the stored template, so the two pointers differ while the
  // name is the same.
  Node* second = manager_->GetLevelGo();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->Name(), "Plain");

  EXPECT_TRUE(Load("3", "B")) << "another variant of the scene is another template";
  EXPECT_EQ(manager_->GetLevelGo()->Name(), "Variant");
  // The key joins scene and variant: "3" and "B" give "3B".
  EXPECT_EQ(manager_->PreLevel(), "3B");
}

TEST_F(GameResourcesTest, AFailedLoadNeverMountsTheLevelBefore) {
  ASSERT_TRUE(Load("3", ""));
  EXPECT_TRUE(Load("9", ""));  // no such level: the load finishes with nothing
  // The failed load has replaced level 3's template, so the caller gets null and not a copy of the
  // wrong level.
  EXPECT_EQ(manager_->GetLevelGo(), nullptr);

  // Asking again for the failed key tries again rather than trusting the key alone.
  Write("Level/9.json", R"({"name": "Late"})");
  EXPECT_TRUE(Load("9", ""));
  ASSERT_NE(manager_->GetLevelGo(), nullptr);
  EXPECT_EQ(manager_->GetLevelGo()->Name(), "Late");
}

TEST_F(GameResourcesTest, TheChosenLevelOfTheDataStoreIsTheOneLoaded) {
  // The folders are shared by the whole process. They are put back before the first ASSERT, so
  // that a failed read cannot leave them changed for other tests.
  const DataManager::Folders previous = DataManager::GetFolders();
  // /proc/self/exe is Linux's link to the running program; resolving it finds the data folder
  // beside the test binary, whatever the working directory is.
  DataManager::SetFolders({.readOnly = std::filesystem::canonical("/proc/self/exe").parent_path() / "data"});
  auto* data = engine_->FindRoot("Global")->AddComponent<GameDataManager>();
  const bool read = data->InitLevelData();
  DataManager::SetFolders(previous);
  ASSERT_TRUE(read);
  data->SetCurrChooseLevel(1);
  const LevelData* level = data->GetLevelData(-1);
  ASSERT_NE(level, nullptr);
  // The name is built from the level's own record, so the test holds whichever ids the data gives
  // that level.
  Write("Level/" + level->SceneID + level->ABID + ".json", R"({"name": "First"})");
  const auto request = manager_->RequestLevelLoad();
  ASSERT_NE(request, nullptr);
  Frames(1);
  manager_->SetLevelGo(request->As<Template>());
  EXPECT_EQ(manager_->GetLevelGo()->Name(), "First");
  // The level just stored is still the chosen one, so nothing is left to request.
  EXPECT_EQ(manager_->RequestLevelLoad(), nullptr);
}

TEST_F(GameResourcesTest, EnemyTemplatesAreRequestedOnlyWhileUncached) {
  Write("Enemy/NORMAL_WOMAN_ZOMBIE.json", R"({"name": "Woman"})");
  Write("Enemy/TITAN_ZOMBIE.json", R"({"name": "Titan"})");
  auto requests = manager_->RequestEnemyLoad({1, 2});
  ASSERT_EQ(requests.size(), 2u);
  Frames(1);
  // The requests are keyed by kind, which lets each template be stored under the number it was
  // asked for.
  for (const auto& [type, request] : requests) manager_->SetEnemyGo(type, request->As<Template>());
  EXPECT_TRUE(manager_->RequestEnemyLoad({1, 2}).empty());

  // A kind that the enumeration skips is named by its number.
  Write("Enemy/5.json", R"({"name": "Unlisted"})");
  auto unlisted = manager_->RequestEnemyLoad({5});
  ASSERT_EQ(unlisted.size(), 1u);
  Frames(1);
  ASSERT_NE(unlisted[5]->As<Template>(), nullptr);
  EXPECT_EQ(unlisted[5]->As<Template>()->Prototype().Name(), "Unlisted");
  // GetZombiePrefab numbers kinds differently from RequestEnemyLoad. Both files were loaded for 1
  // and 2 there, yet here 1 gives the Titan and 2 means NORMAL_MAN_ZOMBIE, which has no file.
  ASSERT_NE(manager_->GetZombiePrefab(1), nullptr);
  EXPECT_EQ(manager_->GetZombiePrefab(1)->Prototype().Name(), "Titan");

  // A kind without a template is reported on every call, since nothing is cached for it.
  engine_->FindRoot("Global")->AddComponent<GameDataManager>()->currChooseLevel = 7;
  EXPECT_EQ(manager_->GetZombiePrefab(2), nullptr);
  EXPECT_EQ(manager_->GetZombiePrefab(2), nullptr);
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_EQ(errors_[0], "cant find prefab from resources name:NORMAL_MAN_ZOMBIE,level7");
  EXPECT_TRUE(faults_.empty()) << LastFault();
}

// Props take no request and no frame: the first call loads the template, the second returns the
// same one, and a kind without a file gives null.
TEST_F(GameResourcesTest, PropTemplatesLoadByKindName) {
  Write("Prop/OILBARREL.json", R"({"name": "Barrel"})");
  const auto barrel = manager_->GetPropPrefab(2);
  ASSERT_NE(barrel, nullptr);
  EXPECT_EQ(manager_->GetPropPrefab(2), barrel);
  EXPECT_EQ(manager_->GetPropPrefab(3), nullptr);
}

TEST_F(GameResourcesTest, SurvivorLoadsOnce) {
  Write("SurvivorSelf/DrovKastell.json", R"({"name": "Gunner"})");
  // Asking before anything is stored gives null and does not start a load.
  EXPECT_EQ(manager_->GetSurvivorGo(), nullptr);
  const auto request = manager_->RequestSurvivorLoad();
  ASSERT_NE(request, nullptr);
  Frames(1);
  manager_->SetSurvivorGo(request->As<Template>());
  EXPECT_EQ(manager_->RequestSurvivorLoad(), nullptr);
  ASSERT_NE(manager_->GetSurvivorGo(), nullptr);
  EXPECT_EQ(manager_->GetSurvivorGo()->Name(), "Gunner");
}

/// The pools of a pool list whose one pool holds two copies at most.
class PoolTest : public FrameworkFixture {
 protected:
  PoolTest() {
    Write("Shell.json", R"({"name": "Shell"})");
    Write("Framework/gameobjectpool.json",
          R"({"poolList": [{"name": "shells", "prefab": "Shell", "maxAmount": 2},
                           {"name": "none", "prefab": "Shell", "maxAmount": 0}]})");
    // Drops any manager left from an earlier test, after the list is written, so that the next
    // Instance() starts from this list.
    MyPoolManager::Reset();
  }
  // Runs before the base fixture's destructor, so the pools let go of their copies while the
  // engine still exists.
  ~PoolTest() override { MyPoolManager::Reset(); }
};

// Walks the "shells" pool past its limit of 2. Two calls fill it, a hidden copy is handed out
// again in place of a new one, and with both copies active the next call retires the first and
// adds a third, so the count stays at 2.
TEST_F(PoolTest, HiddenCopiesAreReusedAndAFullPoolRetiresItsOldest) {
  MyPoolManager& pools = MyPoolManager::Instance();
  ASSERT_EQ(pools.Pools().size(), 2u);
  Node* first = pools.GetInst("shells");
  Node* second = pools.GetInst("shells");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);

  second->SetActive(false);
  EXPECT_EQ(pools.GetInst("shells"), second) << "a hidden copy comes back";
  EXPECT_TRUE(second->ActiveSelf());

  // A Ref turns false once its node is destroyed, whereas the plain pointer would be left
  // dangling.
  const Ref<Node> oldest(first);
  Node* third = pools.GetInst("shells");
  EXPECT_NE(third, second);
  Frames(1);
  EXPECT_FALSE(oldest) << "the oldest copy goes although it is in use";
  EXPECT_EQ(pools.Pools().find("shells")->second.goList.size(), 2u);

  // A pool without room still hands out a copy, and copies destroyed elsewhere no longer count.
  Node* lone = pools.GetInst("none");
  ASSERT_NE(lone, nullptr);
  Destroy(lone);
  // Destroy takes effect with the frame, so the pool is asked again only after the copy has gone.
  Frames(1);
  EXPECT_NE(pools.GetInst("none"), nullptr);
  EXPECT_EQ(pools.GetInst("missing"), nullptr);
  EXPECT_TRUE(faults_.empty()) << LastFault();
}

using GlobalConfigsTest = FrameworkFixture;

TEST_F(GlobalConfigsTest, TheConfiguredIndexIsReadFromTheAssetAndSetInMemoryOnly) {
  Write("Framework/GlobalConfigs.json", R"({"LevelDataIndex": 3})");
  GlobalConfigsManager& configs = GlobalConfigsManager::Instance();
  EXPECT_EQ(configs.LeveldataIndex(), 3);
  configs.SetLeveldataIndex(5);
  EXPECT_EQ(configs.LeveldataIndex(), 5);
  // Drops the asset that held the 5, so the next read loads the file again and finds 3.
  Resources::ClearCache();
  EXPECT_EQ(configs.LeveldataIndex(), 3) << "the file keeps its value";
}

TEST(LocalizationTest, TheTableReadsKeyAndTextUpToTheNextEquals) {
  LocalizationManager::Reset();
  LocalizationManager& table = LocalizationManager::Instance();  // no data folder: an empty table
  // Lines end at \n alone, so a \r stays in the text. The text runs from the first '=' to the next
  // one, which turns "Two=first=second" into "first".
  table.Parse("Start=Start the level\n\nTwo=first=second\nWindows=line\r\nEmpty=\nNoEquals\nLast=end");
  const struct {
    const char* key;
    // Tells a key with empty text, as in "Empty=", from a key that is not in the table, as with a
    // line that has no '='.
    std::optional<std::string> text;
  } kCases[] = {
      {"Start", "Start the level"},
      {"Two", "first"},
      {"Windows", "line\r"},
      {"Empty", ""},
      {"Last", "end"},
      {"NoEquals", std::nullopt},
      {"Missing", std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(table.GetValue(c.key), c.text) << c.key;
  LocalizationManager::Reset();
}

using LocalizationTextTest = FrameworkFixture;

TEST_F(LocalizationTextTest, ALabelTakesItsTextFromTheLanguageTableAtItsFirstFrame) {
  Write("Localization/English.txt", "Retry=Try again\nQuit=Leave\n");
  LocalizationManager::Reset();
  Node* label = engine_->CreateNode("RetryLabel");
  auto* text = label->AddComponent<Text>();
  text->SetText("placeholder");
  // The key is set after the component has been added, so the lookup has to wait for the first
  // frame; until then the label keeps its placeholder.
  label->AddComponent<LocalizationText>()->key = "Retry";
  EXPECT_EQ(text->GetText(), "placeholder");
  Frames(1);
  EXPECT_EQ(text->GetText(), "Try again");
  LocalizationManager::Reset();
}

}  // namespace
}  // namespace holdout
