#pragma once

#include <string>

#include "enemies/route_walker_zombie.h"

namespace holdout {

template <class C>
class Schema;

/// An earlier walker that aims a laser as it walks: it never slides, stands once it has no one to walk
/// to, and falls towards or away from a blast by its facing.
class NormalZombie final : public RouteWalkerZombie {
 public:
  static void Describe(Schema<NormalZombie>& schema);
  NormalZombie();
};

/// A heavy cook who plays one death for every death and waddles in his walk whatever he does.
class FatCookZombie final : public RouteWalkerZombie {
 public:
  static void Describe(Schema<FatCookZombie>& schema);
  FatCookZombie();
};

/// A woman who runs, in a plain dress or a waitress's; on fire she runs to and fro before she falls.
class RunnerZombie final : public RouteWalkerZombie {
 public:
  static void Describe(Schema<RunnerZombie>& schema);
  RunnerZombie();

  std::string NormalRunnerSkinName = "ZombieWoman";
  std::string WaitressRunnerSkinName = "ZombieWomanWaitress";
  std::string NormalRunnerBurnedSkinName = "ZombieWomanBurned";
  std::string WaitressRunnerBurnedSkinName = "ZombieWomanWaitressBurned";

 protected:
  int ChooseVariant(int) override;
  void ApplySkin(int variant, bool burned) override;
  void SetUpKind() override;
  void PlayDeath() override;
};

/// A heavy walker whose steps and fall shake the ground; its strike is of fixed strength.
class TitanZombie final : public RouteWalkerZombie {
 public:
  static void Describe(Schema<TitanZombie>& schema);
  TitanZombie();

  /// A head hit kills like the model's, without the head-shot pop-up.
  void HeadGetHit(float damage) override;
  /// A step of the walk: the ground event shakes the camera and thuds.
  void OnWalkDown(const ClipEvent& event);
  /// A landing of the falling body: each shakes and sounds less than the one before.
  void OnLand(const ClipEvent& event);

  std::string GroundEventName = "Event_Gound";
  std::string NormalTitanBurnedSkinName = "AbominationBurned";
  /// Ground events already played by the death animation.
  float landCount = 0;

 protected:
  void ApplySkin(int variant, bool burned) override;
  void SetUpKind() override;
  void OnEnterMove() override;
  void OnLeaveMove() override;
  void AfterDeath() override;
  void OnStrike() override;
  void LateUpdate() override { Step(); }
  void OnDestroy() override;

 private:
  void Unlisten(int& listener);
  int walkListener_ = 0;
  int landListener_ = 0;
};

}  // namespace holdout
