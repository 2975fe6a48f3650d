// The pack's templates, and the expansion of <Use> that scenes.h describes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

class TemplateLibrary {
 public:
  // Reads every file below "templates/". A broken one is logged and left out.
  TemplateLibrary();

  bool Has(const std::string& name) const { return templates_.contains(name); }
  // Replaces every <Use> in and below `nodes`. Throws ContentError.
  void Expand(std::vector<Node>& nodes, int depth = 0) const;
  // The template's one object, expanded with the default parameters. Throws ContentError.
  const Node& ObjectOf(const std::string& name);

 private:
  std::vector<Node> ExpandUse(Node use, int depth) const;

  std::map<std::string, Node> templates_;
  std::map<std::string, Node> objects_;
};

}  // namespace engine
