/*
 * Exercises a panel's lookup of its marker registry in a bare simulated engine, with a swapped log
 * sink collecting error lines so that failed lookups can be counted.
 */
#include <gtest/gtest.h>

#include "flow/hud/info_menu_view.h"
#include "framework/qeth_debug.h"
#include "scene/log.h"
#include "support/sim_engine.h"
#include "world/route_point_manager.h"

namespace holdout {
namespace {

// The panel finds the registry below it, hidden or not, and keeps it; without one it says where.
TEST(InfoMenuView, FindsTheMarkerRegistryBelowIt) {
  support::SimEngine engine;
  std::vector<std::string> errors;
  Qeth_Debug::SetEnableLog(true);
  const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  auto* lonely = engine->CreateNode("Lonely")->AddComponent<InfoMenuView>();
  EXPECT_EQ(lonely->RoutePointManager(), nullptr);

  auto* view = engine->CreateNode("Panel")->AddComponent<InfoMenuView>();
  Node* markers = engine->CreateNode("Markers", &view->GetNode());
  auto* registry = markers->AddComponent<RoutePointManager>();
  markers->SetActive(false);
  EXPECT_EQ(view->RoutePointManager(), registry);
  engine->DestroyImmediate(markers);
  EXPECT_EQ(view->RoutePointManager(), nullptr) << "a destroyed registry is looked for again";
  // Restored before the ASSERT below, which returns from the test on failure and would leave the
  // sink holding a reference to the destroyed vector.
  Log::SetSink(previous);
  Qeth_Debug::SetEnableLog(false);
  // One error comes from Lonely and one from Panel after its registry is destroyed; the successful
  // lookup between them adds none.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("need set RoutePointManager in Lonely children"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace holdout
