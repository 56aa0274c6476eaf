/*
 * Keeps one process-wide registry of component types, found by content name or C++ type. Add
 * stores name, type and factory; Register then fills in phases, fields and events through the
 * returned pointer.
 */
#include "scene/schema.h"

#include <map>

namespace holdout {
namespace {

struct Registry {
  // Owns the entries by unique_ptr, so the raw pointers in both maps stay valid when this vector
  // grows.
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::map<std::string, TypeInfo*, std::less<>> byName;
  std::unordered_map<std::type_index, TypeInfo*> byType;
};

Registry& TheRegistry() {
  // Built on first use, so registration during static initialisation finds it ready.
  static Registry registry;
  return registry;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  // The first match wins: a base field declared through Inherit before a derived one of the same
  // name hides it.
  for (const FieldInfo& info : fields)
    if (info.name == field) return &info;
  return nullptr;
}

const EventInfo* TypeInfo::FindEvent(std::string_view event) const {
  for (const EventInfo& info : events)
    if (info.name == event) return &info;
  return nullptr;
}

const TypeInfo* ComponentTypes::Find(std::string_view name) {
  const auto& byName = TheRegistry().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* ComponentTypes::Find(std::type_index type) {
  const auto& byType = TheRegistry().byType;
  const auto found = byType.find(type);
  return found == byType.end() ? nullptr : found->second;
}

TypeInfo* ComponentTypes::Add(std::string name, std::type_index type,
                              std::function<std::unique_ptr<Component>()> create) {
  Registry& registry = TheRegistry();
  if (registry.byType.contains(type)) return nullptr;  // registered once; later calls change nothing
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  info->create = std::move(create);
  TypeInfo* added = info.get();
  registry.types.push_back(std::move(info));
  // A name already taken now leads to the new type; the older one stays reachable by type.
  registry.byName[std::move(name)] = added;
  registry.byType[type] = added;
  return added;
}

}  // namespace holdout
