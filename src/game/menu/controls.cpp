// The built-in menus' buttons and sliders.
#include "game/menu/controls.h"

#include <algorithm>

#include "engine/object.h"
#include "game/game_controller.h"
#include "media/instantiator.h"
#include "media/sound_controller.h"
#include "media/widgets.h"

namespace game {
namespace {

using media::GuiHSlider;

constexpr int kSampleSound = 4;
constexpr float kThumbWidth = 32;

bool Moved(const GuiHSlider& slider) { return slider.hsvalue != slider.hsoldvalue; }

void Apply(const GuiHSlider& slider, float& volume, media::SoundController& channel) {
  volume = slider.hsvalue;
  channel.SetVolumeAll(volume);
}

}  // namespace

// Every button goes back to frame 0 on each call, so the light vanishes when the pointer leaves.
// Where buttons overlap, the earlier in the list wins.
std::optional<Sprite> PollButtons(GameController& gc, std::initializer_list<Sprite> buttons) {
  for (const Sprite& button : buttons) button->SetIndex(0);
  const auto* hovered =
      std::ranges::find_if(buttons, [&](Sprite button) { return gc.pointer.MPointerInSprite(button); });
  if (hovered == buttons.end()) return {};
  if (!gc.pointer.lmbpressed) {
    (*hovered)->SetIndex(1);
    return {};
  }
  gc.sounds.Play(kMenuClick);
  return *hovered;
}

void Show(std::initializer_list<Sprite> sprites) {
  for (const Sprite& sprite : sprites) sprite->Enable();
}

void Hide(std::initializer_list<Sprite> sprites) {
  for (const Sprite& sprite : sprites) sprite->Disable();
}

void VolumeSliders::Open(const engine::Rect& music, const engine::Rect& ambience, const engine::Rect& effects) {
  const auto create = [&](const engine::Rect& rect, float volume) {
    auto* slider = gc_.gui.refhslider.Instantiate().Get<GuiHSlider>();
    slider->hsrect = gc_.screen.ScaleRect(rect);
    // Equal values make Moved false until the player drags the slider.
    slider->hsvalue = slider->hsoldvalue = volume;
    slider->HSSkin.thumb.padding.left = gc_.screen.ScaleFloatX(kThumbWidth);
    return slider;
  };
  HSMvol = create(music, gc_.sounds.musvol);
  HSAvol = create(ambience, gc_.sounds.ambvol);
  HSSvol = create(effects, gc_.sounds.sfxvol);
}

// Needs Open first, as does Close. Music and ambience follow their sliders while these move.
void VolumeSliders::Follow(Effects effects) {
  Sounds& sounds = gc_.sounds;
  if (Moved(*HSMvol)) Apply(*HSMvol, sounds.musvol, *sounds.mus);
  if (Moved(*HSAvol)) Apply(*HSAvol, sounds.ambvol, *sounds.amb);
  if (effects == Effects::FollowAtOnce) {
    if (Moved(*HSSvol)) Apply(*HSSvol, sounds.sfxvol, *sounds.sfx);
  } else if (!Moved(*HSSvol) && HSSvol->hsvalue != sounds.sfxvol && !sounds.IsPlaying(kSampleSound)) {
    Apply(*HSSvol, sounds.sfxvol, *sounds.sfx);
    sounds.Play(kSampleSound);
  }
}

void VolumeSliders::Close() {
  // Read before the sliders are destroyed. This also picks up an effects value that Follow was
  // still holding back.
  gc_.sounds.musvol = HSMvol->hsvalue;
  gc_.sounds.ambvol = HSAvol->hsvalue;
  gc_.sounds.sfxvol = HSSvol->hsvalue;
  for (const auto& slider : {HSMvol, HSAvol, HSSvol}) slider->object().Destroy();
  // Saved last so that the settings hold the new volumes.
  gc_.saves.SaveSettings();
}

}  // namespace game
