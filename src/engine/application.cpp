// The frame loop, and the services' lives.
#include "engine/application.h"

#include <algorithm>
#include <stdexcept>

#include "engine/clock.h"
#include "engine/find.h"
#include "engine/guard.h"
#include "engine/layer.h"
#include "engine/resources.h"
#include "engine/scene_list.h"
#include "engine/scheduler.h"

namespace engine {
namespace {

// Runs the program frame by frame and holds its services, which are reached through `current`. A
// frame takes time, events and scene requests first, then pointer work, fixed steps, updates,
// routines and animators, then layout, GUI and drawing. A request to quit is only noted, and takes
// effect at the end of the frame once the remaining stages have run. On destruction the objects go
// before the services, and the services in reverse order of their making.
Application* current = nullptr;

}  // namespace

// Slot numbers belong to the process, so they stay valid for a later application, which fills its
// own list.
std::size_t detail::NewServiceSlot() {
  static std::size_t count = 0;
  return count++;
}

void* detail::FindService(std::size_t slot) {
  const std::vector<void*>& slots = Application::Current().serviceSlots_;
  return slot < slots.size() ? slots[slot] : nullptr;
}

// A service arrives here fully built, so those that its constructor asked for already stand before
// it in `services_` and outlive it.
void* detail::AddService(std::size_t slot, std::shared_ptr<void> service) {
  Application& application = Application::Current();
  application.serviceSlots_.resize(std::max(application.serviceSlots_.size(), slot + 1));
  return application.serviceSlots_[slot] = application.services_.emplace_back(std::move(service)).get();
}

Application::Application(Platform& platform, Registry registry) : platform_(platform), registry_(std::move(registry)) {
  if (current) throw std::logic_error("an application is running already");
  // Set before the services below are made, since adding one goes through Current.
  current = this;
  // Made first so that they go last.
  Service<Scheduler>();
  Service<SceneList>();
  Screen::Measure();
}

Application::~Application() {
  Service<SceneList>().DestroyAll();
  Service<Scheduler>().FreeBuried();
  while (!services_.empty()) {
    // The service leaves the list before it is destroyed, but its slot points to it until it is
    // gone, so a lookup from its destructor still finds it. The loop also takes in services added
    // along the way.
    std::shared_ptr<void> service = std::move(services_.back());
    services_.pop_back();
    const auto slot = std::ranges::find(serviceSlots_, service.get()) - serviceSlots_.begin();
    service.reset();
    serviceSlots_[slot] = nullptr;
  }
  current = nullptr;
}

Application& Application::Current() {
  if (!current) throw std::logic_error("no application is running");
  return *current;
}

bool Application::Exists() { return current != nullptr; }

bool Application::Frame() {
  if (finished_) return false;
  Scheduler& scheduler = Service<Scheduler>();
  Clock::Advance(platform_.NextFrame());
  platform_.PollEvents(events_);
  Screen::Measure();
  Service<SceneList>().ServeRequests();

  const bool pointerChanged = ReadEvents();
  Run(Phase::PointerEvents);
  RunFixedSteps(pointerChanged);
  scheduler.RunUpdates();
  scheduler.RunRoutines();
  scheduler.RunLateUpdates();
  scheduler.RunAnimators();
  Run(Phase::Layout);
  Run(Phase::BeforeGui);
  scheduler.RunGui();

  if (platform_.WantsFrame()) {
    Draw(picture_);
    platform_.Present(picture_);
  }
  Run(Phase::EndOfFrame);
  if (quitting_) scheduler.RaiseQuit();
  scheduler.FreeBuried();
  finished_ = quitting_;
  return !finished_;
}

bool Application::ReadEvents() {
  for (PlatformEvent& event : events_) {
    switch (event.kind) {
      case PlatformEvent::Kind::Focus:
        Service<Scheduler>().RaiseFocusChanged(event.on);
        break;
      case PlatformEvent::Kind::Pause:
        Service<Scheduler>().RaisePauseChanged(event.on);
        break;
      case PlatformEvent::Kind::QuitRequest:
        Quit();
        break;
      case PlatformEvent::Kind::Terminate:
        // Unlike a quit request, this does not ask the hook and cannot be refused.
        quitting_ = true;
        break;
      default:
        Input::Queue(std::move(event));
    }
  }
  events_.clear();
  return Input::Advance();
}

void Application::RunFixedSteps(bool pointerChanged) {
  // Counted in steps, a backlog of 0.4 and a frame of 1.8 make 2.2: two steps run and 0.2 waits
  // for the next frame.
  fixedBacklog_ += Clock::Delta();
  // What a fixed step makes of the pointer must not lag behind the click that an update reads.
  if (pointerChanged) fixedBacklog_ = std::max(fixedBacklog_, Clock::kFixedStep);
  while (fixedBacklog_ >= Clock::kFixedStep) {
    fixedBacklog_ -= Clock::kFixedStep;
    Service<Scheduler>().RunFixedUpdates();
  }
}

void Application::Run(Phase phase) {
  const auto& work = phaseWork_[static_cast<std::size_t>(phase)];
  // A deque leaves the running function in place when another is added, and the size is read anew,
  // so added work runs in this same pass.
  for (std::size_t i = 0; i < work.size(); ++i) Guarded(nullptr, work[i]);  // by index: the work may add more
}

void Application::Draw(DrawList& list) {
  list.Reset(Screen::Size());
  std::vector<Handle<Layer>> layers = FindAll<Layer>();
  // Stable, so layers of equal depth keep the order in which they were found.
  std::ranges::stable_sort(layers, {}, [](const Handle<Layer>& layer) { return layer->depth; });
  for (const Handle<Layer>& layer : layers) {
    if (layer->running()) Guarded(layer.get(), [&] { layer->Draw(list); });
  }
  for (const auto& overlay : overlays_) Guarded(nullptr, [&] { overlay(list); });
}

void Application::Quit() {
  bool agreed = true;  // a hook that fails must not make the program impossible to close
  if (mayQuit_ && !quitting_) Guarded(nullptr, [&] { agreed = mayQuit_(); });
  // Once agreed, quitting stands: the hook is not asked again, and no later call takes it back.
  quitting_ |= agreed;
}

void Application::OpenLink(const std::string& url) {
  // A link's query may hold the player's files, which do not belong in the log.
  if (!platform_.OpenLink(url)) log::Error("Cannot open the link {}", url.substr(0, url.find('?')));
}

std::string Application::Identifier() const { return Resources::Setting("application_id"); }

// Work stays registered until the application ends, so whatever it captures must last that long.
void Application::OnPhase(Phase phase, std::function<void()> work) {
  phaseWork_[static_cast<std::size_t>(phase)].push_back(std::move(work));
}

// Overlays draw in the order they were added, a later one over an earlier one.
void Application::OnOverlay(std::function<void(DrawList&)> draw) { overlays_.push_back(std::move(draw)); }

}  // namespace engine
