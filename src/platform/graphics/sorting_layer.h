#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace holdout {

/// The named sorting layers, back to front. Content names them; drawing compares their indices.
class SortingLayer {
 public:
  /// Replaces the list. Until then there is one layer, "Default".
  static void Define(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  /// The index of a named layer; an unknown name is a fault and gives 0.
  static int Index(std::string_view name);
  /// As Index, but an unknown name gives -1 and no fault.
  static int Find(std::string_view name);
  /// Changes with every Define, so that names resolved before can be resolved again.
  static int Version();
};

}  // namespace holdout
