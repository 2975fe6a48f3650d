// Every script, from the state in which the story meets it, ends the same whether it is played in full or skipped.
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "harness/game.h"
#include "save/player_prefs_x.h"

namespace game {
namespace {

// Everything needed to start a script again. The held item and currentnews are kept beside the
// progress because Play has to restore them separately.
struct Occasion {
  Progress before;
  int action;
  int entry;
  int held = Item::None;
  int currentnews = 0;
};

// What the auto-solver passes by, each from the state before a step of the walkthrough.
struct Detour {
  // Only the progress is borrowed from this step. The location and closeup below replace its own,
  // so a detour need not start where the walkthrough was.
  AC::ACT before;
  int location;
  int action;
  int entry = 0;
  int held = Item::None;
  int closeup = -1;
};

// Fields left out keep their defaults: entry 0, nothing held, no closeup. A script with several
// ways in has a row for each, as 534 has for entries 0, 20, 30, 40, 50 and 60.
constexpr Detour kDetours[] = {
    {AC::AC_CLICK_047, Place::TicketBooth, 0, 10, Item::BankCard},
    {AC::AC_TAKE_003, Place::TicketBooth, 500, 10},
    {AC::AC_MG_000, Place::MoleGame, 4, 0, Item::Coin},
    {AC::AC_MG_001, Place::ClawCrane, 4, 10, Item::Coin},
    {AC::AC_USE_106_016, Place::HotelCorridor, 4, 30, Item::Coin, 12},
    {AC::AC_MG_008, Place::CoffeeMachine, 4, 40, Item::Coin},
    {AC::AC_USE_017_095, Place::HotelCorridor, 17, 10, Item::RoomKey},
    {AC::AC_USE_106_016, Place::LanternStreet, 106, 10, Item::TarnishedFlower, 5},
    {AC::AC_USE_106_016, Place::HotelCorridor, 106, 20, Item::TarnishedFlower, 12},
    {AC::AC_USE_020_101, Place::Pinboard, 26, 10},
    {AC::AC_USE_019_115, Place::Pinboard, 19, 10, Item::Marker},
    {AC::AC_USE_105_012, Place::RavenLane, 516},
    {AC::AC_USE_016_117, Place::CellarStairs, 507},
    {AC::AC_HOS_009, Place::Jetty, 506},
    {AC::AC_USE_040_156, Place::FactoryYard, 533},
    {AC::AC_USE_060_208, Place::Surgery, 518},
    {AC::AC_USE_069_217, Place::TeleporterRoom, 519},
    {AC::AC_USE_069_217, Place::TeleporterRoom, 520},
    {AC::AC_USE_069_217, Place::IslandLanding, 521},
    {AC::AC_USE_069_217, Place::MountainTop, 522},
    {AC::AC_USE_068_219, Place::FlowerShop, 523},
    {AC::AC_TAKE_068, Place::TheatreFoyer, 529},
    {AC::AC_USE_075_232, Place::FlowerShop, 75, 10, Item::Birdcage},
    {AC::AC_USE_061_254, Place::ReadingDesk, 61, 20, Item::StarBook},
    {AC::AC_USE_094_030, Place::WildGarden, 79, 10, Item::Net, 25},
    {AC::AC_USE_057_236, Place::Footbridge, 71, 10, Item::FishingRod},
    {AC::AC_USE_057_236, Place::DolphinPool, 57, 10, Item::Fish},
    {AC::AC_USE_057_236, Place::DolphinPool, 526},
    {AC::AC_MG_008, Place::KeepersLodge, 527},
    {AC::AC_MG_008, Place::KeepersLodge, 54},  // no coffee was chosen, so it is the wrong one
    {AC::AC_TAKE_072, Place::DressingRoom, 530, 0},
    {AC::AC_HOS_008, Place::DressingRoom, 530, 10},
    {AC::AC_USE_085_282, Place::DressingRoom, 530, 20},
    {AC::AC_CLICK_165, Place::Pit, 534, 0},
    {AC::AC_TAKE_075, Place::MoonTerrace, 534, 20},
    {AC::AC_USE_058_241, Place::Laboratory, 534, 30},
    {AC::AC_ENTER_099, Place::Library, 534, 40},
    {AC::AC_USE_085_282, Place::PalmHouse, 534, 50},
    {AC::AC_USE_080_040, Place::DressingRoom, 534, 60},
};

// The instant path never shows the bauble in the closeup, which cannot be opened again.
const std::map<int, std::vector<std::string>> kDifferences = {{105, {"p0_cimgshow16"}}};

// These hand the game over to a story video, and have no instant path.
const std::set<int> kHandOver = {508, 509};

class ScriptPaths : public testing::Test {
 protected:
  using Saved = save::GameState::Entries;

  // Up to the last ring, which ends the game.
  std::vector<Occasion> FollowWalkthrough() {
    std::vector<Occasion> met;
    GameController& gc = game.gc();
    for (int calls = 0; gc.progress.NextStep() < AC::NUMACTIONS - 1; ++calls) {
      // A step may take several calls, such as walking there first, so the limit allows five per
      // action on average before giving up.
      if (calls > 5 * AC::NUMACTIONS) throw std::runtime_error("The auto-solver is stuck: " + game.Describe());
      // try_emplace keeps the first state seen for a step. Further calls for the same step must
      // not replace it with one that is half way through.
      before_step.try_emplace(gc.progress.NextStep(), gc.progress);
      gc.solver.PerformNextAction();
      // Three frames of rest in a row are required, because a single quiet frame may lie between
      // two scripts that follow each other.
      for (int quiet = 0, running = -1; quiet < 3; game.Step()) {
        // A script is recorded in the first frame in which it is seen, not in every frame it runs.
        // One that leads straight into another gives two occasions.
        if (gc.ss == SS_ACTION && gc.action != running) {
          met.push_back({gc.progress, gc.action, gc.phase, gc.inventory.HeldItem(), gc.currentnews});
          running = gc.action;
        }
        // A script can wait on an open dialog, and nobody else is there to close it.
        game.hands.DismissDialogs();
        quiet = game.AtRest() ? quiet + 1 : 0;
      }
    }
    return met;
  }

  // Puts the game into the state of the occasion, runs the script and returns the resulting save.
  // The setup must leave no trace of the previous play, since both modes run in the same game.
  Saved Play(const Occasion& occasion, bool skipping) {
    GameController& gc = game.gc();
    gc.closeup.CloseClUp();
    gc.progress = occasion.before;
    // The way to the starting place is always skipped. The mode under test is set only after
    // arrival, just before the script starts.
    gc.skipping = true;
    gc.GoTo(gc.progress.curloc);
    EXPECT_TRUE(game.RunUntil([&] { return gc.ss != SS_INITLOC; }));
    // Selected after the arrival, so that the script starts with the item in hand.
    if (occasion.held != Item::None) gc.inventory.Select(occasion.held);
    gc.currentnews = occasion.currentnews;
    gc.skipping = skipping;
    gc.StartAction(occasion.action, occasion.entry);

    // The player sits everything out, and clicks only when nothing else will happen.
    const auto ended = [&] { return gc.ss != SS_ACTION && gc.ss != SS_INITLOC; };
    // Waiting comes first, so a script that ends by itself is never hurried. Only one that is
    // still running gets a single click, after which it must end.
    if (!game.RunUntil(ended, 70)) {
      game.Click({512, 500});
      EXPECT_TRUE(game.RunUntil(ended)) << game.Describe();
    }
    // This one script leaves its video running on purpose; after any other, both video sprites
    // must be gone.
    const bool leaves_brushes_turning = occasion.action == 4 && occasion.entry == 30;
    EXPECT_TRUE(leaves_brushes_turning || !(gc.stage.spvActVid0 || gc.stage.spvActVid1));
    EXPECT_FALSE(gc.messages.curmsg >= 0 && gc.messages.ismsgdialog);

    // A full play takes longer than a skipped one, so the clocks and meters would differ for that
    // reason alone. They are cleared on a copy, which leaves the running game as it is.
    Progress timeless = gc.progress;
    timeless.loctimer = timeless.helptimer = timeless.hintmeter = 0;
    timeless.hintfull = false;
    timeless.skipmeter = {};
    timeless.Save(0);
    Saved saved = save::PlayerPrefsX::gameState().data();
    // A script may end by handing out an object that is still on its way to the inventory. Its
    // number is added as an extra entry, so that both modes must award the same one.
    saved["award"] = gc.ss == SS_TAKEOBJECT ? std::to_string(gc.acparam) : "none";
    return saved;
  }

  harness::Game game;
  std::map<int, Progress> before_step;
};

TEST_F(ScriptPaths, FullAndInstantEndInTheSameSave) {
  // Long frames keep the many full plays affordable: one second of the game takes ten frames.
  game.platform().frameSeconds = 0.1f;
  std::vector<Occasion> occasions = FollowWalkthrough();
  for (const Detour& detour : kDetours) {
    // If the walkthrough never had exactly this step as its next one, because it was done out of
    // turn, lower_bound takes the state before the nearest later step.
    Progress before = before_step.lower_bound(detour.before)->second;
    before.curloc = detour.location;
    before.curclup = detour.closeup;
    occasions.push_back({before, detour.action, detour.entry, detour.held});
  }

  // The scripts that hand over are counted from the start, since they are never played here.
  std::set<int> played = kHandOver;
  for (const Occasion& occasion : occasions) {
    SCOPED_TRACE(fmt::format("script {} from {}", occasion.action, occasion.entry));
    played.insert(occasion.action);
    const Saved full = Play(occasion, false);
    const Saved instant = Play(occasion, true);
    std::vector<std::string> different;
    for (const auto& [key, value] : full) {
      if (instant.at(key) != value) different.push_back(key);
    }
    const auto stated = kDifferences.find(occasion.action);
    // The lists must be equal, so a stated difference that no longer occurs fails as well.
    EXPECT_EQ(different, stated != kDifferences.end() ? stated->second : std::vector<std::string>{});
  }
  // The set counts each script once, however often it was met. If a changed walkthrough no longer
  // reaches a script, the number drops and a detour is needed.
  EXPECT_THAT(played, testing::SizeIs(127));
}

}  // namespace
}  // namespace game
