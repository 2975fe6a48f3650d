// Small components that carry the language, the volumes or the version over to something in their scene.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"
#include "menus/fwd.h"

namespace menus {

// <LocalizedImage defaultImage="ui/sign"><Localized locale="de" image="ui/sign_de"/></LocalizedImage>
class LocalizedImage final : public engine::Component {
 public:
  struct LocalizedImageData {
    std::string locale;
    engine::TexturePtr image;

    void Bind(Binder& bind);
  };

  void Bind(Binder& bind) override;

 private:
  void Update() override;

  engine::TexturePtr defaultImage;
  std::vector<LocalizedImageData> localizedImages;
  std::string prevLocale = "undefined";
};

// Keeps the mixer at the volumes of the global settings.
class VolumeSettingsSetter final : public engine::Component {
 public:
  static void TrySet(std::string_view group);

 private:
  void OnCreate() override { Update(); }
  void Update() override;
};

// A video's own sound goes round the mixer, so it is given the master volume, once.
class VideoVolumeSetter final : public engine::Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  Handle<engine::VideoPlayer> player;
};

class GameVersionLabel final : public engine::Component {
 public:
  static constexpr std::string_view kVersionResource = "pim23_version";

  // Throws when the pack has no version text.
  static const std::string& GetGameVersionString();

  void Bind(Binder& bind) override;

 private:
  void Start() override;

  Handle<engine::Label> target;
};

}  // namespace menus
