/*
 * Creates scene objects, attaches their components, searches their trees and passes their
 * destruction on to the `World`. Waking is left to the `World` too: objects and components are
 * first put in place dormant and then refreshed. The component searches share `detail::Search`,
 * whose visitor ends a walk by answering true; its methods differ in which objects they take in.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

Ref<SceneObject> CreateObject(std::string name, bool withRect, const Ref<Transform>& parent) {
  World& world = World::Current();
  SceneObject& object = world.CreateDormant(std::move(name), withRect, nullptr);
  // Linked before it is refreshed, so that the object already has its parent and scene when it
  // wakes.
  world.Link(object.GetTransform(), parent.Get(), &world.ActiveScene());
  world.Refresh(object);
  return object;
}

// Calls `matches` on each transform that the active walk reaches and takes the first result that
// is active. The result is checked again because a path may lead from an active object to an
// inactive one; such a hit does not end the search.
template <class Matches>
Ref<SceneObject> FindActive(Matches matches) {
  for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
    if (const Ref<Transform> found = matches(*transform); found && found->Owner().ActiveInHierarchy()) {
      return found->Owner();
    }
  }
  return {};
}

// An object that is skipped takes its whole subtree with it. `Inactive::Include` lifts the check
// of the active flag, but not the one for marked objects.
bool InLiveTree(const detail::Search& search, const SceneObject& object, Inactive inactive) {
  if (object.IsMarkedForDestruction() || (inactive == Inactive::Skip && !object.ActiveSelf())) return false;
  for (const auto& component : object.Components()) {
    if (!component->IsMarkedForDestruction() && search.visit(*component, search.result)) return true;
  }
  // Stops at the first child whose subtree ends the search, so true passes straight up to
  // `InScenes`.
  return std::ranges::any_of(object.GetTransform().Children(),
                             [&](Transform* child) { return InLiveTree(search, child->Owner(), inactive); });
}

}  // namespace

const std::string& Component::Name() const { return _owner->Name(); }
std::string Component::Path() const { return _owner->Path(); }

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
  type.Property("ActiveSelf", &SceneObject::ActiveSelf, &SceneObject::SetActive)
      .Operation("SetActive", &SceneObject::SetActive);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
  return CreateObject(std::move(name), false, parent);
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, Ref<Transform> parent) {
  return CreateObject(std::move(name), true, parent);
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
  // "Canvas/Home" splits into "Canvas", compared with each active transform's name at whatever
  // depth, and "/Home", followed from there. Without a slash the rest is empty.
  const std::size_t slash = std::min(name.find('/'), name.size());
  return FindActive([&](Transform& transform) {
    return transform.Name() == name.substr(0, slash) ? transform.Find(name.substr(slash)) : nullptr;
  });
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
  return FindActive([tag](Transform& transform) { return transform.Owner().Tag() == tag ? &transform : nullptr; });
}

// Components go in the reverse of the order in which they were added; `std::vector` itself
// promises no order for destroying its elements.
SceneObject::~SceneObject() {
  // The transform goes last, since the destructors of the others may still use it.
  while (!_components.empty()) _components.pop_back();
}

// Built from the root down by recursion, such as "Canvas/Home/Title". A root's path is its bare
// name.
std::string SceneObject::Path() const {
  return _transform->Parent() ? _transform->Parent()->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(int layer) {
  // The bounds match the 32 bits of a `LayerMask`, where a larger index would have no bit.
  if (layer < 0 || layer > 31) throw ArgumentError(fmt::format("there is no layer {}", layer));
  _layer = layer;
}

void SceneObject::SetActive(bool active) {
  // Setting the flag to the value it already has does nothing, so the behaviours are not refreshed
  // again.
  if (std::exchange(_activeSelf, active) != active) World::Current().Refresh(*this);
}

// Only roots hold `_scene`, so the answer comes from the top of the tree, and moving a root moves
// all its descendants with it.
Ref<Scene> SceneObject::GetScene() const { return _transform->Root().Owner()._scene; }

Component& SceneObject::Attach(const Type& type) {
  // The cast below is unchecked and relies on this test.
  if (!type.IsA(TypeOf<Component>())) throw ArgumentError(fmt::format("{} is not a component", type.Name()));
  // `_transform` is still null while an object gets its first transform, which therefore passes;
  // later ones are refused.
  if (_transform && type.IsA(TypeOf<Transform>())) throw ArgumentError("an object has one transform");
  Component& component = *_components.emplace_back(static_cast<Component*>(type.CreateObject().release()));
  // Must be set before the component is refreshed, since `Name`, `Path` and `GetTransform` go
  // through the owner.
  component._owner = this;
  return component;
}

Component& SceneObject::AddComponent(const Type& type) {
  // Refuses a component that would otherwise join an object whose destruction is under way.
  if (_destroying) throw InvalidOperationError(fmt::format("\"{}\" is being destroyed", Path()));
  Component& component = Attach(type);
  // Only behaviours are refreshed; other components are ready once attached.
  if (Behaviour* behaviour = component.AsBehaviour()) World::Current().Refresh(*behaviour);
  return component;
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
  for (const auto& component : _components) {
    if (type.Accepts(*component)) return *component;
  }
  return {};
}

bool detail::Search::In(const SceneObject& object) const {
  // Visits in the order of adding and stops when the visitor answers true. The visitor that
  // collects into a list answers false each time, so it sees every component.
  return std::ranges::any_of(object.Components(), [this](const auto& component) { return visit(*component, result); });
}

bool detail::Search::Below(const SceneObject& object, Inactive inactive) const {
  // The starting object is searched whatever its own flag says; the flag is tested only on
  // children. An inactive child hides its whole subtree, even descendants whose own flag is set.
  return In(object) || std::ranges::any_of(object.GetTransform().Children(), [&](Transform* child) {
           return (inactive == Inactive::Include || child->Owner().ActiveSelf()) && Below(child->Owner(), inactive);
         });
}

bool detail::Search::Above(const SceneObject& object) const {
  const Transform* parent = object.GetTransform().Parent();
  // Climbs regardless of active flags, so a component on an inactive ancestor is found too.
  return In(object) || (parent && Above(parent->Owner()));
}

bool detail::Search::InScenes(Inactive inactive) const {
  for (const auto& scene : World::Current().LoadedScenes()) {
    for (Transform* root : scene->Roots()) {
      if (InLiveTree(*this, root->Owner(), inactive)) return true;
    }
  }
  return false;
}

void Destroy(const RefBase& object, float delay) {
  // Only marks the object, which therefore stays usable until the `World` destroys it.
  if (object) World::Current().MarkForDestruction(*object.GetObject(), delay);
}

void DestroyImmediate(const RefBase& object) {
  if (object) World::Current().DestroyNow(*object.GetObject());
}

void KeepAcrossScenes(SceneObject& object) {
  World& world = World::Current();
  const Ref<Scene> scene = object.GetScene();
  // Moves the whole tree, as only a root can belong to a scene. A part of a template has no scene
  // and is left alone, and so is a tree that is already kept.
  if (scene && scene != &world.KeptScene()) world.Link(object.GetTransform().Root(), nullptr, &world.KeptScene());
}

}  // namespace engine
