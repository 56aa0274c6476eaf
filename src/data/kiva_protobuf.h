#pragma once

#include <string>
#include <string_view>

namespace holdout {

/// Turns the bytes of the level file into records and back.
class KivaProtobuf {
 public:
  /// Reads a whole message of type T (any record of the level file); throws LevelFileError.
  template <class T>
  static T deserializeProtoObj(std::string_view bytes);
  template <class T>
  static std::string serializeProtoObject(const T& obj);
};

}  // namespace holdout
