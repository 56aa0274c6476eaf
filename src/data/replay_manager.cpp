#include "data/replay_manager.h"

#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/object_base.h"

namespace holdout {

void ReplayManager::Describe(Schema<ReplayManager>&) {}

void ReplayManager::SetRandomList(ObjectType type, int id, RandomList list, const ObjectBase* target) {
  auto& lists = allRandomList[static_cast<size_t>(type)];
  if (lists.try_emplace(id, std::move(list)).second) return;
  Qeth_Debug::LogError("name :" + (target ? target->GetNode().Name() : std::string()) +
                       ",type:" + std::string(NameOf(type)) + ",id:" + std::to_string(id));
}

RandomList ReplayManager::GetRandomList(ObjectType type, int id) const {
  const auto& lists = allRandomList[static_cast<size_t>(type)];
  if (const auto found = lists.find(id); found != lists.end()) return found->second;
  Qeth_Debug::LogError("get random list fault");
  return nullptr;
}

}  // namespace holdout
