// The gunner's weapons: the firing table, the equip, the shots that the weapon clips fire, the clip,
// the reserve, the reload, the swap and the ammunition panel.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "animation/animator.h"
#include "data/replay_manager.h"
#include "data/weapon_data_manager.h"
#include "flow/game_manager.h"
#include "flow/hud/game_scene_ui_view.h"
#include "flow/hud/game_ui_manager.h"
#include "framework/audio_name.h"
#include "framework/global_manager.h"
#include "framework/input_helper.h"
#include "framework/my_audio_manager.h"
#include "framework/qeth_debug.h"
#include "framework/tools.h"
#include "framework/vibration_demo.h"
#include "graphics/sprite_renderer.h"
#include "player/penetrating_bullet.h"
#include "player/player.h"
#include "resources/template.h"
#include "scene/engine.h"
#include "scene/random.h"
#include "ui/image.h"
#include "ui/text.h"

namespace holdout {

namespace {

/// A table value that keeps what the weapon equipped before had.
constexpr float kKept = -1;

/// One weapon's entry of the firing table, before the equip scales it.
struct FiringEntry {
  // Name of the animator bool that SetWeapon turns on for this weapon, and turns off again at the
  // next equip.
  std::string_view animatorBool;
  // Least time between shots; the equip shortens it by 5%, so the pistol's 0.2 becomes 0.19.
  float interval = kKept;
  // Factor and offset that UpFor applies to the aim angle to get the animator's float.
  float aimCorrection = 1;
  float aimOffset = 0;
  float bulletSpeed = 40;
  WeaponSpreadType spread = WeaponSpreadType::UNSPREAD;
  // Upper bound of the spread, halved by the equip. Each shot adds spreadAdd, which isn't halved:
  // the Tommy gun goes 0.03, 0.06 and then stops at 0.065.
  float spreadRate = 0;
  float spreadAdd = 0;
  float spreadResume = 0;
  // Strength of the shake for each shot; Fire ignores values up to 0.01.
  float shake = kKept;
  BulletType bulletKind = BulletType::MG42;
  std::string_view shotSound;    // empty: kept
  std::string_view reloadSound;  // empty: kept
};

using enum WeaponSpreadType;
using A = AudioName;

// The position in the table is the weapon index, which also picks from weapons, bullet, shell,
// cartridges and ShootWeightPoints. Moving a row breaks that match, along with the index constants
// below and the bare numbers in the effects code.
constexpr std::array<FiringEntry, 16> kFiringTable = {{
    {Player::PistolName, 0.2f, 1.0215f, -0.0075f, 60, UNSPREAD, 0, 0, 0, 0, BulletType::MG42,
     A::Pistol9mm_shotName, A::Pistol9mm_reloadingName},
    {Player::PistolsName, 0.1f, 1.015f, -0.004f, 50, UNSPREAD, 0, 0, 0, 0, BulletType::MG42,
     A::Pistol9mm_shotName, A::DualPistolsReloadingName},
    {Player::MauserName, 0.5f, 1, 0.01f, 70, UNSPREAD, 0, 0, 0, 0.3f, BulletType::Mauser, A::MauserShootName,
     A::MauserReloadingName},
    {Player::SpasName, 1.0f / 15, 1, 0, 50, UNSPREAD, 0, 0, 0, 0.5f, BulletType::Spas,
     A::Shotgun_pumpactionName, A::Shotgun_reloadingName},
    {Player::TommyGunName, 1.0f / 30, 1.002f, -0.0055f, 40, DEAT_TO_UP, 0.13f, 0.03f, 1.6f, 0,
     BulletType::MG42, A::TommygunName, A::Tommygun_reloadingName},
    {Player::RocketLauncherName, 13.0f / 30, 1, 0, 40, UNSPREAD, 0, 0, 0, kKept, BulletType::MG42, {}, {}},
    {Player::GrenadeLauncherName, 0.6f, 1, 0, 40, UNSPREAD, 0, 0, 0, kKept, BulletType::MG42, {}, {}},
    {Player::FlamethrowerName, kKept, 1, 0, 40, UNSPREAD, 0, 0, 0, kKept, BulletType::MG42, {}, {}},
    {Player::SchmeisserlName, 1.0f / 30, 1, -0.0018f, 60, DEAT_TO_UP, 0.11f, 0.03f, 1.6f, 0, BulletType::MG42,
     A::SchmeisserShootName, A::Tommygun_reloadingName},
    {Player::AK47Name, 1.0f / 30, 1.004f, -0.0015f, 60, DEAT_TO_UP, 0.15f, 0.05f, 1.6f, 0, BulletType::AK47,
     A::Ak47Name, A::Ak47ReloadingName},
    {Player::MG42Name, 1.0f / 30, 1, -0.002f, 80, UNSPREAD, 0, 0, 0, 0, BulletType::MG42,
     A::SperryBallMachineGunName, A::MG42ReloadingName},
    {Player::SpasName, 1.0f / 15, 1, 0, 50, UNSPREAD, 0, 0, 0, 0.5f, BulletType::Spas,
     A::Shotgun_pumpactionName, A::Shotgun_reloadingName},
    {Player::M4A1Name, 1.0f / 30, 1.004f, -0.0015f, 150, DEAT_TO_UP, 0.09f, 0.05f, 2, 0, BulletType::AK47,
     A::M4A1Name, A::Ak47ReloadingName},
    {Player::ScarlName, 1.0f / 30, 1.004f, -0.0015f, 150, DEAT_TO_UP, 0.1f, 0.06f, 2, 0, BulletType::AK47,
     A::ScarlName, A::Ak47ReloadingName},
    {Player::AUGName, 1.0f / 30, 1, -0.002f, 80, DEAT_TO_UP, 0.1f, 0.02f, 3, 0, BulletType::MG42, A::AUGName,
     A::Ak47ReloadingName},
    {Player::K98Name, 1.0f / 30, 1, -0.002f, 80, DEAT_TO_UP, 0.1f, 0.02f, 3, 0.25f, BulletType::MG42,
     A::MauserRifleName, A::MauserReloadingName},
}};

// Weapon indexes that the shots and clips single out.
constexpr int kDualPistols = 1;
constexpr int kMauser = 2;
constexpr int kShotgun = 3;
constexpr int kFlamethrower = 7;
constexpr int kMG42 = 10;
constexpr int kShotgunSpecial = 11;
constexpr int kM4A1 = 12;
constexpr int kScarl = 13;
constexpr int kK98 = 15;

constexpr float kBulletLife = 5;
constexpr int kPelletsAtLevel0 = 8;
constexpr float kPelletTurn = 0.15f;  // radians either way
constexpr float kPelletRange = 50;
constexpr int kPelletBudget = 9;
constexpr float kFanStep = 4.5f;  // degrees between the MG42's bullets

bool IsShotgun(int index) { return index == kShotgun || index == kShotgunSpecial; }

/// The rotation that turns the x axis onto `v`, keeping up as near the world's up as it can.
Quat TowardsX(const Vec3& v) { return RotationZ(std::atan2(v.y, v.x) * kRadToDeg); }

// The clamp keeps the colour within both ends, even when the count exceeds the magazine size and
// `t` turns negative.
Color LerpColor(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// An index outside the list gives null, so callers need just one check for both a bad index and an
// empty slot.
Node* Player::Model(int index) const {
  return index >= 0 && index < static_cast<int>(weapons.size()) ? weapons[index].Get() : nullptr;
}

Node* Player::EquippedModel() const { return Model(weaponIndex); }

// Equips whatever weaponIndex and currWeaponData describe and puts away the model at
// secondWeaponIndex. Both must be up to date beforehand. It doesn't touch the rounds in the
// magazine or the reserve.
void Player::SetWeapon() {
  if (_animator) {
    _animator->SetSpeed(1);
    _animator->SetBool(ReloadName, false);
    _animator->SetBool(AttName, false);
  }
  canShot = false;

  // The dual pistols fire their second gun from model 0, so it is put away with them. This comes
  // before the equipped model is shown: when changing from index 1 to 0, model 0 is hidden here
  // and shown again below.
  if (secondWeaponIndex == kDualPistols)
    if (Node* second = Model(0)) second->SetActive(false);
  // weapongName still names the previous weapon at this point, so its bool has to be cleared
  // before the table entry replaces the name.
  SetAnimatorBool(weapongName, false);
  if (Node* second = Model(secondWeaponIndex)) second->SetActive(false);
  Node* model = EquippedModel();
  if (model) model->SetActive(true);

  auto child = [model](std::string_view name) -> Node* {
    return model ? Tools::FindHideChildGameObject(model, name) : nullptr;
  };
  shootPoint = child("shootPoint");
  shootTargetPoint = child("shootTargetPoint");
  if (weaponIndex >= 0 && weaponIndex < static_cast<int>(ShootWeightPoints.size()))
    shootWeightPoint = ShootWeightPoints[weaponIndex];
  // The old flash belongs to the previous gun and goes before its replacement is made; a weapon
  // without a flashImage is left with none.
  if (currFlashPoint) Engine::Get().DestroyImmediate(currFlashPoint.Get());
  flashImage = child("flashImage");
  if (flashImage) {
    // The copy hangs under the gunner's parent and not under the gun, which is why
    // FlashFireImagePlay moves it to the muzzle for each shot.
    currFlashPoint = Engine::Get().Instantiate(*flashImage, flashImage->Position(), flashImage->Rotation(),
                                               GetNode().Parent());
    currFlashPoint->SetActive(true);
    UnFlash();
  }
  shellPoint = child("shellPoint");
  shellTarget = child("shellTarget");
  cartridgePoint = child("cartridgePoint");

  // Starting values for the equip; the table entry then replaces most of them. An index outside
  // the table keeps them.
  needReload = true;
  // Longer than any interval in the table, so a new weapon needn't wait out a pause before its
  // first shot.
  shootTimer = 10;
  aimCompensateValue = 1;
  aimAddValue = 0;
  spreadType = WeaponSpreadType::UNSPREAD;
  spreadResumeRate = currSpreadRate = spreadRate = 0;
  bulletSpeed = 40;
  if (AimLine && shootWeightPoint) {
    AimLine->SetParent(shootWeightPoint.Get(), false);
    AimLine->SetLocalPosition({0, 0, 0});
  }

  const WeaponData& row = currWeaponData;
  // The four upgrade levels raise damage, firing speed, magazine size and reload speed, in that
  // order. Damage 10 with 2 per level is 16 at level 3.
  _damage = row.Damage + weaponLevel[0] * row.DamageAddCount;
  headShotRate = row.HeadShotRate;
  shootSpeed = row.ShootSpeed + weaponLevel[1] * row.ShootSpeedAddCount;
  totalBalletCount = row.AmmunitionCount + weaponLevel[2] * row.AmmunitionCountAddCount;
  reloadSpeed = row.ReloadSpeed + weaponLevel[3] * row.ReloadSpeedAddCount;
  bulletType = BulletType::MG42;
  NeedRestRenderer = false;

  GameUIManager* hud = GameUIManager::Instance();
  Image* bulletPicture = hud && hud->View ? hud->View->BattleImage.Get() : nullptr;
  if (bulletPicture) {
    bulletPicture->SetSprite(WeaponDataManager::Instance().GetBulletSprite(row.ID));
    bulletPicture->SetNativeSize();
  }

  if (weaponIndex < 0 || weaponIndex >= static_cast<int>(kFiringTable.size())) {
    Qeth_Debug::Log("out of defined");
  } else {
    const FiringEntry& entry = kFiringTable[weaponIndex];
    weapongName = entry.animatorBool;
    if (entry.interval != kKept) shootInvoke = entry.interval;
    aimCompensateValue = entry.aimCorrection;
    aimAddValue = entry.aimOffset;
    bulletSpeed = entry.bulletSpeed;
    spreadType = entry.spread;
    spreadRate = entry.spreadRate;
    spreadAddRate = entry.spreadAdd;
    spreadResumeRate = entry.spreadResume;
    if (entry.shake != kKept) vibrationValue = entry.shake;
    bulletType = entry.bulletKind;
    // An empty name keeps the sound of the weapon equipped before, in the same way as kKept does
    // for numbers.
    if (!entry.shotSound.empty()) attackSoundName = entry.shotSound;
    if (!entry.reloadSound.empty()) reloadSoundName = entry.reloadSound;
    // needReload separates the flamethrower from the rest: it lets Fire and the firing switch skip
    // the magazine and hides the bullet picture.
    needReload = weaponIndex != kFlamethrower;
    NeedRestRenderer = weaponIndex == kM4A1 || weaponIndex == kScarl;
  }

  if (NeedRestRenderer) {
    const size_t i = static_cast<size_t>(weaponIndex);
    auto set = [i](const std::vector<Ref<SpriteRenderer>>& renderers,
                   const std::vector<std::shared_ptr<Sprite>>& sprites) {
      if (i < renderers.size() && i < sprites.size() && renderers[i]) renderers[i]->SetSprite(sprites[i]);
    };
    set(GunBodyRenderer, GunBodyTexture);
    set(ClipRenderer, ClipTexture);
    set(AnimaClipRenderer, ClipTexture);
  }

  // The scaling comes after the table and the upgrades, so it applies to both. The magazine grows
  // by half with the fraction dropped: 30 becomes 45, and 7 becomes 10.
  spreadRate *= 0.5f;
  totalBalletCount += totalBalletCount / 2;
  spreadResumeRate *= 0.3f;
  shootInvoke *= 0.95f;

  SetAnimatorBool(weapongName, true);
  if (bulletPicture) bulletPicture->GetNode().SetActive(needReload);

  // These copies show the values in force after the scaling.
  testRate = aimCompensateValue;
  testAdd = aimAddValue;
  testspreadRate = spreadRate;
  testspreadAddRate = spreadAddRate;
  testspreadResumeRate = spreadResumeRate;
}

// Makes one bullet turned along `dir` and hands it the current weapon's numbers. Returns null when
// the index has no template or the made node has no bullet component, so callers must check. How
// long the bullet lives is left to them.
BulletBase* Player::SpawnBullet(int index, const Vec3& position, const Vec3& dir, float range) {
  if (index < 0 || index >= static_cast<int>(bullet.size()) || !bullet[index]) return nullptr;
  Node* made = bullet[index]->Instantiate(position, TowardsX(dir));
  BulletBase* shot = made->GetComponent<BulletBase>();
  if (shot) shot->Init(bulletSpeed, _damage, bulletType, headShotRate, range);
  return shot;
}

// Fires one shot when the clip raises its event. The clip may raise it during a reload or too
// early, so every condition is tested again here before a round is spent. A `special` of 1 stands
// for the dual pistols' second gun.
void Player::Fire(int special) {
  if (!canShot || !_animator) return;
  if (_animator->CurrentClipName(0).find("Reload") != std::string_view::npos) return;
  if (_animator->GetBool(ReloadName) || shootTimer < shootInvoke) return;
  // An empty magazine fires nothing; the flamethrower has none.
  if (needReload && currBalletCount <= 0) return;

  // Restarting the timer makes the interval test above turn away further events until shootInvoke
  // has passed.
  shootTimer = 0;
  if (GameManager* game = GameManager::GetInstance()) ++game->shootCount;
  unFlashTimer = 0;
  unFlashTrigger = false;
  // Grows with each shot up to spreadRate, and ReloadComplete sets it back to 0. The next draw in
  // UpFor uses the new value.
  currSpreadRate = std::clamp(currSpreadRate + spreadAddRate, 0.0f, spreadRate);
  _animator->SetBool(SecondWeaponName, special == 0);
  --currBalletCount;
  if (MyAudioManager* audio = MyAudioManager::Instance(); audio && !attackSoundName.empty())
    audio->Play(attackSoundName, &GetNode(), false, false);
  if (vibrationValue > 0.01f)
    if (VibrationDemo* shake = VibrationDemo::Instance()) shake->ShakeOneOneTime(vibrationValue);

  if (special == 1) {
    if (weaponIndex != kDualPistols) return;
    Node* second = Model(0);
    if (!second) return;
    // The second gun's points are looked up on model 0 for each shot, because SetWeapon keeps just
    // those of the equipped model.
    FlashFireImagePlay(Tools::FindHideChildGameObject(second, "flashImage"));
    Node* muzzle = Tools::FindHideChildGameObject(second, "shootPoint");
    Node* target = Tools::FindHideChildGameObject(second, "shootTargetPoint");
    if (muzzle && target) {
      if (BulletBase* shot =
              SpawnBullet(kDualPistols, muzzle->Position(), target->Position() - muzzle->Position(), -1))
        Destroy(&shot->GetNode(), kBulletLife);
    }
    CreateShell(second);
    return;
  }

  FlashFireImagePlay(nullptr);
  if (!shootPoint) return;
  const Vec3 muzzle = shootPoint->Position();
  // A spreading weapon shoots along the marker's direction turned by the last draw. The others
  // follow the barrel from shootPoint to shootTargetPoint, or the muzzle's right when there is no
  // target point.
  const Vec3 target = spreadType == WeaponSpreadType::DEAT_TO_UP ? SetMousePos(muzzle)
                      : shootTargetPoint                         ? shootTargetPoint->Position()
                                                                 : muzzle + shootPoint->Right();
  const Vec3 dir = target - muzzle;

  if (weaponIndex == kMauser) {
    // The Mauser fires at the aim marker itself.
    const Vec3 marker = AimPointer ? AimPointer->Position() : target;
    // The marker takes the muzzle's z, so the direction stays flat in the plane.
    if (BulletBase* shot = SpawnBullet(weaponIndex, muzzle, Vec3(marker.x, marker.y, muzzle.z) - muzzle, -1))
      Destroy(&shot->GetNode(), kBulletLife);
  } else if (IsShotgun(weaponIndex)) {
    // The damage upgrade also adds a pellet per level: level 2 fires 10.
    const int pellets = weaponLevel[0] + kPelletsAtLevel0;
    for (int i = 0; i < pellets; ++i) {
      // Each pellet starts at a random place between the muzzle and the target point, so the shot
      // is a cloud rather than a line. Pellets get a range instead of the timed removal that the
      // other bullets have.
      const float along = Random::Range(0.0f, 1.0f);
      BulletBase* pellet = SpawnBullet(weaponIndex, muzzle + dir * along, dir, kPelletRange);
      const float turn = Random::Range(-kPelletTurn, kPelletTurn);
      if (auto* k98 = dynamic_cast<K98Bullet*>(pellet)) {
        Node& node = k98->GetNode();
        node.SetRotation(RotationZ(turn * kRadToDeg) * node.Rotation());
        k98->SetPhysicsInfo(0.4f, 5, 12);
        k98->SetPenetrateCount(kPelletBudget);
      }
    }
  } else if (weaponIndex == kMG42) {
    const int count = Random::Range(1, 5);
    // Centres the fan on the aim: 3 bullets lie at -4.5, 0 and 4.5 degrees, 4 bullets at -6.75,
    // -2.25, 2.25 and 6.75.
    const float first = -kFanStep / 2 * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
      BulletBase* shot = SpawnBullet(weaponIndex, muzzle, dir, -1);
      if (!shot) continue;
      Node& node = shot->GetNode();
      node.SetRotation(RotationZ(first + kFanStep * static_cast<float>(i)) * node.Rotation());
      Destroy(&node, kBulletLife);
    }
  } else if (BulletBase* shot = SpawnBullet(weaponIndex, muzzle, dir, -1)) {
    Destroy(&shot->GetNode(), kBulletLife);
  }

  // The shotguns wait for BulletCasting, so their casing leaves later in the clip.
  if (!IsShotgun(weaponIndex)) CreateShell(nullptr);
}

// Stops the firing clip once the finger is up and the interval has passed, so a short tap still
// gets its shot out.
void Player::UnFire() {
  if (!InputHelper::IsFingerDown() && shootTimer >= shootInvoke && _animator)
    _animator->SetBool(AttName, false);
}

// Starts a reload, or changes weapon when the reserve is used up. It swaps if rounds remain in
// this magazine or anywhere in the second weapon; with none left it plays the low ammunition
// sound. The rounds themselves move in ReloadComplete.
void Player::Reload() {
  if (currBalletCount >= totalBalletCount) return;
  if (currWeaponAllButtle <= 0) {
    UnFlash();
    if (currBalletCount > 0 || currSecondWeaonBalletCount > 0 || secondWeaponAllButtle > 0) {
      SwapWeapon();
    } else if (MyAudioManager* audio = MyAudioManager::Instance()) {
      audio->PlayStatic(std::string(AudioName::LowAmmoName), GetNode().Position(), false, false);
    }
    return;
  }
  if (!_animator || _animator->GetBool(ReloadName)) return;
  UnFlash();
  // Blocks Fire and the firing switch while the reload clip plays.
  canShot = false;
  _animator->SetSpeed(reloadSpeed);
  _animator->SetBool(ReloadName, true);
  const GlobalManager* global = GlobalManager::GetInstance();
  // A reload is recorded in live play but not while a replay is running, which would otherwise
  // record itself.
  if (!global || !global->IsReplay)
    if (ReplayManager* replay = ReplayManager::Instance()) replay->ReloadRecord();
}

void Player::ReloadEvent() {
  // The K98's clip keeps running on an empty magazine, and this event from it is what starts the
  // reload.
  if (weaponIndex == kK98 && needReload && currBalletCount <= 0) Reload();
}

void Player::PlayReloadSound() {
  MyAudioManager* audio = MyAudioManager::Instance();
  // The reciprocal fits the sound to the clip: a reloadSpeed of 1.25 passes 0.8. The test for a
  // speed above 0 also rules out dividing by zero.
  if (audio && !reloadSoundName.empty() && reloadSpeed > 0)
    audio->Play(reloadSoundName, &GetNode(), 1, 1 / reloadSpeed, false, false);
}

void Player::ReloadComplete() {
  currSpreadRate = 0;
  // An unlimited weapon fills up without drawing on its reserve, which therefore stays above zero
  // for the next Reload.
  if (currWeaponData.HasUnlimitedReserve()) {
    currBalletCount = totalBalletCount;
  } else if (currWeaponAllButtle + currBalletCount > totalBalletCount) {
    // Takes just the missing rounds. With a magazine of 45 holding 10, a reserve of 100 drops to
    // 65; a reserve of 20 goes in whole and leaves 30 in the magazine.
    currWeaponAllButtle -= totalBalletCount - currBalletCount;
    currBalletCount = totalBalletCount;
  } else {
    currBalletCount += currWeaponAllButtle;
    currWeaponAllButtle = 0;
  }
  if (_animator) {
    _animator->SetSpeed(1);
    _animator->SetBool(ReloadName, false);
  }
}

// Exchanges the two weapons with their magazines and reserves, so each keeps its own rounds. Does
// nothing when both slots hold the same weapon.
void Player::SwapWeapon() {
  if (currWeaponData.ID == secondWeaponData.ID) return;
  std::swap(weaponIndex, secondWeaponIndex);
  std::swap(currBalletCount, currSecondWeaonBalletCount);
  std::swap(currWeaponAllButtle, secondWeaponAllButtle);
  const WeaponData equipped = secondWeaponData.Clone();
  secondWeaponData = currWeaponData.Clone();
  currWeaponData = equipped;
  // Has to come after all the exchanges: SetWeapon reads the new index and data, and takes
  // secondWeaponIndex as the model to hide.
  SetWeapon();
  Qeth_Debug::Log(std::to_string(weaponIndex));
}

void Player::SetBulletUI() {
  const GameUIManager* hud = GameUIManager::Instance();
  const GameSceneUIView* view = hud ? hud->View.Get() : nullptr;
  if (!view) return;
  if (Text* front = view->BattleTextFront.Get()) {
    front->SetText(std::to_string(currBalletCount));
    // The share of the magazine already fired, which moves the colour towards the empty one: 9 of
    // 45 left gives 0.8. A magazine size of 0 counts as empty and avoids a division by zero.
    const float empty = totalBalletCount > 0 ? 1 - static_cast<float>(currBalletCount) / totalBalletCount : 1;
    front->SetColor(LerpColor(Tools::HexToColor(view->BattleTextFullColor),
                              Tools::HexToColor(view->BattleTextEmptyColor), empty));
  }
  // The second number is the size of the magazine, not the reserve.
  if (Text* back = view->BattleTextBack.Get()) back->SetText("/ " + std::to_string(totalBalletCount));
}

}  // namespace holdout
