#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/reflect/type_builder.h"

namespace engine {

/// Shared data that belongs to no scene: a settings asset, a mesh, a clip. It lives until it is destroyed or the engine
/// ends. Its described fields are read from its file, unless the class has a `Read` of its own (see `Codec`).
class Asset : public Object {
 public:
  /// The last piece of its resource path, unless it was given another.
  const std::string& Name() const final { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// The resource path of a loaded asset; the name of any other.
  std::string Path() const final { return _path.empty() ? _name : _path; }

  /// Called once its data has been read. Throw `DataError` to refuse it.
  virtual void OnLoaded() {}

 private:
  friend class Resources;

  std::string _name;
  std::string _path;
  bool _letGoWhenUnused = false;  ///< Loaded by path as a type that goes once unused, or made in memory by such a load.
};

}  // namespace engine
