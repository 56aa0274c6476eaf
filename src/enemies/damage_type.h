#pragma once

#include "scene/enum_names.h"

namespace holdout {

/// Where a hit came from; enemies and survivors react to some sources and ignore others.
enum class DamageType {
  buttle = 0,
  physicsBullet = 1,
  boom = 2,
  Scratch = 3,
  SuvivorButtle = 4,
  Burn = 5,
  Self = 6,
};

template <>
struct EnumNames<DamageType> {
  static constexpr EnumName<DamageType> kNames[] = {
      {"buttle", DamageType::buttle},
      {"physicsBullet", DamageType::physicsBullet},
      {"boom", DamageType::boom},
      {"Scratch", DamageType::Scratch},
      {"SuvivorButtle", DamageType::SuvivorButtle},
      {"Burn", DamageType::Burn},
      {"Self", DamageType::Self},
  };
};

}  // namespace holdout
