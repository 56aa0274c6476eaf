/*
 * Checks the managers that live on the "Global" object and outlast scene changes, on an engine
 * with a simulated clock. The main scene builds a new "Global" each time it loads, so coming back
 * to it produces a second set of managers, which must give way to the first. Other tests cover
 * adding a missing manager on demand, counting taps and measuring the frame rate.
 */
#include "framework/global_manager.h"

#include <gtest/gtest.h>

#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

/// A manager that counts the frame steps run by a copy that is not the registered one.
class ProbeManager final : public KivaAllScenesSingleton<ProbeManager> {
 public:
  static void Describe(Schema<ProbeManager>&) {}
  // Static, so the count outlives the stray copy that raised it.
  static inline int strayCopySteps = 0;

 protected:
  void Start() override { CountStray(); }
  void Update() override { CountStray(); }

 private:
  // The comparison adds 1 when another object is the registered instance and 0 otherwise.
  void CountStray() const { strayCopySteps += GetInstance() != this; }
};

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() {
    ComponentTypes::Register<GlobalManager>("GlobalManager");
    ComponentTypes::Register<ClickManager>("ClickManager");
    ComponentTypes::Register<ProbeManager>("ProbeManager");
    auto clock = std::make_unique<SimulatedClock>(0);
    // The engine takes over the clock in the next statement; this plain pointer stays usable for
    // as long as engine_ lives.
    clock_ = clock.get();
    engine_ =
        std::make_unique<Engine>(Engine::Options{.clock = std::move(clock), .scenes = {"Main", "Game"}});
    // The main scene carries "Global" with its managers, as its content does.
    engine_->SetSceneBuilder([this](std::string_view path, Scene&) {
      if (path == "Main") {
        Node* global = engine_->CreateNode("Global");
        // Kept inactive while it is put together, so the managers wake only when all are present
        // and ShowNG is set.
        global->SetActive(false);
        global->AddComponent<GlobalManager>()->ShowNG = false;
        global->AddComponent<ClickManager>();
        global->AddComponent<ProbeManager>();
        global->SetActive(true);
      }
      return true;
    });
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock_->Advance(1.0 / 60);
      engine_->Frame();
    }
  }

  int GlobalCount() const {
    int count = 0;
    for (Node* root : engine_->AllRoots()) count += root->Name() == "Global";
    return count;
  }

  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
};

TEST_F(SingletonTest, ReloadingTheMainSceneKeepsTheFirstManagers) {
  EXPECT_EQ(GlobalManager::GetInstance(), nullptr);
  engine_->LoadScene(0);
  Frames(1);
  GlobalManager* first = GlobalManager::GetInstance();
  ASSERT_NE(first, nullptr);
  first->ShowNG = true;  // state that a copy would lose
  for (int visit = 0; visit < 3; ++visit) {
    engine_->LoadScene(1);
    Frames(1);
    engine_->LoadScene(0);
    // The second frame would catch a copy that outlived the first and took a step.
    Frames(2);
  }
  EXPECT_EQ(GlobalManager::Instance(), first);
  EXPECT_TRUE(first->ShowNG);
  EXPECT_EQ(GlobalCount(), 1);
  EXPECT_EQ(ProbeManager::strayCopySteps, 0) << "a copy on its way out takes no frame step";
}

TEST_F(SingletonTest, InstanceAddsAMissingManagerToGlobal) {
  Node* global = engine_->CreateNode("Global");
  // GetInstance only looks, and gives null when there is no manager; Instance adds one to the
  // existing "Global".
  EXPECT_EQ(ClickManager::GetInstance(), nullptr);
  ClickManager* clicks = ClickManager::Instance();
  ASSERT_NE(clicks, nullptr);
  EXPECT_EQ(&clicks->GetNode(), global);
  clicks->ClickCountAdd();
  EXPECT_EQ(clicks->GetClickCount(), 1);
  GlobalManager::Instance()->IsReplay = true;
  EXPECT_EQ(clicks->GetClickCount(), 0) << "a replay lets every object take the tap";
  Frames(1);
  // Reads the field directly, because during a replay GetClickCount gives 0 whatever the count is.
  // The frame itself has cleared the tap.
  EXPECT_EQ(clicks->ClickCount, 0);
}

TEST_F(SingletonTest, FrameRateIsMeasuredOnRealTimeEveryHalfSecond) {
  engine_->LoadScene(0);
  Frames(1);
  GlobalManager* global = GlobalManager::Instance();
  // Stops game time, so a rate measured on it would never arrive. With the frame before, 29 more
  // make 30, or half a second, and the value is still 0; the next three carry it past the mark.
  Time::SetTimeScale(0);
  Frames(29);
  EXPECT_EQ(global->f_FPS, 0);
  Frames(3);
  EXPECT_NEAR(global->f_FPS, 60, 3);  // the first frame is counted as well
}

}  // namespace
}  // namespace holdout
