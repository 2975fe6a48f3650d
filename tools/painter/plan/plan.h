// What one top-level source element comes to: pictures, clips and rows of the pack's lists.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "painter/draw/library.h"
#include "painter/plan/outline.h"
#include "painter/render/artwork.h"

namespace painter {

// Where a picture or clip is seen.
struct Use {
  enum Role { kBackdrop, kOverlay, kOther };

  std::string name;                 // under gfx/ or video/
  std::vector<std::string> scenes;  // that list it
  std::string view;                 // the backdrop over which it lies, if any
  Role role = kOther;
  bool shown = false;  // at a new game
};

struct PlannedPicture {
  Use use;
  Picture picture;
};

struct PlannedClip {
  Use use;
  Clip clip;
};

struct Plan {
  Node work;
  std::vector<PlannedPicture> pictures;
  std::vector<PlannedClip> clips;
  std::map<int, Outline> outlines;
  std::vector<Box> pieces;                                          // by hidden object
  std::map<std::string, std::map<std::string, std::string>> texts;  // by language and key
  std::string scene;                                                // that this work gives, such as "Loc012"
  std::vector<std::string> borrowed_clips;
  std::set<std::string> errors, warnings;
};

Plan PlanWork(const Library& library, Node work);

}  // namespace painter
