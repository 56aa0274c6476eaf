#pragma once

#include <array>
#include <string>

#include "enemies/route_walker_zombie.h"

namespace holdout {

template <class C>
class Schema;

/// The common walker of the early levels, in three skins: a plain zombie, a cop and a worker.
class NormalZombie2 final : public RouteWalkerZombie {
 public:
  static void Describe(Schema<NormalZombie2>& schema);

  std::string NormalZombieSkinName = "NormalZombie";
  std::string NormalZombieBurnedSkinName = "NormalZombieBurned";
  std::string ZombieCopSkinName = "ZombieCop";
  std::string ZombieCopBurnedSkinName = "ZombieCopBurned";
  std::string ZombieTaddixSkinName = "ZombieTaddix";
  std::string ZombieTaddixBurnedSkinName = "ZombieTaddixBurned";

 protected:
  static constexpr int kVariants = 3;
  static constexpr float kReach = 3;

  int ChooseVariant(int) override;
  void ApplySkin(int variant, bool burned) override;
  void SetUpKind() override;
};

}  // namespace holdout
