#pragma once

#include "engine/scene/layers.h"

namespace Corvana::Tools::Ambit {

/// Marks an integer field as a layer index, which a data file may then give by the layer's name.
struct LayerAttribute {
  LayerAttribute(int layer = 0) : index(layer) {}
  operator int() const { return index; }

  void Read(const engine::Node& node, const engine::ReadContext&) { index = engine::ReadLayer(node); }
  engine::Node Write() const { return index; }

  int index;
};

}  // namespace Corvana::Tools::Ambit
