/*
 * Makes effect copies, places them under the factory or a node to follow, and starts them with a
 * lifetime. Most creators go through Clone, which loads a template by name, and then Play, which
 * makes sure that a component exists to remove the copy. CreateParticleAtPos instead picks one of
 * three templates held in fields and plays a chosen variant. The creators return null when no copy
 * could be made.
 */
#include "framework/particles_manager.h"

#include <cmath>
#include <string>
#include <vector>

#include "framework/particles_base.h"
#include "framework/qeth_debug.h"
#include "graphics/particle_system.h"
#include "graphics/sprite_renderer.h"
#include "resources/resources.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/schema.h"
#include "world/scene_object_base.h"

namespace holdout {

void ParticlesManager::Describe(Schema<ParticlesManager>& schema) {
  schema.Field("ParticalRootPath", &ParticlesManager::ParticalRootPath)
      .Field("BloodPar", &ParticlesManager::BloodPar)
      .Field("BGBlood", &ParticlesManager::BGBlood)
      .Field("DustPar", &ParticlesManager::DustPar);
}

// The three variant effects are not in this list, since their templates come from the fields set
// through Describe.
void ParticlesManager::Preload() {
  // A missing one is left to be a fault where it is made.
  for (std::string_view name : kNamedEffects) Resources::TryLoad<Template>("Particles/" + std::string(name));
}

Node* ParticlesManager::Clone(std::string_view name) {
  // A missing effect is a fault of the content; the caller goes on without it.
  const std::shared_ptr<Template> effect = Resources::Load<Template>("Particles/" + std::string(name));
  return effect ? effect->Instantiate() : nullptr;
}

// A copy without an effect component gets the plain one, so that it still goes away. `Duration` is
// set before PlayByIndex because that call reads it to schedule the removal.
void ParticlesManager::Play(Node& effect, float duration) {
  auto* component = effect.GetComponent<ParticlesBase>();
  if (!component) component = effect.AddComponent<AutoDestoryPar>();
  component->Duration = duration;
  component->PlayByIndex();
}

Node* ParticlesManager::CreateParticle(std::string_view name, Vec3 pos, float duration) {
  Node* effect = Clone(name);
  if (!effect) return nullptr;
  effect->SetPosition(pos);
  effect->SetParent(&GetNode());
  Play(*effect, duration);
  return effect;
}

Node* ParticlesManager::CreateParticleAtPosOffset(std::string_view name, Vec3 pos, Node* target,
                                                  float duration, bool needFollow, float offset,
                                                  bool needFlip) {
  Node* effect = Clone(name);
  if (!effect) return nullptr;
  if (!needFlip) {
    const Vec3 angles = effect->Euler();
    // Only headings within one degree of 90 or 0 are turned; other angles stay as the template has
    // them. At 90 the half turn goes on x.
    if (std::abs(angles.y - 90) < 1) {
      effect->SetEuler({angles.x + 180, angles.y, angles.z});
    } else if (std::abs(angles.y) < 1) {
      // The arc is subtracted so that the spread is mirrored, not just rotated: with z at 0 and an
      // arc of 30, z becomes 150 and the span 0 to 30 becomes 150 to 180. Without a particle
      // system the arc counts as 0, a plain half turn.
      const auto* system = effect->GetComponentInChildren<ParticleSystem>(true);
      const float arc = system ? system->arc : 0;
      effect->SetEuler({angles.x, angles.y, angles.z + 180 - arc});
    }
  }
  effect->SetPosition(pos + Vec3(0, 0, offset));
  // A follow request with a null target falls back to the factory's node.
  effect->SetParent(needFollow && target ? target : &GetNode());
  Play(*effect, duration);
  return effect;
}

Node* ParticlesManager::CreateParticleWithChangeOrder(std::string_view name, Vec3 pos, Node* target,
                                                      float duration, Node* followPoint, bool needFollow) {
  Node* effect = Clone(name);
  if (!effect) return nullptr;
  effect->SetPosition(pos);
  effect->SetParent(needFollow && followPoint ? followPoint : &GetNode());
  Play(*effect, duration);
  // Stays 0 when there is no target or it has none of the components below, so the effect then
  // draws at 1.
  int order = 0;
  if (target) {
    // The target's own sprite decides first, then the order stored on its scene object, then
    // another kind of renderer. A sprite at 7 puts the particle systems at 8.
    if (const auto* sprite = target->GetComponent<SpriteRenderer>())
      order = sprite->SortingOrder();
    else if (const auto* holder = target->GetComponent<SceneObjectBase>())
      order = holder->sortingOrder;
    else if (const auto* renderer = target->GetComponent<Renderer>())
      order = renderer->SortingOrder();
  }
  SetOrderInSort(*effect, order);
  return effect;
}

void ParticlesManager::SetOrderInSort(Node& go, int sortingOrder) {
  std::vector<ParticleSystem*> systems;
  go.GetComponentsInChildren(systems);
  for (ParticleSystem* system : systems) system->SetSortingOrder(sortingOrder + 1);
}

Node* ParticlesManager::CreateParticleAtPos(std::string_view name, Vec3 pos, Node* target, int index,
                                            float duration, bool needFollow) {
  std::shared_ptr<Template> source;
  if (name == BloodParName)
    source = BloodPar;
  else if (name == BGBloodName)
    source = BGBlood;
  else if (name == DustParName)
    source = DustPar;
  // An unknown name and a known one whose template field is unset both end here.
  if (!source) {
    Qeth_Debug::LogWarning("cant find particle named :" + std::string(name));
    return nullptr;
  }
  Node* effect = source->Instantiate(needFollow && target ? target : &GetNode());
  if (!effect) return nullptr;
  effect->SetPosition(pos);
  auto* component = effect->GetComponent<ParticlesBase>();
  if (!component) {
    // Without an effect component nothing would ever remove the copy.
    Play(*effect, duration);
    return effect;
  }
  component->Duration = duration;
  // Play would call the overload without an index and lose the chosen variant, so duration and
  // index are passed here directly.
  component->PlayByIndex(index);
  return effect;
}

}  // namespace holdout
