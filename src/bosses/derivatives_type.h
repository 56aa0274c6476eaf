#pragma once

#include "scene/enum_names.h"

namespace holdout {

/// What an enemy spawns from itself.
enum class DerivativesType { Normal = 0, Boom = 1 };

template <>
struct EnumNames<DerivativesType> {
  static constexpr EnumName<DerivativesType> kNames[] = {{"Normal", DerivativesType::Normal},
                                                         {"Boom", DerivativesType::Boom}};
};

}  // namespace holdout
