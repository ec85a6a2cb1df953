#pragma once

#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"

namespace drive {

/// Something on the screen that answers to a tap or a drag.
struct ControlReport {
  engine::Ref<engine::SceneObject> object;
  std::string path;
  std::string text;        ///< Of its visible labels, joined by blanks.
  engine::Rect rect;       ///< Screen pixels; x and y are its top left corner, counted from the screen's.
  bool reachable = false;  ///< A finger on its centre would work it.
};

/// The controls that can be seen, back to front.
std::vector<ControlReport> ListControls();

/// A text that can be seen, and the box of its label.
struct TextReport {
  engine::Ref<engine::SceneObject> object;
  std::string text;
  engine::Rect rect;  ///< Of the text within its label, as a control's.
  /// The objects of the pictures drawn over the middle of the text, more than half opaque: what hides it.
  std::vector<engine::Ref<engine::SceneObject>> coveredBy;
};

/// The texts that can be seen, back to front. One behind a panel counts.
std::vector<std::string> ListTexts();
/// The same, with their boxes. A text on a world canvas has none, and is left out.
std::vector<TextReport> ListTextBoxes();

}  // namespace drive
