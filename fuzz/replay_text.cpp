// The replay text: any text is read whole or refused with its line, and each line read writes out
// as a line that reads back to the same.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/replay_manager.h"

using namespace holdout;

namespace {

// The status line and the lists of draws are written apart; the other lines one by one.
std::string Written(const ParsedReplay& replay) {
  std::string text;
  for (const ReplayData& item : replay.items)
    if (item.type != ReplayActionType::LEVEL_STATUS && item.type != ReplayActionType::ALL_RANDOM_DATA)
      text += ReplayManager::ReplayDataToString(item) + "\n";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::optional<ParsedReplay> parsed =
      ParseReplay(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!parsed) {
    if (error.empty()) std::abort();
    return 0;
  }
  const std::string written = Written(*parsed);
  if (written.empty()) return 0;
  const std::optional<ParsedReplay> again = ParseReplay(written, error);
  if (!again || Written(*again) != written) std::abort();
  return 0;
}
