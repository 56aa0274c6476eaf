// The replay file that the local replay service names: any file is read or refused with a reason,
// and the text inside is read as a replay text.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/game_video_receiver.h"
#include "data/replay_manager.h"

using namespace holdout;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("holdout-fuzz-replay-" + std::to_string(getpid()));
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string error;
  const std::optional<std::string> text = ReadReplayFile(file, error);
  if (!text) {
    if (error.empty()) std::abort();
    return 0;
  }
  ParseReplay(*text, error);
  return 0;
}
