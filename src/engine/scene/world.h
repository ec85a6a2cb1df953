#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/callback_list.h"
#include "engine/scene/scene.h"

namespace engine {

/// Owns the scenes and every scene object, and runs their lifecycle. Only the engine itself talks to it.
///
/// Any callback may change anything, so each step first brings the tree and its flags into their final state, and only
/// then calls out, checking for each behaviour what is still due. Destroyed objects keep their memory until the end of
/// the frame, which makes the plain pointers of a step in progress safe.
class World {
 public:
  static World& Current() { return Global<World>(); }

  World();

  /// A new object that is in no scene, as the last child of `parent` if there is one.
  SceneObject& CreateDormant(std::string name, bool withRect, Transform* parent);

  /// Moves an object under `parent` or, without one, to the roots of `scene`, keeping its local pose. It calls nothing:
  /// follow it with `Refresh`.
  void Link(Transform& transform, Transform* parent, Scene* scene);
  void Reorder(Transform& transform, int index);
  std::vector<Transform*>* SiblingsOf(const Transform& transform);

  /// Brings the active state of the trees up to date and tells their behaviours, as one batch.
  void Refresh(std::span<Transform* const> roots);
  void Refresh(SceneObject& root) { Refresh({&root._transform, 1}); }

  /// Wakes, enables or disables a behaviour, as its flags ask.
  void Refresh(Behaviour& behaviour);

  void MarkForDestruction(Object& object, float delay);
  void DestroyNow(Object& object);
  static bool IsBeingDestroyed(const SceneObject& object) { return object._destroying; }

  /// Makes a scene of the children of a dormant object, and wakes them.
  Scene& AddScene(std::string name, int buildIndex, SceneObject& contents, LoadMode mode);
  void RemoveScene(Scene& scene);
  const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return _scenes; }
  Scene& ActiveScene() { return *_scenes.front(); }
  Scene& KeptScene() { return *_scenes.back(); }
  /// Scene objects made since the world began, templates' included.
  std::size_t ObjectsMade() const { return _made; }

  void RunStarts();

  /// Runs the starts that are due first.
  void Run(Callback callback, void (Behaviour::*method)());

  /// Reaches every woken behaviour of an active object.
  void Broadcast(const std::function<void(Behaviour&)>& call);
  void EndFrame();

  /// Destroys the assets, read from files, that no live object nor any other asset refers to in a described field.
  void LetGoOfUnusedAssets();

  /// Destroys every scene's objects.
  void Clear();

 private:
  struct DelayedDestruction {
    RefBase object;
    double time;
  };

  static std::unique_ptr<Scene> MakeScene(std::string name, int buildIndex);
  CallbackList& ListOf(Callback callback) { return _lists[static_cast<int>(callback)]; }
  void Propagate(SceneObject& object, bool parentActive, std::vector<Behaviour*>& changed);
  void DestroyRoots(Scene& scene);
  void DestroyObject(SceneObject& object);
  void DestroyComponent(Component& component);
  void NotifyDestruction(SceneObject& object);
  void NotifyDestruction(Behaviour& behaviour);
  void Bury(SceneObject& object);

  std::vector<std::unique_ptr<SceneObject>> _objects;  ///< In no order, templates included.
  std::size_t _made = 0;
  std::vector<std::unique_ptr<Scene>> _scenes;  ///< The active one first, the kept objects last.
  std::array<CallbackList, static_cast<int>(Callback::Count)> _lists;
  std::vector<RefBase> _marked;
  std::vector<DelayedDestruction> _delayed;
  std::vector<std::unique_ptr<Object>> _graveyard;
  /// The graveyard being emptied, while destructors may bury more in the other. Both keep their storage, and the
  /// graveyard takes its own back once nothing more was buried.
  std::vector<std::unique_ptr<Object>> _emptying;
  /// The behaviours and children that a destruction notifies, as stacks kept between destructions: each call works on
  /// the entries that it pushed, and a callback's or a child's own call pushes past them and pops what it pushed.
  std::vector<Behaviour*> _dyingBehaviours;
  std::vector<Transform*> _dyingChildren;
  /// The lists of behaviours that a refresh changes, kept between refreshes so that a steady frame allocates none.
  /// A behaviour woken or enabled may refresh again, and so takes a list of its own from here.
  std::vector<std::vector<Behaviour*>> _spareChangeLists;
};

}  // namespace engine
