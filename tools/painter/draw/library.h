// Every source file under content/art, and what they define for one another.
#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "painter/draw/colour.h"
#include "painter/draw/icons.h"

namespace painter {

using Node = pugi::xml_node;

class Library {
 public:
  Library(const std::filesystem::path& art, const std::filesystem::path& icon_set);

  // The top-level elements that each give files of the pack, in the order of their source files.
  const std::vector<Node>& works() const { return works_; }
  const std::vector<std::string>& errors() const { return errors_; }
  const Palette& palette() const { return palette_; }
  const IconSet& icons() const { return icons_; }

  // A stamp of the caller's own file or else of the kit; empty when there is none.
  Node FindStamp(const std::string& name, Node caller) const;
  // A numbered element, such as ("overlay", 12). Throws when there is none.
  Node Numbered(const std::string& kind, int number) const;

  const std::filesystem::path& FileOf(Node node) const { return SourceOf(node).path; }
  // "file:line: message"
  std::string At(Node node, const std::string& message) const;

 private:
  struct Source {
    std::filesystem::path path;
    std::string text;
    pugi::xml_document document;
    std::map<std::string, Node> stamps;

    std::string At(ptrdiff_t offset, const std::string& message) const;
  };

  void Load(const std::filesystem::path& path, bool is_kit);
  void Index(Node parent, std::map<std::string, Node>& stamps);
  const Source& SourceOf(Node node) const { return *by_root_.at(node.root()); }

  IconSet icons_;
  Palette palette_;
  std::list<Source> sources_;
  std::map<Node, const Source*> by_root_;
  std::map<std::string, Node> kit_;
  std::map<std::pair<std::string, int>, Node> numbered_;
  std::vector<Node> works_;
  std::vector<std::string> errors_;
};

inline bool Is(Node node, std::string_view name) { return node.name() == name; }

}  // namespace painter
