// The localized image, the two volume setters and the version label.
#include "menus/settings_followers.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/binder.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/required.h"
#include "engine/resources.h"
#include "engine/service.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/video.h"
#include "save/global_settings.h"

namespace menus {

using save::GlobalSettings;

// Carries settings and the version over to objects in the scene. The image and the mixer are
// polled in each frame and written only on a difference, while a video gets its volume once and a
// label its text once. The version text is read from the pack on first use and then shared through
// a service.
void LocalizedImage::LocalizedImageData::Bind(Binder& bind) {
  bind.Field("locale", locale);
  bind.Field("image", image);
}

void LocalizedImage::Bind(Binder& bind) {
  bind.Field("defaultImage", defaultImage);
  bind.List("Localized", localizedImages);
}

void LocalizedImage::Update() {
  // The initial "undefined" matches no real language, so the first update picks an image.
  if (prevLocale == engine::Localization::Language()) return;
  prevLocale = engine::Localization::Language();
  // The first entry for the language wins, and without one the default image is used.
  const auto own = std::ranges::find(localizedImages, prevLocale, &LocalizedImageData::locale);
  engine::Required<engine::Image>(object()).sprite = own != localizedImages.end() ? own->image : defaultImage;
}

void VolumeSettingsSetter::Update() {
  for (const auto group : {GlobalSettings::MASTER_VOLUME, GlobalSettings::MUSIC_VOLUME, GlobalSettings::SFX_VOLUME}) {
    TrySet(group);
  }
}

void VolumeSettingsSetter::TrySet(std::string_view group) {
  const float volume = GlobalSettings::GetAudioVolume(group);
  const float decibels = GlobalSettings::ToDecibels(volume);
  // Compared in decibels, the unit in which the mixer is set. The tolerance keeps rounding from
  // causing a write and a log line in each frame. A group without a value is treated as being at 0
  // dB.
  if (std::abs(engine::AudioMixer::GetFloat(group).value_or(0) - decibels) <= 0.001F) return;
  engine::log::Info("Setting audio mixer volume category '{}' to {}", group, volume);
  engine::AudioMixer::SetFloat(group, decibels);
}

void VideoVolumeSetter::Bind(Binder& bind) { bind.Field("player", player); }

// The player takes the stored volume as it is; only the mixer gets decibels.
void VideoVolumeSetter::OnCreate() { player->volume = GlobalSettings::GetAudioVolume(GlobalSettings::MASTER_VOLUME); }

const std::string& GameVersionLabel::GetGameVersionString() {
  struct Version {
    std::string cachedVersion;
  };
  // A reference into the service, so assigning to it below fills the cache for later callers.
  std::string& version = engine::Service<Version>().cachedVersion;
  // Empty stands for "not read yet". After a throw the cache is still empty, and the next call
  // tries again.
  if (version.empty()) {
    const auto text = engine::Resources::LoadText(kVersionResource);
    if (!text) throw engine::ContentError("pim23_version.txt not found in resources!");
    version = *text;
  }
  return version;
}

void GameVersionLabel::Bind(Binder& bind) { bind.Field("target", target); }

void GameVersionLabel::Start() { target->SetText(GetGameVersionString()); }

}  // namespace menus
