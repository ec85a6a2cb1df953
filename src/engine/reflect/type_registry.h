#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"

namespace engine {

/// The types that data files, type discovery, the console and the driver can name. Each layer adds its own in its
/// "types.cpp".
class TypeRegistry {
 public:
  /// The running engine's.
  static const TypeRegistry& Current();
  /// The engine hands over its own as it starts.
  static void SetCurrent(const TypeRegistry& registry);

  template <class... T>
  void Add() {
    (Add(TypeOf<T>()), ...);
  }

  /// Throws `InvalidOperationError` when another type has the same name.
  void Add(const Type& type);

  /// By name or by full name; null when there is none.
  const Type* Find(std::string_view name) const;

  /// In the order in which they were added.
  const std::vector<const Type*>& All() const { return _types; }

 private:
  std::vector<const Type*> _types;
  std::unordered_map<std::string, const Type*, TextHash, std::equal_to<>> _byName;
};

}  // namespace engine
