#pragma once

#include "menus/menu_base.h"
#include "scene/ref.h"

namespace holdout {

class RoutePointManager;
template <class C>
class Schema;

/// A level designer's information panel over a level's markers.
class InfoMenuView final : public MenuViewBase {
 public:
  static void Describe(Schema<InfoMenuView>& schema);

  /// The marker registry it was given, else the first on its object or below, kept from then on.
  holdout::RoutePointManager* RoutePointManager();

 private:
  Ref<holdout::RoutePointManager> routePointManager;
};

}  // namespace holdout
