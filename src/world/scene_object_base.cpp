/*
 * Lists the draw order as a data field named "sortingOrder".
 */
#include "world/scene_object_base.h"

#include "scene/schema.h"

namespace holdout {

void SceneObjectBase::Describe(Schema<SceneObjectBase>& schema) {
  schema.Field("sortingOrder", &SceneObjectBase::sortingOrder);
}

}  // namespace holdout
