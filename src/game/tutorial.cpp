// The tutorial's question, messages and arrows.
#include "game/tutorial.h"

#include <utility>

#include <fmt/format.h>

#include "engine/log.h"
#include "game/game_controller.h"
#include "media/localization_wrapper.h"
#include "world/places.h"

namespace game {
namespace {

using world::Place;

constexpr engine::Color TMSGCOLOR = {0.94f, 0.94f, 0.94f};
constexpr engine::Rect kPanel = {256, 60, 512, 128};
constexpr engine::Rect kQuestionPanel = {256, 236, 512, 128};
constexpr int kQuestionText = 100;
constexpr int kWardrobeScene = 6, kFirstRiddleScene = 0;
constexpr float kEagerTwinklePeriod = 1.8f;

// One message may have several rows, but no more than two of them may apply at one place, because
// there are two arrow sprites.
struct Arrow {
  int message;
  int direction;  // its frame, and its row of TUTARROWMOVEVEC
  Vec2 centre;
  int location = Place::None;  // only there
};

constexpr std::array<Arrow, 12> kArrows = {{
    {kLessonWalk, 0, {540, 500}},
    {kLessonBell, 3, {360, 510}},
    {kLessonInventory, 3, {320, 680}},
    {kLessonInventory, 0, {500, 420}},
    {kLessonOfferCard, 0, {500, 420}},
    {kLessonTake, 0, {240, 190}},
    {kLessonEnterScene, 1, {795, 300}},
    {kLessonFindObjects, 2, {140, 650}},
    {kLessonHintButton, 3, {150, 670}},
    {kLessonTalk, 2, {770, 400}, Place::Jetty},
    {kLessonTalk, 0, {500, 380}, Place::TicketBooth},
    {kLessonRiddles, 2, {540, 645}},
}};

// The number is padded to three digits, so 7 looks up tmsg007. A text that is not found becomes an
// empty string.
std::string TextOf(int message) {
  return media::LocalizationWrapper::GetText(fmt::format("tmsg{:03}", message)).value_or("");
}

// The message that goes with the place just entered, or -1.
int MessageOnArrival(const Progress& p) {
  // The rules run from here down and the first that fits decides. This one goes by the phase, so
  // the bell message appears even when no message is current.
  if (p.curloc == Place::Reception && p.tutphase == kLessonBell) return kLessonBell;
  // A message tied to one place is held back elsewhere. It stays in curtutmsg, so it can show
  // again when the player returns.
  if (p.curtutmsg == kLessonBell && p.curloc != Place::Reception) return -1;
  if (p.curtutmsg == kLessonEnterScene && p.curloc != Place::TobysRoom) return -1;
  if ((p.curtutmsg == kLessonFindObjects || p.curtutmsg == kLessonHintButton) && p.curhos != kWardrobeScene) return -1;
  // At these two places the phase alone brings up the talk message; in another phase the rules
  // below still apply.
  if (p.curloc == Place::TicketBooth || p.curloc == Place::Jetty) {
    if (p.tutphase == kLessonTalk) return kLessonTalk;
  } else if (p.curtutmsg == kLessonTalk) {
    return -1;
  }
  if (p.tutphase == kLessonMinigame && (p.curloc == Place::ClawCrane || p.curloc == Place::MoleGame))
    return kLessonMinigame;
  // Otherwise the current message is shown again, and with none current this yields -1 as well.
  return p.curtutmsg == kLessonRiddles && p.curhos != kFirstRiddleScene ? -1 : p.curtutmsg;
}

}  // namespace

void Tutorial::Init() {
  const Stage& stage = gc_.stage;
  spTMSGBG = stage.Create(stage.alTutorial, {"game/TutorialMsg", kPanel.size(), kPanel.min()});
  // The panel's far corner is (768, 188), so this 16-pixel mark sits at (740, 160), 12 pixels from
  // both edges.
  spSkipTutorialCM = stage.Create(stage.alTutorial, {"game/SkipTutorialCM", {16, 16}, kPanel.max() - Vec2(28)});
  for (Sprite& arrow : spTutArrow) arrow = CreateArrow(stage, stage.alTutorial);
  stage.alTutorial->Disable();
}

Sprite CreateArrow(const Stage& stage, const AlbumHandle& album) {
  const Sprite arrow =
      stage.Create(album, {.texture = "game/HintDir", .size = {128, 128}, .pivot = PIVOT_C, .shown = false});
  arrow->Fade(0.4f, 0.9f, 0.5f, SAEB_PINGPONG);
  return arrow;
}

// With direction 0 and its usual swing, an arrow at (540, 500) moves up to (540, 480) and back.
void SwingArrow(Sprite arrow, int direction, Vec2 at, Vec2 swing) {
  arrow->SetIndex(direction);
  arrow->Enable();
  arrow->Move(at, at + swing, TUTARROWMOVEDUR, SAEB_PINGPONG);
}

// Asking falls through to the answer check in the same frame, so an answer given during Ask counts
// at once. An answer of -1 changes nothing, and the next frame looks again.
void Tutorial::FM_Playing_Tutorial() {
  enum { kAsk, kWaitForAnswer, kBegin = 3 };
  if (gc_.phase == kAsk) {
    Ask();
    gc_.phase = kWaitForAnswer;
  }
  if (gc_.phase == kWaitForAnswer) {
    const int answer = GameController::apiDisableOldGUI ? gc_.requests.apiTutorialPromptResponse : ReadPanelAnswer();
    if (answer == 0) {
      TurnOff();
      gc_.ss = SS_NORMAL;
    } else if (answer == 1) {
      gc_.progress.tutorialon = true;
      gc_.progress.tutphase = kLessonWalk;
      // After a yes the state stays SS_TUTORIAL until the wait is over and the first message is
      // up.
      gc_.gptimer = 0.5f;
      gc_.phase = kBegin;
    }
  } else if (gc_.WaitIsOver()) {
    ShowTutorialMsg(kLessonWalk);
    gc_.ss = SS_NORMAL;
  }
}

void Tutorial::Ask() {
  if (!GameController::apiDisableOldGUI) {
    const Stage& stage = gc_.stage;
    spTutorialYesNo =
        stage.Create(stage.alTutorial, {"game/TutorialYesNo", kQuestionPanel.size(), kQuestionPanel.min()});
    spTutorialYesBtn = stage.Create(stage.alTutorial, {"game/TutorialYesBtn", {77, 45}, {345, 313}});
    spTutorialNoBtn = stage.Create(stage.alTutorial, {"game/TutorialNoBtn", {77, 45}, {603, 313}});
    glTMsg = gc_.gui.CreateLines(TextOf(kQuestionText), {kQuestionPanel.x, kQuestionPanel.y, kQuestionPanel.width, 77},
                                 TMSGCOLOR, BuiltInGui::kFontSize, /*max_lines=*/2);
    return;
  }
  // Reset before the listener is called: it may answer straight away, and a later reset would wipe
  // that out.
  gc_.requests.apiTutorialPromptResponse = -1;
  if (gc_.notify._OnTutorialPrompted()) {
    engine::log::Info("Tutorial Prompt accepted by listener");
  } else {
    engine::log::Warning("No listener accepted tutorial prompt!");
    // Nobody will answer, so a no is entered here; otherwise the handler would wait forever.
    gc_.requests.apiTutorialPromptResponse = 0;
  }
}

// Gives -1 until a click lands on a button. That click also destroys the panel, so this must not
// be called again before Ask has made a new one.
int Tutorial::ReadPanelAnswer() {
  const bool yes = gc_.pointer.MPointerInSprite(spTutorialYesBtn);
  const bool no = gc_.pointer.MPointerInSprite(spTutorialNoBtn);
  spTutorialYesBtn->SetIndex(yes ? 1 : 0);
  spTutorialNoBtn->SetIndex(no ? 1 : 0);
  if (!gc_.pointer.lmbpressed || !(yes || no)) return -1;
  for (const Sprite& sprite : {spTutorialYesNo, spTutorialYesBtn, spTutorialNoBtn}) media::SM::DestroySprite(sprite);
  BuiltInGui::DestroyLines(glTMsg);
  return yes ? 1 : 0;
}

void Tutorial::ShowTutorialMsg(int tutmsg) {
  // This sets curtutmsg to -1, which is why the new number is stored only at the end.
  ClearTMsg();
  if (!GameController::apiDisableOldGUI) {
    ShowPanel(tutmsg);
  } else if (gc_.notify._ShowTutorialMessage(tutmsg)) {
    engine::log::Info("Showing tutorial message {}", tutmsg);
  } else {
    engine::log::Warning("No listener accepted tutorial message, disabling tutorial");
    TurnOff();
  }
  PlaceArrows(tutmsg);

  if (tutmsg == kLessonBell) gc_.twinkles.TWINKLEHSTIME = kEagerTwinklePeriod;
  if (tutmsg == kLessonRiddles) gc_.progress.seentutmsg10 = true;
  // With the outside interface this message ends the tutorial as soon as it is shown. curtutmsg is
  // still set below, so Advance can clear it.
  if (tutmsg == kLessonMinigame && GameController::apiDisableOldGUI) {
    TurnOff();
    engine::log::Info("TUTORIAL COMPLETE!");
  }
  gc_.progress.curtutmsg = tutmsg;
}

// Each matching row takes the next sprite, starting with the first. kLessonInventory uses both;
// kLessonTalk has two rows but uses one, because each is bound to its own place.
void Tutorial::PlaceArrows(int tutmsg) {
  auto sprite = spTutArrow.begin();
  for (const Arrow& arrow : kArrows) {
    if (arrow.message != tutmsg || (arrow.location != Place::None && arrow.location != gc_.progress.curloc)) continue;
    SwingArrow(*sprite++, arrow.direction, arrow.centre, TUTARROWMOVEVEC[arrow.direction]);
  }
}

void Tutorial::ShowPanel(int tutmsg) {
  spTMSGBG->Enable();
  spSkipTutorialCM->Enable();
  glTMsg = gc_.gui.CreateLines(TextOf(tutmsg), kPanel, TMSGCOLOR);
}

// Unlike Suspend alone, this forgets the message, so Resume will not repeat it on that account.
// The phase is left as it was.
void Tutorial::ClearTMsg() {
  Suspend();
  gc_.progress.curtutmsg = -1;
}

void Tutorial::Suspend() {
  BuiltInGui::DestroyLines(glTMsg);
  gc_.stage.alTutorial->Disable();
  // Otherwise a later UncoverArrows would bring back arrows whose message is off the screen.
  arrows_covered_ = false;
}

void Tutorial::CoverArrows() {
  const int lesson = gc_.progress.curtutmsg;
  // Looking at the first arrow is enough, since PlaceArrows fills the sprites from the front.
  if (lesson == kLessonTake || !ArrowsShow(lesson)) return;  // that one is taught in a closeup
  for (const Sprite& arrow : spTutArrow) arrow->Disable();
  arrows_covered_ = true;
}

void Tutorial::UncoverArrows() {
  // The flag is cleared as it is read, so a second call, or one without a cover before it, does
  // nothing.
  if (std::exchange(arrows_covered_, false)) PlaceArrows(gc_.progress.curtutmsg);
}

void Tutorial::Resume() {
  const Progress& p = gc_.progress;
  if (!p.tutorialon) return;
  // Reaching the lobby completes the walking lesson. The phase moves to kLessonBell, and the bell
  // message itself follows when Reception is entered.
  if (p.curloc == Place::HotelLobby && p.tutphase == kLessonWalk) {
    PointToReception();
  } else if (const int message = MessageOnArrival(p); message >= 0) {
    ShowTutorialMsg(message);
  }
}

// The lobby's stairs and cash machine wait until the concierge has spoken.
void Tutorial::PointToReception() {
  constexpr int kToReception = 7;
  Progress& p = gc_.progress;
  p.tutphase = kLessonBell;
  // With no current message, coming back to the lobby does not show the walking message again.
  p.curtutmsg = -1;
  p.ldetshow[8] = p.ldetshow[39] = false;
  gc_.hints.ShowArrow(static_cast<int>(world::LD::LOCDETS[kToReception].type), gc_.view.DetailCentre(kToReception),
                      TUTARROWMOVEVEC[0]);
}

void Tutorial::Advance(int tutmsg, int next_phase) {
  // A call for a message that is not current is ignored, so callers need not check first and
  // cannot skip a lesson.
  if (gc_.progress.curtutmsg != tutmsg) return;
  ClearTMsg();
  gc_.progress.tutphase = next_phase;
}

void Tutorial::WatchHand() {
  Progress& p = gc_.progress;
  // The phase changes just below, so this passes once per lesson and may be polled while the card
  // stays in hand.
  if (!p.tutorialon || p.tutphase != kLessonInventory || gc_.inventory.HeldItem() != world::Item::BankCard) return;
  p.tutphase = kLessonOfferCard;
  // The interface would show this in a dialog, which would break the drag off.
  if (!GameController::apiDisableOldGUI) ShowTutorialMsg(kLessonOfferCard);
}

bool Tutorial::PanelShows(int tutmsg) const { return gc_.progress.curtutmsg == tutmsg && spTMSGBG->isEnabled(); }

bool Tutorial::ArrowsShow(int tutmsg) const { return gc_.progress.curtutmsg == tutmsg && spTutArrow[0]->isEnabled(); }

// Changes only the progress. The current message and what is on the screen stay until ClearTMsg.
void Tutorial::TurnOff() {
  gc_.progress.tutorialon = false;
  gc_.progress.tutphase = -1;
}

}  // namespace game
