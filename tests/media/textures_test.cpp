// Where textures come from, and when the cache lets them go.
#include "engine/localization.h"
#include "media/fixture.h"
#include "media/textures_container.h"

namespace media {
namespace {

class TexturesTest : public MediaFixture {
 protected:
  static const TzTexture* Get(std::string_view name) { return TexturesContainer::Get(name, 3, 3, true); }
};

TEST_F(TexturesTest, ATextureGoesAtThePurgeAfterItsLastSprite) {
  Start();
  const Sprite first = Make(), second = Make();
  // A weak pointer, so that the test itself does not keep the texture alive.
  const std::weak_ptr<engine::Texture> texture = first->m_Texture;
  SM::DestroySprite(first);
  // This purge must spare the texture, as the second sprite still uses it. Once that sprite is
  // gone too, the texture stays until the next purge.
  TexturesContainer::Purge();
  SM::DestroySprite(second);
  app->Step();
  EXPECT_FALSE(texture.expired());
  TexturesContainer::Purge();
  EXPECT_TRUE(texture.expired());
}

TEST_F(TexturesTest, SceneListsComeFirstAndLanguageBeforeResolution) {
  for (const char* name :
       {"list/LBG012.hd", "list/LBG012_de", "list/dummyInventorySprite", "loc/LBG012", "inv/IO_042"}) {
    pack.AddPng(std::string("gfx/") + name, 4, 4);
  }
  pack.Write("texts/en/a.xml", "<Texts/>");
  pack.Write("texts/de/a.xml", "<Texts/>");
  Start(R"(<OrvaneTextureWrapper Textures="list/LBG012 list/LBG012_de list/dummyInventorySprite"/>)");
  engine::Localization::SetLanguage("en");
  // The scene's list is matched by the last part of the name, so loc/LBG012 yields the list's .hd
  // picture with scale 2 and not the plain file in loc.
  EXPECT_EQ(Get("loc/LBG012")->tex->name(), "LBG012.hd");
  EXPECT_EQ(Get("loc/LBG012")->scale, 2);
  EXPECT_EQ(Get("inv/IO_042")->tex->name(), "dummyInventorySprite");

  // Empties the cache, so that the name is looked up afresh for the new language.
  TexturesContainer::Clear();
  engine::Localization::SetLanguage("de");
  EXPECT_EQ(Get("loc/LBG012")->tex->name(), "LBG012_de");

  TexturesContainer::Clear();
  app->Load("Empty");
  // Without a scene list the placeholder no longer stands in, and the picture's own file is used.
  EXPECT_EQ(Get("inv/IO_042")->tex->name(), "IO_042");
}

TEST_F(TexturesTest, EncodedPicturesHaveTheirEdgesBledIntoThePadding) {
  const auto paint = [](int x, int y) {
    // Each opaque pixel carries its own position as its colour, so the checks can tell which
    // neighbour was copied into the clear fourth row and column.
    return x < 3 && y < 3 ? engine::Pixel{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9, 255} : engine::Pixel{};
  };
  pack.AddPng("source", 4, 4, paint);
  pack.Write("gfx/padded.bytes", pack.Read("source.png"));
  pack.Write("gfx/broken.bytes", "no picture");
  pack.AddWav("gfx/sound", 0.1);
  Start();
  const engine::TexturePtr texture = Get("padded")->tex;
  EXPECT_EQ(texture->At(1, 3), paint(1, 2));
  EXPECT_EQ(texture->At(3, 0), paint(2, 0));
  EXPECT_EQ(texture->At(3, 3), paint(2, 2));

  // Undecodable bytes give a null result and one logged error that names the file, whereas a name
  // that belongs to a sound throws.
  EXPECT_EQ(Get("broken"), nullptr);
  EXPECT_THAT(app->Errors(), testing::ElementsAre(testing::HasSubstr("broken.bytes")));
  EXPECT_THROW(Get("sound"), engine::ContentError);
}

}  // namespace
}  // namespace media
