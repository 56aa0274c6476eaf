/*
 * Saves the screen as numbered JPEG files for as long as a flag stays set. Update turns key
 * presses into either a new Capture routine or a cleared flag. The two share nothing but
 * IsRecording, so a stop takes effect when the routine next tests it, after the frame in hand and
 * its wait.
 */
#include "framework/screenshot.h"

#include <fmt/format.h>

#include <algorithm>

#include "graphics/display.h"
#include "input/input.h"
#include "scene/log.h"
#include "scene/routine.h"
#include "scene/schema.h"

namespace holdout {

void Screenshot::Describe(Schema<Screenshot>& schema) {
  schema.Field("targetFrameRate", &Screenshot::targetFrameRate)
      .Field("IsRecording", &Screenshot::IsRecording);
}

void Screenshot::Update() {
  if (Input::GetKeyDown(Key::F10)) StartRoutine(Capture());
  if (Input::GetKeyDown(Key::F12)) IsRecording = false;
}

Routine Screenshot::Capture() {
  IsRecording = true;
  // With an error code, a failed creation does not throw; it surfaces later as write errors for
  // the files.
  std::error_code error;
  std::filesystem::create_directories(captureFolder, error);
  int frame = 0;
  while (IsRecording) {
    // A headless display draws only the frames that are asked for.
    if (Display* display = Display::Current()) display->DrawNextFrame();
    co_await EndOfFrame();
    if (Display* display = Display::Current()) {
      // Leading zeros make name order match capture order: frame 12 becomes 00000012.jpg.
      const std::filesystem::path file = captureFolder / fmt::format("{:08}.jpg", frame);
      if (!display->ReadScreen().SaveJpg(file))
        Log::Error(fmt::format("capture: {} was not written", file.string()));
      // Counted even when the write failed, so a lost file leaves a gap in the numbers.
      ++frame;
    }
    // The floor of 1 keeps a zero or negative rate from breaking the division; 30 waits about
    // 0.033 seconds.
    co_await Seconds(1.0f / static_cast<float>(std::max(1, targetFrameRate)));
  }
  Log::Info("Complete");
}

}  // namespace holdout
