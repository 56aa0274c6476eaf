/*
 * Awake subscribes to the sibling button's click, and the listener plays the node's sound source.
 */
#include "ui/click_sound.h"

#include "audio/audio_source.h"
#include "scene/log.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "ui/button.h"

namespace holdout {

void ClickSound::Describe(Schema<ClickSound>&) {}

void ClickSound::Awake() {
  auto* button = GetComponent<Button>();
  if (!button || !GetComponent<AudioSource>()) {
    Log::Fault(GetNode().Path() + ": a click sound needs a button and a sound source on its node");
    return;
  }
  // The button may keep the listener after this component is gone, so the Ref is tested first.
  button->OnClick().AddListener([self = Ref<ClickSound>(this)] {
    if (self)
      if (auto* source = self->GetComponent<AudioSource>()) source->Play();
  });
}

}  // namespace holdout
