// Reads the sources and indexes their stamps, colours and numbered elements.
#include "painter/draw/library.h"

#include <algorithm>

#include <fmt/format.h>

#include "painter/pack.h"

namespace painter {
namespace fs = std::filesystem;

// Reads the XML files below the art folder once, in the constructor, and answers lookups from the
// maps filled then. The kit's files load first and the rest follow in path order, which fixes the
// order of the works and which of two definitions counts as the first. A file that does not parse,
// or a duplicate, is noted as an error and loading goes on. A node's root leads back to its
// source, which is how a lookup finds the caller's own stamps and a message its file and line.
Library::Library(const fs::path& art, const fs::path& icon_set) : icons_(icon_set) {
  std::vector<std::pair<bool, fs::path>> files;
  for (const auto& entry : fs::recursive_directory_iterator(art)) {
    // Only the first folder below art counts: kit/a.xml belongs to the kit, rooms/kit/a.xml does
    // not.
    const bool is_kit = *entry.path().lexically_relative(art).begin() == "kit";
    if (entry.path().extension() == ".xml") files.emplace_back(!is_kit, entry.path());
  }
  std::ranges::sort(files);
  for (const auto& [outside_kit, path] : files) Load(path, !outside_kit);
}

void Library::Load(const fs::path& path, bool is_kit) {
  Source& source = sources_.emplace_back();
  source.path = path;
  source.text = ReadFile(path);
  if (const auto result = source.document.load_buffer(source.text.data(), source.text.size()); !result) {
    errors_.push_back(source.At(result.offset, result.description()));
    return;
  }
  // Must come before Index, whose messages go through At and so through this map. The pointer
  // stays good because a list never moves its elements.
  by_root_[source.document.root()] = &source;
  Index(source.document, is_kit ? kit_ : source.stamps);
  const Node art = source.document.child("art");
  for (const Node work : (art ? art : source.document.root()).children()) {
    if (work.type() == pugi::node_element && !Is(work, "stamp") && !Is(work, "colours")) works_.push_back(work);
  }
}

void Library::Index(Node parent, std::map<std::string, Node>& stamps) {
  for (const Node node : parent.children()) {
    const auto define = [&](auto& index, const auto& key) {
      // On a clash emplace leaves the map alone, so the first definition stays in force and the
      // message names both places.
      const auto [entry, fresh] = index.emplace(key, node);
      if (!fresh) errors_.push_back(At(node, "defined twice; " + At(entry->second, "first here")));
    };
    if (Is(node, "stamp")) {
      define(stamps, node.attribute("name").value());
    } else if (Is(node, "colours")) {
      for (const auto colour : node.attributes()) {
        try {
          if (!palette_.Add(colour.name(), colour.value())) throw std::runtime_error("defined twice");
        } catch (const std::runtime_error& error) {
          errors_.push_back(At(node, fmt::format("colour {}: {}", colour.name(), error.what())));
        }
      }
    } else if (Is(node, "overlay")) {
      // An overlay directly inside a closeup is numbered apart, so row 3 may exist once under each
      // kind.
      define(numbered_,
             std::pair(Is(parent, "closeup") ? "closeup-overlay" : "overlay", node.attribute("row").as_int()));
    } else if (Is(node, "location") || Is(node, "closeup") || Is(node, "hidden") || Is(node, "inventory")) {
      define(numbered_, std::pair(node.name(), node.attribute("n").as_int()));
    }
    Index(node, stamps);
  }
}

Node Library::FindStamp(const std::string& name, Node caller) const {
  for (const auto* stamps : {&SourceOf(caller).stamps, &kit_}) {
    if (const auto found = stamps->find(name); found != stamps->end()) return found->second;
  }
  return {};
}

Node Library::Numbered(const std::string& kind, int number) const {
  const auto found = numbered_.find({kind, number});
  if (found == numbered_.end()) throw std::runtime_error(fmt::format("{} {} is not described anywhere", kind, number));
  return found->second;
}

std::string Library::At(Node node, const std::string& message) const {
  return SourceOf(node).At(node.offset_debug(), message);
}

std::string Library::Source::At(ptrdiff_t offset, const std::string& message) const {
  const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
  return fmt::format("{}:{}: {}", path.string(), 1 + std::count(text.begin(), end, '\n'), message);
}

}  // namespace painter
