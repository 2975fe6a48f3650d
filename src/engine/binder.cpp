// Reads scene fields, and resolves references and handlers by name.
#include "engine/binder.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene_list.h"
#include "engine/service.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// `path` from `scope` itself or from anything below it.
Object* FindAtOrBelow(Object& scope, std::string_view path) {
  if (scope.name() == path) return &scope;
  const std::size_t slash = path.find('/');
  // For a scope named "Menu", the path "Menu/Label" is looked up as "Label" below it. If that
  // fails, the whole path is still tried, which finds a child that is also named "Menu".
  if (slash != std::string_view::npos && scope.name() == path.substr(0, slash)) {
    if (Object* match = scope.Find(path.substr(slash + 1))) return match;
  }
  return scope.Find(path);
}

Object* FindNearest(Object& from, std::string_view path) {
  if (path == ".") return &from;
  if (path == "..") return from.parent();
  if (path.starts_with("./")) return from.Find(path.substr(2));
  // Each "../" moves one parent up, and the rest is then resolved by all the rules of this
  // function. "../Label" can therefore also match further up than the parent; above the topmost
  // object the result is null.
  if (path.starts_with("../")) return from.parent() ? FindNearest(*from.parent(), path.substr(3)) : nullptr;
  for (Object* scope = &from; scope; scope = scope->parent()) {
    if (Object* match = FindAtOrBelow(*scope, path)) return match;
  }
  // The scene that `from` belongs to is asked before the loop over all roots, so its own match
  // wins over one of the same name elsewhere.
  if (Object* match = SceneList::RootOf(from).Find(path)) return match;
  for (const Object* root : Service<SceneList>().Roots()) {
    if (Object* match = root->Find(path)) return match;
  }
  return nullptr;
}

}  // namespace

Object& FindReference(Object& from, std::string_view written) {
  Object* object = FindNearest(from, written);
  if (!object) throw std::invalid_argument(fmt::format("there is no object '{}'", written));
  return *object;
}

BoundHandler FindHandler(Object& from, std::string_view written) {
  // "Audio.Play(click)" splits into the object "Audio", the handler "Play" and the text "click".
  // The dot is looked for only in front of the bracket, so a value such as 2.5 does not disturb
  // it.
  const std::size_t bracket = written.ends_with(')') ? written.find('(') : std::string_view::npos;
  const std::string_view callee = written.substr(0, bracket);
  const std::size_t dot = callee.rfind('.');
  Object& object = dot == std::string_view::npos ? from : FindReference(from, callee.substr(0, dot));
  // Without a dot, npos + 1 wraps round to 0 and the name is the whole callee.
  const std::string_view name = callee.substr(dot + 1);

  for (Component* component : object.components()) {
    // This binder has no node and no attributes, so the Field and List calls in Bind do nothing
    // and only the Handler call with the wanted name leaves something behind. The first component
    // that has it wins.
    Binder search(name);
    component->Bind(search);
    if (!search.handler_) continue;
    if (bracket == std::string_view::npos) return {component, std::move(search.handler_)};
    std::string given(written.substr(bracket + 1, written.size() - bracket - 2));
    // The given text replaces the event's value. It is parsed into the handler's parameter type at
    // each call, so text that does not fit shows up then and not while binding.
    return {component, [call = std::move(search.handler_), given](const Argument&) { call(given); }};
  }
  throw std::invalid_argument(fmt::format("'{}' has no handler '{}'", object.name(), name));
}

// Only pointers to the node and the object are kept, so both must outlive the binder. The flags
// run parallel to the node's attributes and children.
Binder::Binder(const Node& node, Object& from)
    : node_(&node), from_(&from), attributeTaken_(node.attributes.size()), childTaken_(node.children.size()) {}

void Binder::Take(std::string_view name, const std::function<void(std::string_view)>& read) {
  for (std::size_t i = 0; i < attributeTaken_.size(); ++i) {
    const auto& [attribute, text] = node_->attributes[i];
    if (attribute != name) continue;
    // An attribute counts as known once a field asks for it, whatever its text. If it is absent,
    // `read` is not called and the field keeps its default.
    attributeTaken_[i] = true;
    try {
      read(text);
    } catch (const std::invalid_argument& error) {
      node_->Fail(fmt::format("{} of <{}>: {}", name, node_->name, error.what()));
    }
  }
}

void Binder::Children(std::string_view element, const std::function<void(Binder&)>& read) {
  for (std::size_t i = 0; i < childTaken_.size(); ++i) {
    if (node_->children[i].name != element) continue;
    childTaken_[i] = true;
    Binder child(node_->children[i], *from_);
    read(child);
    // What a row leaves unasked is known only after `read` has run, so the check comes last.
    // References inside a row are seen from the same object as those of its parent.
    child.RejectUnknown();
  }
}

void Binder::RejectUnknownFields() const {
  for (std::size_t i = 0; i < attributeTaken_.size(); ++i) {
    if (!attributeTaken_[i])
      node_->Fail(fmt::format("<{}> has no field '{}'", node_->name, node_->attributes[i].first));
  }
}

void Binder::RejectUnknown() const {
  RejectUnknownFields();
  for (std::size_t i = 0; i < childTaken_.size(); ++i) {
    const Node& child = node_->children[i];
    if (!childTaken_[i]) child.Fail(fmt::format("<{}> takes no <{}>", node_->name, child.name));
  }
}

int Binder::IndexOf(std::string_view text, std::initializer_list<std::string_view> names) {
  // The position becomes the enumerator's value: "right" in {"left", "right"} gives 1. Reject does
  // not return, so the end of the list is never turned into an index.
  const auto* name = std::ranges::find(names, text);
  if (name == names.end()) Reject(text, fmt::format("is none of {}", fmt::join(names, ", ")));
  return static_cast<int>(name - names.begin());
}

void Binder::Reject(std::string_view text, std::string_view problem) {
  throw std::invalid_argument(fmt::format("'{}' {}", text, problem));
}

std::vector<BoundHandler> Binder::FindHandlers(std::string_view text) const {
  std::vector<BoundHandler> handlers;
  for (std::size_t start = 0; start < text.size();) {
    // Without a further ';' the piece runs to the end of the text. Empty pieces are skipped, so a
    // trailing ';' does no harm, but a value in brackets cannot contain one, as the split comes
    // first.
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string_view written = Trimmed(text.substr(start, end - start));
    if (!written.empty()) handlers.push_back(FindHandler(*from_, written));
    start = end + 1;
  }
  return handlers;
}

}  // namespace engine
