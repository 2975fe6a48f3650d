// A small stage for the media layer: real files, a camera over design space and a stand-in for the controller.
#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/resources.h"
#include "media/components.h"
#include "media/sprite_manager.h"
#include "support/app.h"

namespace media {

class TestHost final : public engine::Component, public Host {
 public:
  float FrameTime() const override { return engine::Clock::Delta(); }
  bool IsGamePaused() const override { return paused; }
  bool IsOldGuiDisabled() const override { return true; }
  engine::MixerGroup EffectsGroup() const override { return engine::MixerGroup::Effects; }
  std::vector<Sprite>& PreparingVideos() override { return preparing; }

  bool paused = false;
  std::vector<Sprite> preparing;
};

class MediaFixture : public testing::Test {
 protected:
  // Call once the test has put its own files into the pack. `lists` are further components of the scene.
  void Start(const std::string& lists = "") {
    pack.AddPng("gfx/white", 256, 128);
    pack.AddTemplates(R"(
        <Template name="Sprite"><Object><QuadRenderer/><TzSprite/></Object></Template>
        <Template name="Video"><Object><QuadRenderer/><AudioSource/><VideoTexture/><TzSprite/></Object></Template>
        <Template name="Sound"><Object><AudioSource/><Sound/></Object></Template>)");
    pack.AddScene("Empty", "");
    pack.AddScene("Stage", R"(
        <Object name="Camera"><Camera size="384"/></Object>
        <Object name="Root" position="-512 384" scale="1 -1"><Instantiator Target="."/><SM/>)" +
                               lists + "</Object>");
    engine::Registry registry;
    RegisterComponents(registry);
    app.emplace(pack, support::AppOptions{.registry = registry});
    app->Load("Stage");
    host = &app->Find("Root").Add<TestHost>();
    SM::GC() = host;
    album = SM::CreateAlbum(3);
  }

  Sprite Make(std::string_view texture = "white", float width = 64, float height = 64, int frame = 0) {
    return SM::CreateSprite({"Sprite"}, texture, width, height, frame, album);
  }

  // What the player sees at a point of design space.
  engine::Pixel Seen(float x, float y) { return app->PixelAt({x, 768 - y}); }

  support::Pack pack;
  std::optional<support::App> app;
  TestHost* host = nullptr;
  AlbumHandle album;
};

}  // namespace media
