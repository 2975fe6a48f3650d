// The shipped play screen, driven by mouse and by touch.
#include <numeric>

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "devices.h"
#include "engine/camera.h"
#include "engine/quad_renderer.h"
#include "engine/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "interface/achievement_manager.h"
#include "interface/hud/hint_button.h"
#include "interface/hud/hog_label.h"
#include "interface/hud/panels.h"
#include "interface/inventory/inventory_item.h"
#include "interface/map/map_element.h"
#include "interface/map/navigation_map.h"
#include "world/places.h"

namespace interface {
namespace {

using engine::Key;
using game::Progress;
using harness::Game;
using harness::Hands;
using world::Item;
using world::Place;
namespace AC = world::AC;

// The shop window in front of the hotel: the detail that opens its closeup, and the dirty pane in that.
constexpr int kShopWindow = 42;
constexpr int kPane = 8;
constexpr int kHotelDoor = 2;
constexpr int kTobysDoor = 13;

// Builds an arrange callback that marks actions 0 to step - 1 as done, so action `step` is the
// next one due. It captures by value because the callback outlives this call, and it sets curloc
// last, so the given location wins over what KnowTheTown may have set. fill_n checks no bounds, so
// step must not exceed the size of actiondone.
auto AtStep(int step, int location) {
  return [=](Progress& progress) {
    KnowTheTown(progress);
    std::fill_n(progress.actiondone.begin(), step, true);
    progress.curloc = location;
  };
}

void OpenShopWindow(Game& game) {
  game.ClickDetail(kShopWindow);
  game.Settle();
}

// Well inside what is painted of a hidden object.
Vec2 PointOnObject(Game& game, int object) {
  // The box is looked up through progress.curhos, so the hidden object scene must already be
  // entered when this is called.
  const world::PieceRect box = game.gc().outlines.HOSPIECES[game.progress().curhos][object].hidden;
  const auto opaque = [&](Vec2 at) {
    return game::Pointer::IsOpaqueAt(game.gc().hidden_objects.HiddenSprite(object), at);
  };
  // Walks the middle row from left to right and takes the first point that is opaque together with
  // its four diagonal neighbours 2 units away, so a tap that lands slightly off still hits.
  // Opacity is tested relative to the sprite, hence the box corner is added to the result only.
  for (Vec2 at(0, box.height / 2); at.x < box.width; ++at.x) {
    const Vec2 around[] = {{0, 0}, {-2, -2}, {2, -2}, {-2, 2}, {2, 2}};
    if (std::ranges::all_of(around, [&](Vec2 step) { return opaque(at + step); })) return Vec2(box.x, box.y) + at;
  }
  // Failing loudly here keeps a bad test point from looking like a click that the game ignored.
  throw std::runtime_error(fmt::format("Hidden object {} is too thin", object));
}

// Each TEST_P of this suite runs once per listed device, so its body has to work for mouse and
// touch alike; game.hands hides the difference.
class Play : public DeviceTest {};
INSTANTIATE_TEST_SUITE_P(On, Play, testing::Values(kDesktop, kWideWindow, kTablet, kPhone));

class Touch : public DeviceTest {};
INSTANTIATE_TEST_SUITE_P(On, Touch, testing::Values(kTablet, kPhone));

class Mouse : public GameTest {};

TEST_P(Play, AnItemIsUsedByATapOnItAndATapOnTheSpot) {
  Game& game = Start({.items = {{Item::Coin, Item::Cloth}}});
  OpenShopWindow(game);
  // The coin is the wrong item for the pane: one of the remarks msg086 to msg090 appears and the
  // item is let go, but it stays in the inventory, as the last lines show.
  game.Use(Item::Coin, kPane);
  EXPECT_THAT(KeyShownBy("MessagePanel"), testing::MatchesRegex("msg0(8[6-9]|90)"));
  EXPECT_FALSE(game.gc().IsInventoryItemSelected());

  // The cloth is the right item: the action is recorded and the cloth is used up, which leaves the
  // coin as the one item.
  game.Use(Item::Cloth, kPane);
  game.Settle();
  EXPECT_TRUE(game.progress().actiondone[AC::AC_USE_101_008]);
  const auto items = engine::FindAll<InventoryItem>();
  ASSERT_EQ(items.size(), 1U);
  EXPECT_EQ(items[0]->ItemId(), Item::Coin);
}

TEST_P(Touch, ADraggedItemIsUsedWhereItFloatsOrGoesBack) {
  Game& game = Start({.items = {{Item::Cloth}}});
  // Nothing at this point takes the cloth, so releasing it must clear the selection and hide the
  // floating picture. The second drag below then proves that the cloth went back and is still
  // usable.
  game.hands.DragItem(Item::Cloth, {500, 40});
  game.Run(0.2);
  EXPECT_FALSE(game.gc().IsInventoryItemSelected());
  EXPECT_FALSE(game.Find("HeldItem").activeSelf());

  OpenShopWindow(game);
  game.hands.DragItem(Item::Cloth, game.PointOn(kPane));
  game.Settle();
  EXPECT_TRUE(game.progress().actiondone[AC::AC_USE_101_008]);
}

TEST_P(Touch, AFingerThatRestsOnADialogDropsNothingBehindIt) {
  Game& game = Start({.items = {{Item::Cloth}}});
  OpenShopWindow(game);
  // The cloth is already in hand when the menu opens, so a touch that leaked through the dialog
  // could drop it.
  game.hands.TapItem(Item::Cloth);
  game.hands.Press("MenuButton");
  // A point 140 units to the right of the pane. It is worked out in screen coordinates once, so
  // that the finger goes down and up at exactly the same place.
  const Vec2 beside = Hands::ScreenOf(game.PointOn(kPane) + Vec2(140, 0));
  game.TouchDown(beside);
  game.Run(0.8);
  game.TouchUp(beside);
  game.Run(0.3);
  EXPECT_EQ(game.gc().inventory.HeldItem(), Item::Cloth);
}

TEST_P(Touch, ATapBesideThePictureDoesNotRepeatTheLastOne) {
  Game& game = Start();
  // Widens the screen at the same height, and the safe area with it, so that there is room beside
  // the picture. The few steps let the game take up the new size before anything is tapped.
  game.platform().device.screen.width = 2600;
  game.platform().device.screen.safeArea = {0, 0, 2600, engine::Screen::Size().y};
  game.Step(3);
  // This first tap gives the pointer a real position. Without it, the (-1, -1) expected below
  // could simply be a value that was never set.
  game.hands.Tap({20, 20});
  // Design x = -10 lies just left of the picture, so the tap must leave no position behind instead
  // of the one from before.
  game.hands.TapScreen(Hands::ScreenOf({-10, 160}));
  EXPECT_EQ(game.gc().pointer.mpointer, Vec2(-1, -1));
}

TEST_P(Touch, AFingerThatRestsPicksUpButOneThatSlidesScrolls) {
  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  Game& game = Start({.items = items});
  const Vec2 slot = Hands::ScreenOf(game.hands.RevealItem(18));
  game.TouchDown(slot);
  // Slides 200 screen units in ten moves of 20. The finger then rests for 1.3 s, longer than the
  // 1.2 s that pick up an item further down, so it is the slide alone that prevents the pickup.
  for (int step = 1; step <= 10; ++step) game.TouchMove(slot + Vec2(20 * step, 0));
  game.Run(1.3);
  EXPECT_FALSE(game.gc().IsInventoryItemSelected());
  game.TouchUp(slot + Vec2(200, 0));
  game.Step(5);

  const Vec2 first = Hands::ScreenOf(game.hands.RevealItem(0));
  game.TouchDown(first);
  // A resting finger acts in two stages: after 0.5 s the item's name is shown, and by 1.2 s in all
  // the item is in hand.
  game.Run(0.5);
  EXPECT_EQ(KeyShownBy("ItemName"), "iot000");
  game.Run(0.7);
  EXPECT_EQ(game.gc().inventory.HeldItem(), 0);
  EXPECT_TRUE(game.Find("HeldItem").activeSelf());
}

TEST_F(Mouse, TheInventoryRunsToNewItemsAndItsArrowsScrollBack) {
  Game& game = Start({.arrange = [](Progress& p) { p.numnewsinhand = 2, p.newstoplace = 4; },
                      .items = {{Item::Clipping1, 0, 1, 2, 3, 4}}});
  // The index is a place in the list of inventory items and not an item id. Six items at the start
  // and three added make nine, so index 8 is the newest and index 0 the oldest.
  const auto shows = [](int index) { return Hands::CanReach(engine::FindAll<InventoryItem>()[index]->object()); };
  // The label joins numnewsinhand and newstoplace from the arrangement above: 2 and 4 give "2 /
  // 4".
  EXPECT_EQ(game.Get<engine::Label>("Items/Count").text(), "2 / 4");
  for (const int item : {7, 8, 9}) game.gc().AddInventoryItem(item);
  game.Run(1);
  EXPECT_TRUE(shows(8));
  EXPECT_FALSE(shows(0));

  game.MoveMouse(Hands::ScreenOf(game.Find("ScrollLeft")));
  // The arrow is held down for a full second instead of clicked, since it has to scroll all the
  // way back to the first item.
  game.MouseDown();
  game.Run(1);
  game.MouseUp();
  EXPECT_TRUE(shows(0));
}

TEST_P(Play, AHiddenObjectSceneIsFinishedThroughItsMysteryNames) {
  Game& game = Start({.arrange = [](Progress& p) { p.mhovar.fill(1); }});
  EnterHiddenObjectScene(game, 0);
  const auto& found = game.progress().hofound[0];
  const auto click = [&](int object) {
    game.hands.Tap(PointOnObject(game, object));
    game.Run(2);
  };

  // The labels are collected once and kept for the whole scene. They are asked for their object
  // again on each turn, because a label can be given another one after a find.
  const auto labels = engine::FindAll<HogLabel>();
  const auto listed = [&](int object) {
    return std::ranges::count(labels, object, [](auto& l) { return l->AssignedIndex(); });
  };
  // Looks for the lowest object index that no label carries. Clicking that object must not count
  // as a find, although it is visible in the scene.
  int unlisted = 0;
  while (listed(unlisted)) ++unlisted;
  click(unlisted);
  EXPECT_FALSE(found[unlisted]);

  int mysteries = 0;
  // One turn per object to be found. Each takes the first label still in use, whose object must be
  // listed exactly once, so a duplicate or a label that is not refilled stops the test.
  for (int finds = 0; finds < world::HOS::MAXHO; ++finds) {
    const auto label = *std::ranges::find_if(labels, [](auto& candidate) { return candidate->IsInUse(); });
    const int object = label->AssignedIndex();
    ASSERT_EQ(listed(object), 1);
    if (label->IsSpecialItem()) {
      // While its name is still a mystery, the object cannot be found even by a click right on it.
      click(object);
      ASSERT_FALSE(found[object]);
      // Only the first mystery checks the explaining text, which has to be dismissed before the
      // label can be pressed again.
      if (++mysteries == 1) {
        game.hands.Press(label->object());
        EXPECT_THAT(KeyShownBy("Text"), testing::StartsWith("tmsg010"));
        game.hands.DismissDialogs();
      }
      // One press does not yet bring the right name, and one more does: the click after this block
      // is then accepted as a find.
      game.hands.Press(label->object());
      EXPECT_FALSE(label->IsSpecialItemCorrectlyListed());
      game.hands.Press(label->object());
    }
    click(object);
    ASSERT_TRUE(found[object]) << object;
  }
  // Exactly two of the names were mysteries. The reward text is already up at this point, but the
  // key is looked for only after Settle, when the scene and its list are gone as well.
  EXPECT_EQ(mysteries, 2);
  EXPECT_EQ(DialogName(), "RewardDialog");
  EXPECT_EQ(KeyShownBy("Text"), "iot002");
  game.Settle();
  EXPECT_TRUE(game.gc().HasInventoryItem(Item::HouseKey));
  EXPECT_EQ(Hands::FindControl("HogList"), nullptr);
}

TEST_P(Play, AHintRevealsAMysteryNameAndBackLeavesTheScene) {
  constexpr int kMystery = 2;
  Game& game = Start({.arrange = [](Progress& p) {
    // Leaves a single object to be found: everything is marked as found first and the mystery is
    // then taken out again, so the order of these lines matters.
    p.mhovar.fill(2);
    p.hofound[0].fill(true);
    p.hofound[0][kMystery] = false;
  }});
  EnterHiddenObjectScene(game, 0);
  EXPECT_EQ(Hands::FindControl("SkipHog"), nullptr);
  // The suffix of the key is the variant of the name: the mystery starts with variant 2, as set in
  // mhovar, and the hint must turn it into variant 0. With one object left, the second label stays
  // empty.
  EXPECT_EQ(KeyShownBy("Hog1"), "hos000ho02_2");
  game.hands.Press("HintButton");
  EXPECT_EQ(KeyShownBy("Hog1"), "hos000ho02_0");
  EXPECT_EQ(KeyShownBy("Hog2"), "");

  game.hands.Press("BackButton");
  game.Settle();
  EXPECT_FALSE(game.gc().IsHogSceneActive());
}

TEST_P(Play, AHintShowsTheItemOnItsSpotAndMustRecharge) {
  // Every action before the use of the cloth on the pane is done, so that is the step the hint has
  // to point at.
  Game& game = Start({.arrange = AtStep(AC::AC_USE_101_008, Place::HotelFront), .items = {{Item::Cloth}}});
  game.hands.Press("HintButton");
  game.Settle();
  const auto marker = engine::FindFirst<HintItem>();
  ASSERT_TRUE(marker);
  // The hint was pressed in front of the hotel, yet its marker sits on the pane inside the
  // closeup, so the hint has opened the closeup on its own.
  EXPECT_EQ(Vec2(marker->object().localPosition()), game.gc().closeup.DetailCentre(kPane));
  EXPECT_THAT(marker->object().Get<engine::QuadRenderer>()->texture->name(), testing::StartsWith("IO_101"));

  game.hands.Press("HintButton");
  // The handle turns false when its object is destroyed. The second press thus removes the marker,
  // but gives no new hint because the meter is not full.
  EXPECT_FALSE(marker);
  EXPECT_EQ(game.Logged("Unable to activate hint, meter not full yet"), 1);
  // 31 s are enough to refill the meter. The count is still 1 afterwards, which shows that the
  // refused press was not charged, and F1 then spends the second hint.
  game.Run(31);
  EXPECT_EQ(game.progress().num_hints_used, 1);
  game.Press(Key::F1);
  game.Step();
  EXPECT_EQ(game.progress().num_hints_used, 2);
}

TEST_P(Play, AMinigameIsExplainedAndSkippedWhileTheHintMeterIsStillFilling) {
  // Index of the minigame in skipmeter and mg_done, which is separate from the number of the place
  // it is played in.
  constexpr int kGlassCase = 15;
  Game& game = Start({.arrange = [](Progress& p) {
    p.curloc = Place::GlassCase;
    // The skip meter starts just short of full and the hint meter empty. The first press is
    // therefore refused, and 6 s later the skip works although the hint meter had nothing to start
    // with.
    p.skipmeter[kGlassCase] = 0.95F;
    p.hintmeter = 0;
    p.hintfull = false;
  }});
  game.hands.Press("InfoButton");
  EXPECT_EQ(KeyShownBy("Text"), "minigameDesc_Loc093");
  game.hands.DismissDialogs();
  game.hands.Press("HintButton");
  EXPECT_EQ(game.Logged("Unable to activate minigame skip"), 1);

  game.Run(6);
  game.hands.Press("HintButton");
  game.Settle();
  EXPECT_TRUE(game.progress().mg_done[kGlassCase]);
  EXPECT_FALSE(engine::FindFirst<MinigameInfoButton>()->IsVisible());
}

TEST_P(Play, TheMapTravelsToAVisitedPlace) {
  Game& game = Start({.arrange = [](Progress& p) {
    KnowTheTown(p);
    // The two places are closed in different ways: the corridor was never visited and so is
    // missing from the map, while Reception is shown but cannot be entered, so pressing it leaves
    // the player where he is.
    p.locvisited[Place::HotelCorridor] = false;
    p.locaccessible[Place::Reception] = false;
  }});
  game.hands.Press("MapButton");
  EXPECT_NE(Hands::FindControl("HotelFront/Here"), nullptr);
  EXPECT_EQ(Hands::FindControl("HotelCorridor"), nullptr);
  EXPECT_EQ(Hands::FindControl("TobysRoom"), nullptr) << "it lies beyond the corridor";
  game.hands.Press("Reception");
  EXPECT_EQ(game.progress().curloc, Place::HotelFront);

  // A place that is both visited and accessible is travelled to, and the map closes by itself.
  game.hands.Press("SundialCourt");
  game.Run(1);
  EXPECT_EQ(game.progress().curloc, Place::SundialCourt);
  EXPECT_EQ(DialogName(), "");

  // At LibraryDoor the same button opens the other map. The door has no entry of its own name
  // here: the mark for the player's position sits on LibrarySquare.
  game.progress().locvisited[Place::FactoryYard] = true;
  game.Visit(Place::LibraryDoor);
  game.hands.Press("MapButton");
  EXPECT_EQ(DialogName(), "OmbrelMap");
  EXPECT_NE(Hands::FindControl("LibrarySquare/Here"), nullptr);
  EXPECT_TRUE(Hands::CanReach(*Hands::FindControl("LibrarySquare")));
}

TEST_F(Mouse, AHintOpensTheMapOnlyForAFarPlace) {
  Game& game = Start({.arrange = AtStep(AC::AC_USE_100_006, Place::HotelFront)});
  game.progress().ldetshow[kTobysDoor] = true;
  game.hands.Press("HintButton");
  const auto map = engine::FindFirst<NavigationMap>();
  ASSERT_TRUE(map);
  // Three hops lead to the target, so three link lines must stand out below. They are counted by
  // comparing with the first line, which works only as long as that line is not part of the route.
  EXPECT_EQ(map->GetHopCountToHintTarget(), 3);
  EXPECT_NE(Hands::FindControl("TobysRoom/Goal"), nullptr);
  const auto lines = game.Find("Links").GetAllInChildren<engine::Image>();
  EXPECT_EQ(std::ranges::count_if(lines, [&](auto* line) { return line->color != lines[0]->color; }), 3);

  // Asking again while the map is open must not stack a second one on top of it.
  game.Press(Key::F1);
  game.Step(2);
  EXPECT_EQ(engine::FindAll<NavigationMap>().size(), 1U);

  // From the corridor the target is close enough for the hint to do without the map.
  game.hands.Press("HotelCorridor");
  game.Run(2);
  game.hands.Press("HintButton");
  EXPECT_EQ(DialogName(), "");

  // From Reception the way leads back, so the hint lights the arrow at the back button.
  game.Visit(Place::Reception);
  game.Press(Key::F1);
  game.Step(2);
  EXPECT_TRUE(game.Get<engine::Image>("BackHintArrow").enabled());
  game.Press(Key::F2);
  game.Run(0.3);
  EXPECT_EQ(DialogName(), "");
}

TEST_F(Mouse, TheMapsHoldEveryPlaceThatIsWalkedToButNoneWhereAGameCouldBeWonTwice) {
  Game& game = Start({.arrange = KnowTheTown});
  game.progress().locvisited.fill(true);
  for (const char* name : {"TownMap", "OmbrelMap"}) {
    // The maps are built straight from their templates, so the controller is handed over here,
    // before the first step runs them.
    engine::Template{name}.Instantiate(&game.Find("Dialogs")).Get<NavigationMap>()->game =
        game::GameController::_instance;
  }
  game.Step();
  const auto places = engine::FindAll<MapElement>();
  // Both maps are open at once, so a count of 1 means that the location of each action belongs to
  // exactly one element across the two. Zero would be a place without an entry, two an ambiguous
  // one.
  for (const auto& step : AC::ACTION) {
    const auto matches = [&](const auto& place) { return place->MatchesLocationIndex(step.location); };
    EXPECT_EQ(std::ranges::count_if(places, matches), 1) << step.location;
  }
  for (const auto& place : places) {
    EXPECT_THAT(place->locationIndex, testing::Not(testing::AnyOf(49, 54, 60, 61, 66, 75, 79, 87, 90, 91)));
  }
}

TEST_P(Play, TheMapIsLockedAtFirstAndBackWhereThereIsNoWayBack) {
  Game& game = Start({.arrange = [](Progress& p) { p.curloc = Place::RavenLane; }});
  game.hands.Press("MapButton");
  game.Press(Key::F2);
  // One check covers both ways of asking, the button and the F2 key.
  EXPECT_EQ(DialogName(), "");
  game.hands.Press("BackButton");
  game.Settle();
  EXPECT_EQ(game.progress().curloc, Place::HotelFront);
  // The reference is kept for the rest of the test, so it also follows the button through the
  // closeup below.
  const auto& back = *Hands::FindControl("BackButton")->Get<engine::Button>();
  EXPECT_FALSE(back.enabled());

  OpenShopWindow(game);
  game.hands.Press("BackButton");
  game.Settle();
  EXPECT_FALSE(game.gc().IsCloseupActive()) << "a closeup is closed all the same";
  EXPECT_FALSE(back.enabled());
}

TEST_F(Mouse, EscapeWorksWhereverTheMouseRests) {
  constexpr int kPolisher = 179, kItsBrushes = 15;
  Game& game = Start({.arrange = KnowTheTown});
  game.Visit(Place::HotelCorridor);
  game.ClickDetail(kPolisher);
  game.Settle();
  // The mouse rests on a detail of the closeup, and further down on the first valve of a minigame,
  // 20 units in from its position. Neither may swallow the key.
  game.MoveMouse(Hands::ScreenOf(game.PointOn(kItsBrushes)));
  game.Press(Key::Escape);
  game.Settle();
  EXPECT_FALSE(game.gc().IsCloseupActive());

  game.Visit(Place::BoilerRoom);
  game.MoveMouse(Hands::ScreenOf(world::MG::MG16_VALVEPOS[0] + 20.F));
  game.Press(Key::Escape);
  game.Settle();
  EXPECT_EQ(game.progress().curloc, Place::TheatreFoyer);
}

TEST_F(Mouse, EscapeClosesThenDropsThenWalksBack) {
  Game& game = Start({.arrange = [](Progress& p) { p.curloc = Place::RavenLane; }, .items = {{Item::Coin}}});
  // The item is taken in hand before the menu opens, which gives Escape three things to undo.
  game.hands.TapItem(Item::Coin);
  game.hands.Press("MenuButton");
  const auto escape = [&] {
    game.Press(Key::Escape);
    game.Run(0.3);
  };
  // Each press undoes one layer only: first the menu goes and the item stays in hand, then the
  // item is dropped without leaving the lane, and only the third press walks back.
  escape();
  EXPECT_EQ(DialogName(), "");
  EXPECT_TRUE(game.gc().IsInventoryItemSelected());
  escape();
  EXPECT_FALSE(game.gc().IsInventoryItemSelected());
  EXPECT_EQ(game.progress().curloc, Place::RavenLane);
  escape();
  EXPECT_EQ(game.progress().curloc, Place::HotelFront);
}

TEST_F(Mouse, TheStripUnderThePictureWalksBackAndLeavesOtherCursorsAlone) {
  Game& game = Start({.arrange = [](Progress& p) { p.curloc = Place::RavenLane; }});
  game.MoveMouse(Hands::ScreenOf(game.Find("BackStrip")));
  game.Step(2);
  EXPECT_EQ(game.gc().cursor.cursind, 9);
  game.hands.Press("BackStrip");
  game.Settle();
  EXPECT_EQ(game.progress().curloc, Place::HotelFront);
  // The counterpart to the strip: over a detail the cursor must be the detail's 13 and not the 9
  // of walking back.
  game.MoveMouse(Hands::ScreenOf(game.PointOn(kShopWindow)));
  game.Step(2);
  EXPECT_EQ(game.gc().cursor.cursind, 13);
}

TEST_P(Play, ZoomKeepsItsFocusPansWithinThePictureAndEndsForACloseup) {
  Game& game = Start();
  const engine::Camera& camera = *engine::Camera::Main();
  const float fullSize = camera.size;
  const Vec2 focus = Hands::ScreenOf(game.PointOn(kShopWindow));
  // The design point under the focus before zooming. Converting the same screen point again
  // afterwards tells how far the picture slid under it.
  const Vec2 before = Hands::DesignOf(focus);
  if (game.hands.UsesTouch()) {
    game.hands.Pinch(focus, 200, 900);
  } else {
    game.MoveMouse(focus);
    game.Scroll(2);
  }
  EXPECT_LT(camera.size, 0.6F * fullSize);
  EXPECT_LT(glm::distance(Hands::DesignOf(focus), before), 30);

  const Vec2 middle = engine::Screen::Size() / 2.F;
  const Vec2 corner = middle * Vec2(0.7F, -0.6F);
  // Screen y grows upwards, so these drags pull the picture right and down, towards its upper left
  // corner. Six of them go further than there is picture, which puts the limit to the test: the
  // top edge must stop at the top of the screen.
  for (int drag = 0; drag < 6; ++drag) game.hands.DragScreen(middle, middle + corner);
  const Vec2 topLeft = Hands::ScreenOf({0, 0});
  EXPECT_GE(topLeft.x, -1);
  EXPECT_NEAR(topLeft.y, engine::Screen::Size().y, 1);
  EXPECT_FALSE(game.gc().IsCloseupActive()) << "neither a pinch nor a pan is a click";

  // Pans back by half steps until the window lies left of 80% of the screen's width and above 30%
  // of its height, where it can be clicked.
  while (Hands::ScreenOf(before).x > 1.6F * middle.x || Hands::ScreenOf(before).y < 0.6F * middle.y) {
    game.hands.DragScreen(middle, middle - corner / 2.F);
  }
  OpenShopWindow(game);
  EXPECT_TRUE(game.gc().IsCloseupActive());
  game.Run(0.4);
  // An exact comparison, since the camera has to return to its full size and not merely come near
  // it.
  EXPECT_EQ(camera.size, fullSize);
}

TEST_P(Play, ADialogBlocksClicksAndZoom) {
  Game& game = Start();
  // Both points are taken before the dialog opens, so the taps go exactly where the details would
  // react.
  const Vec2 door = Hands::ScreenOf(game.PointOn(kHotelDoor));
  const Vec2 window = Hands::ScreenOf(game.PointOn(kShopWindow));
  const float fullSize = engine::Camera::Main()->size;
  game.hands.Tap({500, 20});
  engine::Template{"TutorialDialog"}.Instantiate(&game.Find("Dialogs"));
  game.Step();
  game.hands.TapScreen(door);
  game.hands.TapScreen(window);
  if (game.hands.UsesTouch()) game.hands.Pinch(door, 200, 900);
  game.Scroll(2);
  // Each check answers one of the attempts: the door would change the place, the window would open
  // a closeup, and the pinch or scroll would change the camera size.
  EXPECT_EQ(game.progress().curloc, Place::HotelFront);
  EXPECT_FALSE(game.gc().IsCloseupActive());
  EXPECT_EQ(engine::Camera::Main()->size, fullSize);
}

TEST_P(Play, RemarksTimeOutAndDialogueStaysUntilItIsCleared) {
  Game& game = Start();
  // A reference and not a copy, so each check below reads the current value.
  const float& alpha = game.Get<engine::CanvasGroup>("MessagePanel").alpha;
  // Shown for 5 s: still opaque at 4.5 s and gone at 6 s.
  game.gc().messages.ShowMsg(49, false, false, 5);
  game.Run(4.5);
  EXPECT_EQ(alpha, 1);
  game.Run(1.5);
  EXPECT_EQ(alpha, 0);

  for (const auto& [line, skippable] : {std::pair{17, true}, {10, false}}) {
    game.gc().messages.ShowMsg(line, true, false, -1);
    game.Run(10);
    EXPECT_EQ(KeyShownBy("Dialogue"), fmt::format("msg{:03}", line));
    EXPECT_TRUE(Hands::CanReach(*Hands::FindControl("Dialogue")));
    EXPECT_EQ(Hands::FindControl("Continue") != nullptr, skippable);
  }
  game.gc().messages.ClearMsg();
  EXPECT_EQ(Hands::FindControl("Dialogue"), nullptr);
}

TEST_F(Mouse, AchievementsAreRecordedButNotTheStepsTowardsThem) {
  Game& game = Start();
  const auto record = engine::FindFirst<OmbrelAchievementManager>();
  // Both names take the same path. The one with the leading underscore is a step and must not show
  // up as an achievement.
  for (const char* name : {"_ring_01", "check_in"}) game.gc().notify._UnlockAchievement(name);
  EXPECT_TRUE(record->IsAchievementUnlocked("check_in"));
  EXPECT_FALSE(record->IsAchievementUnlocked("_ring_01"));
}

}  // namespace
}  // namespace interface
