#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// A node of a scene or a template: a name, a transform and components.
class SceneObject final : public Object {
 public:
  static void Describe(TypeBuilder<SceneObject>& type);

  /// Bits of `HideFlags`, which only tools look at.
  static constexpr int kNotEditable = 8;
  static constexpr int kHideAndDoNotSave = 61;

  /// A new active object under `parent`, or at the root of the active scene.
  static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

  /// The same, with a `RectTransform`.
  static Ref<SceneObject> CreateRect(std::string name, Ref<Transform> parent = {});

  /// The first active object with that name or tag in the loaded scenes. A name may go on as a path: "Canvas/Home".
  static Ref<SceneObject> Find(std::string_view name);
  static Ref<SceneObject> FindWithTag(std::string_view tag);

  ~SceneObject() override;

  const std::string& Name() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  std::string Path() const override;

  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }

  /// Throws `ArgumentError` outside 0..31.
  void SetLayer(int layer);
  int HideFlags() const { return _hideFlags; }
  void SetHideFlags(int flags) { _hideFlags = flags; }

  /// The object's own flag.
  bool ActiveSelf() const { return _activeSelf; }

  /// True when it and all above it are active, in a scene.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }

  /// Wakes, enables or disables the behaviours below it before it returns.
  void SetActive(bool active);

  /// Empty for a part of a template.
  Ref<Scene> GetScene() const;

  Transform& GetTransform() const { return *_transform; }

  /// In the order in which they were added, the transform first.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// On an active object the component wakes before this returns.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(&AddComponent(TypeOf<T>()));
  }
  Component& AddComponent(const Type& type);

  /// The first component that is a `T`, which may be a base or an interface; empty when there is none.
  template <class T>
  Ref<T> GetComponent() const;
  Ref<Component> GetComponent(const Type& type) const;

  /// Searches the object itself, active or not, and then its descendants, depth first.
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;

  /// Searches the object itself and then its ancestors.
  template <class T>
  Ref<T> GetComponentInParent() const;

  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;

 private:
  friend class TreeBuilder;
  friend class World;

  SceneObject() = default;

  /// Adds a component without waking it.
  Component& Attach(const Type& type);

  std::string _name;
  std::string _tag;
  int _layer = 0;
  int _hideFlags = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroying = false;
  std::size_t _worldIndex = 0;
  Scene* _scene = nullptr;  ///< Set in the roots of a scene only.
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
};

namespace detail {

/// A search for components, so that the walks need not be templates. `visit` answers true to end the search.
struct Search {
  bool (*visit)(Component&, void* result);
  void* result;

  bool In(const SceneObject& object) const;
  bool Below(const SceneObject& object, Inactive inactive) const;
  bool Above(const SceneObject& object) const;
  bool InScenes(Inactive inactive) const;
};

template <class T>
Search SearchFor(Ref<T>& first) {
  return {[](Component& component, void* result) {
            return static_cast<bool>(*static_cast<Ref<T>*>(result) = dynamic_cast<T*>(&component));
          },
          &first};
}

template <class T>
Search SearchFor(std::vector<Ref<T>>& all) {
  return {[](Component& component, void* result) {
            if (T* found = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(result)->push_back(found);
            return false;
          },
          &all};
}

Object& Instantiate(const Object& original, Ref<Transform> parent, const Vec3* position, const Quat* rotation);

}  // namespace detail

/// The first `T` in the loaded scenes, skipping objects marked for destruction. It walks them all: not for every frame.
template <class T>
Ref<T> FindObjectOfType(Inactive inactive = Inactive::Skip) {
  Ref<T> found;
  detail::SearchFor(found).InScenes(inactive);
  return found;
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  detail::SearchFor(found).InScenes(inactive);
  return found;
}

/// Copies the tree of a scene object or of a component's object, in a scene or a template, and gives the counterpart of
/// `original`. The copy keeps its local pose, has "(Clone)" added to its name, and wakes before this returns.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<Transform> parent = {}) {
  return static_cast<T*>(&detail::Instantiate(*original, parent, nullptr, nullptr));
}

/// The same, at a world pose that the copy already has when it wakes.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vec3 position, Quat rotation, Ref<Transform> parent = {}) {
  return static_cast<T*>(&detail::Instantiate(*original, parent, &position, &rotation));
}

/// Destroys a scene object with its descendants, a component or an asset at the end of the frame, or of the frame in
/// which `delay` seconds of game time have passed. An empty handle is ignored.
void Destroy(const RefBase& object, float delay = 0);
inline void Destroy(Object& object, float delay = 0) { Destroy(RefBase(&object), delay); }

/// Destroys at once. Safe from inside the object's own callbacks.
void DestroyImmediate(const RefBase& object);

/// Moves the object's root to the scene that no load replaces.
void KeepAcrossScenes(SceneObject& object);

template <class T>
Ref<T> SceneObject::GetComponent() const {
  Ref<T> found;
  detail::SearchFor(found).In(*this);
  return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Inactive inactive) const {
  Ref<T> found;
  detail::SearchFor(found).Below(*this, inactive);
  return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
  Ref<T> found;
  detail::SearchFor(found).Above(*this);
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> found;
  detail::SearchFor(found).In(*this);
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Inactive inactive) const {
  std::vector<Ref<T>> found;
  detail::SearchFor(found).Below(*this, inactive);
  return found;
}

inline Transform& Component::GetTransform() const { return _owner->GetTransform(); }

template <class T>
Ref<T> Component::GetComponent() const {
  return _owner->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(Inactive inactive) const {
  return _owner->GetComponentInChildren<T>(inactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
  return _owner->GetComponentInParent<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return _owner->GetComponents<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Inactive inactive) const {
  return _owner->GetComponentsInChildren<T>(inactive);
}

}  // namespace engine
