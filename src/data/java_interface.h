#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "scene/enum_names.h"

namespace holdout {

/// What a message to the host app is; its name travels as the message's "className".
enum class JavaClassName { VeyRecordLevelInfo = 0, GetUUID = 1, JavaSafeQuit = 2, UserBehaviorRecorder = 3 };

template <>
struct EnumNames<JavaClassName> {
  static constexpr EnumName<JavaClassName> kNames[] = {
      {"VeyRecordLevelInfo", JavaClassName::VeyRecordLevelInfo},
      {"GetUUID", JavaClassName::GetUUID},
      {"JavaSafeQuit", JavaClassName::JavaSafeQuit},
      {"UserBehaviorRecorder", JavaClassName::UserBehaviorRecorder}};
};

/// One member of a message: a whole number or a text.
using JavaField = std::pair<std::string_view, std::variant<int, std::string>>;

/// The base of every message to the host app. A plain one named `GetUUID` asks for the device identifier.
class JavaDataBase {
 public:
  explicit JavaDataBase(JavaClassName name) : className(NameOf(name)) {}
  virtual ~JavaDataBase() = default;

  /// The message's own members in their order; "className" follows them.
  virtual std::vector<JavaField> OwnFields() const { return {}; }
  /// The message as the host reads it: one JSON object, every character outside ASCII escaped.
  std::string ToJson() const;

  std::string className;
};

/// The one way to the host app.
class JavaInterface {
 public:
  /// Sends the message, writes it to the log, and returns the host's answer.
  static std::string CallJavaMethed(const JavaDataBase& data);
};

}  // namespace holdout
