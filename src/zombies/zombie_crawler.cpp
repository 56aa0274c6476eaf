#include "zombies/zombie_crawler.h"

#include "scene/schema.h"
#include "world/tombstone.h"

namespace holdout {

namespace {
constexpr float kTombstoneWait = 2;
constexpr float kStrikeReach = 4;
constexpr float kAttackInterval = 1;
}  // namespace

void ZombieCrawler::Describe(Schema<ZombieCrawler>& schema) { schema.Inherit<HeadBodyZombie>(); }

void ZombieCrawlerListener::Describe(Schema<ZombieCrawlerListener>& schema) {
  schema.Inherit<AnimatorEnemyListener>();
}

void ZombieCrawler::AddRelay() {
  AddListener<ZombieCrawlerListener>();
  // A crawler waits at the top of its grave a while, whatever the wave says.
  if (_carringTombstone) _carringTombstone->ArriveTime = kTombstoneWait;
}

void ZombieCrawler::SetUpReach() {
  _attRange = GetRandom(1.5f, 1.8f);
  MaxAttackRange = kStrikeReach;
  _attackNextInvoke = kAttackInterval;
  _attackInvokeTimer = DrawAttackTimer(kAttackInterval);
}

void ZombieCrawler::Attack() {
  if (InState(StateID::Z_Attack)) Strike();
}

}  // namespace holdout
