// Everything that a save holds. Keys, defaults and legal ranges are listed once, in progress.cpp.
#pragma once

#include <array>
#include <cstddef>

#include "world/animations.h"
#include "world/details.h"
#include "world/hidden_objects.h"
#include "world/images.h"
#include "world/locations.h"
#include "world/mg.h"
#include "world/walkthrough.h"

namespace game {

inline constexpr int NUMOBJS = 200;
inline constexpr int NUMINVITEMS = 111;
inline constexpr int MAXINVOBJS = 64;
inline constexpr int NUMDIFFLEVELS = 3;
inline constexpr int kNewspaperPages = 6;

// Hint meter per second, by difficulty.
inline constexpr std::array<float, NUMDIFFLEVELS> HINTFILLSPEED = {1.f / 30, 1.f / 60, 1.f / 90};
inline constexpr std::array<float, NUMDIFFLEVELS> HINTFILLSPEEDHOS = HINTFILLSPEED;

struct Progress {
  template <std::size_t N>
  using Flags = std::array<bool, N>;
  template <std::size_t Rows, std::size_t Columns>
  using Board = std::array<std::array<int, Columns>, Rows>;

  // Every field at its default, as if loaded from an empty save.
  Progress();

  // A value that is missing takes its default; so does, with a warning, one that is unreadable or out of range.
  void Load(int slot);
  void Save(int slot) const;
  // A new game. The difficulty, the tutorial's state and the minigames' boards are kept.
  void Reset();

  // The first step of the walkthrough that is not done, or NUMACTIONS.
  int NextStep() const;

  friend bool operator==(const Progress&, const Progress&) = default;

  // Where the player is; -1 for no hidden-object scene and no closeup.
  int curloc, curhos, curclup;
  float loctimer;  // seconds since arriving
  float helptimer;

  // The world, by table row.
  Flags<world::LI::NUMLOCIMGS> limgshow;
  Flags<world::LD::NUMLOCDETS> ldetshow;
  Flags<world::ANIM::NUMLOCANIMS> lanimshow;
  Flags<world::ANIM::NUMLOCVIDS> lvidshow;
  Flags<world::CI::NUMCLUPIMGS> cimgshow;
  Flags<world::CD::NUMCLUPDETS> cdetshow;
  Flags<world::LOC::NUMLOCS> locaccessible, locvisited;
  Flags<world::AC::NUMACTIONS> actiondone;
  std::array<Flags<world::HOS::MAXHO>, world::HOS::NUMHOS> hofound;
  std::array<int, world::HOS::NUMMYSTERYHO> mhovar;  // the name that each mystery object shows; 0 is the plain one

  // The inventory; changed through Inventory.
  std::array<int, MAXINVOBJS> Inv;  // packed from the front, then -1
  int invidx;                       // the entry in the bar's first slot
  int numinvobjs;
  Flags<NUMOBJS> objfound;
  Flags<kNewspaperPages> newsinhand;
  int newstocollect, newstoplace, numnewsinhand;

  // Difficulty and help.
  int difflevel;
  bool showhosparticles;
  float hintmeter, hintfillspeed;
  bool hintfull;
  bool tutorialon, seentutmsg10;
  int tutphase, curtutmsg;

  // The story.
  bool gamestart, roomcomment, sms1shown, number7comment, ombrel1played, seenrat, seenraven;
  bool divawelcomespoken, divaneedscream, seenfactory, moonsoundplayed, ombrelpeaks0done;
  int secretbookpage;
  // How often each ride is still shown in full.
  int nRemainingElevatorAnimations, nRemainingTeleport1Animations, nRemainingTeleport2Animations;

  // Towards the achievements.
  int passed_ride, amusement_park_attractions_done;
  int num_hints_used, num_hog_hints_used, num_minigames_skipped;

  // The minigames.
  Flags<world::MG::NUMMINIGAMES> mg_done, mg_set, mg_solvable, skipfull;
  std::array<float, world::MG::NUMMINIGAMES> skipmeter;
  bool inminigame;  // a win sequence goes on in another location
  int mg0_timesplayed;
  Flags<5> mg2_mechon;
  int mg2_nummechson;
  bool mg2_goodsofar;
  std::array<int, 6> mg3_symbol;
  int mg4_curlevel;
  std::array<int, 8> mg4_tiles;
  int mg5_curlevel;
  Board<3, 4> mg5_tiles;
  Board<3, 3> mg6_plates;
  Board<4, 4> mg6_marbles;
  int mg7_timesplayed;
  bool mg8_active;
  int mg8_sugarchosen, mg8_milkchosen, mg8_coffeechosen;
  std::array<int, 4> mg9_drawerstate;
  Board<4, 4> mg10_buttons;
  int mg11_plateinmic;
  Board<4, 4> mg12_tiles;
  int mg13_curquestion;
  std::array<int, 6> mg15_symbol;
  std::array<int, 9> mg16_valves;
  int mg18_nextchain;
  int mg19_curhorse;
  int mg21_balli, mg21_ballj;
  std::array<int, 3> mg21_ghosti, mg21_ghostj;

  bool valid;  // the slot holds a game
};

}  // namespace game
