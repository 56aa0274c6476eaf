#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/input.h"

namespace holdout {

/// Input written down ahead, for a run without devices: one event a line, each at a frame or a time.
///
///   # a comment
///   60 press 640 360        the left button at (640, 360) pixels from the bottom left, in frame 60
///   61 move 700 360
///   62 release 700 360
///   1.5s tap 100 200        a press and, a frame later, a release, once 1.5 s have passed
///   90 press 200 100 2      a third number is a finger, 1 and up
///   120 key Escape          down, and up a frame later; also "keydown" and "keyup"
///   130 text hello world    typed text, the rest of the line
class InputScript {
 public:
  struct Entry {
    bool byFrame = true;
    uint64_t frame = 0;
    double seconds = 0;
    InputEvent event;
  };

  /// Nothing when the text is not a script; then `error` says where and why.
  static std::optional<InputScript> Parse(std::string_view text, std::string& error);

  const std::vector<Entry>& Entries() const { return entries_; }
  /// Gives every entry to `input`, to arrive at its frame or time.
  void QueueOn(Input& input) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace holdout
