// The built-in GUI's sprites and labels.
#include "game/built_in_gui.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/object.h"
#include "game/game_controller.h"
#include "media/instantiator.h"
#include "media/widgets.h"

namespace game {
namespace {

// Builds the sprites and labels of the built-in GUI and keeps the news counter's visibility. Init
// makes the fixed set, with its sprites going through BuiltInGui::Create, which hides them for
// good when apiDisableOldGUI is set. Labels are clones of the refguilabel template, so that must
// be set before Init; CreateLabel scales them from design to screen pixels, and CreateLines stacks
// several in a box. SplitLines returns views into the given text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text, int max_lines) {
  std::vector<std::string_view> lines;
  while (!text.empty() && std::ssize(lines) < max_lines) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    // Empty pieces are dropped, so "\r\n" acts as one break and blank lines do not use up
    // max_lines: "a\r\n\nb" gives "a" and "b".
    if (end > 0) lines.push_back(text.substr(0, end));
    // Skips the break as well; the cap matters for the last line, where end + 1 would lie past the
    // end.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace

Label::Label(media::GuiLabel& label) : label_(&label) {}

// Const, like the other commands, because it changes the widget and not the handle.
void Label::SetText(std::string_view text) const {
  if (label_) label_->labelstring = text;
}

void Label::SetScreenRect(const engine::Rect& rect) const {
  if (label_) label_->labelrect = rect;
}

void Label::SetFontSize(int pixels) const {
  if (label_) label_->LabelStyle.text.size = static_cast<float>(pixels);
}

void Label::SetActive(bool active) const {
  if (label_) label_->object().SetActive(active);
}

// Tells of the object's own switch, not of its parents'; an empty label answers false.
bool Label::IsActive() const { return label_ && label_->object().activeSelf(); }

void Label::Destroy() const {
  if (label_) label_->object().Destroy();
}

void BuiltInGui::Init() {
  const Stage& stage = gc_.stage;
  const auto on = [&](std::string_view texture, Vec2 size, Vec2 at) {
    return Create(stage.alMainFrame, {texture, size, at});
  };
  // For sprites that exist from the start but begin hidden; the frame matters where several share
  // one texture.
  const auto off = [&](std::string_view texture, Vec2 size, Vec2 at, int frame = 0) {
    return Create(stage.alMainFrame, {texture, size, at, PIVOT_UL, frame, false});
  };
  spMainFrame = on("game/MainFrame", {1024, 233}, {0, 535});
  spMainFrameMaskL = on("game/MainFrameMaskL", {163, 124}, {0, 621});
  spMainFrameMaskR = on("game/MainFrameMaskR", {163, 124}, {861, 621});
  spBtnBack = off("game/btnBack", {256, 64}, {384, 563});
  spInvMask = on("game/InvMask", {702, 125}, {161, 621});
  // Placed by its centre, which off with its fixed PIVOT_UL cannot do.
  spHOfound = Create(stage.alMainFrame, {"game/HOfound", {512, 512}, {512, 300}, PIVOT_C, 0, false});
  spHOSpane = on("game/HOSpane", {696, 140}, {164, 625});
  spBtnMenu = on("game/btnmenu", {114, 114}, {902, 620});
  spBtnHint = on("game/btnhint", {101, 103}, {16, 626});
  spHintMeter = off("game/HintMeter", {80, 80}, {26, 629});
  spHintFull = off("game/HintFull", {80, 80}, {26, 629});
  spBtnSkip = off("game/btnskip", {101, 103}, {16, 626});
  spSkipMeter = off("game/SkipMeter", {80, 80}, {26, 629});
  spSkipFull = off("game/SkipFull", {80, 80}, {26, 629});
  // Both arrows share one texture and differ by frame. They stand at the ends of spInvMask, whose
  // right end is at 161 + 702 = 863.
  spInvArrowLeft = off("game/InvArrows", {26, 64}, {137, 659}, 0);
  spInvArrowRight = off("game/InvArrows", {26, 64}, {863, 659}, 2);

  spMSGBG = Create(stage.alHelp, {.texture = "game/MessageBar", .size = {1024, 78}, .shown = false});
  spDialogBG = Create(stage.alHelp, {.texture = "game/DialogBar", .size = {1024, 233}, .at = {0, 535}, .shown = false});
  spCTC = Create(stage.alHelp, {.texture = "game/CTC", .size = {190, 28}, .at = {821, 728}, .shown = false});

  glNumNews = CreateLabel("", {});
  glNumNews.SetActive(false);
}

void BuiltInGui::Free() { glNumNews.Destroy(); }

Sprite BuiltInGui::Create(const AlbumHandle& album, const SpriteRecipe& recipe) const {
  const Sprite sprite = gc_.stage.Create(album, recipe);
  // The sprite is still made and returned, so callers use it in the same way whether the old GUI
  // is hidden or not.
  if (GameController::apiDisableOldGUI) sprite->HidePermanently();
  return sprite;
}

Label BuiltInGui::CreateLabel(std::string_view text, const engine::Rect& rect, engine::Color color, int font_size,
                              std::string_view name) const {
  auto& widget = media::Instantiator::Clone<media::GuiLabel>(refguilabel);
  widget.object().SetName(std::string(name));
  widget.LabelStyle.color = color;
  const Label label(widget);
  label.SetText(text);
  // Scaled once, on creation. The Label setters take screen pixels, so whoever moves or resizes a
  // label later must scale first.
  label.SetScreenRect(gc_.screen.ScaleRect(rect));
  label.SetFontSize(gc_.screen.ScaleIntY(font_size));
  return label;
}

std::vector<Label> BuiltInGui::CreateLines(std::string_view text, const engine::Rect& box, engine::Color color,
                                           int font_size, int max_lines) const {
  const std::vector<std::string_view> texts = SplitLines(text, max_lines);
  const auto count = static_cast<float>(texts.size());
  const auto height = static_cast<float>(font_size);
  // There is one gap more than there are lines: three lines of 20 in a box of 100 leave 40 for
  // four gaps of 10 and start at 10, 40 and 70. Lines that do not fit get a negative gap and
  // overlap: four in a box of 70 give -2. With no lines the divisor is still 1.
  const float gap = std::floor((box.height - height * count) / (count + 1) + 0.5f);
  std::vector<Label> lines;
  float y = box.y + gap;
  for (const std::string_view line : texts) {
    lines.push_back(CreateLabel(line, {box.x, y, box.width, height}, color, font_size));
    y += height + gap;
  }
  return lines;
}

void BuiltInGui::DestroyLines(std::vector<Label>& lines) {
  for (const Label& line : lines) line.Destroy();
  // Leaves no labels behind for destroyed widgets, so a second call does nothing.
  lines.clear();
}

void BuiltInGui::HideNewsCounter() {
  // Adds to the flag instead of replacing it: a second call finds the counter already hidden and
  // would otherwise forget that it had been showing.
  numnewswasactive |= glNumNews.IsActive();
  glNumNews.SetActive(false);
}

void BuiltInGui::RestoreNewsCounter() {
  // Clears the flag as it reads it, so a restore without a hide before it changes nothing.
  if (std::exchange(numnewswasactive, false)) glNumNews.SetActive(true);
}

}  // namespace game
