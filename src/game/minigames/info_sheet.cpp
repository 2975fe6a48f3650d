// The built-in interface's help sheet of a minigame.
#include "game/minigames/info_sheet.h"

#include <fmt/core.h>

#include "game/game_controller.h"

namespace game {
namespace {

// Creates a sheet picture and two buttons on the main frame and switches them between two states:
// the sheet with its close button, or the open button alone. Build has to run before the other
// methods touch the sprites; Update checks for the buttons itself. A click goes from Update
// through Pressed to SetOpen, which changes the three sprites together and hides or restores the
// news counter.
constexpr Vec2 kButtonSize{64, 64};
constexpr Vec2 kButtonPlace{8, 568};
constexpr int kButtonSound = 1;

}  // namespace

void InfoSheet::Build(int mg, bool solvable) {
  const auto make = [this](std::string_view texture, Vec2 size, Vec2 at, bool shown, std::string_view name) {
    return gc_.stage.Create(gc_.stage.alMainFrame,
                            {.texture = texture, .size = size, .at = at, .shown = shown, .name = name});
  };
  spMGInfo =
      make(fmt::format("minigames/mg{0}/MG{0}info", mg), {1024, 233}, gc_.gui.spMainFrame->m_Pos, false, "MG Info");
  spbtnMGInfo = make("game/btnMGInfo", kButtonSize, kButtonPlace, false, "MG Info button");
  spbtnMGInfo->HidePermanently();
  spbtnMGInfo->SetShown(solvable);
  spbtnMGInfoClose = make("game/btnMGInfoClose", kButtonSize, kButtonPlace, false, "MG Info Close button");
}

bool InfoSheet::Update() {
  // Update is also called for minigames that got no sheet, since Minigame::Init builds one only
  // under conditions, so the buttons may not exist.
  if (!spbtnMGInfo || !spbtnMGInfoClose) return false;
  const bool open = Pressed(spbtnMGInfo);
  if (!open && !Pressed(spbtnMGInfoClose)) return false;
  gc_.sounds.Play(kButtonSound);
  SetOpen(open);
  return true;
}

bool InfoSheet::Pressed(Sprite button) {
  const bool hovered = gc_.pointer.MPointerInSprite(button);
  button->SetIndex(hovered ? 1 : 0);
  return hovered && gc_.pointer.lmbpressed;
}

void InfoSheet::SetOpen(bool open) {
  spMGInfo->SetShown(open);
  spbtnMGInfo->SetShown(!open);
  spbtnMGInfoClose->SetShown(open);
  if (open) {
    gc_.stage.alMainFrame->BringToFront(spMGInfo);
    // Raised after the sheet, so that the button ends up above it.
    gc_.stage.alMainFrame->BringToFront(spbtnMGInfoClose);
    gc_.gui.HideNewsCounter();
  } else {
    gc_.gui.RestoreNewsCounter();
  }
}

void InfoSheet::OfferButton(float fade_seconds) {
  spbtnMGInfo->Enable();
  if (fade_seconds > 0) spbtnMGInfo->Fade(0, 1, fade_seconds);
}

void InfoSheet::Hide() {
  for (const Sprite& sprite : {spMGInfo, spbtnMGInfo, spbtnMGInfoClose}) sprite->Disable();
}

void InfoSheet::Free() {
  for (const Sprite& sprite : {spMGInfo, spbtnMGInfo, spbtnMGInfoClose}) gc_.script.Destroy(sprite);
}

}  // namespace game
