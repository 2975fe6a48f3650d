// The controller's own frame, buttons, meters and bars. The interface layer has taken their place, so they are hidden
// for good; they still follow the game, and the skip widgets' state is what tells the interface of a minigame.
#pragma once

#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "game/stage.h"

namespace media {
class GuiLabel;
}

namespace game {

class GameController;

// A line of text in the immediate-mode GUI. Like a sprite, one that is not there takes every command as a no-op.
class Label {
 public:
  Label() = default;
  explicit Label(media::GuiLabel& label);

  explicit operator bool() const { return static_cast<bool>(label_); }
  void SetText(std::string_view text) const;
  void SetScreenRect(const engine::Rect& rect) const;
  void SetFontSize(int pixels) const;
  void SetActive(bool active) const;
  bool IsActive() const;
  void Destroy() const;

 private:
  engine::Handle<media::GuiLabel> label_;
};

class BuiltInGui {
 public:
  static constexpr int kFontSize = 20;

  explicit BuiltInGui(GameController& gc) : gc_(gc) {}

  void Init();
  void Free();

  // Like Stage::Create, but hidden for good while the built-in GUI is.
  Sprite Create(const AlbumHandle& album, const SpriteRecipe& recipe) const;
  // The rectangle and the font size are in design pixels.
  Label CreateLabel(std::string_view text, const engine::Rect& rect, engine::Color color = {},
                    int font_size = kFontSize, std::string_view name = "Label") const;
  // A label for each of the text's first lines, spread evenly over the box's height.
  std::vector<Label> CreateLines(std::string_view text, const engine::Rect& box, engine::Color color,
                                 int font_size = kFontSize, int max_lines = 4) const;
  static void DestroyLines(std::vector<Label>& lines);

  // Puts the page counter out of the way of something else, and back if it was showing.
  void HideNewsCounter();
  void RestoreNewsCounter();

  engine::Template refguilabel, refhslider, refpntf;

  Sprite spMainFrame, spMainFrameMaskL, spMainFrameMaskR, spInvMask, spInvArrowLeft, spInvArrowRight;
  Sprite spBtnBack, spBtnMenu;
  Sprite spBtnHint, spHintMeter, spHintFull;
  Sprite spBtnSkip, spSkipMeter, spSkipFull;
  Sprite spHOSpane, spHOfound;
  Sprite spMSGBG, spDialogBG, spCTC;  // spCTC: "click to continue"
  Label glNumNews;                    // how many newspaper pages are carried

 private:
  GameController& gc_;
  bool numnewswasactive = false;
};

}  // namespace game
