#pragma once

#include <string>

#include "framework/qeth_debug.h"
#include "scene/log.h"
#include "scene/ref.h"

namespace holdout {

/// Where a scene manager says that it is missing.
enum class MissingInstanceLog { Error, Warning, EngineError, Silent };

/// The pattern of the scene managers: each stores itself when it is created and dies with its scene;
/// reading the instance while none exists yields null and, for most, a " havent init!!" message.
/// T names itself in `kInstanceName` and chooses the channel in `kMissingLog`.
template <class T>
class SceneInstance {
 public:
  static T* Instance() {
    if (T* found = instance_.Get()) return found;
    const std::string message = std::string(T::kInstanceName) + " havent init!!";
    switch (T::kMissingLog) {
      case MissingInstanceLog::Error:
        Qeth_Debug::LogError(message);
        break;
      case MissingInstanceLog::Warning:
        Qeth_Debug::LogWarning(message);
        break;
      case MissingInstanceLog::EngineError:
        Log::Error(message);
        break;
      case MissingInstanceLog::Silent:
        break;
    }
    return nullptr;
  }
  /// The instance, or null without a word: for those that only look whether a scene is loaded.
  static T* GetInstance() { return instance_.Get(); }

 protected:
  static void RegisterInstance(T* self) { instance_ = Ref<T>(self); }

 private:
  static inline Ref<T> instance_;
};

}  // namespace holdout
