#include "app/components.h"

#include "animation/animation_components.h"
#include "audio/audio_components.h"
#include "framework/framework_components.h"
#include "graphics/graphics.h"
#include "graphics/particle_system.h"

namespace holdout {

void RegisterComponents() {
  RegisterGraphicsComponents();
  RegisterParticleComponents();
  RegisterAnimationComponents();
  RegisterAudioComponents();
  RegisterFrameworkComponents();
}

}  // namespace holdout
