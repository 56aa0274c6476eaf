/*
 * Sets the object's rotation to target anew each frame, overriding turns made since the last.
 */
#include "framework/lock_rotation.h"

#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void LockRotation::Describe(Schema<LockRotation>& schema) { schema.Field("target", &LockRotation::target); }

void LockRotation::Update() { GetNode().SetEuler(target); }

}  // namespace holdout
