#include "engine/ui/system/painter.h"

#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/system/canvas_system.h"

namespace engine {
namespace {

constexpr float kScaleTolerance = 1e-4f;

/// A little over a half, so that edges a whole number of pixels apart round the same way in spite of rounding errors.
constexpr float kSnapBias = 0.51f;

/// How far glyphs and outlines may reach beyond a graphic's rectangle and still be drawn, in pixels.
constexpr float kCullingMargin = 32;

/// Whether the graphic is drawn upright, at the size at which it was rasterised.
bool MapsOntoPixels(const Mat4& toScreen, float pixelsPerUnit) {
  const Vec4 error = Vec4(Vec2(toScreen[0]), Vec2(toScreen[1])) / pixelsPerUnit - Vec4(1, 0, 0, 1);
  return glm::all(glm::lessThan(glm::abs(error), Vec4(kScaleTolerance)));
}

/// Spares the rows of a long list their meshes, their room in the atlas and their draw calls.
bool IsOutOfView(const ShownGraphic& shown, const Mat4& toScreen) {
  const Rect rect = shown.graphic->LocalRect();
  if (rect.IsEmpty()) return false;
  const Rect view = shown.appearance.clip.value_or(Rect::FromCorners(Vec2(0), Screen::Size()));
  const Vec2 centre = toScreen * Vec4(rect.Center(), 0, 1);
  const Vec2 span = glm::abs(Vec2(toScreen[0])) * rect.width + glm::abs(Vec2(toScreen[1])) * rect.height;
  return glm::any(glm::greaterThan(glm::abs(centre - view.Center()), (span + view.Size()) / 2.0f + kCullingMargin));
}

}  // namespace

void Painter::Paint(std::span<const ShownGraphic> graphics, Atlas& atlas, InterfaceLists& lists) {
  // When the atlas fills up and starts again, what was painted before points at pixels that are gone. It grows when
  // full twice in a frame, so that the last attempts have room up to its largest side.
  constexpr int kAttempts = 4;
  atlas.BeginFrame();
  for (int attempt = 1;; ++attempt) {
    const int generation = atlas.Generation();
    for (const ShownGraphic& shown : graphics)
      RunGuarded(RefBase(shown.graphic), [&] { PaintOne(shown, atlas, lists); });
    if (attempt == kAttempts || atlas.Generation() == generation) break;
    lists.Clear();
  }
  atlas.EndFrame();
}

void Painter::PaintOne(const ShownGraphic& shown, Atlas& atlas, InterfaceLists& lists) {
  const Appearance& appearance = shown.appearance;
  if (appearance.tint.a <= 0) return;
  const Mat4& own = shown.graphic->GetTransform().LocalToWorld();
  const Mat4 toWorld = appearance.displacement ? *appearance.displacement * own : own;
  const bool overlay = shown.canvas->GetMode() == Canvas::Mode::Overlay;
  if (overlay && IsOutOfView(shown, toWorld)) return;

  const GraphicMesh& mesh = shown.graphic->GetMesh(atlas, shown.canvas->PixelsPerUnit());
  const bool snap = overlay && MapsOntoPixels(toWorld, shown.canvas->PixelsPerUnit());
  const Color32 tint = ToColor32(appearance.tint);
  bool visible = false;
  _vertices.clear();
  for (const GraphicMesh::Vertex& vertex : mesh.Vertices()) {
    const Vec3 position = toWorld[0] * vertex.position.x + toWorld[1] * vertex.position.y + toWorld[3];
    _vertices.push_back({snap ? glm::floor(position + kSnapBias) : position, vertex.uv, vertex.color * tint});
    visible |= vertex.color.a > 0;
  }
  if (!visible || (mesh.HasOwnTexture() && !mesh.GetTexture())) return;

  DrawList& list = overlay ? lists.Overlay() : lists.World(shown.canvas->Owner().Layer());
  list.Add(mesh.HasOwnTexture() ? mesh.GetTexture() : atlas.GetTexture(), _vertices, mesh.Indices(), appearance.clip);
  if (overlay && !mesh.HasOwnTexture() && tint.a == 255) AddOpaque(mesh, toWorld, snap, appearance.clip, lists);
}

void Painter::AddOpaque(const GraphicMesh& mesh, const Mat4& toScreen, bool snapped, const std::optional<Rect>& clip,
                        InterfaceLists& lists) {
  const bool upright = toScreen[0].y == 0 && toScreen[1].x == 0 && toScreen[0].x > 0 && toScreen[1].y > 0;
  if (!upright) return;
  for (const Rect& rect : mesh.Opaque()) {
    Vec2 low = toScreen * Vec4(rect.Min(), 0, 1), high = toScreen * Vec4(rect.Max(), 0, 1);
    if (snapped) {
      low = glm::floor(low + kSnapBias);
      high = glm::floor(high + kSnapBias);
    } else {
      // Off the pixel grid, edges are filtered: only the whole pixels a pixel inside are sure.
      low = glm::ceil(low) + 1.0f;
      high = glm::floor(high) - 1.0f;
    }
    Rect covered = Rect::FromCorners(low, high);
    if (clip) covered = covered.Intersection(Rect::FromCorners(glm::round(clip->Min()), glm::round(clip->Max())));
    if (!covered.IsEmpty()) lists.AddOpaque(covered);
  }
}

}  // namespace engine
