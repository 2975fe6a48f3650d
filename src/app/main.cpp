// The game, in a window.
#include <cstdlib>
#include <filesystem>

#include "app/launch.h"
#include "app/registry.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "platform/sdl/sdl_platform.h"

namespace {

// Builds the application with all components, checks for the content folder, and runs frames until
// one answers false. The application comes before Launch, which needs a current one to work in.
int Run(engine::Platform& platform) {
  engine::Application application(platform, app::MakeRegistry());
  if (!std::filesystem::is_directory(platform.ContentFolder())) {
    engine::log::Error("The content folder {} is missing", platform.ContentFolder().string());
    return EXIT_FAILURE;
  }
  app::Launch();
  while (application.Frame()) {
    if (engine::Scenes::ActiveName().empty()) return EXIT_FAILURE;  // the log says why the first scene did not load
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main() {
  try {
    // Lives outside Run, so it outlasts the application that refers to it. Exceptions from either
    // end in the log and a failure code.
    platform::SdlPlatform platform({.title = "The Ombrel", .dataFolderName = "ombrel"});
    return Run(platform);
  } catch (const std::exception& error) {
    engine::log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}
