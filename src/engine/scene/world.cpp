/*
 * Holds the scenes and objects, keeps the links of the tree, and runs the behaviours' callbacks.
 * Link moves a transform between sibling lists; Refresh then finds the objects whose active state
 * changed and wakes, enables or disables their behaviours. Objects marked for destruction go in
 * EndFrame: callbacks run first, then the object is unlinked, and Bury moves the tree to a
 * graveyard that is emptied later, so the memory outlasts the calls still using it. Callbacks may
 * change the tree or destroy things, which is why lists are copied and state is tested again
 * around them.
 */
#include "engine/scene/world.h"

#include "engine/assets/resources.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

// An exception is logged and goes no further, so one failing behaviour does not keep the others
// from their callbacks.
void Call(Behaviour& behaviour, void (Behaviour::*callback)()) {
  try {
    (behaviour.*callback)();
  } catch (...) {
    Log::Exception(std::current_exception(), fmt::format("{} ({})", behaviour.Path(), behaviour.GetType().Name()));
  }
}

}  // namespace

World::World()
    : _lists{CallbackList(Callback::Start), CallbackList(Callback::PhysicsStep), CallbackList(Callback::Update),
             CallbackList(Callback::LateUpdate)} {
  _scenes.push_back(MakeScene("", -1));
  // This scene stays last in `_scenes`: `AddScene` inserts before it and leaves it out when it
  // replaces the others.
  _scenes.push_back(MakeScene("KeptAcrossScenes", -1));
}

std::unique_ptr<Scene> World::MakeScene(std::string name, int buildIndex) {
  std::unique_ptr<Scene> scene(new Scene(std::move(name), buildIndex));
  scene->_type = &TypeOf<Scene>();
  return scene;
}

SceneObject& World::CreateDormant(std::string name, bool withRect, Transform* parent) {
  SceneObject& object = *_objects.emplace_back(new SceneObject);
  object._type = &TypeOf<SceneObject>();
  // Must match the object's place in `_objects`, since `Bury` finds it by this index.
  object._worldIndex = _objects.size() - 1;
  ++_made;
  object._name = std::move(name);
  object._transform = &static_cast<Transform&>(object.Attach(withRect ? TypeOf<RectTransform>() : TypeOf<Transform>()));
  if (parent) Link(*object._transform, parent, nullptr);
  return object;
}

// Children share their parent's list and roots their scene's; a root in no scene has none, hence
// null.
std::vector<Transform*>* World::SiblingsOf(const Transform& transform) {
  if (transform._parent) return &transform._parent->_children;
  Scene* scene = transform.Owner()._scene;
  return scene ? &scene->_roots : nullptr;
}

void World::Link(Transform& transform, Transform* parent, Scene* scene) {
  // `SiblingsOf` goes by the parent and scene, so the old list must be found before they change,
  // and the new one after.
  if (auto* siblings = SiblingsOf(transform)) std::erase(*siblings, &transform);
  transform._parent = parent;
  // Only a root stores its scene.
  transform.Owner()._scene = parent ? nullptr : scene;
  if (auto* siblings = SiblingsOf(transform)) siblings->push_back(&transform);
  transform.OnFieldsChanged();
}

void World::Reorder(Transform& transform, int index) {
  auto* siblings = SiblingsOf(transform);
  if (!siblings) return;
  std::erase(*siblings, &transform);
  // Clamped to the size after the removal: of four siblings three are left, so any index from 3 up
  // means the end.
  siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), &transform);
}

void World::Propagate(SceneObject& object, bool parentActive, std::vector<Behaviour*>& changed) {
  const bool active = parentActive && object._activeSelf && !object._destroying;
  // What lies below depends on this object only through its active state, so the walk ends where
  // that stays the same.
  if (active == object._activeInHierarchy) return;
  object._activeInHierarchy = active;
  for (const auto& component : object._components) {
    if (Behaviour* behaviour = component->AsBehaviour()) changed.push_back(behaviour);
  }
  for (Transform* child : object._transform->_children) Propagate(child->Owner(), active, changed);
}

void World::Refresh(std::span<Transform* const> roots) {
  // Callbacks can lead back into `Refresh`, so each call takes a list of its own; finished lists
  // are kept to reuse their memory.
  std::vector<Behaviour*> changed;
  if (!_spareChangeLists.empty()) {
    changed = std::move(_spareChangeLists.back());
    _spareChangeLists.pop_back();
  }
  for (Transform* root : roots) {
    // A root counts as active only in a scene, which is what keeps dormant trees asleep.
    const bool parentActive =
        root->_parent ? root->_parent->Owner()._activeInHierarchy : root->Owner()._scene != nullptr;
    Propagate(root->Owner(), parentActive, changed);
  }

  const auto wakeOrder = [](const Behaviour* behaviour) { return behaviour->GetType().WakeOrder(); };
  // Stable, so that within one wake order parents stay ahead of their children. The test first
  // spares sorted lists the buffer that a stable sort may allocate.
  if (!std::ranges::is_sorted(changed, {}, wakeOrder)) std::ranges::stable_sort(changed, {}, wakeOrder);
  // A separate pass, so that the routines of everything switched off have stopped before the first
  // callback runs.
  for (Behaviour* behaviour : changed) {
    if (!behaviour->Owner()._activeInHierarchy) behaviour->StopAllRoutines();
  }
  for (Behaviour* behaviour : changed) Refresh(*behaviour);
  changed.clear();
  _spareChangeLists.push_back(std::move(changed));
}

void World::Refresh(Behaviour& behaviour) {
  // A function, not a value, because `OnWake` can deactivate or destroy the behaviour and the
  // answer is needed again afterwards.
  const auto isActive = [&] { return behaviour.Owner()._activeInHierarchy && !behaviour._destroyed; };
  if (isActive() && !behaviour._woken) {
    behaviour._woken = true;
    // A type without a start callback counts as started at once, and so never enters the start
    // list.
    behaviour._started = !(behaviour.GetType().Callbacks() >> static_cast<int>(Callback::Start) & 1);
    Call(behaviour, &Behaviour::OnWake);
  }

  const bool running = isActive() && behaviour._enabled;
  if (running == behaviour._running) return;
  // Set before the callback, so that a nested `Refresh` compares with the new state and does not
  // repeat the change.
  behaviour._running = running;
  for (CallbackList& list : _lists) {
    if (!running) {
      list.Remove(behaviour);
    } else if (&list != &ListOf(Callback::Start) || !behaviour._started) {
      list.Add(behaviour);
    }
  }
  Call(behaviour, running ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void World::RunStarts() {
  CallbackList& starts = ListOf(Callback::Start);
  // An `OnStart` may enable more behaviours, which then wait in the same list; hence the loop
  // until it is empty.
  while (!starts.IsEmpty()) {
    starts.Walk([&](Behaviour& behaviour) {
      // Off the list and flagged before the call, so that disabling and enabling itself in
      // `OnStart` does not queue it again.
      starts.Remove(behaviour);
      behaviour._started = true;
      Call(behaviour, &Behaviour::OnStart);
    });
  }
}

void World::Run(Callback callback, void (Behaviour::*method)()) {
  RunStarts();
  ListOf(callback).Walk([method](Behaviour& behaviour) { Call(behaviour, method); });
}

void World::Broadcast(const std::function<void(Behaviour&)>& call) {
  for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
    // Held by reference, since a call may destroy behaviours that are still to come; those are
    // skipped.
    if (behaviour && behaviour->_woken) RunGuarded(behaviour, [&] { call(*behaviour); });
  }
}

void World::MarkForDestruction(Object& object, float delay) {
  if (delay > 0) {
    _delayed.push_back({RefBase(&object), Time::Now() + delay});
  } else if (!std::exchange(object._marked, true)) {
    _marked.emplace_back(&object);
  }
}

void World::EndFrame() {
  std::erase_if(_delayed, [this](const DelayedDestruction& delayed) {
    // An entry whose object is already gone is not held back until its time: it moves on as an
    // empty reference, which the loop below skips.
    if (delayed.object && Time::Now() < delayed.time) return false;
    _marked.push_back(delayed.object);
    return true;
  });
  // Callbacks and destructors may mark and bury more.
  while (!_marked.empty() || !_graveyard.empty()) {
    // By index, with the size read each time, because callbacks can append to `_marked` during the
    // loop.
    for (std::size_t i = 0; i < _marked.size(); ++i) {
      if (Object* object = _marked[i].GetObject()) DestroyNow(*object);
    }
    _marked.clear();
    // Destructors may bury more, so the list being cleared is not the one they add to.
    _emptying.swap(_graveyard);
    _emptying.clear();
    // Nothing was added, so the buffer just used goes back to serve the next burials.
    if (_graveyard.empty()) _graveyard.swap(_emptying);
  }
}

void World::DestroyNow(Object& object) {
  if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
    DestroyObject(*sceneObject);
  } else if (auto* asset = dynamic_cast<Asset*>(&object)) {
    asset->Expire();
    _graveyard.push_back(Resources::Current().Release(*asset));
  } else if (dynamic_cast<Component*>(&object) && !dynamic_cast<Transform*>(&object)) {
    DestroyComponent(static_cast<Component&>(object));
  } else {
    // The object lives on, so its mark is taken back.
    object._marked = false;
    Log::Error(fmt::format("the {} of \"{}\" cannot be destroyed", object.GetType().Name(), object.Path()));
  }
}

void World::DestroyObject(SceneObject& object) {
  if (object._destroying) return;
  // `Propagate` treats a dying object as inactive, so the `Refresh` that follows disables the
  // whole tree before any `OnDestroy` runs.
  object._marked = object._destroying = true;
  Refresh(object);
  NotifyDestruction(object);
  if (!object._slot) return;  // A callback has destroyed an ancestor.
  Link(*object._transform, nullptr, nullptr);
  Bury(object);
}

void World::DestroyComponent(Component& component) {
  component._marked = true;
  if (Behaviour* behaviour = component.AsBehaviour()) NotifyDestruction(*behaviour);
  // `OnDestroy` may have destroyed the owner, and this component with it.
  if (!component._slot) return;
  component.Expire();

  auto& components = component.Owner()._components;
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  _graveyard.push_back(std::move(*place));
  components.erase(place);
}

void World::NotifyDestruction(SceneObject& object) {
  object._marked = object._destroying = true;
  // Nested calls share this vector as a stack. If the outer call holds entries 0 to 2, an inner
  // one uses those from 3 on and cuts back to 3. The copy is needed because callbacks can change
  // the component list itself.
  const std::size_t firstBehaviour = _dyingBehaviours.size();
  for (const auto& component : object._components) {
    if (Behaviour* behaviour = component->AsBehaviour()) _dyingBehaviours.push_back(behaviour);
  }
  for (std::size_t i = firstBehaviour, end = _dyingBehaviours.size(); i < end; ++i)
    NotifyDestruction(*_dyingBehaviours[i]);
  _dyingBehaviours.resize(firstBehaviour);

  const std::size_t firstChild = _dyingChildren.size();
  const std::vector<Transform*>& children = object._transform->_children;
  _dyingChildren.insert(_dyingChildren.end(), children.begin(), children.end());
  for (std::size_t i = firstChild, end = _dyingChildren.size(); i < end; ++i) {
    Transform* child = _dyingChildren[i];
    // A callback may have moved the child elsewhere, and then it is spared.
    if (child->_parent == object._transform) NotifyDestruction(child->Owner());
  }
  _dyingChildren.resize(firstChild);
}

void World::NotifyDestruction(Behaviour& behaviour) {
  if (std::exchange(behaviour._destroyed, true)) return;
  behaviour.StopAllRoutines();
  // With `_destroyed` set the behaviour cannot be active, so this takes it off the lists and calls
  // `OnDisable` if it was still running.
  Refresh(behaviour);
  if (behaviour._woken) Call(behaviour, &Behaviour::OnDestroy);
}

void World::Bury(SceneObject& object) {
  for (Transform* child : object._transform->_children) Bury(child->Owner());
  for (const auto& component : object._components) component->Expire();
  object._destroying = true;
  object.Expire();

  std::unique_ptr<SceneObject>& place = _objects[object._worldIndex];
  // Removal without shifting: with five objects and this one at 1, the last takes index 1 and
  // trades places with it, and the end is cut off.
  _objects.back()->_worldIndex = object._worldIndex;
  std::swap(place, _objects.back());
  _graveyard.push_back(std::move(_objects.back()));
  _objects.pop_back();
}

void World::DestroyRoots(Scene& scene) {
  // The last objects go first: controllers tend to be at the top of a scene, and the others say goodbye to them.
  while (!scene._roots.empty()) DestroyObject(scene._roots.back()->Owner());
}

Scene& World::AddScene(std::string name, int buildIndex, SceneObject& contents, LoadMode mode) {
  // Single mode replaces all scenes but the last: of three, those at 1 and 0.
  const std::size_t replaced = mode == LoadMode::Single ? _scenes.size() - 1 : 0;
  for (std::size_t i = replaced; i-- > 0;) DestroyRoots(*_scenes[i]);
  Scene& scene = **_scenes.insert(_scenes.end() - 1, MakeScene(std::move(name), buildIndex));
  // Backwards, so that erasing one does not shift those still to come. `RemoveScene` destroys
  // roots again, which catches objects that callbacks have added since.
  for (std::size_t i = replaced; i-- > 0;) RemoveScene(*_scenes[i]);

  // A copy, because `Link` takes each root out of the list being walked.
  const std::vector<Transform*> roots = contents._transform->_children;
  for (Transform* root : roots) Link(*root, nullptr, &scene);
  DestroyObject(contents);
  // All roots in one call, so that the wake order holds across the whole scene and not just within
  // each root.
  Refresh(roots);
  return scene;
}

void World::RemoveScene(Scene& scene) {
  DestroyRoots(scene);
  scene.Expire();
  const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
  _graveyard.push_back(std::move(*place));
  _scenes.erase(place);
}

void World::LetGoOfUnusedAssets() {
  std::vector<const Object*> reached;
  const CopyMap noting = CopyMap::Noting(reached);
  for (const auto& object : _objects) {
    for (const auto& component : object->_components) {
      // Remapping serves here to visit references: with this map they are gathered in `reached`.
      // Dormant objects are in `_objects` too, so what they use counts.
      component->GetType().Remap(dynamic_cast<void*>(component.get()), noting);
    }
  }
  Resources::Current().LetGoOfUnused(std::move(reached));
}

void World::Clear() {
  // Looked up afresh each round, since callbacks can add roots to a scene that was already empty.
  const auto hasRoots = [](const auto& scene) { return !scene->_roots.empty(); };
  while (std::ranges::any_of(_scenes, hasRoots)) DestroyRoots(**std::ranges::find_if(_scenes, hasRoots));
  EndFrame();
}

}  // namespace engine
