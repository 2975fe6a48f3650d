// The stand-in for online services.
#include "engine/online_services.h"

#include <utility>
#include <vector>

#include "engine/application.h"

namespace engine {
namespace {

// Queues the `done` callbacks from Initialise and runs them at the end of the frame, next to two
// flags that the other calls set or read.
struct Services {
  Services() {
    Application::Current().OnPhase(Phase::EndOfFrame, [this] {
      // The list is emptied first, so a callback may call Initialise again; that request waits for
      // the next round.
      for (const auto& done : std::exchange(waiting, {})) {
        initialised = true;
        if (done) done();
      }
    });
  }

  std::vector<std::function<void()>> waiting;
  bool initialised = false;
  bool collectionStopped = false;
};

}  // namespace

void OnlineServices::Initialise(std::function<void()> done) { Service<Services>().waiting.push_back(std::move(done)); }
bool OnlineServices::IsInitialised() { return Service<Services>().initialised; }
void OnlineServices::StopDataCollection() { Service<Services>().collectionStopped = true; }
bool OnlineServices::IsCollectionStopped() { return Service<Services>().collectionStopped; }

}  // namespace engine
