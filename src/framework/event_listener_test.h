#pragma once

#include <string>

#include "framework/c_event_dispatcher.h"
#include "scene/component.h"

namespace holdout {

template <class C>
class Schema;

/// The developers' demo of the event hub and the DES helpers: it listens for wins, raises one every
/// frame, and enciphers a test sentence when it starts.
class EventListenerTest final : public Component {
 public:
  /// The cipher's key and initialisation vector, eight characters each; the program's options may
  /// replace these defaults.
  static inline std::string cipherKey = "20481024";
  static inline std::string cipherIv = "73519246";
  static constexpr const char* kSentence = "Hold the road until dawn.";

  static void Describe(Schema<EventListenerTest>&) {}

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  CEventListenerDelegate listener_;
};

}  // namespace holdout
