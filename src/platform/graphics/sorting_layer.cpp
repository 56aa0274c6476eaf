/*
 * Keeps one process-wide list of layer names, whose positions are the drawing order, and a counter
 * that tells holders of a resolved index when to resolve it again.
 */
#include "graphics/sorting_layer.h"

#include <fmt/format.h>

#include "scene/log.h"

namespace holdout {
namespace {

std::vector<std::string>& Table() {
  static std::vector<std::string> names{"Default"};
  return names;
}

int version = 0;

}  // namespace

void SortingLayer::Define(std::vector<std::string> names) {
  // The list is never left empty, so the fallback index 0 always has a layer behind it.
  if (names.empty()) names.emplace_back("Default");
  Table() = std::move(names);
  ++version;
}

int SortingLayer::Version() { return version; }

const std::vector<std::string>& SortingLayer::Names() { return Table(); }

int SortingLayer::Find(std::string_view name) {
  const auto& names = Table();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

int SortingLayer::Index(std::string_view name) {
  if (name.empty()) return 0;
  const int index = Find(name);
  if (index >= 0) return index;
  Log::Fault(fmt::format("no sorting layer is named \"{}\"", name));
  return 0;
}

}  // namespace holdout
