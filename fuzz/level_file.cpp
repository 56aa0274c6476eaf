// The level file: any bytes either read as levels or fail as a level file error, and what we write
// from the levels read reads back the same.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/all_level_data.h"
#include "data/kiva_protobuf.h"
#include "data/kiva_serialize.h"

using namespace holdout;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AllLevelData levels;
  try {
    levels = KivaProtobuf::deserializeProtoObj<AllLevelData>({reinterpret_cast<const char*>(data), size});
  } catch (const LevelFileError&) {
    return 0;
  }
  const std::string written = KivaProtobuf::serializeProtoObject(levels);
  const AllLevelData again = KivaProtobuf::deserializeProtoObj<AllLevelData>(written);
  if (KivaProtobuf::serializeProtoObject(again) != written) std::abort();
  return 0;
}
