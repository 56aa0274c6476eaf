/*
 * Checks the order in which the engine wakes, steps and destroys components, and how routines,
 * clones and scene changes fit into a frame. Probe writes its calls to a journal, which the tests
 * compare with the order they expect. The clock is simulated and moves a sixtieth of a second
 * before each frame, so the frame in which a wait ends can be worked out by hand. Changes asked
 * for inside a frame are checked once that frame has ended, because destruction and scene loads
 * wait until then.
 */
#include "scene/engine.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "scene/log.h"
#include "scene/schema.h"
#include "scene/time.h"

namespace holdout {
namespace {

/// Records every call it gets, so tests can read the order of the frame.
class Probe final : public Component {
 public:
  static void Describe(Schema<Probe>& schema) {
    schema.Event("Ping", &Probe::Ping).Event("Count", &Probe::Count);
  }

  void Ping() { Say("Ping"); }
  void Count(int value) { Say("Count" + std::to_string(value)); }

  // May be null, and then calls go unrecorded; it is still null while AddComponent runs.
  std::vector<std::string>* journal = nullptr;
  std::function<void(Probe&)> onUpdate;
  std::string label = "probe";

 protected:
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override {
    // Written before the hook runs, so that an Update whose hook throws is still in the journal.
    Say("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }

 private:
  void Say(const std::string& what) {
    if (journal) journal->push_back(label + "." + what);
  }
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    auto clock = std::make_unique<SimulatedClock>(0);
    // The engine takes over the clock, so its address is kept before the move; it is valid for as
    // long as the engine holds the clock.
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::move(clock), .scenes = {"A", "B"}});
    ComponentTypes::Register<Probe>("Probe");
    // The count is shared by the whole process, and faults of an earlier test would upset the
    // exact numbers checked here.
    Log::ResetFaultCount();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock_->Advance(1.0 / 60);
      engine_->Frame();
    }
  }

  Probe* MakeProbe(std::string label, Node* parent = nullptr) {
    Node* node = engine_->CreateNode(label, parent);
    auto* probe = node->AddComponent<Probe>();
    probe->journal = &journal_;
    // The move comes last because the node's name is taken from the same string above.
    probe->label = std::move(label);
    return probe;
  }

  std::vector<std::string> journal_;  // outlives the engine, whose teardown still writes to it
  SimulatedClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
};

TEST_F(EngineTest, CreationRunsInsideTheCallAndStartBeforeTheFirstStep) {
  // Journals are set after AddComponent, so Awake and OnEnable are seen through a parent's Update.
  Probe* parent = MakeProbe("parent");
  Probe* child = nullptr;
  parent->onUpdate = [&](Probe&) {
    // The hook runs in every frame, and this keeps it from making a second child.
    if (child) return;
    Node* node = engine_->CreateNode("child", &parent->GetNode());
    // Hidden first, so that adding the Probe does not wake it before its journal is set.
    node->SetActive(false);
    child = node->AddComponent<Probe>();
    child->journal = &journal_;
    child->label = "child";
    node->SetActive(true);  // awake and enable happen here, inside the call
    journal_.push_back("shown");
  };
  Frames(2);
  // The child wakes in the middle of the parent's first Update but does not step in that frame.
  // Its Start comes before the parent's second Update, and its own first Update after it.
  const std::vector<std::string> expected = {"parent.Start",   "parent.Update", "child.Awake",
                                             "child.OnEnable", "shown",         "child.Start",
                                             "parent.Update",  "child.Update"};
  EXPECT_EQ(journal_, expected);
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  Probe* probe = MakeProbe("a");
  Ref<Probe> handle(probe);
  Ref<Node> node = probe->NodeRef();
  Frames(1);
  journal_.clear();
  probe->onUpdate = [&](Probe& self) {
    Destroy(&self.GetNode());
    Destroy(&self.GetNode());  // a second destroy does nothing
    EXPECT_TRUE(handle) << "the object still answers until the end of the frame";
  };
  Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(node);
  // Going through an empty handle throws instead of reaching into a destroyed object.
  EXPECT_THROW(node->Name(), MissingReference);
  // Destroy was called twice, yet OnDisable and OnDestroy appear once each, and only after Update
  // has finished.
  const std::vector<std::string> expected = {"a.Update", "a.OnDisable", "a.OnDestroy"};
  EXPECT_EQ(journal_, expected);
}

TEST_F(EngineTest, DestroyImmediateEmptiesHandlesAtOnceAndDelayedDestroyWaits) {
  Probe* a = MakeProbe("a");
  Probe* b = MakeProbe("b");
  Ref<Node> aNode = a->NodeRef();
  Ref<Node> bNode = b->NodeRef();
  engine_->DestroyImmediate(&a->GetNode());
  EXPECT_FALSE(aNode);
  Destroy(&b->GetNode(), 0.5f);
  b->GetNode().SetActive(false);  // delayed destruction also runs on hidden nodes
  // Half a second is 30 frames. After 20 frames, about 0.33 s, the node is still there; after 35,
  // about 0.58 s, it is gone.
  Frames(20);
  EXPECT_TRUE(bNode);
  Frames(15);
  EXPECT_FALSE(bNode);
}

TEST_F(EngineTest, ThrowingStepsAreCountedAndTheLoopGoesOn) {
  Probe* probe = MakeProbe("thrower");
  probe->onUpdate = [](Probe&) {
    Ref<Node> empty;
    empty->Name();
  };
  Frames(3);
  // One fault for each of the three frames: a component that throws is not switched off, and its
  // Update is called again in the next frame.
  EXPECT_EQ(Log::FaultCount(), 3);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "thrower.Update"), 3);
}

// Notes the frame number at its start and after each wait. The journal is a pointer that the
// routine uses in later frames, so it has to outlive the routine.
Routine Ticker(std::vector<std::string>* journal) {
  journal->push_back("begin " + std::to_string(Time::FrameCount()));
  co_await Seconds(0);
  journal->push_back("zero " + std::to_string(Time::FrameCount()));
  co_await Seconds(0.5f);
  journal->push_back("half " + std::to_string(Time::FrameCount()));
}

// Awaits another routine as one of its steps, and ends with a throw in a later frame, far from the
// StartRoutine call.
Routine Outer(std::vector<std::string>* journal) {
  co_await Ticker(journal);
  journal->push_back("after " + std::to_string(Time::FrameCount()));
  co_await NextFrame();
  throw std::runtime_error("late");
}

TEST_F(EngineTest, RoutinesRunToTheirFirstWaitAndAwaitEachOther) {
  Probe* probe = MakeProbe("owner");
  Frames(1);
  probe->journal = nullptr;
  std::vector<std::string> journal;
  probe->StartRoutine(Outer(&journal));
  // The first line is there before another frame runs: StartRoutine goes straight through Outer
  // into Ticker, up to the first wait.
  EXPECT_EQ(journal, std::vector<std::string>{"begin 1"});
  Frames(40);
  // A wait of zero seconds ends in the next frame, 2, and half a second takes 30 more, giving 32.
  // Outer goes on in the same frame in which Ticker ends, then throws one frame later, well within
  // the 40.
  const std::vector<std::string> expected = {"begin 1", "zero 2", "half 32", "after 32"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(Log::FaultCount(), 1) << "the throw after the last wait is counted once";
}

TEST_F(EngineTest, HidingStopsRoutinesAndScaledWaitsStandStillAtTimeScaleZero) {
  Probe* probe = MakeProbe("owner");
  Frames(1);
  std::vector<std::string> journal;
  probe->StartRoutine(Ticker(&journal));
  Time::SetTimeScale(0);
  Frames(60);
  // The entries are "begin" and "zero": a wait of zero seconds ends even while scaled time stands
  // still, but the half second makes no progress.
  EXPECT_EQ(journal.size(), 2u);
  Time::SetTimeScale(1);
  probe->GetNode().SetActive(false);
  // A full second at normal speed, twice what the remaining wait would need if it were still
  // running.
  Frames(60);
  EXPECT_EQ(journal.size(), 2u) << "a hidden owner's routine is gone, not paused";
}

TEST_F(EngineTest, InvokeCallsADeclaredMethodByNameAndEventsReachEveryComponent) {
  Probe* probe = MakeProbe("target");
  Frames(1);
  journal_.clear();
  // Due after 0.1 s, about 6 frames, so it lands within the 10 below. Count is sent later but runs
  // inside its call, which is why it heads the journal.
  probe->Invoke("Ping", 0.1f);
  EXPECT_TRUE(probe->GetNode().SendEvent("Count", 7, true));
  EXPECT_FALSE(probe->GetNode().SendEvent("Nothing"));
  Frames(10);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "target.Ping"), 1);
  EXPECT_EQ(journal_.front(), "target.Count7");
}

TEST_F(EngineTest, ClonesKeepNamesAndWakeInsideTheCall) {
  Node* original = engine_->CreateDetached("Zombie");
  Node* head = engine_->CreateDetached("Head");
  head->SetParent(original, false);
  head->SetLocalPosition({0, 2, 0});
  auto* probe = head->AddComponent<Probe>();
  EXPECT_FALSE(head->ActiveInHierarchy()) << "a detached tree never wakes";

  Node* clone = engine_->Instantiate(*original, {5, 0, 0}, Quat(1, 0, 0, 0));
  Node* clonedHead = clone->Find("Head");
  ASSERT_NE(clonedHead, nullptr);
  // Quat takes w first, so (1, 0, 0, 0) is no rotation and Head lands at (5, 0, 0) + (0, 2, 0).
  EXPECT_EQ(clonedHead->Position(), Vec3(5, 2, 0));
  EXPECT_NE(clonedHead->GetComponent<Probe>(), probe);
  // No frame has run yet, so the clone must have been woken by Instantiate itself.
  EXPECT_TRUE(clonedHead->GetComponent<Probe>()->IsActiveAndEnabled());
}

TEST_F(EngineTest, SceneChangesWaitForTheEndOfTheFrameAndPersistentNodesSurvive) {
  int built = 0;
  engine_->SetSceneBuilder([&](std::string_view path, Scene&) {
    ++built;
    // The root is named after the scene's path, so the tests can tell which scene was built: index
    // 1 of {"A", "B"} gives "BRoot".
    engine_->CreateNode(std::string(path) + "Root");
    return true;
  });
  Probe* keeper = MakeProbe("Global");
  engine_->DontDestroyOnLoad(keeper->GetNode());
  Probe* local = MakeProbe("local");
  Ref<Probe> localRef(local);
  local->onUpdate = [&](Probe&) { engine_->LoadScene(1); };
  Frames(1);
  EXPECT_FALSE(localRef);
  EXPECT_TRUE(Ref<Probe>(keeper));
  EXPECT_EQ(engine_->ActiveScene().Index(), 1);
  EXPECT_NE(engine_->FindRoot("BRoot"), nullptr);

  auto operation = engine_->LoadSceneAsync(0);
  operation->SetAllowActivation(false);
  Frames(5);
  // With activation held back, loading stops at 0.9 and stays there however many frames pass.
  EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
  EXPECT_FALSE(operation->IsDone());
  operation->SetAllowActivation(true);
  Frames(1);
  EXPECT_TRUE(operation->IsDone());
  EXPECT_NE(engine_->FindRoot("ARoot"), nullptr);
  // One build for each scene, B and then A; the frames spent waiting for activation built nothing
  // extra.
  EXPECT_EQ(built, 2);
}

TEST_F(EngineTest, ReparentingKeepsTheWorldTransformUnderMirroredParents) {
  Node* parent = engine_->CreateNode("parent");
  parent->SetLocalScale({-2, 1, 1});
  parent->SetLocalPosition({3, 0, 0});
  Node* child = engine_->CreateNode("child");
  child->SetPosition({1, 1, 0});
  child->SetParent(parent);
  EXPECT_NEAR(child->Position().x, 1, 1e-5);
  // The parent sits at x 3 with scale -2, so world x 1 becomes (1 - 3) / -2 = 1 in its space.
  EXPECT_NEAR(child->LocalPosition().x, 1, 1e-5);
  EXPECT_EQ(child->Right(), Vec3(1, 0, 0)) << "axes come from rotation alone";

  // A turned part drawn under a mirror and taken out of it is drawn as before.
  Node* rig = engine_->CreateNode("rig");
  rig->SetLocalScale({-1.5f, 1.5f, 1});
  rig->SetLocalPosition({-2, 1, 0});
  Node* part = engine_->CreateNode("part", rig);
  part->SetLocalPosition({1, 2, 0});
  part->SetLocalRotation(RotationZ(30));
  // A point away from the part's origin, so that a change in rotation or scale moves it too, not
  // just a change in position.
  const Vec3 tip = part->TransformPoint({1, 0.5f, 0});
  part->SetParent(nullptr);
  EXPECT_LT(glm::length(part->TransformPoint({1, 0.5f, 0}) - tip), 1e-5f);
  part->SetParent(child);
  EXPECT_LT(glm::length(part->TransformPoint({1, 0.5f, 0}) - tip), 1e-5f) << "and back under one";
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

/// Does everything at once from inside its own routine: clones itself, re-parents, hides a node, destroys
/// itself and changes the scene; the sanitizers watch.
class Havoc final : public Component {
 public:
  static void Describe(Schema<Havoc>&) {}
  static inline int destroyed = 0;
  bool leader = false;  // not a declared field, so a copy is no leader

 protected:
  void Start() override {
    if (leader) StartRoutine(Run());
  }
  void OnDestroy() override { ++destroyed; }

 private:
  Routine Run() {
    Engine& engine = Engine::Get();
    Node* copy = engine.Instantiate(GetNode());
    co_await NextFrame();
    Node* holder = engine.CreateNode("Holder");
    copy->SetParent(holder);
    holder->SetActive(false);  // stops the copy's routine before it starts
    co_await Seconds(0);
    // Both calls take effect at the end of the frame, so the routine still reaches its next wait,
    // but it is gone with its owner before that wait can end.
    engine.Destroy(&GetNode());
    engine.LoadScene(0);
    co_await NextFrame();
    ADD_FAILURE() << "a destroyed owner's routine ran on";
  }
};

TEST_F(EngineTest, ASceneThatCannotBeBuiltEndsTheRunWithAFailure) {
  // Returning false tells the engine that the scene could not be built; here that holds for "B",
  // index 1, while "A" loads as usual.
  engine_->SetSceneBuilder([](std::string_view path, Scene&) { return path != "B"; });
  engine_->LoadScene(0);
  Frames(1);
  EXPECT_FALSE(engine_->QuitRequested());
  engine_->LoadSceneAsync(1);
  Frames(1);
  EXPECT_TRUE(engine_->QuitRequested()) << "nothing in an empty scene could ever leave it";
  EXPECT_EQ(engine_->ExitCode(), 1);
  EXPECT_EQ(Log::FaultCount(), 1);
}

TEST_F(EngineTest, LifetimeChangesFromInsideARoutineAreSafe) {
  ComponentTypes::Register<Havoc>("Havoc");
  engine_->SetSceneBuilder([&](std::string_view, Scene&) { return true; });
  Havoc::destroyed = 0;
  Node* node = engine_->CreateNode("Havoc");
  // Setting the flag after AddComponent is early enough, because Start, which reads it, waits for
  // the first frame.
  node->AddComponent<Havoc>()->leader = true;
  Frames(10);
  // The copy is hidden under Holder by the time the scene changes, and its OnDestroy is called all
  // the same.
  EXPECT_EQ(Havoc::destroyed, 2) << "the original and its copy, by the scene change";
  EXPECT_EQ(engine_->FindRoot("Holder"), nullptr);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
