#pragma once

#include "engine/ui/paint/graphic_mesh.h"
#include "engine/ui/widget.h"

namespace engine {

class Atlas;

/// What a graphic builds its mesh with.
struct MeshContext {
  Atlas& atlas;
  Rect rect;  ///< The graphic's own, in its own space.
  float pixelsPerUnit;
};

/// Something that a canvas draws and a finger can hit. By itself, a rectangle of one colour.
class Graphic : public Widget {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }

  /// Whether it takes the touches inside its rectangle, however transparent it is. Unless told, it does when its own
  /// object has a pointer handler or a hit filter.
  bool HitTarget() const;
  void SetHitTarget(bool hitTarget) { _hitTarget = hitTarget; }

  /// Empty for an object with a plain transform.
  Rect LocalRect() const;

  /// Has the mesh built again before it is next drawn.
  void MarkDirty() { _dirty = true; }

  /// The mesh, built again only if the graphic, its size, the screen's scale or the atlas has changed.
  const GraphicMesh& GetMesh(Atlas& atlas, float pixelsPerUnit);

  void OnFieldsChanged() override { MarkDirty(); }
  Graphic* AsGraphic() final { return this; }

 protected:
  /// Fills an empty mesh, in the graphic's own space and with its colour applied.
  virtual void BuildMesh(GraphicMesh& mesh, const MeshContext& context);

  /// Assigns a member that the mesh depends on.
  template <class T>
  void Change(T& member, const T& value) {
    if (member == value) return;
    member = value;
    MarkDirty();
  }

 private:
  /// What a mesh depends on besides the graphic's own fields.
  struct Surroundings {
    Rect rect;
    float pixelsPerUnit = 0;
    int atlasGeneration = 0;

    bool operator==(const Surroundings&) const = default;
  };

  Color _color;
  std::optional<bool> _hitTarget;
  bool _dirty = true;
  Surroundings _builtFor;
  GraphicMesh _mesh;
};

}  // namespace engine
