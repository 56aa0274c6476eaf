// The gunner's side of the muzzle flash, the casings, the dropped clips and the rag doll.
#include "framework/audio_name.h"
#include "framework/tools.h"
#include "physics/rigidbody.h"
#include "player/bullet_flash.h"
#include "player/player.h"
#include "player/player_rag_doll.h"
#include "player/shell.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/random.h"

namespace holdout {

namespace {

constexpr float kPieceLife = 5;
// Negative because the callers pass the port minus the target: a target 0.5 to the right of the
// port gives -0.5 * -600, a force of 300 to the right.
constexpr float kShellPush = -600;
constexpr float kShellSideways = 100;
constexpr float kClipPush = -200;

}  // namespace

// Moves the one shared flash to the muzzle that fired and plays it there. Null means the equipped
// gun's own flashImage; the dual pistols pass their second gun's node.
void Player::FlashFireImagePlay(Node* pos) {
  if (!currFlashPoint) return;
  Node* at = pos ? pos : flashImage.Get();
  if (at) {
    currFlashPoint->SetPosition(at->Position());
    currFlashPoint->SetRotation(at->Rotation());
  }
  if (BulletFlash* flash = currFlashPoint->GetComponent<BulletFlash>()) flash->Play();
}

void Player::UnFlash() {
  if (!currFlashPoint) return;
  if (BulletFlash* flash = currFlashPoint->GetComponent<BulletFlash>()) flash->Stop();
}

void Player::UnFlashSecond() {
  if (weaponIndex == 1) UnFlash();
}

/// Throws a piece out of a port towards and past a target, spinning.
static Shell* Eject(const Template& piece, Node& port, const Vec3& push, std::string_view sound) {
  // The same random angle tilts the piece at its start and goes to Shell::Init.
  const float s = Random::Range(-50.0f, 50.0f);
  Node* made = piece.Instantiate(port.Position(), port.Rotation() * RotationZ(s));
  const float h = Random::Range(-kShellSideways, kShellSideways);
  if (Rigidbody* body = made->GetComponent<Rigidbody>()) body->AddForce(Vec2(push.x + h, push.y));
  Shell* shell = made->GetComponent<Shell>();
  // The casing's component is optional: without it the piece is still pushed and removed after
  // kPieceLife, and the result is null.
  if (shell) shell->Init(s, std::string(sound));
  Destroy(made, kPieceLife);
  return shell;
}

// Ejects a casing from the model `pos`, or from the equipped gun's port when it is null. A missing
// port, target or template means no casing.
void Player::CreateShell(Node* pos) {
  Node* port = pos ? Tools::FindHideChildGameObject(pos, "shellPoint") : shellPoint.Get();
  Node* target = pos ? Tools::FindHideChildGameObject(pos, "shellTarget") : shellTarget.Get();
  if (!port || !target || weaponIndex < 0 || weaponIndex >= static_cast<int>(shell.size()) ||
      !shell[weaponIndex])
    return;
  Eject(*shell[weaponIndex], *port, (port->Position() - target->Position()) * kShellPush, "");
}

// Fire makes no casing for the shotguns, indexes 3 and 11; their clips cast it later through this
// event.
void Player::BulletCasting() {
  if (weaponIndex == 3 || weaponIndex == 11) CreateShell(nullptr);
}

void Player::CreateGrenadeShell() {
  if (!GrenadeShellTemplate || !GrenadeShellPoint || !GrenadeDirct) return;
  Eject(*GrenadeShellTemplate, *GrenadeShellPoint,
        (GrenadeShellPoint->Position() - GrenadeDirct->Position()) * kShellPush, AudioName::GrenadeShellName);
}

// Drops the equipped weapon's clip at `pos`, or at cartridgePoint when it is null. A startPower of
// 0 lets it simply fall, and 0.75 pushes it with 150 against its own up direction.
void Player::CreateCartridge(Node* pos, float startPower, float invokeTime) {
  Node* at = pos ? pos : cartridgePoint.Get();
  if (!at || weaponIndex < 0 || weaponIndex >= static_cast<int>(cartridges.size()) ||
      !cartridges[weaponIndex])
    return;
  Node* made = cartridges[weaponIndex]->Instantiate(at->Position(), at->Rotation());
  if (Rigidbody* body = made->GetComponent<Rigidbody>()) {
    const Vec3 push = made->Up() * (kClipPush * startPower);
    body->AddForce({push.x, push.y});
  }
  if (Cartridge* clip = made->GetComponent<Cartridge>()) clip->Init(invokeTime, "");
  Destroy(made, kPieceLife);
}

void Player::MonitorBeforeDecouple() {
  if (weaponIndex == 0) CreateCartridge(cartridgePoint.Get(), 0, 0.3f);
}

void Player::DecouplePrimary() {
  auto drop = [this](int model, std::string_view child, float startPower) {
    // A model below 0 means the equipped one, and an empty child name means cartridgePoint.
    Node* from = child.empty() ? cartridgePoint.Get() : nullptr;
    if (!child.empty())
      if (Node* owner = model < 0 ? EquippedModel() : Model(model))
        from = Tools::FindHideChildGameObject(owner, child);
    // The check matters: CreateCartridge would take a null as cartridgePoint and drop a clip there
    // although the named child wasn't found.
    if (from) CreateCartridge(from, startPower, 0);
  };
  switch (weaponIndex) {
    case 1:  // both pistols, from the dual pistols' clip template
      drop(0, "ammoclip", 1);
      drop(-1, "ammoclipBack", 1);
      break;
    case 2:
      drop(2, "MauserAmmoClip", 0.75f);
      break;
    case 4:
      drop(-1, {}, 0);
      break;
    case 8:
      drop(8, "SchmeisserAmmoClip", 0.75f);
      break;
    case 9:
    case 12:
    case 13:
      drop(-1, "Ak47AmmoClip", 0.75f);
      break;
    case 14:
    case 15:
      drop(-1, {}, 0.75f);
      break;
    default:
      break;
  }
}

void Player::DieEnd() {
  if (ragOver || !RagDollTemplate) return;
  // Set before the doll is made, so a repeated DieEnd event can't create a second one.
  ragOver = true;
  // The doll starts unrotated beside the gunner, under the same parent; SetOwner then copies his
  // pose piece by piece.
  Node* doll = RagDollTemplate->Instantiate(GetNode().Position(), Quat(1, 0, 0, 0), GetNode().Parent());
  if (PlayerRagDoll* rag = doll->GetComponent<PlayerRagDoll>()) rag->SetOwner(&GetNode());
}

}  // namespace holdout
