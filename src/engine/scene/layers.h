#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/reflect/type.h"

namespace engine {

/// The index of a layer named in "project.yaml", or -1.
int LayerByName(std::string_view name);

/// A layer given in a data file by name or by index.
int ReadLayer(const Node& node);

/// A set of the 32 layers. In data: a name, a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(int layer) { return {1u << layer}; }

  /// Throws `ArgumentError` for an unknown name.
  static LayerMask Named(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return bits >> layer & 1; }

  void Read(const Node& node, const ReadContext& context);
  Node Write() const { return bits; }

  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
  friend bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace engine
