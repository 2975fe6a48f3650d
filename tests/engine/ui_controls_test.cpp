// A scene from XML is clicked, dragged, scrolled and typed into.
#include "engine/gui.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UiControls = UiFixture;

// The tests build widgets from XML with Show, send mouse, touch and keyboard input through the
// app, and read the outcome from notes, rectangles and pixels. An attribute such as
// onClick="Canvas.Note(ok)" leads to the Journal on the canvas, and Notes returns its entries and
// empties it, so a later check starts from nothing. Targets are usually given as the Middle of an
// object, in screen pixels counted from the bottom left. This corner is kept free of widgets, for
// ending a drag or clicking on nothing.
constexpr Vec2 kCorner{5, 5};

TEST_F(UiControls, AButtonIsClickedThroughItsChildrenAndShowsItsState) {
  Show(
      R"x(<Object name="Ok"><Rect size="100 40"/><Button onClick="Canvas.Note(ok)"/><Object><Image/></Object></Object>)x");
  // The wait lets a colour change finish before the pixel is read.
  const auto brightness = [&] {
    app->Run(0.2);
    return app->PixelAt(Middle("Ok")).r;
  };
  const int normal = brightness();
  app->MoveMouse(Middle("Ok"));
  EXPECT_GT(brightness(), normal);
  EXPECT_TRUE(EventSystem::IsPointerOverUi());
  app->MouseDown();
  EXPECT_LT(brightness(), normal);
  app->MouseUp();
  EXPECT_THAT(Notes(), ElementsAre("ok"));

  // Released away from the button, the press must not count as a click. The empty Notes below
  // covers this as well as the click on the disabled button.
  app->Drag(Middle("Ok"), kCorner);
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
  app->Get<Button>("Ok").SetInteractable(false);
  app->Click(Middle("Ok"));
  EXPECT_THAT(Notes(), IsEmpty());
}

TEST_F(UiControls, WhatLiesOnTopTakesThePointerUnlessItsGroupLetsItThrough) {
  // The veil's image is fully transparent and still takes the click: what counts is that it lies
  // there, not that it can be seen.
  Show(R"x(<Object name="Ok"><Rect size="100 40"/><Image/><Button onClick="Canvas.Note(ok)"/></Object>
           <Object name="Veil"><CanvasGroup/><Object><Image color="#00000000"/></Object></Object>)x");
  app->Click(Middle("Ok"));
  EXPECT_THAT(Notes(), IsEmpty());
  app->Get<CanvasGroup>("Veil").blocksRaycasts = false;
  app->Click(Middle("Ok"));
  EXPECT_THAT(Notes(), ElementsAre("ok"));
}

TEST_F(UiControls, ATapActsOnceAndLeavesNothingHovering) {
  Show(R"(<Object name="Pad"><Rect size="100 100"/><Image/><PointerJournal/></Object>)");
  app->TouchDown(Middle("Pad"));
  EXPECT_TRUE(EventSystem::IsPointerOverUi(0));
  app->TouchUp(Middle("Pad"));
  // In the frame of the release the touch still counts as over the interface, so code that asks
  // then gets the right answer. The exit follows within the next steps.
  EXPECT_TRUE(EventSystem::IsPointerOverUi(0));
  app->Step(3);
  EXPECT_THAT(Notes("Pad"), ElementsAre("enter", "down", "up", "click", "exit"));
  // Neither the touch nor the pointer asked for without an id may be left hovering.
  EXPECT_FALSE(EventSystem::IsPointerOverUi(0) || EventSystem::IsPointerOverUi());
}

TEST_F(UiControls, AButtonMayDestroyItselfWhenClicked) {
  Show(R"(<Object name="Ok"><Rect size="100 40"/><Image/><Button/><PointerJournal/></Object>)");
  auto& button = app->Get<Button>("Ok");
  // The object dies while its own click is being delivered, with a PointerJournal on it as a
  // further receiver.
  button.onClick.Connect(button, [&] { button.object().Destroy(); });
  app->Click(Middle("Ok"));
  app->Step();
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
  EXPECT_THAT(app->Draw().quads(), IsEmpty());
}

TEST_F(UiControls, SlidersSnapAndTogglesFlip) {
  Show(R"x(<Object name="Slider"><Rect size="200 20"/><Image/>
             <Slider max="2" whole="true" handle="Knob" onValueChanged="Canvas.Note(moved)"/>
             <Object name="Knob"><Rect size="20 20"/><Image/></Object></Object>
           <Object name="Toggle"><Rect at="0 100" size="20 20"/><Image/>
             <Toggle check="Tick" onValueChanged="Canvas.Note(flipped)"/><Object name="Tick"/></Object>)x");
  // The drop is 30 to the right of the middle, where 1 is still the nearest of 0, 1 and 2, so the
  // knob returns to the middle. It is also 60 off the 20 high bar, which must not end the drag.
  app->Drag(Middle("Knob"), Middle("Slider") + Vec2(30, 60));
  EXPECT_EQ(app->Get<Slider>("Slider").value(), 1);
  EXPECT_EQ(Middle("Knob"), Middle("Slider"));
  EXPECT_FALSE(app->Find("Tick").activeSelf());
  app->Click(Middle("Toggle"));
  EXPECT_TRUE(app->Find("Tick").activeSelf());
  EXPECT_THAT(Notes(), ElementsAre("moved", "flipped"));
}

TEST_F(UiControls, AFlickScrollsOnAndStopsAtTheEndWithoutClicking) {
  Show(R"x(<Object name="View"><Rect size="400 100"/><ScrollView content="Content" horizontal="true"/>
             <Object name="Content"><Rect anchor="left" pivot="left" size="1000 100"/><Image/>
               <Button onClick="Canvas.Note(item)"/></Object></Object>)x");
  const Vec2 middle = Middle("View");
  app->Click(middle + Vec2(250, 0));  // on the content, but outside the window
  // The swipe starts on the item's button, but moving the content turns the press into a drag, so
  // no click is noted.
  app->Swipe(middle, middle - Vec2(190, 30), 5);
  const Rect released = Area("Content");
  EXPECT_LT(released.x, Area("View").x - 100);
  app->Step(3);
  // The content keeps moving after the release.
  EXPECT_LT(Area("Content").x, released.x - 20);
  app->Run(2);
  // The window covers x 312 to 712 and the content is 1000 wide, so it can go no further left than
  // 712 - 1000 = -288.
  EXPECT_THAT(Area("Content"), Covers(-288, 334, 1000, 100));
  EXPECT_EQ(app->Get<ScrollView>("View").velocity, Vec2(0));
  EXPECT_THAT(Notes(), IsEmpty());

  app->Click(middle);
  EXPECT_THAT(Notes(), ElementsAre("item"));
  app->Scroll(100);
  EXPECT_FLOAT_EQ(Area("Content").x, Area("View").x);
}

TEST_F(UiControls, ADropdownOpensOnItsChoiceAndClosesEitherWay) {
  pack.AddTemplates(R"(
    <Template name="List"><Object><Rect size="0 90"/><Image/><ScrollView content="Items" vertical="true"/>
      <Object name="Items"><Rect anchor="top-stretch" pivot="top"/><Column fill="true"/><ContentFitter height="true"/>
      </Object></Object></Template>
    <Template name="Item"><Object><Rect size="0 30"/><Label raycast="true"/><Button/></Object></Template>)");
  Show(R"x(<Object name="Pick"><Rect size="200 30"/><Label raycast="true"/>
             <Dropdown caption="." list="List" item="Item" onValueChanged="Canvas.Note(chosen)"/></Object>)x");
  auto& dropdown = app->Get<Dropdown>("Pick");
  dropdown.SetOptions({"a", "b", "c", "d", "e", "f"});
  // Set without notice, so that the single "chosen" at the end comes from the click on "e".
  dropdown.SetValueWithoutNotify(5);
  app->Click(Middle("Pick"));
  // The list shows 90 / 30 = 3 of its 6 items. "e" is the fifth and can be hit only because the
  // list opens scrolled to the choice, "f".
  app->Click(Middle("e"));
  EXPECT_EQ(app->Get<Label>("Pick").text(), "e");
  EXPECT_FALSE(dropdown.isOpen());

  app->Click(Middle("Pick"));
  EXPECT_TRUE(dropdown.isOpen());
  // A click elsewhere closes the list and changes nothing, so no note follows.
  app->Click(kCorner);
  EXPECT_FALSE(dropdown.isOpen());
  EXPECT_THAT(Notes(), ElementsAre("chosen"));
}

TEST_F(UiControls, AnInputFieldEditsWholeCharactersWhileItHasTheFocus) {
  Show(R"(<Object name="Name"><Rect size="200 30"/><Label raycast="true"/>
            <InputField label="." maxLength="5" onValueChanged="Canvas.Note"/></Object>)");
  // Typed before the field has the focus, so it is dropped.
  app->Type("lost");
  app->Click(Middle("Name"));
  EXPECT_TRUE(app->platform().textInput);
  // The limit of 5 counts characters, not bytes, so the n is cut off and "Jürge" remains.
  app->Type("Jürgen");
  // Three steps left put the caret behind the ü, and Backspace removes that letter whole, both of
  // its bytes.
  for (int i = 0; i < 3; ++i) app->Press(Key::Left);
  app->Press(Key::Backspace);
  app->Type("ö");
  app->Click(kCorner);
  // The click on the corner took the focus away, so this key must change nothing.
  app->Press(Key::Backspace);
  EXPECT_THAT(Notes(), ElementsAre("Jürge", "Jrge", "Jörge"));
  EXPECT_FALSE(app->platform().textInput);
}

class Panel : public Component {
 public:
  float volume = 0;
  std::string name = "P";
  int presses = 0;
  TexturePtr front, back;

 private:
  void OnGui() override {
    Gui::DrawTexture({0, 0, 20, 20}, front);
    // A higher depth lies further back, so this picture ends up behind the first although it is
    // drawn later.
    Gui::SetDepth(10);
    Gui::DrawTexture({0, 0, 40, 40}, back);
    const GuiSkin skin{.thumb = {.padding = {.left = 20}}};
    // The widgets keep no value of their own here: the slider returns the new one, and it has to
    // be stored for the next call.
    volume = Gui::HorizontalSlider({100, 0, 220, 30}, volume, 0, 1, skin);
    if (Gui::Button({100, 100, 80, 30}, "Go", {})) ++presses;
    // Taking the focus in every call lets the test type without clicking the field first.
    Gui::Focus("name");
    name = Gui::TextField("name", {100, 200, 200, 30}, name, 3, skin);
  }
};

TEST_F(UiControls, ImmediateWidgetsCountFromTheTopAndDrawByDepth) {
  pack.AddPng("gfx/red", 2, 2, support::kRed);
  pack.AddPng("gfx/blue", 2, 2, support::kBlue);
  Show("");
  auto& panel = app->Find("Canvas").Add<Panel>();
  Parse("red", panel.front);
  Parse("blue", panel.back);

  app->Drag({110, 750}, {260, 650});  // leaves the slider, and ends on the button
  // The slider is 220 wide and the thumb 20, which leaves 200 to travel. The drag covers 260 - 110
  // = 150 of it, and 150 / 200 = 0.75.
  EXPECT_FLOAT_EQ(panel.volume, 0.75F);
  app->Click({120, 650});
  EXPECT_EQ(panel.presses, 1);
  app->Type("ippa");
  // "P" has room for two more of the letters before the limit of 3.
  EXPECT_EQ(panel.name, "Pip");
  // These rows are 10 and 30 pixels below the top of the 768 high screen. The first lies in both
  // pictures, the second just in the larger one.
  EXPECT_EQ(app->PixelAt({10, 758}), support::kRed);
  EXPECT_EQ(app->PixelAt({30, 738}), support::kBlue);
}

}  // namespace
}  // namespace engine
