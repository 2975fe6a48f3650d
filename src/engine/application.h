// The running program: it owns the scenes and the services, and runs the frame loop on a platform.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform.h"
#include "engine/registry.h"
#include "engine/service.h"

namespace engine {

// The points of a frame at which the engine's own services work.
enum class Phase {
  PointerEvents,  // after input, before the fixed steps
  Layout,         // after late updates and animators
  BeforeGui,      // before the components' OnGui
  EndOfFrame,     // after drawing
};

// There is at most one at a time; a process may run one after another.
class Application {
 public:
  // The platform outlives the application. No scene is loaded until Scenes::Load asks for one.
  explicit Application(Platform& platform, Registry registry = {});
  // Destroys all objects, without the quit callbacks unless Quit had them raised.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Throws when none is running.
  static Application& Current();
  static bool Exists();

  Platform& platform() const { return platform_; }
  const Registry& registry() const { return registry_; }

  // Runs one frame; false once the application has quit.
  bool Frame();
  // The picture as it stands, whether the platform asked for it or not.
  void Draw(DrawList& list);

  // Asks the quit hook; if that agrees, OnQuit is raised at the end of the frame, which is the last.
  void Quit();
  void SetQuitHook(std::function<bool()> mayQuit) { mayQuit_ = std::move(mayQuit); }
  // A link that the platform cannot open is logged as an error.
  void OpenLink(const std::string& url);
  // The pack's setting "application_id".
  std::string Identifier() const;

  // For services, which last as long as the application does.
  void OnPhase(Phase phase, std::function<void()> work);
  // Draws over all layers.
  void OnOverlay(std::function<void(DrawList&)> draw);

 private:
  friend void* detail::FindService(std::size_t slot);
  friend void* detail::AddService(std::size_t slot, std::shared_ptr<void> service);

  bool ReadEvents();
  void RunFixedSteps(bool pointerChanged);
  void Run(Phase phase);

  Platform& platform_;
  Registry registry_;
  std::vector<void*> serviceSlots_;
  std::vector<std::shared_ptr<void>> services_;
  std::array<std::deque<std::function<void()>>, 4> phaseWork_;
  std::deque<std::function<void(DrawList&)>> overlays_;
  std::function<bool()> mayQuit_;
  std::vector<PlatformEvent> events_;
  DrawList picture_;
  float fixedBacklog_ = 0;
  bool quitting_ = false;
  bool finished_ = false;
};

}  // namespace engine
