// The services must have started before they can be told to stop.
#include "xsell/analytics_shutoff.h"

#include <utility>

#include "engine/log.h"
#include "engine/online_services.h"
#include "engine/service.h"

namespace xsell {
namespace {

using engine::OnlineServices;

// Starts the online services and tells them to stop collecting data from the callback given to
// Initialise. The flag in this service is shared by every AnalyticsShutoff, so the first OnCreate
// does the work and later ones return at once.
struct Shutoff {
  bool initCalled = false;
};

template <class Step>
void Attempt(const Step& step) {
  try {
    step();
  } catch (const std::exception& error) {
    engine::log::Warning("Starting the analytics failed: {}", error.what());
  }
}

}  // namespace

void AnalyticsShutoff::DisableAnalytics() {
  engine::log::Info("Disabling analytics");
  OnlineServices::StopDataCollection();
}

void AnalyticsShutoff::OnCreate() {
  // Set before the attempt, so a start that throws is not tried again.
  if (std::exchange(engine::Service<Shutoff>().initCalled, true)) return;
  // The callback has an Attempt of its own, because the outer one covers it only if it runs before
  // Initialise returns.
  Attempt([] { OnlineServices::Initialise([] { Attempt(OnlineServices::StopDataCollection); }); });
}

}  // namespace xsell
