#pragma once

#include <string>
#include <vector>

#include "framework/framework_components.h"
#include "graphics/graphics.h"
#include "graphics/particle_system.h"
#include "platform/resources/engine_fixture.h"
#include "scene/log.h"
#include "scene/random.h"
#include "scene/time.h"

namespace holdout {

/// An engine over a data folder of its own with the drawing and framework components known, keeping
/// the errors and warnings it logs as well as its faults.
class FrameworkFixture : public EngineFixture {
 protected:
  FrameworkFixture() {
    RegisterGraphicsComponents();
    RegisterParticleComponents();
    RegisterFrameworkComponents();
    Random::InitState(11);
    Time::SetTimeScale(1);
    Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Fault) faults_.emplace_back(line);
      if (level == Log::Level::Error || level == Log::Level::Warning) errors_.emplace_back(line);
    });
  }
  ~FrameworkFixture() override { Time::SetTimeScale(1); }

  /// Runs frames of 1/60 s for about `seconds` of real time.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  std::vector<std::string> errors_;
};

}  // namespace holdout
