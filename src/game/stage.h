// The layers that the game draws in, and the making of sprites in them.
#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "engine/scenes.h"
#include "media/album.h"
#include "media/sprite.h"

namespace game {

using engine::Vec2;
using media::AlbumHandle;
using media::Sprite;
using enum media::SAEB;

// The design space, y down. The location's picture fills its upper part.
inline constexpr int SCRW = 1024;
inline constexpr int SCRH = 768;
inline constexpr float SCRASPECT = 4.f / 3;
inline constexpr engine::Rect rcLocPic = {0, 0, 1024, 600};

// Which point of a sprite its position means.
enum Pivot { PIVOT_UL, PIVOT_C };

struct SpriteRecipe {
  std::string_view texture;
  Vec2 size;  // of one frame
  Vec2 at{0};
  Pivot pivot = PIVOT_UL;
  int frame = 0;
  bool shown = true;
  std::string_view name;  // of its object; the last part of the texture's name by default
};

// Makes the album unless it is there from before.
void EnsureAlbum(AlbumHandle& album, int priority);

class Stage {
 public:
  // Makes the albums and the shared sprites that are not there yet.
  void Init();

  // Both answer an empty sprite for what the pack lacks.
  Sprite Create(const AlbumHandle& album, const SpriteRecipe& recipe) const;
  Sprite CreateVideo(const AlbumHandle& album, std::string_view video, media::SAEB saeb) const;

  engine::Template refspriteUL, refspriteC, refvsprite;

  // From the back to the front.
  AlbumHandle alLoc, alMiniGame, alBlack, alClUp, alHint, alMainFrame, alTutorial, alTwinkle, alHelp, alGP, alIGO;

  Sprite spBlack;  // covers a change of location, and dims the location behind a closeup
  Sprite spSaving;

  // For whichever sequence is running. A change of location destroys the four special sprites.
  Sprite spvActVid0, spvActVid1;
  Sprite spSpecial0, spSpecial1, spSpecial2, spSpecial3;
};

}  // namespace game
