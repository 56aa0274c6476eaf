#pragma once

#include "scene/component.h"

namespace holdout {

/// The model of every prop; scene triggers switch it off, on, or make it all but indestructible.
class PropBase : public Component {
 public:
  virtual void UnenableProp() {}
  virtual void EnableProp() {}
  virtual void InvincibleProp() {}
};

}  // namespace holdout
