/*
 * Draws a full mask with rectangular holes over the interface and lifts chosen objects onto it.
 * Callers collect holes and content through the chained setters, then call ShowGuide; the lists
 * keep growing until HideGuide puts the content back and empties them. Refresh turns the targets
 * into rectangles, from which BuildMesh cuts the mask, while AcceptsHit decides where touches pass
 * through.
 */
#include "game/progression/tutorial/guide_manager.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/paint/graphic_mesh.h"
#include "engine/ui/widget.h"

namespace {

struct Shared {
  engine::Ref<GuideManager> _inst;
};

template <class T>
engine::Ref<T> TakeOrAdd(engine::SceneObject& object) {
  const engine::Ref<T> found = object.GetComponent<T>();
  return found ? found : object.AddComponent<T>();
}

/// The lines along one axis that cut the mask into cells, each wholly inside or outside every hole.
std::vector<float> GridLines(int axis, engine::Rect whole, const std::vector<engine::Rect>& holes) {
  std::vector<float> lines{whole.Min()[axis], whole.Max()[axis]};
  for (const engine::Rect& hole : holes) lines.insert(lines.end(), {hole.Min()[axis], hole.Max()[axis]});
  std::ranges::sort(lines);
  return lines;
}

}  // namespace

void GuideManager::Describe(engine::TypeBuilder<GuideManager>& type) {
  type.Base<engine::Graphic>().Property("isShowing", &GuideManager::isShowing);
}

engine::Ref<GuideManager> GuideManager::inst() {
  engine::Ref<GuideManager>& shared = engine::Global<Shared>()._inst;
  if (shared) return shared;
  // Stored before the search, so the loop can tell the new instance from the others and destroy
  // only those.
  shared = engine::SceneObject::CreateRect("GuideManager")->AddComponent<GuideManager>();
  for (const auto& other : engine::FindObjectsOfType<GuideManager>()) {
    if (other != shared) engine::Destroy(other->Owner());
  }
  return shared;
}

void GuideManager::OnWake() {
  trans = GetTransform().AsRect();
  trans->SetParent({});
  engine::KeepAcrossScenes(Owner());
  SetColor(maskColor);
  SetHitTarget(true);
  _canvas = TakeOrAdd<engine::Canvas>(Owner());
  _canvas->SetMode(engine::Canvas::Mode::Overlay);
  _canvas->SetSortOrder(sortOrder);
  engine::Log::Info(Name());
  canvasGroup = TakeOrAdd<engine::CanvasGroup>(Owner());
}

GuideManager& GuideManager::SetGuide(const std::vector<engine::Ref<engine::RectTransform>>& holes) {
  targets.insert(targets.end(), holes.begin(), holes.end());
  return *this;
}

GuideManager& GuideManager::AppendGuide(const std::vector<engine::Ref<engine::RectTransform>>& holes) {
  appendTargets.insert(appendTargets.end(), holes.begin(), holes.end());
  return *this;
}

// Records each object's parent and sibling index before ShowGuide moves it. A repeated object
// throws, because once it has been moved a new entry would name the mask as its home.
GuideManager& GuideManager::SetGuideContent(const std::vector<engine::Ref<engine::RectTransform>>& content) {
  for (const auto& object : content) {
    if (!guideContent.try_emplace(object, {object->SiblingIndex(), object->Parent()}).second) {
      throw engine::ArgumentError(object->Path() + " is guide content already");
    }
  }
  return *this;
}

GuideManager& GuideManager::ShowGuide(bool autoRefresh) {
  _autoRefresh = autoRefresh;
  Refresh();
  SetShowing(!targets.empty() || !appendTargets.empty());
  for (const auto& [object, origin] : guideContent) object->SetParent(trans);
  return *this;
}

void GuideManager::HideGuide() {
  for (const auto& [object, origin] : guideContent) {
    if (!object) continue;
    // The parent goes first, as a sibling index only has meaning under the parent it was read
    // from.
    object->SetParent(origin.parent);
    object->SetSiblingIndex(origin.index);
  }
  guideContent.clear();
  appendTargets.clear();
  targets.clear();
  SetShowing(false);
}

// The object stays alive when hidden: it turns transparent and its canvas stops taking touches, so
// the screen below can be used.
void GuideManager::SetShowing(bool showing) {
  _showing = showing;
  canvasGroup->SetAlpha(showing ? 1 : 0);
  _canvas->SetTouchable(showing);
}

// Only targets let a touch through. Holes from appendTargets are cut into the mask just the same,
// but touches on them still land on it.
bool GuideManager::AcceptsHit(engine::Vec2 screenPoint) const {
  return std::ranges::none_of(targets, [screenPoint](const engine::Ref<engine::RectTransform>& target) {
    return target && engine::ContainsScreenPoint(*target, screenPoint);
  });
}

void GuideManager::OnLateUpdate() {
  if (_autoRefresh) Refresh();
}

void GuideManager::Refresh() {
  std::vector<engine::Rect> holes;
  for (const auto* list : {&targets, &appendTargets}) {
    for (const auto& target : *list) {
      // Targets destroyed since they were added are skipped. Bounds are taken relative to the
      // mask's own transform, the space its mesh is built in.
      if (target) holes.push_back(engine::RelativeBounds(*trans, *target));
    }
  }
  Change(bounds, holes);
}

// One hole inside the mask gives four lines per axis, so 16 vertices and 9 cells; the middle cell
// is left out and the other 8 become 16 triangles. Without holes the base class draws the plain
// rectangle.
void GuideManager::BuildMesh(engine::GraphicMesh& mesh, const engine::MeshContext& context) {
  if (bounds.empty()) return engine::Graphic::BuildMesh(mesh, context);
  const std::vector<float> xs = GridLines(0, context.rect, bounds);
  const std::vector<float> ys = GridLines(1, context.rect, bounds);
  for (const float y : ys) {
    for (const float x : xs) mesh.AddVertex({x, y}, GetColor());
  }
  const int columns = static_cast<int>(xs.size());
  for (int row = 0; row + 1 < std::ssize(ys); ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const engine::Vec2 centre((xs[column] + xs[column + 1]) / 2, (ys[row] + ys[row + 1]) / 2);
      if (std::ranges::any_of(bounds, [centre](const engine::Rect& hole) { return hole.Contains(centre); })) continue;
      // Vertices were added row by row, so the one above is a full row of columns further on. With
      // 4 columns, row 1 and column 2 give corner 6, and the cell uses 6, 7, 10 and 11.
      const int corner = row * columns + column;
      mesh.AddTriangle(corner + columns, corner, corner + 1);
      mesh.AddTriangle(corner + columns, corner + 1, corner + columns + 1);
    }
  }
}
