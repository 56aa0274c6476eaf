#include "framework/head_gesture_detect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/developer_components.h"
#include "scene/log.h"
#include "scene/node.h"
#include "support/sim_engine.h"

namespace holdout {
namespace {

/// A tracked head that tells itself of its gestures; the lines its handlers write are kept.
class HeadGesture : public ::testing::Test {
 protected:
  HeadGesture() {
    RegisterDeveloperComponents();
    previous_ = Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Info) lines_.emplace_back(line);
    });
    head_ = engine_->CreateNode("Head");
    detect_ = head_->AddComponent<HeadGestureDetect>();
    engine_.Frames(1);  // the baseline is the head at rest
  }
  ~HeadGesture() override { Log::SetSink(previous_); }

  /// Holds the head at each pose for a frame and gives the lines written meanwhile, an angle at a
  /// line's end in whole degrees.
  std::vector<std::string> Move(const std::vector<Vec3>& poses) {
    lines_.clear();
    for (const Vec3& pose : poses) {
      head_->SetLocalEuler(pose);
      engine_.Frames(1);
    }
    std::vector<std::string> lines;
    for (const std::string& line : lines_) {
      const size_t space = line.rfind(' ');
      char* end = nullptr;
      const float angle = space == std::string::npos ? 0 : std::strtof(line.c_str() + space + 1, &end);
      lines.push_back(end && *end == '\0' && end != line.c_str() + space + 1
                          ? line.substr(0, space + 1) + std::to_string(std::lround(angle))
                          : line);
    }
    return lines;
  }

  support::SimEngine engine_;
  Node* head_ = nullptr;
  HeadGestureDetect* detect_ = nullptr;
  std::vector<std::string> lines_;

 private:
  Log::Sink previous_;
};

// Each axis away past its sensitivity and back through its neutral zone, both ways, is a full
// gesture; the target's handlers answer every step, in order. A tilt up or a lean right ends only past
// the neutral zone's far side.
TEST_F(HeadGesture, EachHalfAndTheWholeGestureReachTheHandlers) {
  const struct {
    const char* name;
    std::vector<Vec3> poses;
    std::vector<std::string> lines;
  } gestures[] = {
      {"nod",
       {{15, 0, 0}, {0, 0, 0}, {-15, 0, 0}, {8, 0, 0}},
       {"tilt down at 15", "nod down", "tilt up", "nod up 8", "full nod"}},
      {"shake",
       {{0, 15, 0}, {0, 0, 0}, {0, -15, 0}, {0, 0, 0}},
       {"turn right", "shake right", "turn left", "shake left", "full shake"}},
      {"side nod",
       {{0, 0, -15}, {0, 0, 8}, {0, 0, 15}, {0, 0, 0}},
       {"lean right", "nod right", "lean left", "nod left", "full side nod"}},
  };
  for (const auto& gesture : gestures) {
    SCOPED_TRACE(gesture.name);
    EXPECT_EQ(Move(gesture.poses), gesture.lines);
  }
  EXPECT_EQ(detect_->nods, 1);
  EXPECT_EQ(detect_->shakes, 1);
  EXPECT_EQ(detect_->sideNods, 1);
  // Small moves inside the sensitivity tell nothing.
  EXPECT_TRUE(Move({{8, 0, 0}, {0, -8, 0}, {0, 0, 8}, {0, 0, 0}}).empty());
  EXPECT_EQ(Log::FaultCount(), 0);
}

// Gestures count up while they follow each other within the time-out and start again after a pause;
// a head held away longer than that takes its pose as the new rest and ends the tilt without a nod.
TEST_F(HeadGesture, CountsRestartAfterAPauseAndAHeldHeadRests) {
  const std::vector<Vec3> nod = {{15, 0, 0}, {0, 0, 0}, {-15, 0, 0}, {8, 0, 0}};
  Move(nod);
  Move(nod);
  EXPECT_EQ(detect_->nods, 2);
  engine_.Seconds(3.5f);
  Move(nod);
  EXPECT_EQ(detect_->nods, 1);

  EXPECT_EQ(Move({{-15, 0, 0}}), std::vector<std::string>{"tilt up"});
  lines_.clear();
  engine_.Seconds(3.5f);
  EXPECT_EQ(lines_, std::vector<std::string>{"head held high too long"});
  EXPECT_FALSE(detect_->tiltUp);
  EXPECT_FLOAT_EQ(detect_->baselineX, -15);
  EXPECT_TRUE(Move({{-15, 0, 0}, {-12, 0, 0}}).empty()) << "the held pose is the new rest";
}

// A head at rest near the seam at 180 degrees that turns across it turns the short way, with its sign.
TEST(HeadGestureSeam, ATurnAcrossTheSeamKeepsItsSide) {
  RegisterDeveloperComponents();
  support::SimEngine engine;
  Node* head = engine->CreateNode("Head");
  head->SetLocalEuler({0, -170, 0});
  auto* detect = head->AddComponent<HeadGestureDetect>();
  engine.Frames(1);
  head->SetLocalEuler({0, 175, 0});
  engine.Frames(1);
  EXPECT_TRUE(detect->turnLeft) << "15 degrees to the left of the rest";
  EXPECT_FALSE(detect->turnRight);
}

// With another object as target, a target without handlers is told too and nothing fails.
TEST(HeadGestureTarget, ATargetWithoutHandlersIsNoFault) {
  RegisterDeveloperComponents();
  support::SimEngine engine;
  Node* head = engine->CreateNode("Head");
  auto* detect = head->AddComponent<HeadGestureDetect>();
  detect->trackerTarget = Ref<Node>(engine->CreateNode("Listener"));
  engine.Frames(1);
  for (const float pitch : {15.0f, 0.0f, -15.0f, 8.0f}) {
    head->SetLocalEuler({pitch, 0, 0});
    engine.Frames(1);
  }
  EXPECT_EQ(detect->nods, 1);
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace holdout
