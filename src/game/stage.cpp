// The albums, and sprites made from recipes.
#include "game/stage.h"

#include "engine/log.h"
#include "engine/node.h"
#include "media/sprite_manager.h"

namespace game {

using media::SM;

void EnsureAlbum(AlbumHandle& album, int priority) {
  if (!album) album = SM::CreateAlbum(priority);
}

// May run again, since whatever exists is kept. The albums come first because the two sprites
// below are made in alBlack.
void Stage::Init() {
  EnsureAlbum(alLoc, 0);
  EnsureAlbum(alMiniGame, 1);
  EnsureAlbum(alBlack, 2);
  EnsureAlbum(alClUp, 3);
  EnsureAlbum(alHint, 4);
  EnsureAlbum(alMainFrame, 5);
  EnsureAlbum(alTutorial, 6);
  EnsureAlbum(alTwinkle, 8);
  EnsureAlbum(alHelp, 8);
  EnsureAlbum(alGP, 9);
  EnsureAlbum(alIGO, 9);

  if (!spBlack) {
    spBlack = Create(alBlack, {"game/Black", {64, 32}, rcLocPic.center(), PIVOT_C, 0, false});
    // 64 by 32 becomes 3200 by 1600 around (512, 300), so it reaches from x = -1088 to 2112.
    spBlack->SetScale(50);  // enough for the widest screen
  }
  if (!spSaving) {
    spSaving = Create(alBlack, {.texture = "game/saving", .size = {256, 128}, .at = {384, 236}, .shown = false});
  }
}

// The pivot chooses both the template and the sprite's own origin, so that the two agree.
Sprite Stage::Create(const AlbumHandle& album, const SpriteRecipe& recipe) const {
  const bool centred = recipe.pivot == PIVOT_C;
  const Sprite sprite =
      SM::CreateSprite(centred ? refspriteC : refspriteUL, recipe.texture, recipe.size.x, recipe.size.y, recipe.frame,
                       album, centred ? media::Pivot::Center : media::Pivot::Origin);
  // "game/saving" gives "saving". Without a slash, rfind's npos plus one wraps to 0 and the whole
  // name is kept.
  sprite->SetName(recipe.name.empty() ? recipe.texture.substr(recipe.texture.rfind('/') + 1) : recipe.name);
  sprite->SetPosVec(recipe.at);
  sprite->SetShown(recipe.shown);
  return sprite;
}

// Only a ContentError ends in a log line and an empty sprite; other exceptions reach the caller.
Sprite Stage::CreateVideo(const AlbumHandle& album, std::string_view video, media::SAEB saeb) const {
  try {
    return SM::CreateVideoSprite(refvsprite, video, album, saeb);
  } catch (const engine::ContentError& error) {
    engine::log::Error("{}", error.what());
    return {};
  }
}

}  // namespace game
