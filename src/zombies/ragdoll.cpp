/*
 * Keeps a hidden set of physics pieces to match an animated figure, and tears limbs from it. The
 * two trees are tied together by node names, so a piece and its animated twin must be named alike.
 * While the enemy lives, RemovePart hides an animated limb and may release its physics piece;
 * OnEnable later lends the remaining pieces the figure's pose, look and speed, then hides the
 * figure. SetLayer has to run before that, as it records the owner whose velocity is used.
 */
#include "zombies/ragdoll.h"

#include <array>
#include <utility>

#include <glm/geometric.hpp>

#include "data/data_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "framework/sorting_layers.h"
#include "graphics/particle_system.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "physics/hinge_joint.h"
#include "physics/rigidbody.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/prop_manager.h"

namespace holdout {

namespace {

constexpr float kBloodSprayTime = 5;
constexpr float kLowFrameRate = 40;
constexpr float kLimbFling = 14;

/// A torn limb: the piece that leaves and the part it hangs from, which keeps a stump.
struct Limb {
  std::string Ragdoll::*piece;
  std::string Ragdoll::*parent;
};

// The rows point at the name fields, not at fixed text, so a name changed on an instance is the
// one searched for. The head has no row, which makes RemovePart return early for it.
constexpr std::array<std::pair<RemovableBodyPart, Limb>, 4> kLimbs = {{
    {RemovableBodyPart::FrontArm, {&Ragdoll::ElFrontName, &Ragdoll::ArmFrontName}},
    {RemovableBodyPart::BackArm, {&Ragdoll::ElBackName, &Ragdoll::ArmBackName}},
    {RemovableBodyPart::FrontLeg, {&Ragdoll::ShinFrontName, &Ragdoll::LegFrontName}},
    {RemovableBodyPart::BackLeg, {&Ragdoll::ShinBackName, &Ragdoll::LegBackName}},
}};

void CopyLook(const SpriteRenderer& from, SpriteRenderer& to) {
  to.SetEnabled(from.Enabled());
  to.SetSprite(from.GetSprite());
  to.SetSortingLayerName(from.SortingLayerName());
  to.SetSortingOrder(from.SortingOrder());
  to.SetColor(from.GetColor());
}

void SpritesBelow(Node& root, std::vector<SpriteRenderer*>& out) {
  for (Node* child : root.Children()) child->GetComponentsInChildren(out, true);
}

}  // namespace

// An average of exactly 40 frames counts as slow; with no GlobalManager the normal delay applies.
float EnemyRemovalDelay() {
  const GlobalManager* global = GlobalManager::GetInstance();
  const bool slow = global && global->GetSceneAveFPS() <= kLowFrameRate;
  return slow ? DataManager::EnemyDeleteTimeLowFPs : DataManager::EnemyDeleteTime;
}

void Ragdoll::Describe(Schema<Ragdoll>& schema) {
  schema.Field("target", &Ragdoll::target);
  schema.Field("HeadSprite", &Ragdoll::HeadSprite);
  schema.Field("ArmFrontSprite", &Ragdoll::ArmFrontSprite);
  schema.Field("ElFrontSprite", &Ragdoll::ElFrontSprite);
  schema.Field("ArmBackSprite", &Ragdoll::ArmBackSprite);
  schema.Field("ElBackSprite", &Ragdoll::ElBackSprite);
  schema.Field("LegFrontSprite", &Ragdoll::LegFrontSprite);
  schema.Field("ShinFrontSprite", &Ragdoll::ShinFrontSprite);
  schema.Field("LegBackSprite", &Ragdoll::LegBackSprite);
  schema.Field("ShinBackSprite", &Ragdoll::ShinBackSprite);
  schema.Field("BloodSpray", &Ragdoll::BloodSpray);
  schema.Field("NeedRagdoll", &Ragdoll::NeedRagdoll);
}

void Ragdoll::SetLayer(int order, Node* ownerNode, std::string_view layerName) {
  owner = ownerNode;
  orderInLayer = order;
  if (!target) return;
  const std::string layer = layerName.empty() ? std::string(SortingLayers::Unit) : std::string(layerName);
  std::vector<SpriteRenderer*> sprites;
  SpritesBelow(*target, sprites);
  for (SpriteRenderer* sprite : sprites) {
    sprite->SetSortingLayerName(layer);
    // Added to the sprite's own order, so the pieces keep their stacking: orders 2 and 5 with a
    // base of 100 become 102 and 105. A second call would add the base again.
    sprite->SetSortingOrder(sprite->SortingOrder() + order);
  }
}

void Ragdoll::SetMaskable() {
  if (!target) return;
  std::vector<SpriteRenderer*> sprites;
  SpritesBelow(*target, sprites);
  for (SpriteRenderer* sprite : sprites) sprite->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
}

std::shared_ptr<Sprite> Ragdoll::GetSpriteByName(std::string_view name) const {
  static const std::array<std::pair<std::string_view, std::shared_ptr<Sprite> Ragdoll::*>, 9> kCuts = {{
      {"Head", &Ragdoll::HeadSprite},
      {"ArmFront", &Ragdoll::ArmFrontSprite},
      {"ElFront", &Ragdoll::ElFrontSprite},
      {"ArmBack", &Ragdoll::ArmBackSprite},
      {"ElBack", &Ragdoll::ElBackSprite},
      {"LegFront", &Ragdoll::LegFrontSprite},
      {"ShinFront", &Ragdoll::ShinFrontSprite},
      {"LegBack", &Ragdoll::LegBackSprite},
      {"ShinBack", &Ragdoll::ShinBackSprite},
  }};
  for (const auto& [piece, field] : kCuts)
    if (piece == name) return this->*field;
  return nullptr;
}

Node* Ragdoll::FindObjectByName(Node* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (Node* child : parent->Children()) {
    if (child->Name() == name) return child;
    if (Node* below = FindObjectByName(child, name)) return below;
  }
  return nullptr;
}

void Ragdoll::AddBloodSpray(Node* t) {
  if (!BloodSpray || !t) return;
  Node* spray = BloodSpray->Instantiate(t);
  spray->SetLocalPosition({0, 0, 0});
  std::vector<ParticleSystem*> systems;
  spray->GetComponentsInChildren(systems, true);
  for (ParticleSystem* system : systems) system->looping = false;
  Destroy(spray, kBloodSprayTime);
}

// Gives the loose piece its animated twin's look, then matches the renderers below it by name,
// against the twin itself or a node under it. A renderer with no namesake keeps the look it had.
void Ragdoll::CopyWound(Node& from, Node& to) {
  const SpriteRenderer* own = from.GetComponent<SpriteRenderer>();
  if (SpriteRenderer* loose = to.GetComponent<SpriteRenderer>(); own && loose) CopyLook(*own, *loose);
  std::vector<SpriteRenderer*> pieces;
  to.GetComponentsInChildren(pieces, true);
  for (SpriteRenderer* piece : pieces) {
    Node* match =
        piece->GetNode().Name() == from.Name() ? &from : FindObjectByName(&from, piece->GetNode().Name());
    const SpriteRenderer* source = match ? match->GetComponent<SpriteRenderer>() : nullptr;
    if (source) CopyLook(*source, *piece);
  }
}

void Ragdoll::RemovePart(RemovableBodyPart part, Vec2 pos, float p, bool needFall) {
  const Limb* limb = nullptr;
  for (const auto& [which, names] : kLimbs)
    if (which == part) limb = &names;
  if (!limb || !target) return;  // a head stays on

  Node* piece = FindObjectByName(target.Get(), this->*limb->piece);
  if (!piece) return;
  SpriteRenderer* pieceSprite = piece->GetComponent<SpriteRenderer>();
  // The cut sprites go on before any copying, so CopyWound and CopyLook below carry the torn look
  // over to the physics pieces.
  if (pieceSprite) pieceSprite->SetSprite(GetSpriteByName(piece->Name()));
  Node* parent = FindObjectByName(target.Get(), this->*limb->parent);
  if (!parent) {
    Qeth_Debug::LogError("cant find parent named:" + this->*limb->parent);
    return;
  }
  if (auto stump = GetSpriteByName(parent->Name()))
    if (SpriteRenderer* parentSprite = parent->GetComponent<SpriteRenderer>()) parentSprite->SetSprite(stump);
  piece->SetActive(false);
  // Up to here the limb is only gone from the animated figure; a body without physics pieces stops
  // at this.
  if (!NeedRagdoll) return;

  Node* loose = FindObjectByName(&GetNode(), piece->Name());
  if (!needFall || !loose) return;
  // The hinge would otherwise keep holding the piece to the body.
  if (HingeJoint* hinge = loose->GetComponent<HingeJoint>()) hinge->SetEnabled(false);
  loose->SetPosition(piece->Position());
  loose->SetRotation(piece->Rotation());
  CopyWound(*piece, *loose);
  AddBloodSpray(loose);
  Destroy(loose, EnemyRemovalDelay());
  if (Node* looseParent = FindObjectByName(&GetNode(), parent->Name())) {
    if (const SpriteRenderer* from = parent->GetComponent<SpriteRenderer>())
      if (SpriteRenderer* to = looseParent->GetComponent<SpriteRenderer>()) CopyLook(*from, *to);
    AddBloodSpray(looseParent);
  }
  PropManager* props = PropManager::Instance();
  // Leaving this node also keeps the piece out of the slots a later OnEnable gathers, so the dying
  // body cannot pull it back into its pose.
  loose->SetParent(props ? &props->GetNode() : nullptr, true);
  // Out of the inactive holder the piece shows; it falls on its own from here.
  loose->SetActive(true);
  if (Rigidbody* body = loose->GetComponent<Rigidbody>()) {
    const Vec2 from{loose->Position().x, loose->Position().y};
    // The push points from the hit to the piece: a piece 3 right of and 4 above `pos`, with p 0.5,
    // gets (0.6, 0.8) * 0.5 * 14 = (4.2, 5.6). The length test avoids normalizing a zero vector,
    // which would divide by zero.
    body->AddImpulse(glm::length(from - pos) > 0 ? glm::normalize(from - pos) * p * kLimbFling : Vec2(0));
  }
}

void Ragdoll::OnEnable() {
  slots.clear();
  if (NeedRagdoll) {
    std::vector<Node*> below;
    const auto collect = [&](auto&& self, Node& node) -> void {
      for (Node* child : node.Children()) {
        below.push_back(child);
        self(self, *child);
      }
    };
    collect(collect, GetNode());
    for (Node* node : below) slots.emplace_back(node);
  }
  // Read before CopyPose, which hands this velocity to the pieces it matches; without an owner or
  // its rigid body they start at rest.
  const Rigidbody* ownerBody = owner ? owner->GetComponent<Rigidbody>() : nullptr;
  power = ownerBody ? ownerBody->Velocity() : Vec2(0);
  if (!target) return;
  CopyPose(*target);
  target->SetActive(false);
}

// Walks the figure from parent to child, so a nested piece is placed after the one above it and is
// not carried off again. A slot is used up by its first match: of two figure nodes with the same
// name, the second takes the next slot so named, or none.
void Ragdoll::CopyPose(Node& from) {
  for (Node* c : from.Children()) {
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
      Node* piece = slot->Get();
      if (!piece || piece->Name() != c->Name()) continue;
      piece->SetPosition(c->Position());
      piece->SetRotation(c->Rotation());
      if (Rigidbody* body = piece->GetComponent<Rigidbody>()) body->SetVelocity(power);
      const SpriteRenderer* look = c->GetComponent<SpriteRenderer>();
      if (SpriteRenderer* sprite = piece->GetComponent<SpriteRenderer>(); look && sprite) {
        CopyLook(*look, *sprite);
        // A limb that RemovePart hid without letting it fall is inactive in the figure, so its
        // physics piece is hidden here too.
        piece->SetActive(c->ActiveSelf());
      }
      // Erasing invalidates the iterator, so the loop has to end right after.
      slots.erase(slot);
      break;
    }
    CopyPose(*c);
  }
}

}  // namespace holdout
