// Every screen of the front end fits every device in every language; and the small components that no screen uses.
#include "engine/find.h"
#include "engine/localization.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "menus/front_end.h"

namespace menus {
namespace {

using engine::FindAll;
using engine::Localization;
using platform::Device;

// Visits the screens on each pairing of three devices and two languages, and after each press
// checks the labels and controls that exist at that moment. Dialogs are therefore covered while
// open, provided the pressed names lead through them in order. The last test works without the
// shipped scenes: it builds a small pack of its own for components that need a made-up scene.
class Screens : public FrontEnd {
 protected:
  static void ExpectAllFits() {
    for (const auto& label : FindAll<engine::Label>()) {
      EXPECT_FALSE(label->IsClipped()) << label->object().path() << ": " << label->text();
    }
    const engine::Rect safe = engine::Screen::SafeArea();
    for (const auto& control : FindAll<engine::Control>()) {
      // Controls named Shade are exempt from staying inside the safe area.
      if (control->object().name() == "Shade") continue;
      const engine::Rect area = engine::UiRect::Of(control->object()).screenRect();
      // Both corners are moved inwards by one pixel, which forgives a control that sticks out by
      // less through rounding.
      EXPECT_TRUE(safe.Contains(area.min() + 1.F) && safe.Contains(area.max() - 1.F)) << control->object().path();
    }
  }

  void PressAndCheck(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
      Press(control);
      ExpectAllFits();
    }
  }
};

TEST_F(Screens, TextsFitTheirLabelsAndControlsTheSafeArea) {
  // The name brings up the Cheats button, so its place in the menu is checked as well.
  WriteSave("player1.xml", {{"p0_name", "mobwinzerk"}, {"game_finished", "1"}});
  for (const Device& device : {Device::Desktop(), Device::Tablet(), Device::Phone()}) {
    for (const char* language : {"en", "de"}) {
      // Names the failing combination by screen width and language.
      SCOPED_TRACE(std::to_string(device.screen.width) + language);
      Launch("MainMenu", device);
      Localization::SetLanguage(language);
      // Each dialog is closed again before the next one is needed; the Yes answers the question
      // that Play asks here.
      PressAndCheck({"MoreGames", "Close", "Play", "Yes", "Normal", "Hard", "Cancel"});
      app->Load("ExtrasMenu");
      PressAndCheck({"Replay", "Ok", "Support", "No"});
      // Fifteen presses lead from the first of the 16 scenes to the last, and one more tries to go
      // past it.
      for (int i = 0; i < 16; ++i) PressAndCheck({"Next"});
      for (const char* scene : {"CheatMenu", "Credits"}) {
        app->Load(scene);
        ExpectAllFits();
      }
      app->Load("Intro");
      // Puts each subtitle of the language into the one label of the intro, which saves playing
      // the videos.
      for (const std::string& key : Localization::Keys(language)) {
        if (!key.starts_with("sub_")) continue;
        app->Get<engine::Label>("Subtitle").SetKey(key);
        ExpectAllFits();
      }
      EXPECT_THAT(app->Warnings(), testing::IsEmpty());
    }
  }
}

TEST(SmallComponents, ImagesFollowTheLanguageAndGiveWay) {
  support::Pack pack;
  pack.AddPng("gfx/plain", 1, 1);
  pack.AddPng("gfx/german", 1, 1);
  // A text file for each language, empty of texts, is enough for the pack to offer it.
  for (const std::string language : {"de", "fr"}) pack.Write("texts/" + language + "/a.xml", "<Texts/>");
  pack.AddScene("Test", R"(
    <Object name="Rival"><Image/></Object>
    <Object name="Sign"><Image/><MutuallyExclusiveImage self="." targets="Rival" controlChildren="true"/>
      <LocalizedImage defaultImage="plain"><Localized locale="de" image="german"/></LocalizedImage>
      <Object name="Icon"><Image/></Object>
    </Object>)");
  support::App app(pack, {.registry = app::MakeRegistry()});
  app.Load("Test");
  const auto& sign = app.Get<engine::Image>("Sign");
  // German has a picture of its own; French has none and falls back to the default image.
  for (const auto& [language, picture] : {std::pair{"de", "german"}, {"fr", "plain"}}) {
    Localization::SetLanguage(language);
    app.Step();
    EXPECT_EQ(sign.sprite->name(), picture);
  }

  EXPECT_FALSE(sign.enabled() || app.Get<engine::Image>("Icon").enabled());
  app.Get<engine::Image>("Rival").SetEnabled(false);
  // The components look at their rival during a step, so the sign and its child icon return after
  // this one.
  app.Step();
  EXPECT_TRUE(sign.enabled() && app.Get<engine::Image>("Icon").enabled());
}

}  // namespace
}  // namespace menus
