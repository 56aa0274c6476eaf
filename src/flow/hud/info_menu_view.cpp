/*
 * Gives the panel lazy access to the level's marker registry, with a reference from content taking
 * precedence over a search.
 */
#include "flow/hud/info_menu_view.h"

#include "framework/qeth_debug.h"
#include "scene/node.h"
#include "scene/schema.h"
#include "world/route_point_manager.h"

namespace holdout {

void InfoMenuView::Describe(Schema<InfoMenuView>& schema) {
  schema.Field("routePointManager", &InfoMenuView::routePointManager);
}

holdout::RoutePointManager* InfoMenuView::RoutePointManager() {
  if (routePointManager) return routePointManager.Get();
  routePointManager =
      Ref<holdout::RoutePointManager>(GetNode().GetComponentInChildren<holdout::RoutePointManager>(true));
  // A failed search leaves the reference empty, so the next call searches and logs again.
  if (!routePointManager)
    Qeth_Debug::LogError("need set RoutePointManager in " + GetNode().Name() + " children");
  return routePointManager.Get();
}

}  // namespace holdout
