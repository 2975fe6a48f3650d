// Languages, markup, line breaking and the drawing of letters.
#include "engine/localization.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "engine/ui/label.h"
#include "engine/ui_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Text = UiFixture;

// The laid-out letters, with "|" where a line ends.
std::string Lines(const TextLayout& layout) {
  std::u32string text;
  for (std::size_t i = 0; i < layout.letters.size(); ++i) {
    // A line end is recognised by a change of pen height between neighbours, so this relies on the
    // letters of one line having exactly equal heights.
    if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) text += U'|';
    text += layout.letters[i].letter.code;
  }
  return EncodeUtf8(text);
}

// The style goes to both stages, the reading of the markup and the layout. Callers run Show first,
// if only with an empty canvas, so that an app with fonts exists.
TextLayout LayOut(std::string_view text, Vec2 box, TextStyle style = {}, TextOrder order = TextOrder::AsGiven) {
  return LayOutText(ReadMarkup(text, style), style, box, order);
}

TEST_F(Text, BoundLabelsFollowTheLanguageAndFallBackToEnglish) {
  pack.Write("texts/en/a.xml", R"(<Texts><Text key="hello">Hello</Text><Text key="long">
      One <b>two</b> <color value="#ff0000">three</color> <br/> four
    </Text></Texts>)");
  pack.Write("texts/de/a.xml", R"(<Texts><Text key="hello">Grüß dich</Text></Texts>)");
  pack.Write("texts/de/b.xml", "<Texts>\n<Text key=></Texts>");
  Show(R"(<Object name="Label"><Label key="hello"/></Object>)");
  EXPECT_EQ(app->Get<Label>("Label").text(), "Hello");

  Localization::SetLanguage("de");
  // An unknown language is ignored, so German stays.
  Localization::SetLanguage("xx");
  EXPECT_EQ(app->Get<Label>("Label").text(), "Grüß dich");
  // German lacks this key, so the English text is used. The indentation and the blanks around
  // <br/> are dropped, and the value attribute turns into the short <color=...> form.
  EXPECT_EQ(Localization::Translate("long"), "One <b>two</b> <color=#ff0000>three</color>\nfour");
  EXPECT_EQ(Localization::Translate("absent"), std::nullopt);
  EXPECT_THAT(app->Errors(), ElementsAre(HasSubstr("texts/de/b.xml:2")));
  // The expected error has to go, since TearDown fails on a log that still holds one.
  app->ClearLog();
}

TEST(Language, IsKeptForTheNextRun) {
  support::Pack pack;
  const support::TempFolder data;
  for (const char* file : {"texts/en/a.xml", "texts/de/a.xml"}) pack.Write(file, "<Texts/>");
  // Both runs share the data folder, and the first app is gone before the second starts. The
  // second can know "de" only from what the first one saved.
  for (const char* expected : {"en", "de"}) {
    const support::App app(pack, {.dataFolder = data.path()});
    EXPECT_EQ(Localization::Language(), expected);
    Localization::SetLanguage("de");
  }
}

TEST_F(Text, MarkupStylesLettersAndAnythingElseIsShown) {
  Show("");
  // The b sits inside three tags and takes something from each; the c comes after they are closed
  // and is plain again, with no colour set.
  const auto letters = ReadMarkup("<b>a<color=#ff0000><size=50%>b</size></color></b>c", {});
  ASSERT_EQ(letters.size(), 3);
  EXPECT_EQ(letters[1].face, Face::Bold);
  EXPECT_EQ(letters[1].scale, 0.5F);
  EXPECT_EQ(letters[1].color, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(letters[2].face == Face::Regular && letters[2].scale == 1 && !letters[2].color);

  // A tag with a bad colour and one without its end are shown as typed.
  EXPECT_EQ(Lines(LayOut("1 < 2 <color=x> <b", {900, 99})), "1 < 2 <color=x> <b");
  EXPECT_EQ(Lines(LayOut("<b>Al</b>", {900, 99}, {.rich = false})), "<b>Al</b>");
  // The stray byte and the cut-off sequence become one replacement character each.
  EXPECT_EQ(Lines(LayOut("a\xff\xc3", {900, 99})), "a\uFFFD\uFFFD");
}

TEST_F(Text, LinesBreakBetweenWordsAndShrinkBeforeTheyAreClipped) {
  Show("");
  // A hyphen stays at the end of its line, while a space at a break disappears.
  EXPECT_EQ(Lines(LayOut("the lamp-lighter came\nby", {130, 999})), "the lamp-|lighter|came|by");
  // A single word wider than the box has nowhere to break.
  EXPECT_TRUE(LayOut("Lampenanzünder", {130, 999}).clipped);
  EXPECT_TRUE(LayOut("two\nlines", {130, 40}).clipped);

  const TextLayout shrunk = LayOut("Lampenanzünder", {130, 999}, {.minSize = 10});
  EXPECT_FALSE(shrunk.clipped);
  EXPECT_EQ(shrunk.lines, 1);
  // Close to the full 130, so the text shrank no further than it had to.
  EXPECT_GT(shrunk.extent.x, 120);
}

TEST_F(Text, RightToLeftIsReversedLineByLineWithItsDigitsInOrder) {
  Show("");
  // The Hebrew letters change places but 12 stays 12, and the Latin line is untouched.
  EXPECT_EQ(FixRightToLeft("\u05d0\u05d1 12\nab"), "12 \u05d1\u05d0\nab");
  const TextLayout layout = LayOut("\u05d0\u05d1 \u05d2\u05d3", {40, 999}, {}, TextOrder::Logical);
  // Lines are broken in reading order and reversed afterwards. Reversing first would put the
  // second word on the first line.
  EXPECT_EQ(Lines(layout), "\u05d1\u05d0|\u05d3\u05d2");
  EXPECT_EQ(layout.letters[0].letter.face, Face::Fallback);
}

TEST_F(Text, LettersAreDrawnPixelForPixelInOneBatchAndOnlyOnce) {
  Show(R"(<Object name="Label"><Label text="Wickmere at dusk" outline="1"/></Object>)", platform::Device::Phone());
  app->Draw();
  const DrawList picture = app->Draw();
  ASSERT_EQ(picture.batches().size(), 1);
  // The text has 14 letters without its spaces, and the outline adds a second quad for each.
  EXPECT_EQ(picture.quads().size(), 2 * 14);
  const auto atlasWidth = static_cast<float>(picture.batches()[0].texture->width());
  for (const Quad& quad : picture.quads()) {
    EXPECT_NEAR(quad.corners[0].x, std::round(quad.corners[0].x), 0.01);
    // The width in pixels equals the width in atlas texels, so a letter is copied at its own size,
    // and the whole-number position above keeps it sharp.
    EXPECT_NEAR(quad.corners[1].x - quad.corners[0].x, quad.uv.width * atlasWidth, 0.01);
  }
  app->Step();
  EXPECT_TRUE(app->Draw() == picture);
}

}  // namespace
}  // namespace engine
