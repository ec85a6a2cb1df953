/*
 * Turns layer names and indices into bit masks, a name's index being its place in the project's
 * layer list. Masks read from data may nest, so the map form reads its inner value first and then
 * inverts it.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/runtime/application.h"

namespace engine {

int LayerByName(std::string_view name) {
  const std::vector<std::string>& layers = Application::Project().layers;
  const auto found = std::ranges::find(layers, name);
  // An empty name gives -1 even if the list holds an empty entry. Of equal names the first wins.
  return found == layers.end() || name.empty() ? -1 : static_cast<int>(found - layers.begin());
}

int ReadLayer(const Node& node) {
  const int layer = node.IsNumber() ? node.AsInt() : LayerByName(node.AsText());
  // Also catches the -1 of an unknown name, before it could reach the shift in `Of`.
  if (layer < 0 || layer > 31) node.Fail(fmt::format("unknown layer \"{}\"", node.AsText()));
  return layer;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) {
    const int layer = LayerByName(name);
    if (layer < 0) throw ArgumentError(fmt::format("unknown layer \"{}\"", name));
    mask = mask | Of(layer);
  }
  return mask;
}

void LayerMask::Read(const Node& node, const ReadContext& context) {
  if (node.IsMap()) {
    Read(node["except"], context);
    // With layer 3 excepted, the inner read gives 0x00000008 and this gives 0xFFFFFFF7.
    bits = ~bits;
  } else if (node.IsScalar()) {
    *this = node.AsText() == "all" ? All() : Of(ReadLayer(node));
  } else {
    bits = 0;
    for (const Node& layer : node.Items()) bits |= Of(ReadLayer(layer)).bits;
  }
}

}  // namespace engine
