#pragma once

// Engine body types in the solver's terms; included only by the physics' own .cpp files.

#include <box2d/box2d.h>

#include "physics/rigidbody.h"

namespace holdout {

inline b2BodyType SolverType(BodyType type) {
  switch (type) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace holdout
