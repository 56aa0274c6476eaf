/*
 * Finds cheapest routes with Dijkstra's algorithm, scanning a dense cost matrix instead of using a
 * queue. FindPath checks the indices and logs failures before it calls the search, while the
 * overload for rows first squares them with ChangeListToArray. The search itself checks nothing:
 * it needs start and end inside the matrix and costs that are not negative.
 */
#include "world/dijkstra_rote_find.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/data_manager.h"
#include "framework/qeth_debug.h"
#include "platform/text.h"

namespace holdout {
namespace {

constexpr int kNoEdge = DataManager::INFINITY_COST;

}  // namespace

// The table is symmetric, so a link costs the same both ways. The cheapest way from 0 to 3 is 0,
// 5, 4, 3 at 16 + 2 + 4 = 22.
const std::array<std::array<int, 7>, 7> DijkstraRoteFind::Metro = {{
    {0, 12, kNoEdge, kNoEdge, kNoEdge, 16, 14},
    {12, 0, 10, kNoEdge, kNoEdge, 7, kNoEdge},
    {kNoEdge, 10, 0, 3, 5, 6, kNoEdge},
    {kNoEdge, kNoEdge, 3, 0, 4, kNoEdge, kNoEdge},
    {kNoEdge, kNoEdge, 5, 4, 0, 2, 8},
    {16, 7, 6, kNoEdge, 2, 0, 9},
    {14, kNoEdge, kNoEdge, kNoEdge, 8, 9, 0},
}};

std::vector<int> DijkstraRoteFind::dijkstra(const std::vector<std::vector<int>>& matrix, int nLength,
                                            int nStart, int nEnd) {
  const auto n = static_cast<size_t>(nLength);
  const auto start = static_cast<size_t>(nStart);
  std::vector<int> dist(n);
  // Every node begins with the start as its predecessor. That suits direct edges, and it also
  // makes the walk back from an unreachable end stop at once with the start alone.
  std::vector<size_t> prev(n, start);
  std::vector<bool> done(n, false);
  for (size_t j = 0; j < n; ++j) dist[j] = matrix[start][j];
  done[start] = true;
  for (size_t pass = 1; pass < n; ++pass) {
    // The first node below the running minimum: ties go to the lowest number.
    int minimum = kNoEdge;
    size_t pick = n;
    for (size_t j = 0; j < n; ++j)
      if (!done[j] && dist[j] < minimum) minimum = dist[j], pick = j;
    // No open node is reachable any more; going on would index done with n, one past its end.
    if (pick == n) break;
    done[pick] = true;
    for (size_t j = 0; j < n; ++j)
      if (!done[j] && minimum + matrix[pick][j] < dist[j]) {
        dist[j] = minimum + matrix[pick][j];
        prev[j] = pick;
      }
  }
  std::vector<int> path;
  const auto end = static_cast<size_t>(nEnd);
  if (dist[end] < kNoEdge) path.push_back(nEnd);
  size_t current = end;
  // The body runs at least once, so the start is appended even when it is also the end: with a
  // zero diagonal, 2 to 2 gives [2, 2], which FindPath does not take for a failure.
  do {
    current = prev[current];
    path.push_back(static_cast<int>(current));
  } while (current != start);
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<int> DijkstraRoteFind::FindPath(const std::vector<std::vector<int>>& matrix, int start, int end) {
  const int n = static_cast<int>(matrix.size());
  bool inside = true;
  if (start < 0 || start >= n) Qeth_Debug::LogError("start ID out of line"), inside = false;
  if (end < 0 || end >= n) Qeth_Debug::LogError("end ID out of line"), inside = false;
  if (!inside) return {};  // never an index outside the group
  std::vector<int> numbers = dijkstra(matrix, n, start, end);
  if (numbers.size() == 1) Qeth_Debug::LogError("cant find way");
  return numbers;
}

std::vector<int> DijkstraRoteFind::dijkstra(const std::vector<std::vector<int>>& rows, int nStart, int nEnd) {
  return dijkstra(ChangeListToArray(rows), static_cast<int>(rows.size()), nStart, nEnd);
}

// Short rows are filled up with kNoEdge and long ones cut to the number of rows: {0, 4}, {4}
// becomes {0, 4}, {4, kNoEdge}.
std::vector<std::vector<int>> DijkstraRoteFind::ChangeListToArray(const std::vector<std::vector<int>>& rows) {
  std::vector<std::vector<int>> matrix(rows.size(), std::vector<int>(rows.size(), kNoEdge));
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows.size() && j < rows[i].size(); ++j) matrix[i][j] = rows[i][j];
  return matrix;
}

std::vector<std::vector<int>> DijkstraRoteFind::ChangeArrayToList(const std::vector<int>& cells) {
  // Rounds the root, then squares it to check: 9 cells give side 3, while 8 also round to 3 and
  // are refused since 9 is not 8. An empty list passes as side 0.
  const auto side = static_cast<size_t>(std::lround(std::sqrt(static_cast<double>(cells.size()))));
  if (side * side != cells.size()) {
    Qeth_Debug::LogError("array x must equal y!!");
    return {};
  }
  std::vector<std::vector<int>> rows(side);
  for (size_t i = 0; i < side; ++i)
    rows[i].assign(cells.begin() + static_cast<std::ptrdiff_t>(i * side),
                   cells.begin() + static_cast<std::ptrdiff_t>((i + 1) * side));
  return rows;
}

}  // namespace holdout
