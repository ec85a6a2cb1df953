#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/reflect/type_builder.h"

namespace engine {

class Behaviour;
class SceneObject;
class Transform;

/// Whether a search also enters objects that are not active.
enum class Inactive { Skip, Include };

/// A part of a scene object. Its constructor runs before it has an object or its data: start work in `OnWake`.
/// The member templates are defined in "engine/scene/scene_object.h".
class Component : public Object {
 public:
  SceneObject& Owner() const { return *_owner; }
  Transform& GetTransform() const;
  const std::string& Name() const final;
  std::string Path() const final;

  /// These search as the ones of `SceneObject` do.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  Ref<T> GetComponentInParent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;

  /// Called after described fields were written from outside: by the loader, a copy, a clip or the console.
  /// The component may not have woken yet, and may be part of a template.
  virtual void OnFieldsChanged() {}

  /// Null unless this is one.
  virtual Behaviour* AsBehaviour() { return nullptr; }

 private:
  friend class SceneObject;

  SceneObject* _owner = nullptr;
};

}  // namespace engine
