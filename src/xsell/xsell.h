// The catalogue of the maker's games, read from the pack's folder "xsell" when it is first asked for:
//
//   __manifest__.txt                  every path that exists, one a line; folders end in "/"
//   xsell_game_id.txt                 which game this is
//   xsell_games/<id>/game.cfg         "[channel]" sections with "UrlStore:" and "UrlRateMe:" lines
//   xsell_games/<id>/priority.cfg     of this game only: the ids to list first
//   xsell_games/<id>/logo.png, thumbnail.png
//
// If anything that it needs is missing, it switches itself off for the rest of the run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace xsell {

class Xsell {
 public:
  // The links are those of the store that this application was built for; empty where there is none.
  struct GameInfo {
    std::string gameId;
    std::string url;
    std::string rateUrl;
  };

  struct Picture {
    engine::TexturePtr texture;       // none when the file cannot be decoded
    engine::Rect region{0, 0, 1, 1};  // in fractions from the top-left corner
  };

  // Thumbnails are square files whose lower part is unused.
  static constexpr float THUMBNAIL_HEIGHT_FACTOR = 0.578125F;

  static bool IsAvailable();
  static std::string GetGameId();
  // Empties `info` when the game is not in the catalogue.
  static bool getGame(std::string_view gameId, GameInfo& info);
  // This game included; none while the catalogue is off.
  static const std::vector<GameInfo>& getGames();

  static Picture LoadGameIcon(std::string_view gameId);
  static Picture LoadGameThumbnail(std::string_view gameId);
  // A button's picture in the current language, or else in English.
  static engine::TexturePtr loadTexture(std::string_view name);

  static void RateApp(const std::string& url);
};

}  // namespace xsell
