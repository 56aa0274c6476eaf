/*
 * Checks where the pointer position comes from: the live touch while IsReplay is off, the
 * ReplayManager's recorded MousePosition once it is on.
 */
#include "framework/input_helper.h"

#include <gtest/gtest.h>

#include "data/replay_manager.h"
#include "framework/global_manager.h"
#include "input/input.h"
#include "support/sim_engine.h"

namespace holdout {
namespace {

TEST(InputHelper, AReplayPointsWhereItWasRecordedEvenWithNoFingerDown) {
  support::SimEngine engine;
  Input input(Input::Options{.readDevices = false});
  engine->AddSystem(input);
  Node* global = engine->CreateNode("Global");
  GlobalManager* switches = global->AddComponent<GlobalManager>();
  global->AddComponent<ReplayManager>()->MousePosition = {0.25f, 0.75f, 0};
  // Pixels come back as fractions of the screen: 640 / 1280 = 0.5 and 180 / 720 = 0.25, unlike the
  // recorded point.
  input.QueueAtFrame(1, InputEvent::Press({640, 180}));
  engine.Frames(1);
  EXPECT_EQ(InputHelper::touchCount(), 1);
  EXPECT_EQ(InputHelper::MousePos01(), Vec3(0.5f, 0.25f, 0));
  input.QueueAtFrame(2, InputEvent::Release({640, 180}));
  engine.Frames(2);
  switches->IsReplay = true;
  EXPECT_EQ(InputHelper::touchCount(), 0);
  EXPECT_EQ(InputHelper::MousePos01(), Vec3(0.25f, 0.75f, 0));
}

}  // namespace
}  // namespace holdout
