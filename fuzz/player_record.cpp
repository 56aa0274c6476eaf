// The player's record: any text either parses or names its fault, and a parsed record, saved and
// read again, is saved the same.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/data_files.h"

using namespace holdout;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const DataFileResult<PlayerData> parsed =
      ParsePlayerData({reinterpret_cast<const char*>(data), size}, "UserData.json");
  if (!parsed) {
    if (parsed.error.empty()) std::abort();
    return 0;
  }
  const std::string saved = PlayerDataText(*parsed.value);
  const DataFileResult<PlayerData> again = ParsePlayerData(saved, "UserData.json");
  if (!again || PlayerDataText(*again.value) != saved) std::abort();
  return 0;
}
