// The names that scenes know the interface toolkit's components by.
#include "engine/ui/components.h"

#include "engine/animator.h"
#include "engine/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// Gives the registry one component class for each name. Most names equal the class name, but
// UiRect goes by "Rect", and the string is what counts: changing one breaks the scenes that use
// it, while renaming a class does not. Control is not added, since it is the shared base of the
// controls listed here.
void RegisterUiComponents(Registry& registry) {
  registry.Add<UiRect>("Rect");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<Mask>("Mask");
  registry.Add<Image>("Image");
  registry.Add<Label>("Label");
  registry.Add<Button>("Button");
  registry.Add<Toggle>("Toggle");
  registry.Add<Slider>("Slider");
  registry.Add<Dropdown>("Dropdown");
  registry.Add<InputField>("InputField");
  registry.Add<ScrollView>("ScrollView");
  registry.Add<Row>("Row");
  registry.Add<Column>("Column");
  registry.Add<Grid>("Grid");
  registry.Add<LayoutElement>("LayoutElement");
  registry.Add<ContentFitter>("ContentFitter");
  registry.Add<Animator>("Animator");
}

}  // namespace engine
