#pragma once

#include <string>
#include <vector>

#include "engine/scene/copy_map.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Makes dormant trees of objects: from data, or as copies.
class TreeBuilder {
 public:
  /// Makes the objects and components that `data` lists. Their fields are read by `ReadFields`, once everything that
  /// they may refer to exists. Both throw `DataError`, and a builder that did not finish destroys its tree.
  TreeBuilder(const Node& data, std::string name);
  TreeBuilder(const TreeBuilder&) = delete;
  ~TreeBuilder();

  SceneObject& Root() const { return *_root; }
  void ReadFields();

  /// Copies the tree of `original`, a scene object or a component, and gives its counterpart.
  static Object& Copy(const Object& original);

 private:
  struct Unread {
    Component* component;
    Node fields;
  };

  void Build(const Node& data, std::string name, Transform* parent);
  void Configure(SceneObject& object, const std::string& key, const Node& value);
  static SceneObject& CopyShape(const SceneObject& original, Transform* parent, std::vector<CopyMap::Pair>& pairs);

  Ref<SceneObject> _root;
  std::vector<Unread> _unread;
  bool _finished = false;
};

}  // namespace engine
