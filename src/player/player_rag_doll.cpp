/*
 * Holds the doll that replaces the gunner on death and the drag that moves him by touch. The doll
 * gathers its own nodes into slots, then walks the gunner's tree and gives each name match his
 * pose and sprite. The drag is separate: it looks up the gunner through the HUD, grabs on its own
 * collider and keeps the grab offset until the finger lifts.
 */
#include "player/player_rag_doll.h"

#include <algorithm>

#include "flow/hud/game_ui_manager.h"
#include "framework/input_helper.h"
#include "framework/qeth_debug.h"
#include "graphics/camera.h"
#include "graphics/sprite_renderer.h"
#include "input/input.h"
#include "physics/collider.h"
#include "player/player.h"
#include "scene/schema.h"

namespace holdout {

void PlayerRagDoll::SetOwner(Node* owner) {
  target = owner;
  slots.clear();
  // The slots have to be filled before SetInfo, which uses them up as it finds matches.
  Recursive(&GetNode());
  SetInfo(owner);
}

void PlayerRagDoll::Recursive(Node* parent) {
  for (Node* child : parent->Children()) {
    slots.emplace_back(child);
    Recursive(child);
  }
}

void PlayerRagDoll::SetInfo(Node* parent) {
  for (Node* child : parent->Children()) {
    const auto slot = std::find_if(slots.begin(), slots.end(),
                                   [child](const Ref<Node>& s) { return s && s->Name() == child->Name(); });
    if (slot != slots.end()) {
      Node& piece = **slot;
      piece.SetPosition(child->Position());
      piece.SetRotation(child->Rotation());
      SpriteRenderer* own = piece.GetComponent<SpriteRenderer>();
      SpriteRenderer* look = child->GetComponent<SpriteRenderer>();
      if (own && look) {
        own->SetSortingOrder(look->SortingOrder());
        own->SetSortingLayerName(look->SortingLayerName());
        own->SetEnabled(look->Enabled());
        own->SetSprite(look->GetSprite());
        own->SetColor(look->GetColor());
        piece.SetActive(child->ActiveSelf());
        // Hidden after its enabled state was copied; the other way round the doll's piece would be
        // switched off as well.
        look->SetEnabled(false);
      }
      // Each slot is used once, so nodes that share a name pair up in depth-first order: the
      // gunner's second "Arm" takes the doll's second.
      slots.erase(slot);
    }
    // Goes deeper even when this child found no slot, since its children may still match.
    SetInfo(child);
  }
}

void PlayerPosSet::Start() {
  collider = GetComponent<Collider>();
  TakeOwner();
}

void PlayerPosSet::TakeOwner() {
  const GameUIManager* hud = GameUIManager::Instance();
  const Player* gunner = hud ? hud->player.Get() : nullptr;
  owner = gunner ? &gunner->GetNode() : nullptr;
}

void PlayerPosSet::Update() {
  const GameUIManager* hud = GameUIManager::Instance();
  if (hud && hud->isPause) return;
  if (owner) TakeOwner();
  if (!InputHelper::IsFingerDown()) {
    hasSet = false;
    return;
  }
  const Camera* camera = Camera::Main();
  if (!camera || !owner) return;
  const Vec3 pointer01 = InputHelper::MousePos01();
  const Vec2 screen = Input::ScreenSize();
  const Vec3 w = camera->ScreenToWorldPoint({pointer01.x * screen.x, pointer01.y * screen.y, 10});
  // Once grabbed, the gunner follows the finger without another collider test, so a fast move
  // can't drop him.
  if (hasSet) {
    owner->SetPosition({w.x - touchStartPosOffset.x, w.y - touchStartPosOffset.y, 0});
    return;
  }
  const Vec2 pointer = Input::MousePosition();
  const Vec3 raw = camera->ScreenToWorldPoint({pointer.x, pointer.y, 10});
  // Of all the colliders under the raw pointer, only its own one matters.
  if (!collider || !collider->OverlapPoint({raw.x, raw.y})) return;
  const Vec3 own = GetNode().Position();
  // The offset keeps him from jumping to the finger. Grabbing at (5, 3) with this object at (4, 3)
  // stores (1, 0), and a finger at (7, 3) then puts the owner at (6, 3).
  touchStartPosOffset = {w.x - own.x, w.y - own.y};
  Qeth_Debug::Log("pos is :" + std::to_string(own.x) + "," + std::to_string(own.y) + ",offset set as :" +
                  std::to_string(touchStartPosOffset.x) + "," + std::to_string(touchStartPosOffset.y));
  hasSet = true;
}

}  // namespace holdout
