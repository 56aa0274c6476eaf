#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

/// The named sorting layers, back to front. Content names them; drawing compares their indices.
class SortingLayer {
 public:
  /// Replaces the list. Until then there is one layer, "Default".
  static void Define(std::vector<std::string> names);
  /// The same from any list of names, such as an array of string views.
  template <class Names>
  static void Define(const Names& names) {
    Define(std::vector<std::string>(std::begin(names), std::end(names)));
  }
  static const std::vector<std::string>& Names();
  /// The index of a named layer; an unknown name is a fault and gives 0.
  static int Index(std::string_view name);
  /// As Index, but an unknown name gives -1 and no fault.
  static int Find(std::string_view name);
  /// Changes with every Define, so that names resolved before can be resolved again.
  static int Version();
};

/// A sorting layer as content names it. Content that names no layer of the list is an error at its
/// place in the file.
struct NamedSortingLayer {
  std::string name;
  friend bool operator==(const NamedSortingLayer&, const NamedSortingLayer&) = default;
};

}  // namespace holdout
