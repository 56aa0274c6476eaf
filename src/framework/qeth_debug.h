#pragma once

#include <string_view>

namespace holdout {

class Node;

namespace Qeth::Util {

/// The log wrapper that game code writes through. It stays silent unless switched on, which the game
/// never does; the few messages that must always show go to the engine log directly.
class Qeth_Debug {
 public:
  static void Log(std::string_view message, const Node* context = nullptr);
  static void LogWarning(std::string_view message, const Node* context = nullptr);
  static void LogError(std::string_view message, const Node* context = nullptr);
  static void SetEnableLog(bool enable) { EnableLog = enable; }

  static inline bool EnableLog = false;
};

}  // namespace Qeth::Util

using Qeth::Util::Qeth_Debug;

}  // namespace holdout
