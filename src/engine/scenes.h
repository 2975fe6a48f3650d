// Scenes and templates: loading and unloading them, and making objects.
//
// A scene is the resource "scenes/<Name>":
//
//   <Scene>
//     <Object name="Lamp" active="true" position="10 20" scale="2" rotation="45">
//       <QuadRenderer texture="lamp"/>                           a component and its fields (binder.h)
//       <Object name="Glow"/>                                    a child
//     </Object>
//     <Use template="RoundButton" name="Hint" icon="ui/hint">    a template, in place
//       <Rect at="70 94"/>
//       <HintButton/>
//     </Use>
//   </Scene>
//
// Templates lie in any file below "templates/":
//
//   <Templates>
//     <Template name="RoundButton" icon="ui/blank">              parameters, with their defaults
//       <Object><Rect size="92 92"/><Image sprite="${icon}"/><Object name="Inside"><Slot/></Object></Object>
//     </Template>
//   </Templates>
//
// A template holds one object, or any run of objects and components to splice in. With one object, the name, active,
// position, scale and rotation of a Use go to that object (its name is the template's by default, and is ${name}
// inside it). So do the Use's components: one that the object already has changes its fields, any other is added. The
// Use's objects go to the template's <Slot/>, or else to the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

// A template of one object, by name. As a scene field it is checked to exist; an empty name is no template.
struct Template {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  // Makes the object as the last child of `parent` (none: at the top of the active scene), binds its references from
  // there and creates its components. Throws ContentError.
  Object& Instantiate(Object* parent = nullptr) const;
};

void Parse(std::string_view text, Template& value);

enum class LoadMode { Single, Additive };

class Scenes {
 public:
  // Loads and unloads happen at the start of the next frame, in the order asked. A scene that is missing or broken is
  // logged as an error and changes nothing.
  static void Load(std::string name, LoadMode mode = LoadMode::Single);
  static void Unload(std::string name);
  static bool IsLoaded(std::string_view name);
  // The scene loaded last in single mode; empty before the first.
  static std::string ActiveName();
  // The paths of all shipped scenes, sorted: "scenes/Credits.xml" ...
  static std::vector<std::string> Shipped();
  static constexpr std::string_view kExtension = ".xml";

  static Object& CreateObject(std::string name, Object* parent = nullptr);
  // The first active object of that name in any scene.
  static Object* FindObject(std::string_view name);
  // The top objects of every scene, and those that survive scene loads.
  static std::vector<Object*> TopObjects();

  // Both take the object from its parent, if it has one.
  static void KeepAcrossLoads(Object& object);
  static void MoveToActiveScene(Object& object);

  // Grows whenever an object or component is made, destroyed, switched on or off, or moved in the hierarchy.
  static std::uint64_t Revision();
};

}  // namespace engine
