// Play in a hidden-object scene.
#include "game/locations/hidden_object_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "game/game_controller.h"
#include "media/instantiator.h"
#include "media/localization_wrapper.h"
#include "media/twinkle_particles.h"
#include "world/places.h"

namespace game {
namespace {

using namespace world;
using media::LocalizationWrapper;

constexpr engine::Color HOSTEXTCOLOR = {0.85f, 0.69f, 0.44f};
constexpr engine::Color HOSTEXTCOLORMYS = {0.14f, 0.63f, 0.71f};

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBeat = 0.5f;        // every stage of a flight, and of the reward, takes this long
constexpr float kSpiralGrowth = 80;  // pixels per second
constexpr Vec2 kRewardPlace{512, 354};
// The longer side of a found object is brought to this length in pixels before it lands in the
// list.
constexpr float kSizeInList = 30;
constexpr float kGreatestZoom = 2;

constexpr int kFoundSound = 2;
constexpr int kCompletedSound = 7;
constexpr int kHintSound = 13;

constexpr int kTutorialScene = 6;
constexpr int kFirstRiddleScene = 0;
constexpr int kPitScene = 13;

// A variant of -1 is an object's only name.
std::string TextKey(int scene, int object, int variant) {
  // Scene 6, object 3 gives hos006ho03, and its variant 2 gives hos006ho03_2.
  const std::string key = fmt::format("hos{:03}ho{:02}", scene, object);
  return variant < 0 ? key : fmt::format("{}_{}", key, variant);
}

// The object's place in the built-in list.
engine::Rect ListCell(int object) {
  // Cells fill a row of HOSCOLS before the next one starts. With four columns object 5 would have
  // its corner at (338, 660).
  const Vec2 size(174, 35);
  const Vec2 corner = Vec2(164, 625) + size * Vec2(object % HOS::HOSCOLS, object / HOS::HOSCOLS);
  return {corner.x, corner.y, size.x, size.y};
}

Vec2 Corner(const PieceRect& piece) { return {piece.x, piece.y}; }
Vec2 Size(const PieceRect& piece) { return {piece.width, piece.height}; }

Vec2 KeepOnScreen(Vec2 corner, float scale) {
  // The picture must cover its whole area. At scale 1 both limits are 0, so it cannot move; at
  // scale 2 the corner may lie anywhere from minus the picture's size up to 0. A scale under 1
  // would turn the limits round.
  return glm::round(glm::clamp(corner, rcLocPic.size() * (1 - scale), Vec2(0)));
}

}  // namespace

const Piece& HiddenObjectScene::PieceOf(int n) const { return gc_.outlines.HOSPIECES[gc_.progress.curhos][n]; }

// Makes the sprites for the scene in curhos, which must be set. Objects found earlier get none and
// keep the state in which Free leaves them.
void HiddenObjectScene::Build() {
  Progress& p = gc_.progress;
  const Stage& stage = gc_.stage;
  gc_.gui.spBtnBack->Enable();
  spHOSBG = stage.Create(
      stage.alLoc, {.texture = fmt::format("hos/HOSBG{:03}", p.curhos), .size = rcLocPic.size(), .name = "HOSBG"});
  gc_.notify._OnSceneBackgroundSet(spHOSBG->m_Texture);
  gc_.gui.spHOSpane->Enable();
  gc_.gui.spHOSpane->ResetAlpha();
  stage.alMainFrame->BringToFront(gc_.gui.spHOSpane);

  for (int n = 0; n < HOS::MAXHO; ++n) {
    if (p.hofound[p.curhos][n]) continue;
    const auto create = [&](const AlbumHandle& album, char kind, const PieceRect& piece) {
      // Every object has two pictures: H lies in the scene and shows from the start, F lies over
      // the main frame and stays hidden until Find. Object 3 of scene 6 uses hos/HOS006HOH03 and
      // hos/HOS006HOF03.
      return stage.Create(album, {.texture = fmt::format("hos/HOS{:03}HO{}{:02}", p.curhos, kind, n),
                                  .size = Size(piece),
                                  .at = Corner(piece),
                                  .shown = kind == 'H',
                                  .name = fmt::format("HOSHO{}{}", kind, n)});
    };
    objects_[n] = {.spHOSHOH = create(stage.alLoc, 'H', PieceOf(n).hidden),
                   .spHOSHOF = create(stage.alMainFrame, 'F', PieceOf(n).found),
                   .mhoind = HOS::MysteryRow(p.curhos, n),
                   .hostate = State::Hidden};
  }
  List();

  if (!p.tutorialon) return;
  if (p.curhos == kFirstRiddleScene && !p.seentutmsg10) {
    // The interface's list explains the riddles itself, when one is first touched.
    if (!GameController::apiDisableOldGUI) gc_.tutorial.ShowTutorialMsg(kLessonRiddles);
    // The flag is set even when the built-in lesson is held back, so it is not tried again on a
    // later visit.
    p.seentutmsg10 = true;
  } else if (p.curhos == kTutorialScene && p.curtutmsg == kLessonEnterScene) {
    p.tutphase = kLessonTalk;
    gc_.tutorial.ShowTutorialMsg(kLessonFindObjects);
  }
}

// An object without a name is left out.
void HiddenObjectScene::List() {
  const Progress& p = gc_.progress;
  std::vector<bridge::HogInfo> list;
  for (int n = 0; n < HOS::MAXHO; ++n) {
    Object& object = objects_[n];
    const bool mystery = object.mhoind >= 0;
    // A mystery object is listed under the variant now chosen for it in mhovar, any other under
    // its plain name.
    bridge::HogInfo info{
        .textKey = TextKey(p.curhos, n, mystery ? p.mhovar[object.mhoind] : -1), .isSpecialItem = mystery, .index = n};
    const auto text = LocalizationWrapper::GetText(info.textKey);
    if (object.hostate != State::Hidden || !text) continue;

    object.glHOS = gc_.gui.CreateLabel(*text, ListCell(n), mystery ? HOSTEXTCOLORMYS : HOSTEXTCOLOR,
                                       BuiltInGui::kFontSize, fmt::format("HO text {}", n));
    // The label is made even when the built-in interface is off and is then merely inactive, so
    // later code can change it without asking which interface is in use.
    object.glHOS.SetActive(!GameController::apiDisableOldGUI);
    // The interface receives the keys of all the variants, not only the chosen one. Variant 0 is
    // the plain name.
    for (int variant = 0; mystery && variant < HOS::NUMMHOVARS; ++variant) {
      info.specialTextKeys.push_back(TextKey(p.curhos, n, variant));
    }
    list.push_back(std::move(info));
  }
  gc_.notify._OnSetHogItems(list);
}

void HiddenObjectScene::Free() {
  media::SM::DestroySprite(spHOSBG);
  for (Object& object : objects_) {
    media::SM::DestroySprite(object.spHOSHOH);
    media::SM::DestroySprite(object.spHOSHOF);
    object.glHOS.Destroy();
    // The reset drops the old handles and states, so that Build can leave out found objects
    // without anything remaining from the previous scene.
    object = {};
  }
  collectinghobjects = false;
}

bool HiddenObjectScene::AllGone() const {
  return std::ranges::all_of(objects_, [](const Object& object) { return object.hostate == State::Gone; });
}

// One phase is handled per frame. Build is followed by kStart, the last collected object leads to
// kComplete, and the walkthrough tool enters at kMarkDone without a scene having been played.
void HiddenObjectScene::FM_Playing_InitHos() {
  // No line here sets kPause or kShowReward; they are reached after gc_.Wait, so they must stay
  // numbered directly after kComplete.
  enum { kPause = kComplete + 1, kShowReward, kRewardFlies, kRewardPulses };
  // freeind is set by GiveReward, so the sprite is used only in the phases that come after it.
  const Sprite reward = gc_.inventory.SlotSprite(freeind);
  switch (gc_.phase) {
    case kStart:
      gc_.gui.spInvArrowLeft->Disable();
      gc_.gui.spInvArrowRight->Disable();
      gc_.gui.glNumNews.SetActive(false);
      gc_.ss = SS_NORMAL;
      // A save can hold a scene in which everything is found. DoHOCollection finishes a scene only
      // when something was being collected, so it would never end this one.
      if (!AllGone()) break;
      engine::log::Warning(
          "Detected Broken HOG state where all items have already been found. automatically finishing hog scene...");
      gc_.Enter(SS_INITHOS, kComplete);
      break;
    case kComplete:
      gc_.Wait(kBeat);
      break;
    case kPause:
      if (!gc_.WaitIsOver()) break;
      GiveReward();
      gc_.Wait(3);
      break;
    case kShowReward:
      if (!gc_.WaitIsOver()) break;
      gc_.gui.spHOfound->Fade(1, 0, kBeat, SAEB_DISABLE);
      gc_.inventory.SlotTitle(freeind).SetActive(false);
      reward->Move(reward->m_Pos, Inventory::SlotCentre(freeind), kBeat);
      gc_.phase = kRewardFlies;
      break;
    case kRewardFlies:
      if (reward->m_Moving) break;
      reward->Scale(1, 1.3f, 0.3f, SAEB_PINGPONG1);
      gc_.phase = kRewardPulses;
      break;
    case kRewardPulses:
      if (reward->m_Scaling) break;
      // The way in is closed while curhos still names the scene; Quit clears it later.
      CloseEntry();
      gc_.phase = kMarkDone;
      break;
    case kMarkDone:
      gc_.progress.actiondone[AC::kSceneSteps[gc_.progress.curhos]] = true;
      gc_.phase = kLeave;
      // Normally the next frame leaves through Quit and GoTo. On the instant path no scene was
      // built, so clearing curhos and returning to SS_NORMAL is enough.
      if (!gc_.skipping) break;
      gc_.progress.curhos = -1;
      gc_.ss = SS_NORMAL;
      break;
    default:
      // Quit goes first because it may change curloc, which the next line reads.
      Quit();
      gc_.GoTo(gc_.progress.curloc);
  }
}

void HiddenObjectScene::GiveReward() {
  const BuiltInGui& gui = gc_.gui;
  Inventory& inventory = gc_.inventory;
  const int item = HOS::HOSOBJ[gc_.progress.curhos];
  gc_.sounds.Play(kCompletedSound);
  inventory.Append(item);
  // The new item is the last in the bag, so the bag is scrolled to the end. Only then does the
  // item have a visible slot for freeind.
  inventory.ScrollTo(gc_.progress.numinvobjs - 1);
  freeind = inventory.VisInvObjInd(item);

  gui.spInvArrowLeft->Disable();
  gui.spInvArrowRight->Disable();
  gui.spHOSpane->Fade(1, 0, kBeat, SAEB_DISABLE);
  gui.spHOfound->Enable();
  gui.spHOfound->Fade(0, 1, kBeat);
  gc_.stage.alMainFrame->SendToBack(gui.spHOfound);
  gc_.notify._OnHogSceneCompleted(item);
  // The slot's own sprite is borrowed for the show: it fades in at the reward place, and
  // kShowReward later moves it home to its slot.
  inventory.SlotSprite(freeind)->SetPosVec(kRewardPlace);
  inventory.SlotSprite(freeind)->Fade(0, 1, kBeat);
  gc_.dosave = true;
}

void HiddenObjectScene::CloseEntry() {
  // Looks for the location detail that leads into this scene, skipping rows with a negative
  // location. It relies on the table having such a row, and on curhos still being set.
  const auto entry = std::ranges::find_if(LD::LOCDETS, [&](const LD::LocationDetail& detail) {
    return detail.type == DetailType::Scene && detail.parameter == gc_.progress.curhos && detail.location >= 0;
  });
  gc_.progress.ldetshow[entry - LD::LOCDETS.begin()] = false;
}

void HiddenObjectScene::Quit() {
  // After the pit's scene the player always comes out in the pit, wherever the scene was entered
  // from.
  if (gc_.progress.curhos == kPitScene) gc_.progress.curloc = Place::Pit;
  gc_.progress.curhos = -1;
  gc_.gui.spHOSpane->Disable();
}

bool HiddenObjectScene::ShowsRiddle(const Object& object) const {
  // Variant 0 is the plain name, so a mystery object stops being a riddle once its variant is 0.
  return object.mhoind >= 0 && gc_.progress.mhovar[object.mhoind] != 0;
}

bool HiddenObjectScene::CanBeFound(int n) const {
  const Object& object = objects_[n];
  if (object.hostate != State::Hidden) return false;
  // A request to skip the scene drops the pointer and list tests, but the object must still be
  // hidden and the interface must still allow it.
  if (!gc_.requests.apiRequestSkipHog) {
    // This undoes pan and zoom. With the picture at (-200, -100) and scale 2, a pointer at (400,
    // 300) falls on picture point (300, 200).
    const Vec2 in_picture = (gc_.pointer.mpointer - spHOSBG->m_Pos) / spHOSBG->m_Scale;
    // Transparent parts of the piece do not count, so something behind them can still be clicked.
    if (!Pointer::IsOpaqueAt(object.spHOSHOH, in_picture - Corner(PieceOf(n).hidden))) return false;
    // With the newer interface the object must be in its list. With the built-in one it cannot be
    // taken while its riddle shows.
    if (GameController::apiDisableOldGUI ? !gc_.notify._IsHogItemListed(n) : ShowsRiddle(object)) return false;
  }
  return gc_.notify._IsHogItemFindable(n);
}

void HiddenObjectScene::Click() {
  Tutorial& tutorial = gc_.tutorial;
  if (tutorial.PanelShows(kLessonRiddles)) tutorial.ClearTMsg();
  for (int n = 0; n < HOS::MAXHO; ++n) {
    if (!CanBeFound(n)) continue;
    Find(n);
    // An ordinary click takes one object, the lowest-numbered that fits; a skip request goes on to
    // take all that may be found.
    if (!gc_.requests.apiRequestSkipHog) break;
  }
  gc_.requests.apiRequestSkipHog = gc_.pointer.lmbpressed = false;
  if (tutorial.PanelShows(kLessonHintButton)) tutorial.Advance(kLessonHintButton, kLessonTalk);
}

void HiddenObjectScene::Find(int n) {
  Object& object = objects_[n];
  const PieceRect& found = PieceOf(n).found;
  // The flight starts where the found piece lies on the screen under the present pan and zoom.
  const Vec2 corner = spHOSBG->m_Pos + Corner(found) * spHOSBG->m_Scale;
  object.hostate = State::Circling;
  object.hotimer = kBeat;
  object.FPx = corner.x;
  object.FPy = corner.y;
  // Half a turn is left to fly, so the object begins to the left of its corner and ends to the
  // right.
  object.FPang = kPi;
  object.hofloatradius = 1;
  collectinghobjects = true;

  object.spHOSHOH->Disable();
  object.spHOSHOF->Enable();
  object.spHOSHOF->SetPosVec(corner);
  gc_.stage.alMainFrame->BringToFront(object.spHOSHOF);
  auto& burst = media::Instantiator::Clone<engine::ParticleSystem>(refcollecthoparticles);
  burst.object().SetLocalPosition({corner + Size(found) * spHOSBG->m_Scale / 2.f, 0});
  // The last particle may be born at the end of the burst, so the object lives one particle
  // lifetime longer.
  burst.object().DestroyAfter(burst.duration + burst.startLifetime);
  gc_.sounds.Play(kFoundSound);

  // Recorded at once and not at the end of the flight, so an object still in the air is left out
  // when the scene is built again.
  gc_.progress.hofound[gc_.progress.curhos][n] = true;
  gc_.notify._OnHogItemFound(n);
  if (!gc_.progress.tutorialon) return;
  gc_.tutorial.Advance(kLessonHintButton, kLessonTalk);
  gc_.tutorial.Advance(kLessonFindObjects, gc_.progress.tutphase);
}

void HiddenObjectScene::DoHOCollection() {
  // The value from before this frame is needed, because the last object may become Gone inside
  // this very call. It also keeps a scene in which nothing was collected from finishing here.
  const bool was_collecting = collectinghobjects;
  for (int n = 0; n < HOS::MAXHO; ++n) Collect(n);
  collectinghobjects =
      std::ranges::any_of(objects_, [](const Object& object) { return object.hostate > State::Hidden; });
  if (was_collecting && AllGone()) gc_.Enter(SS_INITHOS, kComplete);
}

void HiddenObjectScene::Collect(int n) {
  Object& object = objects_[n];
  const Sprite& sprite = object.spHOSHOF;
  switch (object.hostate) {
    case State::Circling:
      object.hotimer -= gc_.dt;
      if (object.hotimer > 0) {
        // Over the half second the angle goes from pi to about two pi, while the radius grows from
        // 1 to about 41 pixels.
        object.FPang += 2 * kPi * gc_.dt;
        object.hofloatradius += kSpiralGrowth * gc_.dt;
        sprite->SetPosVec(Vec2(object.FPx, object.FPy) +
                          object.hofloatradius * Vec2(std::cos(object.FPang), std::sin(object.FPang)));
      } else {
        const Vec2 size = Size(PieceOf(n).found);
        // A piece of 120 by 60 gets scale 0.25 and lands as 30 by 15. The 1 in the list keeps an
        // empty piece from causing a division by zero.
        const float scale = kSizeInList / std::max({size.x, size.y, 1.f});
        sprite->Scale(sprite->m_Scale, Vec2(scale), kBeat);
        // Half the shrunken size is taken off so that the piece ends centred on its name.
        sprite->Move(sprite->m_Pos, ListCell(n).center() - size * scale / 2.f, kBeat);
        object.hostate = State::Flying;
      }
      break;
    case State::Flying:
      if (sprite->m_Moving) break;
      sprite->Fade(1, 0, kBeat, SAEB_DISABLE);
      // The name goes only when the object has reached it, not when it is clicked.
      object.glHOS.SetActive(false);
      object.hostate = State::Fading;
      break;
    case State::Fading:
      if (sprite->m_Fading) break;
      object.hostate = State::Gone;
      if (gc_.progress.tutorialon && gc_.progress.tutphase == kLessonFindObjects) {
        gc_.progress.tutphase = kLessonHintButton;
        gc_.tutorial.ShowTutorialMsg(kLessonHintButton);
      }
      break;
    default:
      break;
  }
}

// An object that is listed by its plain name is pointed out; failing that, a riddle is solved.
bool HiddenObjectScene::Hint() {
  Progress& p = gc_.progress;
  const auto first_listed = [&](bool riddle) {
    for (int n = 0; n < HOS::MAXHO; ++n) {
      const Object& object = objects_[n];
      if (object.hostate == State::Hidden && gc_.notify._IsHogItemListed(n) && ShowsRiddle(object) == riddle) return n;
    }
    return -1;
  };
  // Plainly named objects come first, since a riddle has to be solved before it can be pointed out
  // by a later hint.
  int n = first_listed(false);
  if (n >= 0) {
    Sparkle(Corner(PieceOf(n).hidden) + Size(PieceOf(n).hidden) / 2.f);
    if (p.tutorialon) gc_.tutorial.Advance(kLessonHintButton, kLessonTalk);
  } else {
    n = first_listed(true);
    // Nothing has been spent or played yet, so a hint with nothing to show costs the player
    // nothing.
    if (n < 0) return false;
    // This turns the riddle into a plain name, which also makes the object clickable under the
    // built-in interface. The label keeps its old text if the name has no translation.
    p.mhovar[objects_[n].mhoind] = 0;
    if (const auto text = LocalizationWrapper::GetText(TextKey(p.curhos, n, 0))) objects_[n].glHOS.SetText(*text);
    if (!GameController::apiDisableOldGUI) Sparkle(ListCell(n).center());
  }
  gc_.sounds.Play(kFoundSound);
  gc_.sounds.Play(kHintSound);
  gc_.meters.SpendHint(HINTFILLSPEEDHOS[p.difflevel]);
  gc_.notify._OnHintRequestSucceded(true, Item::None);
  gc_.notify._OnHogItemHinted(n);
  return true;
}

void HiddenObjectScene::Sparkle(Vec2 centre) const {
  // Three twinkles start from the same point, a third of a turn apart.
  for (const float angle : {0.f, 2 * kPi / 3, 4 * kPi / 3}) {
    media::Instantiator::Clone<media::TwinkleParticles>(reftwinkleparticles).Init(centre, angle);
  }
}

void HiddenObjectScene::FM_Playing_HOSScale() {
  if (gc_.phase == 0) {
    // Zooming is a switch between scale 1 and 2.
    const float scale = spHOSBG->m_Scale.x > 1 ? 1 : kGreatestZoom;
    spHOSBG->Scale(spHOSBG->m_Scale, Vec2(scale), 1);
    // The point under the pointer stays in place. Zooming in at (300, 200) moves the corner to
    // (-300, -200), so that picture point is drawn at (300, 200) again, unless the clamp shifts
    // it.
    spHOSBG->Move(spHOSBG->m_Pos, KeepOnScreen(gc_.pointer.mpointer * (1 - scale), scale), 1);
    gc_.phase = 1;
  } else if (!spHOSBG->m_Scaling && !spHOSBG->m_Moving) {
    gc_.ss = SS_NORMAL;
  }
  CarryObjects();
  // Objects already in flight go on while the picture zooms. This stands after the return to
  // SS_NORMAL, so that a scene completed in the same frame is not overwritten.
  DoHOCollection();
}

void HiddenObjectScene::Pan(Vec2 by) {
  spHOSBG->SetPosVec(KeepOnScreen(spHOSBG->m_Pos + by, spHOSBG->m_Scale.x));
  CarryObjects();
}

void HiddenObjectScene::CarryObjects() {
  const auto carry = [&](Sprite sprite, const PieceRect& piece) {
    sprite->SetScale(spHOSBG->m_Scale);
    sprite->SetPosVec(spHOSBG->m_Pos + Corner(piece) * spHOSBG->m_Scale);
  };
  for (int n = 0; n < HOS::MAXHO; ++n) {
    // Objects in flight follow their own path over the frame and must not be dragged along with
    // the picture.
    if (objects_[n].hostate != State::Hidden) continue;
    carry(objects_[n].spHOSHOH, PieceOf(n).hidden);
    // The found piece is still invisible here, but Find does not set its scale, so the flight
    // starts at the size given now.
    carry(objects_[n].spHOSHOF, PieceOf(n).found);
  }
}

}  // namespace game
