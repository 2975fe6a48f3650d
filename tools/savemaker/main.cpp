// Writes the saves that ship with the game into a content pack, through the game's own code:
//
//   savemaker <pack> start    saves/new_game.xml and saves/default.xml
//   savemaker <pack> story    saves/debug, saves/replays and saves/previews; it begins from the new-game save
#include <cstdio>
#include <exception>
#include <string_view>

#include "savemaker/starting_saves.h"
#include "savemaker/story_saves.h"

int main(int argc, char** argv) try {
  const std::string_view kind = argc == 3 ? argv[2] : "";
  if (kind == "start") {
    savemaker::WriteStartingSaves(argv[1]);
  } else if (kind == "story") {
    savemaker::WriteStorySaves(argv[1]);
  } else {
    std::fputs("usage: savemaker <pack> start|story\n", stderr);
    return 2;
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "savemaker: %s\n", error.what());
  return 1;
}
