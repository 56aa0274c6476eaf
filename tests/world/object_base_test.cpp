#include "world/object_base.h"

#include "platform/text.h"
#include "world/jump_fall_point.h"
#include "world_fixture.h"

namespace holdout::test {
namespace {

class ObjectBaseTest : public WorldFixture {
 protected:
  /// A level with two markers, numbered by the registry as they register.
  std::vector<JumpFallPoint*> Level() {
    Node* holder = MarkerHolder();
    std::vector<JumpFallPoint*> markers{AddMarker<JumpFallPoint>(holder, "A", {0, 0, 0}),
                                        AddMarker<JumpFallPoint>(holder, "B", {5, 0, 0})};
    holder->GetComponent<RoutePointManager>()->Init();
    return markers;
  }
};

// A run records each draw as text; its replay reads the draws back in order, whatever the range
// asked, and a float comes back as its seven-digit rounding.
TEST_F(ObjectBaseTest, ReplayReadsTheRecordedDrawsBackInOrder) {
  JumpFallPoint* played = Level()[1];
  const float fraction = played->GetRandom(0.0f, 1.0f);
  const int whole = played->GetRandom(0, 5);
  EXPECT_EQ(*played->GetSelfRandomList(),
            (std::vector<std::string>{FloatText(fraction), std::to_string(whole)}));
  EXPECT_EQ(played->RandomIndex(), 2);
  ObjectBase::RecordAll();
  EXPECT_TRUE(ObjectBase::AllObjects().empty());

  engine_->DestroyImmediate(played->GetNode().Parent());
  globals_->IsReplay = true;
  JumpFallPoint* replayed = Level()[1];
  ASSERT_EQ(replayed->ID(), 1);
  EXPECT_EQ(replayed->GetRandom(5.0f, 9.0f), *ParseFloat(FloatText(fraction)));
  EXPECT_EQ(replayed->GetRandom(7, 8), whole);
  EXPECT_EQ(replayed->GetRandom(0.0f, 1.0f), 0) << "past the end of the list";
  EXPECT_EQ(replayed->RandomIndex(), 2);
  EXPECT_TRUE(Logged("self randomlist out of line index"));
}

TEST_F(ObjectBaseTest, OnlyObjectsStillThereAtTheReportHandTheirDrawsOver) {
  std::vector<JumpFallPoint*> markers = Level();
  markers[0]->GetRandom(0.0f, 1.0f);
  markers[1]->GetRandom(0.0f, 1.0f);
  engine_->DestroyImmediate(&markers[0]->GetNode());
  ObjectBase::RecordAll();
  EXPECT_EQ(replay_->GetRandomList(ObjectType::Points, 0), nullptr);
  EXPECT_NE(replay_->GetRandomList(ObjectType::Points, 1), nullptr);

  // A replay with no list for an object draws 0 and does not count the draw.
  engine_->DestroyImmediate(markers[1]->GetNode().Parent());
  globals_->IsReplay = true;
  JumpFallPoint* lost = Level()[0];
  ASSERT_EQ(lost->ObjType(), ObjectType::Points);
  EXPECT_EQ(lost->GetRandom(0.5f, 1.0f), 0);
  EXPECT_EQ(lost->RandomIndex(), 0);
  EXPECT_TRUE(Logged("A cant find self randomlist"));
}

// A death hands the list over at once and leaves the list of all objects.
TEST_F(ObjectBaseTest, ADeathHandsTheDrawsOverAndLeaves) {
  JumpFallPoint* marker = Level()[0];
  marker->GetRandom(2, 3);
  marker->ObjectDeath();
  EXPECT_EQ(ObjectBase::AllObjects().size(), 1u);
  ASSERT_NE(replay_->GetRandomList(ObjectType::Points, 0), nullptr);
  EXPECT_EQ(*replay_->GetRandomList(ObjectType::Points, 0), std::vector<std::string>{"2"});
}

}  // namespace
}  // namespace holdout::test
