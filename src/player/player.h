#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/all_weapon_data.h"
#include "player/bullet_base.h"
#include "player/weapon_type.h"
#include "scene/math.h"
#include "scene/ref.h"
#include "world/survivor_base.h"

namespace holdout {

template <class C>
class Schema;
class Animator;
class GameUIManager;
class SpriteRenderer;
class Template;
struct Sprite;

/// The gunner: the survivor the player controls. He turns touches into an aim, drives the weapon clips
/// whose events fire the shots, and carries the equipped weapon and a second one.
class Player final : public SurvivorBase {
 public:
  static void Describe(Schema<Player>& schema);

  // Animator parameters.
  static constexpr const char* UpName = "up";
  static constexpr const char* AttName = "attack";
  static constexpr const char* ReloadName = "reload";
  static constexpr const char* BeHitName = "beHit";
  static constexpr const char* BeHitWhenIdleName = "beHitWhenIdle";
  static constexpr const char* DeathName = "die3";
  static constexpr const char* SecondWeaponName = "secondWeapon";
  /// The overlay layer where the hit clips play, over the weapon's.
  static constexpr std::string_view FlinchLayerName = "Flinch";
  // The weapon models' bools; the M4A1 and the Scarl play the AK47's.
  static constexpr std::string_view PistolName = "pistol";
  static constexpr std::string_view PistolsName = "pistols";
  static constexpr std::string_view SpasName = "spas";
  static constexpr std::string_view AK47Name = "ak47";
  static constexpr std::string_view MG42Name = "mg42";
  static constexpr std::string_view M4A1Name = "ak47";
  static constexpr std::string_view ScarlName = "ak47";
  static constexpr std::string_view AUGName = "aug";
  static constexpr std::string_view K98Name = "mauserRifle";
  static constexpr std::string_view RocketLauncherName = "rocketLauncher";
  static constexpr std::string_view GrenadeLauncherName = "grenadeLauncher";
  static constexpr std::string_view FlamethrowerName = "flamethrower";
  static constexpr std::string_view TommyGunName = "tommyGun";
  static constexpr std::string_view SchmeisserlName = "schmeisser";
  static constexpr std::string_view MauserName = "mauser";

  // Set-up, hits and death (the aiming half).
  void Init(SurvivorData data) override;
  void SetSelfActive() override;
  void SetSelfUnActive() override;
  void HitAnima() override;
  void MoveTo(int) override {}
  void SetHpByReplay(float hp);

  /// Clamps and applies an aim; returns the aim point, moved by the clamp.
  Vec3 SetAim(float rat, Vec3 mousePoint);
  /// "up" again from the last aim, with a fresh spread draw.
  void SetAimLineAndUp();
  /// The aim marker turned about `routtionPoint` by the spread angle.
  Vec3 SetMousePos(const Vec3& routtionPoint) const;
  /// Aims at the pointer.
  void TouchSet(float& rat, Vec3& mousePoint);
  void TouchSet(float& rat, Vec3& mousePoint, const Vec2& currMousePoint);
  void TouchSetWithMousePoint(float& rat, const Vec3& mousePoint);
  Vec3 GetShootPoint() const;
  Vec3 GetShootStartPoint() const;

  // Weapons.
  void SetWeapon();
  void Fire(int special);
  void FireSecond() { Fire(1); }
  void UnFire();
  void TakeOver() { canShot = true; }
  void ReloadEvent();
  void PlayReloadSound();
  void ReloadComplete();
  void Reload();
  void SwapWeapon();
  void SetBulletUI();

  // Flashes, shells, clips and the rag doll.
  void FlashFireImagePlay(Node* pos);
  void UnFlash();
  void UnFlashSecond();
  void CreateShell(Node* pos);
  void CreateCartridge(Node* pos, float startPower, float invokeTime);
  void BulletCasting();
  void CreateGrenadeShell();
  void MonitorBeforeDecouple();
  void DecouplePrimary();
  void DieEnd();
  /// Clip events that change nothing.
  void NoEffect() {}

  float testRate = 1;
  float testAdd = 0;
  Ref<Animator> _animator;
  float up = 0.25f;
  Ref<Node> shootWeightPoint;
  Ref<Node> AimPointer;
  Ref<Node> AimLine;
  Ref<Node> shootPoint;
  Ref<Node> shootTargetPoint;
  Ref<Node> flashImage;
  std::vector<Ref<Node>> ShootWeightPoints;
  std::vector<std::shared_ptr<Template>> bullet;
  std::vector<std::shared_ptr<Template>> shell;
  Ref<Node> shellPoint;
  Ref<Node> shellTarget;
  std::vector<Ref<Node>> weapons;
  Ref<Node> cartridgePoint;
  std::vector<std::shared_ptr<Template>> cartridges;
  bool NeedRestRenderer = false;
  std::vector<std::shared_ptr<Sprite>> ClipTexture;
  std::vector<std::shared_ptr<Sprite>> GunBodyTexture;
  std::vector<Ref<SpriteRenderer>> GunBodyRenderer;
  std::vector<Ref<SpriteRenderer>> ClipRenderer;
  std::vector<Ref<SpriteRenderer>> AnimaClipRenderer;
  Ref<Node> GrenadeShellPoint;
  Ref<Node> GrenadeDirct;
  std::shared_ptr<Template> GrenadeShellTemplate;
  Ref<Node> currFlashPoint;
  bool unFlashTrigger = false;
  float unFlashTimer = 0;
  float currAimUp = 0.25f;
  Ref<Node> ReplayPointer;
  std::string weapongName;
  int weaponIndex = 1;
  int totalBalletCount = 0;
  int currBalletCount = 0;
  int currSecondWeaonBalletCount = 0;
  int secondWeaponIndex = 1;
  float headShotRate = 1;
  float shootSpeed = 1;
  WeaponData currWeaponData;
  WeaponData secondWeaponData;
  std::vector<int> weaponLevel = {0, 0, 0, 0};
  BulletType bulletType = BulletType::MG42;
  int currWeaponAllButtle = 0;
  int secondWeaponAllButtle = 0;
  float vibrationValue = 0;
  float reloadSpeed = 1;
  bool needReload = true;
  std::string reloadSoundName;
  std::string attackSoundName;
  float shootInvoke = 0;
  float shootTimer = 0;
  float spreadAddRate = 0;
  float currSpreadRate = 0;
  float spreadRate = 0;
  WeaponSpreadType spreadType = WeaponSpreadType::UNSPREAD;
  float spreadResumeRate = 0;
  float seita = 0;
  float testspreadRate = 0;
  float testspreadAddRate = 0;
  float testspreadResumeRate = 0;
  float aimCompensateValue = 1;
  float aimAddValue = 0;
  float minRotate = 1;
  float maxRotate = 179;
  float bulletSpeed = 40;
  bool canShot = false;
  float prevRat = 180;
  float barRate = 0.3f;
  float TANDMRate = 0.5f;
  std::shared_ptr<Template> RagDollTemplate;
  bool ragOver = false;
  Ref<Node> HitPoint;

 protected:
  void Awake() override;
  void Update() override;

 private:
  /// A drag of the drag modes ends; a short tap that barely moved aims where it landed.
  void EndDrag(GameUIManager& hud);
  /// The input mode's aim for this frame; false when the rest of the frame's step is skipped.
  bool AimByInputMode(float& rat, Vec3& point);
  /// "up" for an aim angle, with the spread of that kind.
  float UpFor(float rat, WeaponSpreadType kind);
  void ApplyFiringSwitch();
  /// The point 1000 units from the pivot along an aim angle.
  Vec3 AlongAngle(float rat) const;
  /// A clone of a bullet template set up and aimed along `dir`.
  BulletBase* SpawnBullet(int index, const Vec3& position, const Vec3& dir, float range);
  /// The equipped model, or null.
  Node* EquippedModel() const;
  Node* Model(int index) const;
  void SetAnimatorBool(const std::string& name, bool value);
};

}  // namespace holdout
