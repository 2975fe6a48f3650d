// Stops the online services from collecting data, once in a run.
#pragma once

#include "engine/component.h"

namespace xsell {

class AnalyticsShutoff final : public engine::Component {
 public:
  // Switches everything off without starting the services first.
  static void DisableAnalytics();

 private:
  void OnCreate() override;
};

}  // namespace xsell
