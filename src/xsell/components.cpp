// The names that scenes know the cross-promotion's components by.
#include "xsell/components.h"

#include "engine/registry.h"
#include "xsell/analytics_shutoff.h"
#include "xsell/buttons.h"
#include "xsell/more_games_screen.h"

namespace xsell {

void RegisterComponents(engine::Registry& registry) {
  registry.Add<AnalyticsShutoff>("AnalyticsShutoff");
  registry.Add<XsellGameButton>("XsellGameButton");
  registry.Add<XsellMoreGamesButton>("XsellMoreGamesButton");
  registry.Add<XsellMoreGamesScreen>("XsellMoreGamesScreen");
  registry.Add<XsellRateGameButton>("XsellRateGameButton");
}

}  // namespace xsell
