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
  /// Makes nothing yet: `Step` makes the same tree a few pieces at a time, in the same order.
  struct InSteps {};
  TreeBuilder(const Node& data, std::string name, InSteps);
  TreeBuilder(const TreeBuilder&) = delete;
  ~TreeBuilder();

  SceneObject& Root() const { return *_root; }
  void ReadFields();

  /// Makes objects, reads components' fields, then tells the components that their fields changed, so many pieces, one
  /// at least: each object made counts, the templates' that the fields load included, and each field read (a component
  /// whose type reads its data whole, once) or component told. The fields are read once every object exists. False
  /// once the tree is whole. Throws `DataError`.
  bool Step(int pieces);
  bool Finished() const { return _finished; }

  /// Copies the tree of `original`, a scene object or a component, and gives its counterpart.
  static Object& Copy(const Object& original);

 private:
  struct Unread {
    Component* component;
    Node fields;
    std::size_t entries = 0;  ///< Read so far, of a type that reads entry by entry.
  };

  struct Unmade {
    Node data;
    std::string name;
    Transform* parent;
  };

  /// The next object waiting to be made, before its children.
  void MakeNext();
  void Configure(SceneObject& object, const std::string& key, const Node& value);
  static SceneObject& CopyShape(const SceneObject& original, Transform* parent, std::vector<CopyMap::Pair>& pairs);

  Ref<SceneObject> _root;
  std::vector<Unmade> _unmade;  ///< The next last.
  std::vector<Unread> _unread;
  std::size_t _read = 0, _changed = 0;  ///< Of `_unread`, from its front.
  bool _finished = false;
};

}  // namespace engine
