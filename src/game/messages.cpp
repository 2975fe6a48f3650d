// Showing, timing and clearing messages.
#include "game/messages.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/random.h"
#include "engine/text/unicode.h"
#include "game/game_controller.h"
#include "media/localization_wrapper.h"

namespace game {
namespace {

// The built-in bars.
constexpr float MSGY0 = 0, MSGH = 74;
constexpr float MSGDLGY0 = 623, MSGDLGH = 120;
constexpr int MSGFONTH = 20, MSGDLGFONTH = 20;
constexpr engine::Color MSGCOLOR = {0.94f, 0.94f, 0.94f};
constexpr engine::Color DIALOGCOLOR = {0.89f, 0.63f, 0.07f};
constexpr engine::Color DIALOGCOLORMARY = {0.94f, 0.94f, 0.94f};

constexpr int kFirstWrongUseMessage = 86;
constexpr int kWrongUseSound = 3;

}  // namespace

void Messages::ShowMsg(int msgind, bool dialog, bool Diru, float dur) {
  BuiltInGui& gui = gc_.gui;
  // Must run before the fields below change, because it uses the old curmsg to stop the right
  // sound and the old ismsgdialog to restore the news counter.
  ClearMsg();
  curmsg = msgind;
  ismsgdialog = dialog;
  curmsgisDiru = Diru;
  // LayOut reads the two flags set above. Without the old interface the length is 0, so a remark
  // with no duration of its own lasts the minimum of 4 seconds.
  const int length = GameController::apiDisableOldGUI ? 0 : LayOut(msgind);
  gc_.sounds.Play(MSGSFXBASE + msgind);

  // A remark that ran out may still be fading, and ClearMsg does not stop it since curmsg is
  // already -1. Its fade would end by disabling the bar under the new message.
  gui.spMSGBG->StopFade();
  gui.spMSGBG->SetShown(!dialog);
  gui.spDialogBG->SetShown(dialog);
  gui.spCTC->Disable();
  if (dialog) {
    gc_.cursor.SetPointer(kCursorBusy);
    gui.HideNewsCounter();
    gc_.notify._OnShowDialogMessage(msgind);
  } else {
    // At 0.06 seconds a character, 100 characters give 6 seconds, while 50 give 3 and are raised
    // to 4. A duration passed in is raised to 4 as well.
    msgdur = std::max(dur < 0 ? MSGDURPERCHAR * static_cast<float>(length) : dur, MSGMINDUR);
    gc_.notify._OnShowMessage(msgind, msgdur);
  }
}

int Messages::LayOut(int msgind) {
  const std::string text = media::LocalizationWrapper::GetText(fmt::format("msg{:03}", msgind)).value_or("");
  BuiltInGui::DestroyLines(glMsg);
  if (ismsgdialog) {
    const engine::Color color = curmsgisDiru ? DIALOGCOLORMARY : DIALOGCOLOR;
    glMsg = gc_.gui.CreateLines(text, {0, MSGDLGY0, SCRW, MSGDLGH}, color, MSGDLGFONTH);
  } else {
    glMsg = gc_.gui.CreateLines(text, {0, MSGY0, SCRW, MSGH}, MSGCOLOR, MSGFONTH);
  }
  // Counts characters and not bytes, so that a letter stored in two bytes does not lengthen the
  // remark.
  return static_cast<int>(engine::DecodeUtf8(text).size());
}

// No listener is told of the end: the interface times the remark from the duration that it was given.
void Messages::UpdateMsg() {
  if (curmsg < 0 || ismsgdialog) return;
  msgdur -= gc_.dt;
  if (msgdur > 0) return;
  // The text goes at once, and only the empty bar fades.
  gc_.gui.spMSGBG->Fade(1, 0, MSGFADEDUR, SAEB_DISABLE);
  BuiltInGui::DestroyLines(glMsg);
  curmsg = -1;
}

void Messages::ClearMsg() {
  if (curmsg < 0) return;
  BuiltInGui& gui = gc_.gui;
  gc_.sounds.Stop(MSGSFXBASE + curmsg);
  BuiltInGui::DestroyLines(glMsg);
  for (const Sprite& sprite : {gui.spMSGBG, gui.spDialogBG, gui.spCTC}) {
    sprite->StopFade();
    sprite->Disable();
  }
  // Only a dialogue line hides the counter, so only its end brings it back.
  if (ismsgdialog) gui.RestoreNewsCounter();
  curmsg = -1;
  gc_.notify._OnClearMessage();
}

void Messages::ShowWrongUse() {
  ShowMsg(kFirstWrongUseMessage + engine::Random::Range(0, NUMWRONGUSEMSGS));
  gc_.sounds.Play(kWrongUseSound);
}

}  // namespace game
