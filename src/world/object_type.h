#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/enum_names.h"

namespace holdout {

/// The kinds of level object whose random draws a replay keeps, one table each.
enum class ObjectType {
  Code = 0,
  Enemy = 1,
  StaticProp = 2,
  Points = 3,
};

template <>
struct EnumNames<ObjectType> {
  static constexpr EnumName<ObjectType> kNames[] = {{"Code", ObjectType::Code},
                                                    {"Enemy", ObjectType::Enemy},
                                                    {"StaticProp", ObjectType::StaticProp},
                                                    {"Points", ObjectType::Points}};
};

/// One object's draws as text, in the order drawn. The replay store shares the list with its object
/// rather than copying it, so draws made after the hand-over are kept too.
using RandomList = std::shared_ptr<std::vector<std::string>>;

}  // namespace holdout
