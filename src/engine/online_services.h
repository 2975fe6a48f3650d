// A stand-in for online services: it can be started and told to stop collecting, and contacts nobody.
#pragma once

#include <functional>

namespace engine {

class OnlineServices {
 public:
  // `done` runs at the end of the frame.
  static void Initialise(std::function<void()> done);
  static bool IsInitialised();

  static void StopDataCollection();
  static bool IsCollectionStopped();
};

}  // namespace engine
