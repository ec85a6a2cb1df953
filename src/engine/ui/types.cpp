/*
 * Adds the toolkit's component classes to a type registry. Add takes the classes as template
 * arguments, so each needs its full definition from the headers above, and a new component is
 * registered here only once it has both an include and an entry in one of the lists.
 */
#include "engine/ui/types.h"

#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/motion.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/toggle.h"

namespace engine {

void RegisterInterfaceTypes(TypeRegistry& types) {
  types.Add<Canvas, CanvasGroup, Clip, EventSystem, Motion>();
  types.Add<Graphic, Image, RawImage, Label, TextMesh>();
  types.Add<Button, Toggle, InputField, ScrollBar, ScrollView>();
  types.Add<RowLayout, ColumnLayout, GridLayout>();
}

}  // namespace engine
