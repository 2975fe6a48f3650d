// Expands templates.
#include "engine/template_library.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/guard.h"
#include "engine/resources.h"

namespace engine {
namespace {

constexpr int kDeepestUse = 32;
constexpr std::array<std::string_view, 4> kObjectFields = {"active", "position", "scale", "rotation"};

bool IsObjectField(std::string_view name) { return std::ranges::find(kObjectFields, name) != kObjectFields.end(); }

void Append(std::vector<Node>& nodes, std::vector<Node> more) { std::ranges::move(more, std::back_inserter(nodes)); }

// `parameters` carries their values as attributes.
void Substitute(Node& node, const Node& parameters) {
  for (auto& [attribute, text] : node.attributes) {
    for (std::size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
      const std::size_t end = text.find('}', start);
      const std::string name = text.substr(start + 2, end - start - 2);
      const std::string* value = parameters.Find(name);
      if (end == std::string::npos || !value) node.Fail("the template has no parameter '" + name + "'");
      text.replace(start, end + 1 - start, *value);
      start += value->size();
    }
  }
  for (Node& child : node.children) Substitute(child, parameters);
}

// Moves `objects` into the first <Slot/>, if there is one.
bool FillSlot(std::vector<Node>& nodes, std::vector<Node>& objects) {
  for (auto node = nodes.begin(); node != nodes.end(); ++node) {
    if (node->name == "Slot") {
      nodes.insert(nodes.erase(node), std::move_iterator(objects.begin()), std::move_iterator(objects.end()));
      objects.clear();
      return true;
    }
    if (FillSlot(node->children, objects)) return true;
  }
  return false;
}

void MergeComponent(Node& object, Node component) {
  const auto known = std::ranges::find(object.children, component.name, &Node::name);
  if (known == object.children.end()) {
    object.children.push_back(std::move(component));
    return;
  }
  for (auto& [attribute, text] : component.attributes) known->Set(attribute, std::move(text));
  Append(known->children, std::move(component.children));
  // A mistake is more likely in the change than in a template that others use too.
  known->file = component.file;
  known->line = component.line;
}

Node ParametersOf(const Node& use, const Node& definition) {
  Node parameters;
  parameters.attributes = definition.attributes;
  for (const auto& [attribute, text] : use.attributes) {
    if (definition.Find(attribute)) {
      parameters.Set(attribute, text);
    } else if (attribute != "template" && !IsObjectField(attribute)) {
      use.Fail("the template '" + use.Require("template") + "' has no parameter '" + attribute + "'");
    }
  }
  return parameters;
}

}  // namespace

TemplateLibrary::TemplateLibrary() {
  for (const std::string& file : Resources::List("templates")) {
    Guarded(nullptr, [&] {
      for (Node& definition : Resources::LoadXml(file).children) {
        if (definition.name != "Template") definition.Fail("expected <Template>, not <" + definition.name + ">");
        const std::string name = definition.Require("name");
        if (Has(name)) definition.Fail("the template '" + name + "' is also in " + *templates_[name].file);
        templates_[name] = std::move(definition);
      }
    });
  }
}

void TemplateLibrary::Expand(std::vector<Node>& nodes, int depth) const {
  std::vector<Node> expanded;
  for (Node& node : nodes) {
    Expand(node.children, depth);
    if (node.name == "Use") {
      Append(expanded, ExpandUse(std::move(node), depth));
    } else {
      expanded.push_back(std::move(node));
    }
  }
  nodes = std::move(expanded);
}

std::vector<Node> TemplateLibrary::ExpandUse(Node use, int depth) const {
  const std::string name = use.Require("template");
  if (!Has(name)) use.Fail("there is no template '" + name + "'");
  if (depth > kDeepestUse) use.Fail("the template '" + name + "' uses itself");
  const Node& definition = templates_.at(name);
  const Node parameters = ParametersOf(use, definition);

  std::vector<Node> objects;
  std::vector<Node> components;
  for (Node& child : use.children) (child.name == "Object" ? objects : components).push_back(std::move(child));

  std::vector<Node> body = definition.children;
  for (Node& node : body) Substitute(node, parameters);
  const bool single = body.size() == 1 && (body[0].name == "Object" || body[0].name == "Use");
  if (single && (use.Find("name") || !body[0].Find("name"))) body[0].Set("name", *parameters.Find("name"));
  FillSlot(body, objects);
  Expand(body, depth + 1);

  if (!single || body.size() != 1 || body[0].name != "Object") {
    Append(body, std::move(components));
    Append(body, std::move(objects));
    return body;
  }
  for (auto& [attribute, text] : use.attributes) {
    if (IsObjectField(attribute) && !definition.Find(attribute)) body[0].Set(attribute, std::move(text));
  }
  for (Node& component : components) MergeComponent(body[0], std::move(component));
  Append(body[0].children, std::move(objects));
  return body;
}

const Node& TemplateLibrary::ObjectOf(const std::string& name) {
  if (const auto known = objects_.find(name); known != objects_.end()) return known->second;
  if (!Has(name)) throw ContentError("there is no template '" + name + "'");
  const Node& definition = templates_.at(name);
  std::vector<Node> body = ExpandUse(
      {.name = "Use", .attributes = {{"template", name}}, .file = definition.file, .line = definition.line}, 0);
  if (body.size() != 1) definition.Fail("the template '" + name + "' must hold exactly one object");
  return objects_[name] = std::move(body[0]);
}

}  // namespace engine
