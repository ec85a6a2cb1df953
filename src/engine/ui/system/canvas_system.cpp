#include "engine/ui/system/canvas_system.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/paint/atlas.h"

namespace engine {
namespace {

/// A layout that resizes itself or its children unsettles its neighbours; this bounds how deep that goes in one frame.
constexpr int kMostLayoutPasses = 4;

/// A panel that is hidden by flattening it is as good as gone.
bool IsFlat(const Transform& transform) { return transform.LocalScale().x == 0 || transform.LocalScale().y == 0; }

/// Lets each enabled widget of the object change the appearance, in order, and hands each graphic among them to `take`.
template <class TakeGraphic>
void ApplyWidgets(const SceneObject& object, Appearance& appearance, TakeGraphic take) {
  for (const auto& component : object.Components()) {
    const Behaviour* behaviour = component->AsBehaviour();
    Widget* widget = behaviour && behaviour->IsActiveAndEnabled() ? dynamic_cast<Widget*>(component.get()) : nullptr;
    if (!widget) continue;
    widget->Affect(appearance);
    if (Graphic* graphic = widget->AsGraphic()) take(*graphic);
  }
}

}  // namespace

bool ShownGraphic::Takes(Vec2 point) const {
  if (!appearance.touchable || (appearance.clip && !appearance.clip->Contains(point))) return false;
  const RectTransform* rect = graphic->GetTransform().AsRect();
  if (!rect || !ContainsScreenPoint(*rect, point) || !graphic->HitTarget()) return false;
  const Ref<HitFilter> filter = graphic->GetComponent<HitFilter>();
  return !filter || filter->AcceptsHit(point);
}

Ref<SceneObject> TopmostAt(std::span<const ShownGraphic> graphics, Vec2 point) {
  for (auto entry = graphics.rbegin(); entry != graphics.rend(); ++entry) {
    if (entry->Takes(point)) return entry->graphic->Owner();
  }
  return {};
}

std::optional<Appearance> AppearanceOf(const Transform& transform) {
  if (!transform.Owner().ActiveInHierarchy()) return std::nullopt;
  // The walk starts at the outermost enabled canvas, as `CanvasSystem::CollectGraphics` does.
  std::vector<const Transform*> path;
  std::size_t root = 0;
  for (const Transform* at = &transform; at; at = at->Parent()) {
    path.push_back(at);
    const Ref<Canvas> canvas = at->Owner().GetComponent<Canvas>();
    if (canvas && canvas->IsActiveAndEnabled()) root = path.size();
  }
  if (root == 0) return std::nullopt;
  Appearance appearance;
  for (std::size_t i = root; i-- > 0;) {
    if (IsFlat(*path[i])) return std::nullopt;
    ApplyWidgets(path[i]->Owner(), appearance, [](Graphic&) {});
  }
  return appearance;
}

CanvasSystem::CanvasSystem() {
  Input::SetSurface(_router);
  Graphics::OnDrawInterface().Add(this, [this](InterfaceLists& lists) {
    // The screen may have been resized, or the scene changed by a tool, since the frame's own layout.
    OnLayout();
    Atlas& atlas = Global<Atlas>();
    if (const Ref<Scene> active = Scenes::Active(); active != _scene) {
      _scene = active;
      atlas.ReturnToFirstSide();
    }
    _painter.Paint(CollectGraphics(), atlas, lists);
  });
}

void CanvasSystem::Add(Canvas& canvas) { _canvases.push_back(canvas); }
void CanvasSystem::Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
void CanvasSystem::Add(LayoutGroup& layout) { _layouts.push_back(layout); }
void CanvasSystem::Remove(LayoutGroup& layout) { std::erase(_layouts, &layout); }

std::span<const ShownGraphic> CanvasSystem::CollectGraphics() {
  _shown.clear();
  for (const Ref<Canvas>& canvas : _canvases) {
    if (&canvas->RootCanvas() == canvas.Get()) Collect(canvas->GetTransform(), *canvas, {});
  }
  std::ranges::sort(_shown, {},
                    [](const ShownGraphic& entry) { return std::pair(entry.appearance.sortOrder, entry.sequence); });
  return _shown;
}

void CanvasSystem::OnLayout() {
  FitCanvases();
  bool changed = true;
  for (int pass = 0; changed && pass < kMostLayoutPasses; ++pass) {
    changed = false;
    for (const Ref<LayoutGroup>& layout : _layouts) changed |= layout->RebuildIfChanged();
  }
  _router.Watch();
}

void CanvasSystem::FitCanvases() {
  for (const Ref<Canvas>& canvas : _canvases) canvas->Fit();
}

void CanvasSystem::Collect(const Transform& transform, const Canvas& canvas, Appearance appearance) {
  if (IsFlat(transform)) return;

  const std::size_t first = _shown.size();
  ApplyWidgets(transform.Owner(), appearance, [&](Graphic& graphic) {
    _shown.push_back({&graphic, &canvas, {}, static_cast<int>(_shown.size())});
  });
  for (std::size_t i = first; i < _shown.size(); ++i) _shown[i].appearance = appearance;

  for (const Transform* child : transform.Children()) {
    if (child->Owner().ActiveSelf()) Collect(*child, canvas, appearance);
  }
}

}  // namespace engine
