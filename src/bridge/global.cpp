// The screen helpers and the cheat mode.
#include "bridge/global.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <glm/geometric.hpp>

#include "bridge/input_wrapper.h"
#include "engine/find.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "engine/ui/event_system.h"
#include "save/global_settings.h"

namespace bridge {
namespace {

using engine::Screen;

// A phone longer than this has rounded corners or a notch, whether it says so or not.
constexpr float kLongPhoneAspect = 2;
// The margin on each side, as a share of the width.
constexpr float kLongPhoneInset = 0.03F;

struct GlobalState {
  // In inches; below 0 until it has been worked out.
  float deviceScreenDiagonal = -1;
  std::unique_ptr<IPlayerManager> _playerManager;
  // Starts as false, so a cheat name that is in use at the first Update is announced as a change.
  bool _prevCheatMode = false;
};

GlobalState& State() { return engine::Service<GlobalState>(); }

float ToTenths(float value) { return std::round(value * 10) / 10; }

}  // namespace

bool Global::IsMobileDevice() {
  float& diagonal = State().deviceScreenDiagonal;
  if (diagonal < 0) {
    // 2400x1080 pixels at 400 dpi make 2632 / 400 = 6.6 inches, a phone. Without a known dpi the
    // diagonal is infinite: never a phone, and not worked out again.
    diagonal = Screen::Dpi() > 0 ? glm::length(Screen::Size()) / Screen::Dpi() : INFINITY;
    engine::log::Info("Calculated screen diagonal: {:g}\",resolution:{}x{} dpi:{:g}", ToTenths(diagonal),
                      Screen::Width(), Screen::Height(), ToTenths(Screen::Dpi()));
  }
  return diagonal <= MOBILE_SCREEN_DIAGONAL_THRESHOLD;
}

engine::Rect Global::GetScreenSafeArea() {
  const engine::Vec2 screen = Screen::Size();
  engine::Rect area = Screen::SafeArea();
  // Drops the inset at the top only; the one at the bottom stays in y.
  area.height = screen.y - area.y;
  // A tenth of a pixel allows for rounding. A screen that reports side insets of its own keeps
  // them.
  const bool noSideInsets = area.x < 0.1F && std::abs(area.width - screen.x) < 0.1F;
  if (IsMobileDevice() && screen.x / screen.y > kLongPhoneAspect && noSideInsets) {
    area.x = kLongPhoneInset * screen.x;
    // On 2400x1080 the aspect is 2.2, so x becomes 72 and the width 2256.
    area.width = screen.x - 2 * area.x;
  }
  return area;
}

bool Global::IsPointerOverUI() {
  // A lone finger is asked about by its id; with none or several, the mouse pointer decides.
  const bool oneFinger = InputWrapper::GetTouchCount() == 1;
  return engine::EventSystem::IsPointerOverUi(oneFinger ? InputWrapper::GetTouchFingerId(0) : engine::kMousePointer);
}

std::string Global::GetCurrentPlayerSaveFilename() {
  return save::GlobalSettings::GetProfileFilename(save::GlobalSettings::GetCurrentPlayerIndex());
}

void Global::SetPlayerManager(std::unique_ptr<IPlayerManager> playerManager) {
  State()._playerManager = std::move(playerManager);
}

bool Global::isCheatModeEnabled() {
  if (!State()._playerManager) return false;
  const std::string cheatName = engine::Resources::Setting("cheat_mode_name");
  // Takes an unsigned char because tolower is undefined for negative values, which letters beyond
  // ASCII can have.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  // An empty setting has to be ruled out first, or it would match a player without a name.
  return !cheatName.empty() &&
         std::ranges::equal(State()._playerManager->getCurrentPlayerName(), cheatName, {}, lower, lower);
}

void Global::Update() {
  const bool enabled = isCheatModeEnabled();
  if (enabled == State()._prevCheatMode) return;
  // Stored before the listeners hear of it, so an Update called from one of them finds nothing
  // new.
  State()._prevCheatMode = enabled;
  engine::log::Info("{}", enabled ? "Cheat mode enabled" : "Cheat mode disabled");
  _propagateCheatModeChange(enabled);
}

void Global::_propagateCheatModeChange(bool enabled) {
  for (const auto& listener : engine::FindAll<ICheatModeListener>(engine::Search::AllObjects)) {
    if (listener) listener->OnCheatModeChanged(enabled);
  }
}

}  // namespace bridge
