/*
 * Numbers the kinds of prop and pairs each number with its text name, so that a kind can be given
 * as either.
 */
#pragma once

#include "scene/enum_names.h"

namespace holdout {

/// The kinds of prop a level places. Each name is also the prop's template under "Prop/".
enum class PropType {
  // Shown by PropPointer::Init without any prop; the only value below zero, so a kind can't be
  // used as an array index unchecked.
  SIGNONLY = -1,
  DRUM = 0,
  CASK = 1,
  OILBARREL = 2,
  CAR = 3,
  LANDMINE = 4,
  PLANK = 5,
  Dynamite = 6,
  Ball = 7,
  SimpleObs = 8,
  FallBall = 9,
  // The second kind for which PropPointer::Init makes no prop, although its number lies among
  // those that do get one.
  ACTIVESIGNONLY = 10,
  Platform = 11,
  FallSign = 12,
  Parachute = 13,
  Tombstone = 14,
  AcclerationBands = 15,
  DecelerationBands = 16,
  TapFallBall = 17,
  ICE_LANDMINE = 18,
};

template <>
struct EnumNames<PropType> {
  // A new kind needs its own entry here as well as its enumerator, since the two lists are written
  // out separately.
  static constexpr EnumName<PropType> kNames[] = {
      {"SIGNONLY", PropType::SIGNONLY},
      {"DRUM", PropType::DRUM},
      {"CASK", PropType::CASK},
      {"OILBARREL", PropType::OILBARREL},
      {"CAR", PropType::CAR},
      {"LANDMINE", PropType::LANDMINE},
      {"PLANK", PropType::PLANK},
      {"Dynamite", PropType::Dynamite},
      {"Ball", PropType::Ball},
      {"SimpleObs", PropType::SimpleObs},
      {"FallBall", PropType::FallBall},
      {"ACTIVESIGNONLY", PropType::ACTIVESIGNONLY},
      {"Platform", PropType::Platform},
      {"FallSign", PropType::FallSign},
      {"Parachute", PropType::Parachute},
      {"Tombstone", PropType::Tombstone},
      {"AcclerationBands", PropType::AcclerationBands},
      {"DecelerationBands", PropType::DecelerationBands},
      {"TapFallBall", PropType::TapFallBall},
      {"ICE_LANDMINE", PropType::ICE_LANDMINE},
  };
};

}  // namespace holdout
