/*
 * Ties the names that templates use for components to the C++ types behind them, in one function
 * that fills the shared template library.
 */
#include "engine/components.h"

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "engine/draw/rig.h"
#include "engine/draw/sprite.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/line_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/touch_camera.h"
#include "engine/view/camera.h"
#include "engine/view/groups.h"

namespace ladle::engine {

void RegisterComponents() {
  // A reference, so the entries land in the library that the rest of the program asks for
  // templates, not in a copy.
  TemplateLibrary& templates = Templates();

  // The text is what template data refers to and need not match the class. Renaming a class is
  // free, while changing a text breaks the templates that use it.
  templates.Register<Camera>("Camera");
  templates.Register<Canvas>("Canvas");
  templates.Register<CanvasGroup>("CanvasGroup");
  templates.Register<Clip>("Clip");
  templates.Register<SortingGroup>("SortingGroup");

  templates.Register<Image>("Image");
  templates.Register<Label>("Label");
  templates.Register<Particles>("Particles");
  templates.Register<Rig>("Rig");
  templates.Register<Sprite>("Sprite");

  // The one name here that differs from its type: templates get the engine's Button as
  // PlainButton.
  templates.Register<Button>("PlainButton");
  templates.Register<Column>("Column");
  templates.Register<Grid>("Grid");
  templates.Register<HitArea>("HitArea");
  templates.Register<HoleOverlay>("HoleOverlay");
  templates.Register<Row>("Row");
  templates.Register<ScrollView>("ScrollView");
  templates.Register<Slider>("Slider");
  templates.Register<TextField>("TextField");
  templates.Register<Toggle>("Toggle");
  templates.Register<ToggleGroup>("ToggleGroup");
  templates.Register<TouchCamera>("TouchCamera");
}

}  // namespace ladle::engine
