#include "world/prop_pointer.h"

#include "scene/schema.h"
#include "world/prop_manager.h"

namespace holdout {

void PropPointer::Describe(Schema<PropPointer>& schema) { schema.Field("ID", &PropPointer::ID); }

void PropPointer::Awake() {
  if (PropManager* props = PropManager::Instance()) props->AddPropPoint(this, ID);
}

}  // namespace holdout
