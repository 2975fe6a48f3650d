// Asking the player to rate the game.
#include "interface/dialogs/rate_me.h"

#include <algorithm>

#include "engine/binder.h"
#include "engine/log.h"
#include "save/global_settings.h"
#include "xsell/xsell.h"

namespace interface {
namespace {

using save::GlobalSettings;
using xsell::Xsell;

// Decides when to ask for a rating and records the answer in the global settings. Entering a
// location leads to a prompt only if the store is available, the game has a rating address, and
// neither the general flag nor the one for that location is set. OnRate sets the general flag,
// which ends the prompts at all locations.
constexpr std::string_view kRated = "AppRated";

// A flag that was never stored counts as not set.
bool IsSet(std::string_view flag) { return GlobalSettings::GetState().GetParsed(flag, false); }

// Saves at once, so the flag does not depend on a later save.
void Set(std::string_view flag) {
  GlobalSettings::GetState().SetValue(flag, "true");
  GlobalSettings::Save();
}

// Empty when the catalogue has none for this game.
std::string RateUrl() {
  Xsell::GameInfo self;
  Xsell::getGame(Xsell::GetGameId(), self);
  return self.rateUrl;
}

}  // namespace

void TheOmbrelXsellRateMePrompter::Bind(Binder& bind) {
  bind.Field("dialogParent", dialogParent);
  bind.Field("dialog", dialog_);
  bind.Field("locations", locations);
}

void TheOmbrelXsellRateMePrompter::OnSwitchedToRegularLocation(int locationIndex) {
  if (!Xsell::IsAvailable() || IsSet(kRated) || RateUrl().empty()) return;
  // One flag for each location: index 7 gives "RateMePrompted_7".
  const std::string prompted = fmt::format("RateMePrompted_{}", locationIndex);
  if (std::ranges::count(locations, locationIndex) == 0 || IsSet(prompted)) return;
  // Set when the prompt is shown, not when it is answered, so a player who dismisses it is not
  // asked again at this location.
  Set(prompted);
  engine::log::Info("Initiating in-game rate-me prompt");
  dialog_.Instantiate(dialogParent.get());
}

void InGameRateMeDialog::Bind(Binder& bind) { bind.Handler("OnRate", this, &InGameRateMeDialog::OnRate); }

void InGameRateMeDialog::OnRate() {
  engine::log::Info("App Rated!");
  // Recorded on the click itself, even if there turns out to be no address to open.
  Set(kRated);
  if (const std::string url = RateUrl(); !url.empty()) Xsell::RateApp(url);
}

}  // namespace interface
