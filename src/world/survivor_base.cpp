/*
 * Keeps a survivor's health, from joining the manager to death. GetHit subtracts the damage, lets
 * the virtual HitAnima react and only then raises HitHandler, so listeners see the state after
 * that reaction. Each blow to a living survivor also restarts _beHitTimer, which HPRecovery must
 * see pass _beHitRecoveryTime before health regrows.
 */
#include "world/survivor_base.h"

#include <algorithm>

#include "data/all_level_data.h"
#include "data/replay_manager.h"
#include "flow/game_manager.h"
#include "framework/global_manager.h"
#include "framework/qeth_debug.h"
#include "graphics/sprite_renderer.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "scene/time.h"
#include "world/route_point.h"
#include "world/survivor_mananger.h"

namespace holdout {

void SurvivorBase::Describe(Schema<SurvivorBase>& schema) {
  schema.Field("HPBarFollowPoint", &SurvivorBase::HPBarFollowPoint)
      .Field("PointerFollowPoint", &SurvivorBase::PointerFollowPoint)
      .Field("_hp", &SurvivorBase::_hp)
      .Field("MinHP", &SurvivorBase::MinHP)
      .Field("_maxHP", &SurvivorBase::_maxHP)
      .Field("_damage", &SurvivorBase::_damage)
      .Field("_attRange", &SurvivorBase::_attRange)
      .Field("_beHitRecoveryTime", &SurvivorBase::_beHitRecoveryTime)
      .Field("_hpRecoveryRate", &SurvivorBase::_hpRecoveryRate)
      .Field("_shootPoint", &SurvivorBase::_shootPoint)
      .Field("_weightPoint", &SurvivorBase::_weightPoint)
      .Field("_headPoint", &SurvivorBase::_headPoint)
      .Field("_startPoint", &SurvivorBase::_startPoint)
      .Field("_endPoint", &SurvivorBase::_endPoint)
      .Field("routeIndex", &SurvivorBase::routeIndex)
      .Field("Slider", &SurvivorBase::Slider)
      .Field("ColorSlider", &SurvivorBase::ColorSlider);
}

void SurvivorBase::Init(SurvivorData data) {
  if (SurvivorMananger* manager = SurvivorMananger::Instance()) manager->Add(this);
  readyToWork = true;
  routeIndex = data.routeIndex;
}

void SurvivorBase::GetHit(float damage, DamageType /*damageType*/) {
  if (GameManager* game = GameManager::Instance()) game->hasBeHit = true;
  if (_isDeath) {
    Qeth_Debug::LogError(GetNode().Name() + " has dead!", &GetNode());
    return;
  }
  // In a replay the recorded health fractions move health, not the blows.
  const GlobalManager* global = GlobalManager::Instance();
  if (!(global && global->IsReplay)) {
    _hp -= damage;
    if (ReplayManager* replay = ReplayManager::Instance()) replay->SetHpRecord(_hp / _maxHP);
  }
  // Clamped here because _hp may still be negative: 10 health minus a blow of 15 leaves -5 until
  // HitAnima sets it to 0, while MinHP becomes 0.
  if (_hp < MinHP) MinHP = std::max(_hp, 0.0f);
  HitAnima();
  // Coming after HitAnima, the event for a killing blow carries 0 when the base reaction ran, and
  // IsDeath is already true.
  HitHandler.Invoke(*this, {.HpPercent = _hp / _maxHP});
  _beHitTimer = 0;
}

void SurvivorBase::HitAnima() {
  // The _isDeath test lets the manager hear of a death only once.
  if (_hp > 0 || _isDeath) return;
  _hp = 0;
  Qeth_Debug::Log(GetNode().Name() + " dead!", &GetNode());
  _isDeath = true;
  if (SurvivorMananger* manager = SurvivorMananger::Instance()) manager->SurvivorDeath(this);
}

void SurvivorBase::HPRecovery() {
  if (_isDeath) return;  // the dead do not heal
  _beHitTimer += Time::DeltaTime() * Time::TimeScale();
  // The step is a share of the maximum per call: with _maxHP 100 and a rate of 0.003 it adds 0.3,
  // and 99.9 stops at 100.
  if (_hp < _maxHP && _beHitTimer > _beHitRecoveryTime)
    _hp = std::clamp(_hp + _maxHP * _hpRecoveryRate, 0.0f, _maxHP);
}

void SurvivorBase::GetWin() { WinHandler.Invoke(*this, {.HpPercent = 0}); }

}  // namespace holdout
