/*
 * Checks path finding over small hand-made graphs of waypoints. The fixture builds one group of
 * numbered points with weighted, directed edges, wakes the route manager over it, and compares the
 * returned nodes by their numbers. The single-successor manager is built the same way by hand, but
 * is expected to find nothing. The matrix form of the search is tested on plain integers without a
 * scene.
 */
#include "world/route_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/qeth_debug.h"
#include "scene/log.h"

#include "scene/schema.h"
#include "support/sim_engine.h"
#include "world/dijkstra_rote_find.h"
#include "world/route_point.h"
#include "world/single_direct_route_manager.h"

namespace holdout {
namespace {

struct Edge {
  int from = 0;
  int to = 0;
  int weight = 0;
};

/// A level's route manager with one group of `count` waypoints joined by `edges`.
class RouteTest : public ::testing::Test {
 protected:
  // The hierarchy has to be complete before the root is switched on, so the groups, points and
  // edges come first and the manager is added to the still inactive root. A point's position in
  // points_ equals its number, which is what the edge list refers to.
  void Build(int count, const std::vector<Edge>& edges) {
    Node* root = engine_->CreateNode("Routes");
    root->SetActive(false);  // the manager collects its groups when it wakes
    auto* group = engine_->CreateNode("Route0", root)->AddComponent<RouteGroup>();
    for (int i = 0; i < count; ++i) {
      Node* node = engine_->CreateNode("P" + std::to_string(i), &group->GetNode());
      node->AddComponent<RoutePoint>()->number = i;
      points_.push_back(node);
      group->waypoints.emplace_back(node);
    }
    for (const Edge& edge : edges) {
      // ways and waysDist are parallel lists: entry i of one belongs to entry i of the other, so
      // both must grow together.
      auto* point = points_[static_cast<size_t>(edge.from)]->GetComponent<RoutePoint>();
      point->ways.emplace_back(points_[static_cast<size_t>(edge.to)]->GetComponent<RoutePoint>());
      point->waysDist.push_back(edge.weight);
    }
    manager_ = root->AddComponent<RouteManager>();
    root->SetActive(true);
  }

  // Turns the nodes found in group 0 into their numbers, start included. A search that fails still
  // gives the start alone, so {0} means no path from 0.
  std::vector<int> Path(int from, int to) {
    std::vector<int> numbers;
    for (const Node* node :
         manager_->FindWay(0, points_[static_cast<size_t>(from)], points_[static_cast<size_t>(to)]))
      numbers.push_back(node->GetComponent<RoutePoint>()->number);
    return numbers;
  }

  support::SimEngine engine_;
  std::vector<Node*> points_;
  RouteManager* manager_ = nullptr;
};

TEST_F(RouteTest, TheCheapestPathWinsAndTiesKeepTheFirstWay) {
  // Going 0-2-1 costs 1 + 1 = 2 and beats the direct edge of 5. Point 4 is reached from 3 at 4 +
  // 49999 = 50003, which is past the limit although the edge itself is below it.
  Build(5, {{0, 1, 5}, {0, 2, 1}, {2, 1, 1}, {1, 3, 2}, {2, 3, 3}, {3, 4, 49999}});
  EXPECT_EQ(Path(0, 1), (std::vector<int>{0, 2, 1}));
  // 0-2-3 and 0-2-1-3 both cost 4: 3 keeps the predecessor it was first reached through.
  EXPECT_EQ(Path(0, 3), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Path(0, 4), (std::vector<int>{0})) << "a cost of 50000 or more is no path";
  EXPECT_EQ(Path(2, 2), (std::vector<int>{2})) << "a waypoint has no edge to itself";
  EXPECT_EQ(Path(3, 0), (std::vector<int>{3})) << "edges are directed";
}

TEST_F(RouteTest, LookupsOutOfRangeYieldNothing) {
  Build(3, {{0, 1, 4}});
  // In GetPointByIndex, -1 stands for the last point of the group, here number 2, while
  // GetWayPointByIndex gives null for the same index. The group index is checked too, as only
  // group 0 exists.
  EXPECT_EQ(manager_->GetPointByIndex(0, -1), points_[2]);
  EXPECT_EQ(manager_->GetPointByIndex(0, 3), nullptr);
  EXPECT_EQ(manager_->GetPointByIndex(1, 0), nullptr);
  EXPECT_EQ(manager_->GetWayPointByIndex(0, -1), nullptr);
  EXPECT_TRUE(manager_->FindWay(0, 0, 7).empty());
  EXPECT_TRUE(manager_->FindWay(2, 0, 1).empty());
  const RoutePoint* first = points_[0]->GetComponent<RoutePoint>();
  EXPECT_EQ(first->GetDistByPoint(points_[1]->GetComponent<RoutePoint>()), 4);
  // A missing edge reads as distance 0, so 0 does not tell a caller that two points are joined.
  EXPECT_EQ(first->GetDistByPoint(points_[2]->GetComponent<RoutePoint>()), 0);
}

// The single-successor manager never registers nor collects its groups, even with a chain of
// waypoints below it: no one reaches it, and asked directly it finds nothing.
TEST(SingleDirectRouteManager, NeitherRegistersNorFindsAWay) {
  support::SimEngine engine;
  std::vector<std::string> errors;
  Qeth_Debug::SetEnableLog(true);
  // The sink writes into the local errors vector, so the previous one must be put back before the
  // test ends. The checks below are EXPECTs, which carry on after a failure and let the last lines
  // restore the sink and the log switch.
  const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  Node* root = engine->CreateNode("Routes");
  auto* manager = root->AddComponent<SingleDirectRouteManager>();
  auto* group = engine->CreateNode("Route0", root)->AddComponent<SingleDirectRouteGroup>();
  std::vector<Node*> points;
  for (int i = 0; i < 3; ++i) {
    Node* node = engine->CreateNode("P" + std::to_string(i), &group->GetNode());
    node->AddComponent<SingleDirectRoutePoint>()->number = i;
    // Links the point before to this one, giving 0-1-2 with no successor set on the last. A valid
    // chain shows that the empty result below is not due to missing links.
    if (i > 0)
      points.back()->GetComponent<SingleDirectRoutePoint>()->wayPoint =
          Ref(node->GetComponent<SingleDirectRoutePoint>());
    points.push_back(node);
    group->waypoints.emplace_back(node);
  }
  engine.Frames(2);

  EXPECT_EQ(SingleDirectRouteManager::Instance(), nullptr);
  EXPECT_NE(std::find(errors.begin(), errors.end(), "SingleDirectRouteManage havent init!!"), errors.end());
  EXPECT_TRUE(manager->FindWay(0, points[0], points[2]).empty());
  EXPECT_EQ(manager->GetPointByIndex(0, -1), nullptr);
  EXPECT_EQ(manager->GetWayPointByIndex(0, 0), nullptr);
  EXPECT_EQ(Log::FaultCount(), 0);
  Log::SetSink(previous);
  Qeth_Debug::SetEnableLog(false);
}

TEST(DijkstraRoteFind, MatricesFromListsAndBack) {
  std::vector<std::vector<int>> rows;
  rows.reserve(DijkstraRoteFind::Metro.size());
  // The rows are copied because dijkstra is given a vector of vectors here. The resulting path
  // names both ends, 0 and 3.
  for (const auto& row : DijkstraRoteFind::Metro) rows.emplace_back(row.begin(), row.end());
  EXPECT_EQ(DijkstraRoteFind::dijkstra(rows, 0, 3), (std::vector<int>{0, 5, 4, 3}));
  EXPECT_EQ(DijkstraRoteFind::ChangeArrayToList({1, 2, 3, 4}),
            (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));
  // The flat list has to fill a square matrix: four values make 2 by 2, three make none, and the
  // result is empty.
  EXPECT_TRUE(DijkstraRoteFind::ChangeArrayToList({1, 2, 3}).empty());
}

}  // namespace
}  // namespace holdout
