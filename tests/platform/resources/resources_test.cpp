/*
 * Checks how resources are found, cached, read as text, loaded over frames and turned into scenes.
 * A small loader that counts its runs stands in for real asset types, which shows whether a load
 * came from the cache. Tests write their files first and then compare results and logged faults.
 */
#include "resources/resources.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "resources/template.h"
#include "scene/schema.h"

namespace holdout {
namespace {

struct Note {
  std::string text;
};

/// Points at another root of its scene.
class Pointer final : public Component {
 public:
  static void Describe(Schema<Pointer>& schema) { schema.Field("Other", &Pointer::other); }
  Ref<Node> other;
};

class ResourcesTest : public EngineFixture {
 protected:
  // Names the scene that index 0 loads; its file is written later, by the test that needs it.
  ResourcesTest() : EngineFixture({"Scenes/Main"}) {
    ComponentTypes::Register<Pointer>("Pointer");
    Resources::RegisterLoader<Note>({".note"}, [this](const ResourceFile& file) {
      ++loads;
      auto note = std::make_shared<Note>();
      // Holds the path, not the file's content, so the tests can write empty files and still see
      // which one was loaded.
      note->text = file.path;
      return note;
    });
  }

  int loads = 0;
};

TEST_F(ResourcesTest, PathsThatLeaveTheFolderGiveNothingAndAFault) {
  Write("ok.note", "");
  Write("a/b.note", "");
  EXPECT_TRUE(Resources::Locate("ok", {".note"}));
  EXPECT_TRUE(Resources::Locate("a/b.note", {".note"}));
  EXPECT_EQ(Log::FaultCount(), 0);
  for (const char* path : {"../ok", "a/../ok", "/ok", "a\\b", "a//b", "", "./ok", "a/", "C:/ok"}) {
    // Faults add up over the loop, so each path is compared with the count just before it.
    const int before = Log::FaultCount();
    EXPECT_FALSE(Resources::Locate(path, {".note"})) << path;
    EXPECT_FALSE(Resources::Load<Note>(path)) << path;
    EXPECT_GT(Log::FaultCount(), before) << path;
    EXPECT_NE(LastFault().find('"' + std::string(path) + '"'), std::string::npos) << LastFault();
  }
}

TEST_F(ResourcesTest, LoadsOnceUntilTheCacheIsCleared) {
  Write("Notes/hello.note", "");
  const auto first = Resources::Load<Note>("Notes/hello");
  ASSERT_TRUE(first);
  // The loader is given the path as asked for, without the extension.
  EXPECT_EQ(first->text, "Notes/hello");
  EXPECT_EQ(Resources::Load<Note>("Notes/hello"), first);
  EXPECT_EQ(loads, 1);
  Resources::ClearCache();
  // `first` still holds the old note, so a new one cannot be at the same address and differing
  // pointers prove a second load.
  EXPECT_NE(Resources::Load<Note>("Notes/hello"), first);
  EXPECT_EQ(loads, 2);
  EXPECT_TRUE(Resources::Exists(typeid(Note), "Notes/hello"));
  EXPECT_FALSE(Resources::Exists(typeid(Note), "Notes/gone"));
  EXPECT_EQ(Log::FaultCount(), 0);

  // A missing file is an ordinary answer for TryLoad, while Load logs a fault that names the path.
  EXPECT_FALSE(Resources::TryLoad<Note>("Notes/gone"));
  EXPECT_EQ(Log::FaultCount(), 0);
  EXPECT_FALSE(Resources::Load<Note>("Notes/gone"));
  EXPECT_EQ(Log::FaultCount(), 1);
  EXPECT_NE(LastFault().find("Notes/gone"), std::string::npos);
}

TEST_F(ResourcesTest, ReadTextDropsTheByteOrderMark) {
  Write("Framework/list.txt", "\xEF\xBB\xBFkey=value\n");
  Write("Framework/raw.csv", "a,b");
  EXPECT_EQ(Resources::ReadText("Framework/list"), "key=value\n");
  EXPECT_EQ(Resources::ReadText("Framework/raw.csv"), "a,b");
  EXPECT_FALSE(Resources::ReadText("Framework/gone"));
}

TEST_F(ResourcesTest, AsynchronousLoadsCompleteInALaterFrame) {
  Write("Notes/hello.note", "");
  Frames(1);
  const auto found = Resources::LoadAsync<Note>("Notes/hello");
  const auto missing = Resources::LoadAsync<Note>("Notes/gone");
  // The request alone must not run the loader; the work waits for the next frame. A missing file
  // also ends as done, but with no asset.
  EXPECT_FALSE(found->IsDone());
  EXPECT_EQ(loads, 0);
  Frames(1);
  ASSERT_TRUE(found->IsDone());
  ASSERT_TRUE(found->As<Note>());
  EXPECT_EQ(found->As<Note>()->text, "Notes/hello");
  EXPECT_EQ(found->Progress(), 1);
  EXPECT_TRUE(missing->IsDone());
  EXPECT_FALSE(missing->Asset());
}

TEST_F(ResourcesTest, ASceneIsATemplateWhoseChildrenBecomeItsRoots) {
  // Manager names Hud, which comes after it in the file, so the link can be made only once both
  // nodes are there.
  Write("Scenes/Main.json", R"({
    "children": {"Manager": {"Pointer": {"Other": "Hud"}}, "Hud": {"children": {"Bar": {}}}}
  })");
  engine_->LoadScene(0);
  Frames(1);
  const std::vector<Node*>& roots = engine_->ActiveScene().Roots();
  // Stops here if the scene did not load, as the lines below index into the roots.
  ASSERT_EQ(roots.size(), 2u) << LastFault();
  EXPECT_EQ(roots[0]->Name(), "Manager");
  EXPECT_EQ(roots[1]->Name(), "Hud");
  EXPECT_EQ(roots[0]->GetComponent<Pointer>()->other, roots[1]);
  EXPECT_EQ(Log::FaultCount(), 0) << LastFault();
}

}  // namespace
}  // namespace holdout
