// The lists of pictures and videos that a location scene brings along.
#pragma once

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/texture.h"
#include "engine/video.h"

namespace media {

// <OrvaneTextureWrapper Textures="gfx/loc/LBG000 gfx/limg/LI166"/>
class OrvaneTextureWrapper final : public engine::Component {
 public:
  void Bind(engine::Binder& bind) override;

  // Looks for the last part of the path in all loaded lists: first in the current language ("LBG012_de"), then plain.
  static engine::TexturePtr TryGetSpriteTexture(std::string_view path);
  // Looks for one name, double resolution first. `path` and `kind` only go into the log.
  static engine::TexturePtr TryGetSprite(std::string_view name, std::string_view path, std::string_view kind);

  std::vector<engine::TexturePtr> Textures;

 private:
  void OnCreate() override;
};

// <OrvaneVideoWrapper Videos="video/lv037 video/shears"/>
class OrvaneVideoWrapper final : public engine::Component {
 public:
  void Bind(engine::Binder& bind) override;

  // Looks in the list created last, which is the only source of a video sprite's clip. Warns when there is none.
  static engine::VideoClipPtr TryGetVideoClip(std::string_view path);

  std::vector<engine::VideoClipPtr> Videos;

 private:
  void OnCreate() override;
  engine::VideoClipPtr Find(std::string_view name) const;
};

}  // namespace media
