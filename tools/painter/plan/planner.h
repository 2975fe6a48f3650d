// Turns one top-level source element into its Plan.
#pragma once

#include <functional>
#include <string>

#include "painter/draw/expander.h"
#include "painter/plan/plan.h"

namespace painter {

class Planner {
 public:
  Planner(const Library& library, Node work) : plan_{.work = work}, studio_{library, plan_.errors} {}

  Plan Run();

 private:
  // The place whose coordinates, lamps and window the things inside it share.
  struct Setting {
    Node node;
    std::string backdrop;
    Box box;
    std::string lamps;
  };

  // plan.cpp
  void Guarded(Node node, const std::function<void()>& step);
  void Warn(Node node, const std::string& message);
  // Runs `add` with an empty suffix for English and, if anything it drew has a German form, again with "_de".
  void InEachLanguage(const std::function<void(const std::string& suffix)>& add);
  // Runs `add` once, or once for each word of the element's `of`.
  void ForEachOf(Node node, const std::function<void(const std::string& it)>& add);
  std::string Light(Node node, const Box& frame, const std::string& lamps) const;
  std::string LightInSetting(Node node, const Box& box, const std::string& lamps) const;
  std::string Windowed(const std::string& svg) const;
  Use UseOf(Node node, const std::string& name, bool placed) const;
  Picture Sheet(Node node, const Box& box, int frames, bool placed, const std::string& it = "");
  void AddPicture(Node node);
  void AddItem(Node node);
  void AddClip(Node node);
  Shot PlanShot(Node node, const Clip& clip, double seconds, bool loops, const std::string& it);

  // places.cpp
  void AddBackdrop(Node node, const std::string& name, const Box& box);
  void AddContents(Node place);
  void AddLocation(Node node);
  void AddCloseup(Node node);
  void AddOverlay(Node node);
  void AddAnimation(Node node);
  void AddSpots(Node parent, Node drawing);
  void AddOutline(Node node, const char* rows, const Outline& outline);
  void CheckLocation(Node node);
  void AddHiddenScene(Node node);
  void AddFind(Node node, const std::string& cover, std::set<std::string>& icons);

  Plan plan_;
  Studio studio_;
  Setting setting_;
};

// Throws unless the element's attribute is a row of a table of `rows`.
int RowOf(Node node, const char* attribute, size_t rows);
std::vector<double> NumbersOf(Node node, const char* attribute);

}  // namespace painter
