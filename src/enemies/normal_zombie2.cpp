/*
 * Gives the shared route walker three skins and a reach of 3, leaving walking, striking and dying
 * to RouteWalkerZombie.
 */
#include "enemies/normal_zombie2.h"

#include "scene/random.h"
#include "scene/schema.h"

namespace holdout {

void NormalZombie2::Describe(Schema<NormalZombie2>& schema) { schema.Inherit<RouteWalkerZombie>(); }

int NormalZombie2::ChooseVariant(int) { return Random::Range(0, kVariants); }

void NormalZombie2::ApplySkin(int variant, bool burned) {
  const std::array<const std::string*, kVariants> skins = {&NormalZombieSkinName, &ZombieCopSkinName,
                                                           &ZombieTaddixSkinName};
  const std::array<const std::string*, kVariants> burnedSkins = {
      &NormalZombieBurnedSkinName, &ZombieCopBurnedSkinName, &ZombieTaddixBurnedSkinName};
  // Init passes the variant just chosen and burning passes _skinType; a number outside 0 to 2
  // leaves the skin as it is.
  if (variant < 0 || variant >= kVariants) return;
  SetSkinByName(*(burned ? burnedSkins : skins)[static_cast<size_t>(variant)]);
}

void NormalZombie2::SetUpKind() {
  _attRange = kReach;
  MaxAttackRange = kReach;
}

}  // namespace holdout
