#pragma once

#include "scene/engine.h"

namespace holdout {

/// Base of the app-wide managers on the "Global" object, which survives every scene change. Each
/// later load of the main scene brings a copy of "Global"; the copy removes itself on creation.
template <class T>
class KivaAllScenesSingleton : public Component {
 public:
  /// The registered instance; failing that, the first active one in the loaded scenes; failing that,
  /// a new one added to "Global".
  static T* Instance() {
    if (T* registered = _instance.Get()) return registered;
    Engine& engine = Engine::Get();
    _instance = engine.FindComponent<T>();
    if (!_instance)
      if (Node* global = engine.FindRoot("Global")) global->AddComponent<T>();  // its Awake registers it
    return _instance.Get();
  }
  /// The registered instance or null; never searches or creates.
  static T* GetInstance() { return _instance.Get(); }

 protected:
  /// The manager's own creation step; it runs only on the instance that stays.
  virtual void AwakeSingleton() {}

  void Awake() final {
    Engine::Get().DontDestroyOnLoad(GetNode());
    T* self = static_cast<T*>(this);
    if (_instance && _instance.Get() != self) {
      // Hidden first: the copy goes at the end of the frame, and must not step before then.
      GetNode().SetActive(false);
      Destroy(&GetNode());
      return;
    }
    _instance = self;  // Instance() may have found this one before its creation step ran
    AwakeSingleton();
  }

 private:
  static inline Ref<T> _instance;
};

}  // namespace holdout
