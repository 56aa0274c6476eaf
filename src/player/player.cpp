// The gunner's set-up, hits and death, and his per-frame step.
#include "player/player.h"

#include <algorithm>

#include "animation/animator.h"
#include "data/game_data_manager.h"
#include "flow/hud/game_ui_manager.h"
#include "flow/hud/ui_touch_bar.h"
#include "framework/global_manager.h"
#include "framework/input_helper.h"
#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "scene/time.h"
#include "world/enemy_attack_point.h"
#include "world/route_point_manager.h"
#include "world/survivor_hit_listener.h"
#include "world/survivor_mananger.h"

namespace holdout {

namespace {

/// "up" of a level aim.
constexpr float kStartUp = 0.25f;

// Only the stored id is checked against the weapon range; the fallback is returned as it is.
int RecordWeaponOrDefault(int id, int fallback) {
  if (id >= static_cast<int>(WeaponType::Pistol45) && id <= static_cast<int>(WeaponType::K98)) return id;
  Qeth_Debug::Log("out of defined");
  return fallback;
}

}  // namespace

// The hit listener is added at run time and pointed at this gunner; without a HitPoint none is
// made.
void Player::Awake() {
  _type = SurvivorType::PLAYEER;
  if (HitPoint) HitPoint->AddComponent<SurvivorHitListener>()->SetSurvivorOwner(this);
}

void Player::Init(SurvivorData data) {
  SurvivorBase::Init(data);
  if (GameUIManager* hud = GameUIManager::Instance()) hud->player = this;

  if (RoutePointManager* points = RoutePointManager::Instance()) {
    Node* start = points->GetPoint(RoutePointType::SurvivorStartPoint, 1);
    if (Node* marker = points->GetPoint(RoutePointType::EnemyAttackPoint, 1))
      if (auto* attack = marker->GetComponent<EnemyAttackPoint>()) attack->SurvivorOwner = this;
    if (start) GetNode().SetPosition(start->Position());
  }

  prevRat = 180;
  barRate = 0.3f;
  TANDMRate = 0.5f;
  _beHitTimer = 10;
  minRotate = 1;
  maxRotate = 179;
  up = kStartUp;
  shootInvoke = 0;
  shootTimer = 0;
  currAimUp = kStartUp;

  const float hp = data.type == 4 ? 40.0f : 20.0f;
  MinHP = _maxHP = _hp = hp;

  GameDataManager* store = GameDataManager::Instance();
  const PlayerData defaults;
  PlayerData& record = store->SelfData();
  const LevelData* level = store->CurrLevelData();
  const int levelType = level ? level->LevelType : 0;
  // Weapon ids are one higher than the indices kept here, hence the -1 now and the +1 in each
  // lookup by id.
  secondWeaponIndex = RecordWeaponOrDefault(record.ChooseSecondWeapon, defaults.ChooseSecondWeapon) - 1;
  if (levelType == static_cast<int>(LevelType::GUNSHOT_LEVEL)) {
    weaponIndex = static_cast<int>(WeaponType::Spas_Special_Only) - 1;
    // Integer division sets all four levels from the chosen level: 37 gives 3 for each.
    weaponLevel.assign(4, store->currChooseLevel / 10);
  } else {
    // Any other level type plays as a normal level.
    weaponIndex = RecordWeaponOrDefault(record.ChooseWeapon, defaults.ChooseWeapon) - 1;
    weaponLevel = store->GetPlayerWeaponListByID(weaponIndex + 1);
    // Pads a short list with zeros, since `weaponLevel[2]` is read below whatever the store
    // returned.
    weaponLevel.resize(4, 0);
  }
  int position = 0;
  currWeaponData = store->GetWeaponDatazByID(weaponIndex + 1, position).Clone();
  secondWeaponData = store->GetWeaponDatazByID(secondWeaponIndex + 1, position).Clone();

  // A total of zero or less in the weapon data becomes a reserve of 9999 rounds.
  currWeaponAllButtle = currWeaponData.TotalAmmunitionCount > 0 ? currWeaponData.TotalAmmunitionCount : 9999;
  secondWeaponAllButtle =
      secondWeaponData.TotalAmmunitionCount > 0 ? secondWeaponData.TotalAmmunitionCount : 9999;
  const int clip = currWeaponData.AmmunitionCount + weaponLevel[2] * currWeaponData.AmmunitionCountAddCount;
  // The equipped weapon starts with one and a half clips, rounded down: a clip of 30 with two
  // upgrades of 5 is 40, so 60 rounds. The second weapon gets its plain count.
  currBalletCount = clip + clip / 2;
  currSecondWeaonBalletCount = secondWeaponData.AmmunitionCount;

  SetWeapon();
  SetAnimatorBool(weapongName, true);
  if (_animator) _animator->SetFloat(UpName, kStartUp);
  // No shooting until TakeOver sets this; Update keeps the aim line hidden meanwhile.
  canShot = false;
  SetBulletUI();
}

// Repeats the animator settings made at the end of Init, but leaves `up`, `currAimUp` and the
// ammunition as they were.
void Player::SetSelfActive() {
  SetAnimatorBool(weapongName, true);
  if (_animator) _animator->SetFloat(UpName, kStartUp);
}

void Player::SetSelfUnActive() {
  UnFlash();
  UnFlashSecond();
}

void Player::SetAnimatorBool(const std::string& name, bool value) {
  if (_animator && !name.empty()) _animator->SetBool(name, value);
}

void Player::HitAnima() {
  if (_hp <= 0) {
    // `_isDeath` is set further down, so the weapon bool and the death trigger change only on the
    // first call at zero health.
    if (!_isDeath) {
      SetAnimatorBool(weapongName, false);
      if (_animator) _animator->SetTrigger(DeathName);
    }
    _hp = 0;
    Qeth_Debug::Log(GetNode().Name() + " dead!");
    _isDeath = true;
    if (SurvivorMananger* survivors = SurvivorMananger::Instance()) survivors->SurvivorDeath(this);
    return;
  }
  if (!_animator) return;
  // A flinch under way is not started again by a second hit.
  const int flinch = std::max(_animator->LayerIndex(FlinchLayerName), 0);
  // The test goes by clip name and is case sensitive, so a flinch clip without "Hit" in its name
  // would be restarted by each hit.
  if (_animator->CurrentClipName(flinch).find("Hit") != std::string_view::npos) return;
  _animator->SetTrigger(InputHelper::IsFingerDown() ? BeHitName : BeHitWhenIdleName);
}

// `hp` is a fraction of `_maxHP`, so Init must have run: 0.5 of 40 gives 20. Zero takes the death
// path in HitAnima, more plays a flinch.
void Player::SetHpByReplay(float hp) {
  _hp = _maxHP * hp;
  HitAnima();
}

void Player::Update() {
  GameUIManager* hud = GameUIManager::Instance();
  if (hud && hud->isPause) return;
  const float dt = Time::DeltaTime();

  // The test fields are copied over the working values each unpaused frame, so a lasting change
  // has to be made to the test fields.
  aimCompensateValue = testRate;
  aimAddValue = testAdd;
  spreadRate = testspreadRate;
  spreadAddRate = testspreadAddRate;
  spreadResumeRate = testspreadResumeRate;
  shootTimer += dt;

  if (!InputHelper::IsFingerDown()) {
    if (hud && hud->IsDragTouchAndMove() && hud->TouchAndMove) EndDrag(*hud);
    // Spread shrinks with time while no finger is down: 0.5 at a resume rate of 2 falls to 0.3
    // after 0.1 seconds, and never below 0.
    currSpreadRate = std::clamp(currSpreadRate - spreadResumeRate * dt, 0.0f, spreadRate);
    SetAimLineAndUp();
    if (AimPointer) AimPointer->SetActive(false);
    unFlashTrigger = true;
    if (unFlashTimer > 2 * dt) {
      unFlashTrigger = false;
      UnFlash();
    }
  } else {
    float rat = 0;
    Vec3 point{0, 0, 0};
    // Leaving here also skips the aim line, the flash timer, the automatic reload and the bullet
    // display for this frame.
    if (!AimByInputMode(rat, point)) return;
    const GlobalManager* global = GlobalManager::GetInstance();
    const bool waiting = global && global->ChooseInputType == InputType::TouchAndMoveY && hud &&
                         hud->TouchAndMove &&
                         hud->TouchAndMove->TouchTime <= hud->TouchAndMove->TouchCheckTime;
    // Waiting holds back only the aim; the steps below still run.
    if (!waiting) SetAim(rat, point);
  }

  if (AimLine) AimLine->SetActive(_animator && !_animator->GetBool(ReloadName) && canShot);
  unFlashTimer += dt;
  // Index 15 never reloads by itself. For the others this holds on each frame that reaches it
  // while the clip is empty, so Reload can be called on successive frames.
  if (weaponIndex != 15 && needReload && currBalletCount < 1) Reload();
  SetBulletUI();
}

}  // namespace holdout
