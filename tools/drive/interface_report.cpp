/*
 * Turns the canvas system's shown graphics, taken back to front, into reports of the controls and
 * texts a player could see. Graphics out of view are dropped; the rest are either grouped by the
 * object that a touch on them would go to, or kept one by one as texts. Bounds are worked out with
 * y counted upwards and flipped only for the reports.
 */
#include "drive/interface_report.h"

#include <algorithm>

#include "drive/touch.h"
#include "engine/base/global.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/system/canvas_system.h"

namespace drive {
namespace {

using namespace engine;

Rect ScreenRect() { return Rect::FromCorners(Vec2(0), Screen::Size()); }

// World canvases and graphics without a rectangle pass on their tint alone. Others must overlap
// the part of the screen that their clip leaves; bounds that only touch its edge do not count.
bool IsInView(const ShownGraphic& shown) {
  if (shown.appearance.tint.a <= 0) return false;
  const RectTransform* rect = shown.graphic->GetTransform().AsRect();
  if (!rect || shown.canvas->GetMode() == Canvas::Mode::World) return true;
  const Rect bounds = ScreenBounds(*rect);
  const Rect view = shown.appearance.clip.value_or(ScreenRect()).Intersection(ScreenRect());
  return glm::all(glm::lessThan(bounds.Min(), view.Max())) && glm::all(glm::greaterThan(bounds.Max(), view.Min()));
}

/// Empty unless the graphic is a label that can be seen.
std::string_view VisibleText(const ShownGraphic& shown) {
  const auto* label = dynamic_cast<const Label*>(shown.graphic);
  return label && label->GetColor().a > 0 && IsInView(shown) ? std::string_view(label->Text()) : std::string_view();
}

/// The nearer of the objects that a press and a drag on `hit` would go to.
Ref<SceneObject> ControlOf(const Ref<SceneObject>& hit) {
  const Ref<SceneObject> pressed = PointerRouter::FindPressTarget(hit);
  const Ref<SceneObject> dragged = PointerRouter::FindDragTarget(hit);
  if (!pressed || !dragged) return pressed ? pressed : dragged;
  // A button inside a scrolled list gives the button; a list inside a pressable panel gives the
  // list.
  return pressed->GetTransform().IsChildOf(dragged->GetTransform()) ? pressed : dragged;
}

// Asks what a touch at the centre would hit: when a panel in front takes it, the hit leads to
// another object and the answer is false. The centre is given unflipped.
bool IsReachable(const Ref<SceneObject>& object, Vec2 centre, std::span<const ShownGraphic> graphics) {
  const Ref<Control> control = object->GetComponent<Control>();
  if (!ScreenRect().Contains(centre) || (control && !control->Interactable())) return false;
  const Ref<SceneObject> hit = TopmostAt(graphics, centre);
  return PointerRouter::FindShownPressTarget(hit) == object || PointerRouter::FindDragTarget(hit) == object;
}

}  // namespace

std::vector<ControlReport> ListControls() {
  const std::span<const ShownGraphic> graphics = Global<CanvasSystem>().CollectGraphics();
  std::vector<ControlReport> controls;
  for (const ShownGraphic& shown : graphics) {
    const Ref<SceneObject> object = IsInView(shown) ? ControlOf(shown.graphic->Owner()) : nullptr;
    if (!object || !object->GetTransform().AsRect()) continue;

    // A control with several graphics gets one report, placed by its backmost visible graphic;
    // later ones only add their text.
    auto report = std::ranges::find(controls, object, &ControlReport::object);
    if (report == controls.end()) {
      const Rect bounds = ScreenBounds(*object->GetTransform().AsRect());
      const Rect fromTop{bounds.x, FlipY(bounds.Max()).y, bounds.width, bounds.height};
      // Inserting may move the vector's storage, so the iterator is taken anew from the result.
      report = controls.insert(report,
                               {object, object->Path(), {}, fromTop, IsReachable(object, bounds.Center(), graphics)});
    }
    const std::string_view text = VisibleText(shown);
    if (!text.empty() && !report->text.empty()) report->text += ' ';
    report->text += text;
  }
  return controls;
}

std::vector<TextReport> ListTextBoxes() {
  // A text behind a picture that is half opaque, such as the tutorial's mask, can still be read.
  constexpr float kMostSeeThroughAlpha = 0.5f;
  const std::span<const ShownGraphic> graphics = Global<CanvasSystem>().CollectGraphics();
  std::vector<TextReport> texts;
  for (auto shown = graphics.begin(); shown != graphics.end(); ++shown) {
    const RectTransform* rect = shown->graphic->GetTransform().AsRect();
    const std::string_view text = VisibleText(*shown);
    if (text.empty() || !rect || shown->canvas->GetMode() == Canvas::Mode::World) continue;
    // The label's rectangle on the screen, and the part of it that its text takes.
    const Rect bounds = ScreenBounds(*rect), local = shown->graphic->LocalRect();
    // Only a Label can have given the text above, so the cast holds.
    const Rect box = static_cast<const Label*>(shown->graphic)->TextBox();
    // Bounds 200 wide for a label 100 wide give a scale of 2, so text that starts 10 in from the
    // label's edge starts 20 pixels in on the screen.
    const Vec2 scale = bounds.Size() / local.Size();
    const Vec2 min = bounds.Min() + (box.Min() - local.Min()) * scale, size = box.Size() * scale;
    TextReport& report = texts.emplace_back(
        TextReport{shown->graphic->Owner(), std::string(text), {min.x, FlipY(min + size).y, size.x, size.y}});
    const Vec2 middle = min + size / 2.0f;
    for (auto front = shown + 1; front != graphics.end(); ++front) {
      const RectTransform* picture = front->graphic->GetTransform().AsRect();
      // Both alphas count together: 0.8 times 0.6 is 0.48 and does not hide, 0.8 times 0.7 is 0.56
      // and does. Other labels do not count as hiding.
      const bool hides = picture && !dynamic_cast<const Label*>(front->graphic) &&
                         front->canvas->GetMode() != Canvas::Mode::World &&
                         front->graphic->GetColor().a * front->appearance.tint.a > kMostSeeThroughAlpha &&
                         ScreenBounds(*picture).Contains(middle) &&
                         (!front->appearance.clip || front->appearance.clip->Contains(middle));
      if (hides) report.coveredBy.push_back(front->graphic->Owner());
    }
  }
  return texts;
}

std::vector<std::string> ListTexts() {
  std::vector<std::string> texts;
  for (const ShownGraphic& shown : Global<CanvasSystem>().CollectGraphics()) {
    if (const std::string_view text = VisibleText(shown); !text.empty()) texts.emplace_back(text);
  }
  return texts;
}

}  // namespace drive
