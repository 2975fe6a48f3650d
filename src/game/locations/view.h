// The location on screen: its background, overlay images, details, animations, videos and fog.
#pragma once

#include <array>
#include <vector>

#include "game/stage.h"
#include "world/animations.h"

namespace game {

class GameController;

class LocationView {
 public:
  static constexpr int kFogKinds = 3;
  static constexpr std::array<float, kFogKinds> FOGYCOR = {0, 130, 290};
  static constexpr std::array<float, kFogKinds> FOGW = {1024, 1024, 1024};
  static constexpr std::array<float, kFogKinds> FOGH = {276, 350, 314};
  static constexpr float fogspeed = 0.025f;  // widths per second

  explicit LocationView(GameController& gc) : gc_(gc) {}

  // For `curloc`.
  void Build();
  void Free();

  // Switch an image and record it in `limgshow`; nothing at all happens for an image of another location.
  void ShowLImg(int limgind) { SetLImg(limgind, true); }
  void RemoveLImg(int limgind) { SetLImg(limgind, false); }
  // The sprite of a row of LOCIMGS; empty for an image of another location.
  Sprite LImg(int limgind) const;

  bool MPointerInLDet(int ldetind) const;
  // The first shown detail that holds the pointer, or -1.
  int DetailUnderPointer() const;
  // The mean of a detail's vertices.
  Vec2 DetailCentre(int ldetind) const;

  // Makes the sprite the layer that ScrollFog moves.
  void SetFog(int kind, Sprite layer);
  // One frame of each.
  void ScrollFog();
  void DoLocAnims();
  void DoLocVids();

  // The table rows of this location, in order.
  std::vector<int> curlocimgidx, curlocdetidx;

  Sprite spLBG;
  // By table row, with the seconds until each plays next.
  std::array<Sprite, world::ANIM::NUMLOCANIMS> spLocAnim;
  std::array<float, world::ANIM::NUMLOCANIMS> latimer{};
  std::array<Sprite, world::ANIM::NUMLOCVIDS> spvLocVid;
  std::array<float, world::ANIM::NUMLOCVIDS> lvtimer{};
  std::array<Sprite, kFogKinds> spFog;  // only that of `fog` exists
  int fog = -1;

 private:
  void SetLImg(int limgind, bool shown);
  void BuildImages();
  void BuildAnimations();
  void BuildVideo(int row);
  void BuildFog();

  GameController& gc_;
  std::vector<Sprite> spLImg;  // beside curlocimgidx
  float fogprogress = 0;
};

}  // namespace game
