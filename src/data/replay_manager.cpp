#include "data/replay_manager.h"

#include "scene/schema.h"

namespace holdout {

void ReplayManager::Describe(Schema<ReplayManager>&) {}

}  // namespace holdout
