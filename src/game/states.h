// The controller's states.
#pragma once

namespace game {

// The game state. GS_SPLASH, GS_LOADING, GS_INTRO and GS_EXTRO have no handler: scenes of their own do that work.
enum GS { GS_ADAPTING, GS_START, GS_SPLASH, GS_LOADING, GS_MAINMENU, GS_PLAYING, GS_INTRO, GS_EXTRO, GS_VIDEOERROR };

// The sub-state of GS_PLAYING.
enum SS {
  SS_NORMAL,      // the player may act
  SS_INITLOC,     // a location or hidden-object scene is being built
  SS_ACTION,      // a script runs
  SS_TAKEOBJECT,  // an item goes into the inventory
  SS_INITHOS,     // a hidden-object scene starts or ends
  SS_HOSSCALE,    // it zooms
  SS_SMS,         // the phone shows a message
  SS_TUTORIAL,    // the player is asked whether the tutorial is wanted
  SS_MINIGAME,    // a minigame's result sequence runs
  SS_GP,          // the built-in pause menu
  SS_IGO,         // its options page
};

// The sub-state of GS_MAINMENU.
enum MMSS { MMSS_NORMAL, MMSS_OPTIONS, MMSS_PLAYERS, MMSS_STARTGAME, MMSS_CDL, MMSS_CREDITS, MMSS_EXIT };

}  // namespace game
