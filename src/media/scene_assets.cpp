// The lists of pictures and videos that a location scene brings along.
#include "media/scene_assets.h"

#include <string>

#include "engine/binder.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/service.h"

namespace media {
namespace {

// Finds pictures and videos by name among the lists that scenes bring along. A list enters this
// shared record in its OnCreate, and the static lookups read it from there, so a scene's assets
// can be found once its list component exists. Pictures are sought in every list still alive,
// videos just in the newest. Handles turn null when their list goes, which the lookups test for.
struct LoadedLists {
  std::vector<engine::Handle<OrvaneTextureWrapper>> Instances;
  engine::Handle<OrvaneVideoWrapper> Instance;
};

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
std::string LastPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string Localized(std::string_view path) { return LastPart(path) + "_" + engine::Localization::Language(); }

// Names must match exactly, and the earliest created list wins when two hold the same name.
engine::TexturePtr FindTexture(std::string_view name) {
  for (const auto& list : engine::Service<LoadedLists>().Instances) {
    if (!list) continue;
    for (const engine::TexturePtr& texture : list->Textures) {
      if (texture && texture->name() == name) return texture;
    }
  }
  return nullptr;
}

}  // namespace

void OrvaneTextureWrapper::Bind(engine::Binder& bind) { bind.Field("Textures", Textures); }

void OrvaneTextureWrapper::OnCreate() {
  auto& lists = engine::Service<LoadedLists>().Instances;
  // Drops the lists of scenes that are gone, so the vector does not grow with every scene change.
  std::erase(lists, nullptr);
  lists.emplace_back(this);
}

engine::TexturePtr OrvaneTextureWrapper::TryGetSpriteTexture(std::string_view path) {
  // For "gfx/loc/LBG012" in German the order is LBG012_de.hd, LBG012_de, LBG012.hd, LBG012: a
  // localized picture in plain resolution beats an unlocalized HD one.
  const engine::TexturePtr localized = TryGetSprite(Localized(path), path, " localized ");
  return localized ? localized : TryGetSprite(LastPart(path), path, " ");
}

engine::TexturePtr OrvaneTextureWrapper::TryGetSprite(std::string_view name, std::string_view path,
                                                      std::string_view kind) {
  // The interface draws the inventory itself, so a scene may stand one picture in for all of the built-in bar's.
  if (name.starts_with("IO_")) name = "dummyInventorySprite";
  // `kind` brings its own spaces, hence the missing ones around the placeholder.
  if (engine::TexturePtr texture = FindTexture(std::string(name) + ".hd")) {
    engine::log::Info("Loaded{}HD texture: {}", kind, path);
    return texture;
  }
  engine::TexturePtr texture = FindTexture(name);
  if (texture) engine::log::Info("Loaded{}texture: {}", kind, path);
  return texture;
}

void OrvaneVideoWrapper::Bind(engine::Binder& bind) { bind.Field("Videos", Videos); }

void OrvaneVideoWrapper::OnCreate() { engine::Service<LoadedLists>().Instance = this; }

engine::VideoClipPtr OrvaneVideoWrapper::Find(std::string_view name) const {
  for (const engine::VideoClipPtr& clip : Videos) {
    if (clip && clip->name() == name) return clip;
  }
  return nullptr;
}

engine::VideoClipPtr OrvaneVideoWrapper::TryGetVideoClip(std::string_view path) {
  // Null before the first list is created and after the newest has gone.
  const engine::Handle<OrvaneVideoWrapper> list = engine::Service<LoadedLists>().Instance;
  if (!list) {
    engine::log::Warning("Missing video (Location scene not loaded): {}", path);
    return nullptr;
  }
  // English clips carry no suffix. In other languages a missing localized clip falls through to
  // the plain name.
  if (engine::Localization::Language() != "en") {
    if (engine::VideoClipPtr clip = list->Find(Localized(path))) {
      engine::log::Info("Loaded localized video clip: {}", path);
      return clip;
    }
  }
  engine::VideoClipPtr clip = list->Find(LastPart(path));
  if (clip) {
    engine::log::Info("Loaded video clip: {}", path);
  } else {
    engine::log::Warning("Missing video (Video not found in list on current location scene): {}", path);
  }
  return clip;
}

}  // namespace media
