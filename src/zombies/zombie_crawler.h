#pragma once

#include "zombies/head_body_zombie.h"

namespace holdout {

/// The zombie that crawls up to a marker and claws at it from close by.
class ZombieCrawler final : public HeadBodyZombie {
 public:
  static void Describe(Schema<ZombieCrawler>& schema);

  void Attack() override;

 protected:
  void SetUpReach() override;
  void AddRelay() override;
  bool ChecksLeftBehind() const override { return false; }
  bool ChecksStuckLanding() const override { return false; }
};

/// The crawler's clip events.
class ZombieCrawlerListener final : public AnimatorEnemyListener {
 public:
  static void Describe(Schema<ZombieCrawlerListener>& schema);
};

}  // namespace holdout
