#pragma once

#include "engine/ui/label.h"

namespace engine {

/// A label that stands in the scene by itself, aligned on its object's origin: it brings its own world canvas.
class TextMesh final : public Label {
 public:
  static void Describe(TypeBuilder<TextMesh>& type);

  /// Only stored: what stands in the scene is sorted by depth.
  void SetSortingLayer(std::string name) { _sortingLayer = std::move(name); }

 private:
  void OnWake() override;

  std::string _sortingLayer;
};

}  // namespace engine
