#pragma once

#include <filesystem>

#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;
class Routine;

/// The developers' frame capture: F10 starts saving the screen as numbered JPEG files, at most
/// `targetFrameRate` a second, and F12 stops it.
class Screenshot final : public Component {
 public:
  /// Where the frames go; the program sets it from its options.
  static inline std::filesystem::path captureFolder = "screenshots";

  static void Describe(Schema<Screenshot>& schema);

  int targetFrameRate = 30;
  bool IsRecording = false;

 protected:
  void Update() override;

 private:
  Routine Capture();
};

}  // namespace holdout
