/*
 * Lowers a canopy at a steady speed from its opening in `Awake` until it is destroyed. `Update`
 * moves it by `Speed` times the frame time, so 1.8 over a 0.02 s frame is 0.036 down, whatever the
 * frame rate. `Land` neither stops that movement nor destroys the node at once: it triggers the
 * closing clip and leaves a delayed destroy behind.
 */
#include "world/parachute.h"

#include "animation/animator.h"
#include "enemies/enemy_base.h"
#include "framework/audio_name.h"
#include "graphics/sprite_mask.h"
#include "graphics/sprite_renderer.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/prop_blast.h"

namespace holdout {
namespace {

// How long the closing canopy stays after its zombie lets go.
constexpr float kParachuteLinger = 5;

}  // namespace

void Parachute::Describe(Schema<Parachute>& schema) {
  schema.Inherit<PropBase>()
      .Field("CatchPoint", &Parachute::CatchPoint)
      .Field("Speed", &Parachute::Speed)
      .Field("clips", &Parachute::clips)
      .Field("Mask", &Parachute::Mask)
      .Field("endName", &Parachute::endName);
}

void Parachute::Awake() {
  _type = PropType::Parachute;
  PlayAt(AudioName::ParachuteOpen, GetNode());
  animator = Ref<Animator>(GetNode().GetComponentInChildren<Animator>(true));
}

void Parachute::Update() { GetNode().Translate({0, -Speed * Time::DeltaTime(), 0}); }

void Parachute::SetOwner(EnemyBase* owner) { _owner = Ref<EnemyBase>(owner); }

// Each id gets a band of three orders, so neighbouring canopies never share one: id 3 spans 8 to
// 10, id 4 spans 11 to 13. The mask takes its sorting layer from the canopy, because its range has
// to lie in the layer it clips.
void Parachute::SetMaskLayer(int id) {
  SpriteRenderer* canopy = clips.Get();
  if (canopy) canopy->SetSortingOrder(3 * id);
  if (SpriteMask* mask = Mask.Get()) {
    const std::string layer = canopy ? canopy->SortingLayerName() : std::string();
    mask->SetRange(layer, 3 * id - 1, layer, 3 * id + 1);
  }
}

void Parachute::Land() {
  // The zombie lets go once; a second landing would restart the closing.
  if (landed) return;
  landed = true;
  PlayAt(AudioName::ParachuteClose, GetNode());
  if (Animator* clip = animator.Get()) clip->SetTrigger(endName);
  Destroy(&GetNode(), kParachuteLinger);
}

Vec3 Parachute::GetCatchPoint() const { return CatchPoint ? CatchPoint->Position() : GetNode().Position(); }

}  // namespace holdout
