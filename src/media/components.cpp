// Makes the components of this folder known to scenes.
#include "media/components.h"

#include "engine/registry.h"
#include "media/instantiator.h"
#include "media/scene_assets.h"
#include "media/sound_controller.h"
#include "media/sprite_manager.h"
#include "media/twinkle_particles.h"
#include "media/video_texture.h"
#include "media/widgets.h"

namespace media {

// Ties component classes to the names by which scene markup asks for them, as in the tag
// OrvaneTextureWrapper. The string is independent of the class name: after renaming a class, keep
// its string, or scenes that use the old name no longer find it. A new component needs a line
// here.
void RegisterComponents(engine::Registry& registry) {
  registry.Add<GuiButton>("GuiButton");
  registry.Add<GuiHSlider>("GuiHSlider");
  registry.Add<GuiLabel>("GuiLabel");
  registry.Add<Instantiator>("Instantiator");
  registry.Add<OrvaneTextureWrapper>("OrvaneTextureWrapper");
  registry.Add<OrvaneVideoWrapper>("OrvaneVideoWrapper");
  registry.Add<PlayerNameTextField>("PlayerNameTextField");
  registry.Add<SM>("SM");
  registry.Add<Sound>("Sound");
  registry.Add<SoundController>("SoundController");
  registry.Add<TwinkleParticles>("TwinkleParticles");
  registry.Add<TzSprite>("TzSprite");
  registry.Add<VideoTexture>("VideoTexture");
}

}  // namespace media
