#pragma once

#include <array>
#include <vector>

namespace holdout {

/// Cheapest paths over an integer cost matrix (row from, column to); 50000 or more is no edge.
class DijkstraRoteFind {
 public:
  /// The waypoint numbers from `nStart` to `nEnd`; just [nStart] when the end cannot be reached.
  static std::vector<int> dijkstra(const std::vector<std::vector<int>>& matrix, int nLength, int nStart,
                                   int nEnd);
  /// The path over a square matrix with the logs of a route request: nothing when the start or the end
  /// is outside it, and "cant find way" when the start alone comes back.
  static std::vector<int> FindPath(const std::vector<std::vector<int>>& matrix, int start, int end);
  /// The same over a list of rows, made square first.
  static std::vector<int> dijkstra(const std::vector<std::vector<int>>& rows, int nStart, int nEnd);
  static std::vector<std::vector<int>> ChangeListToArray(const std::vector<std::vector<int>>& rows);
  /// A square matrix written row after row, back into rows; nothing when the count is no square.
  static std::vector<std::vector<int>> ChangeArrayToList(const std::vector<int>& cells);

  /// A sample network, kept for reference.
  static const std::array<std::array<int, 7>, 7> Metro;
};

}  // namespace holdout
