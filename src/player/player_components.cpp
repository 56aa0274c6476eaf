/*
 * Binds the gunner and his companion components to the names that content uses. Player::Describe
 * lists the fields that content fills in and the clip events that call back into the gunner.
 * RegisterPlayerComponents enters the component types under their own names, and has to run before
 * content that mentions them is loaded.
 */
#include "player/player_components.h"

#include "animation/animator.h"
#include "graphics/sprite.h"
#include "graphics/sprite_renderer.h"
#include "player/bullet_flash.h"
#include "player/enemy_ak47_bullet.h"
#include "player/penetrating_bullet.h"
#include "player/player.h"
#include "player/player_rag_doll.h"
#include "player/shell.h"
#include "resources/template.h"
#include "scene/schema.h"

namespace holdout {

// The strings are the keys and the member pointers their targets, so a member can be renamed in
// C++ while its string stays. Changing a string breaks the link to content that still uses the old
// one.
void Player::Describe(Schema<Player>& schema) {
  schema.Inherit<SurvivorBase>();
  // SetWeapon overwrites testRate and testAdd with the equipped weapon's aim correction and
  // offset, so values given through these two fields last until the next equip.
  schema.Field("_animator", &Player::_animator)
      .Field("AimPointer", &Player::AimPointer)
      .Field("AimLine", &Player::AimLine)
      .Field("ShootWeightPoints", &Player::ShootWeightPoints)
      .Field("bullet", &Player::bullet)
      .Field("shell", &Player::shell)
      .Field("weapons", &Player::weapons)
      .Field("cartridges", &Player::cartridges)
      .Field("ClipTexture", &Player::ClipTexture)
      .Field("GunBodyTexture", &Player::GunBodyTexture)
      .Field("GunBodyRenderer", &Player::GunBodyRenderer)
      .Field("ClipRenderer", &Player::ClipRenderer)
      .Field("AnimaClipRenderer", &Player::AnimaClipRenderer)
      .Field("GrenadeShellPoint", &Player::GrenadeShellPoint)
      .Field("GrenadeDirct", &Player::GrenadeDirct)
      .Field("GrenadeShellTemplate", &Player::GrenadeShellTemplate)
      .Field("ReplayPointer", &Player::ReplayPointer)
      .Field("RagDollTemplate", &Player::RagDollTemplate)
      .Field("HitPoint", &Player::HitPoint)
      .Field("testRate", &Player::testRate)
      .Field("testAdd", &Player::testAdd);
  // Clip events reach the gunner by these names. Shots start this way too: the aim code merely
  // switches the clip on, and Fire runs when the clip raises its event. The last two names lead to
  // NoEffect, so clips that raise them still find a handler.
  schema.Event("Fire", &Player::Fire)
      .Event("FireSecond", &Player::FireSecond)
      .Event("UnFire", &Player::UnFire)
      .Event("TakeOver", &Player::TakeOver)
      .Event("ReloadEvent", &Player::ReloadEvent)
      .Event("PlayReloadSound", &Player::PlayReloadSound)
      .Event("ReloadComplete", &Player::ReloadComplete)
      .Event("UnFlashSecond", &Player::UnFlashSecond)
      .Event("MonitorBeforeDecouple", &Player::MonitorBeforeDecouple)
      .Event("DecouplePrimary", &Player::DecouplePrimary)
      .Event("BulletCasting", &Player::BulletCasting)
      .Event("CreateGrenadeShell", &Player::CreateGrenadeShell)
      .Event("DieEnd", &Player::DieEnd)
      .Event("MonitorAdditionallyBeforeDecouple", &Player::NoEffect)
      .Event("PlayTakeWeaponSound", &Player::NoEffect);
}

void RegisterPlayerComponents() {
  ComponentTypes::Register<Player>("Player");
  ComponentTypes::Register<MG42Bullet>("MG42Bullet");
  ComponentTypes::Register<K98Bullet>("K98Bullet");
  ComponentTypes::Register<MauserBullet>("MauserBullet");
  ComponentTypes::Register<EnemyAk47Bullet>("EnemyAk47Bullet");
  ComponentTypes::Register<BulletFlash>("BulletFlash");
  ComponentTypes::Register<Shell>("Shell");
  ComponentTypes::Register<Cartridge>("Cartridge");
  ComponentTypes::Register<PlayerRagDoll>("PlayerRagDoll");
  ComponentTypes::Register<PlayerPosSet>("PlayerPosSet");
}

}  // namespace holdout
