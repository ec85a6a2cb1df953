#include "framework/core/runtime/ambit_singleton.h"

#include "engine/runtime/application.h"
#include "engine/scene/scene.h"

engine::Ref<engine::Component> AmbitSingletonSlot::Get(const engine::Type& type) {
  const std::lock_guard guard(_lock);
  // An instance that was never made hears no `OnQuit`, and must not be made now.
  if (applicationIsQuitting || (!_instance && engine::Application::IsQuitting())) {
    engine::Log::Warning("[AmbitSingleton] Instance '" + type.FullName() +
                         "' already destroyed on application quit. Won't create again - returning null.");
    return {};
  }
  if (!_instance) FindOrCreate(type);
  return _instance;
}

void AmbitSingletonSlot::FindOrCreate(const engine::Type& type) {
  auto found = engine::FindObjectsOfType<engine::Component>();
  std::erase_if(found, [&](const auto& component) { return !type.Accepts(*component); });

  if (found.empty()) {
    const auto object = engine::SceneObject::Create("~" + type.FullName());
    engine::KeepAcrossScenes(*object);
    _instance = object->AddComponent(type);
    engine::Log::Info("[AmbitSingleton] An instance of " + type.FullName() + " is needed in the scene, so '" +
                      object->Name() + "' was created with KeepAcrossScenes.");
    return;
  }
  _instance = found.front();
  if (found.size() > 1) {
    engine::Log::Error(
        "[AmbitSingleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
        "scene might fix it.");
    return;
  }
  // Keeping an object keeps its whole root, so a nested one leaves its parent first.
  _instance->GetTransform().SetParent(nullptr);
  engine::KeepAcrossScenes(_instance->Owner());
  engine::Log::Info("[AmbitSingleton] Using instance already created: " + _instance->Name());
}

void AmbitSingletonSlot::OnComponentDestroyed(const engine::Component& component) {
  const auto scene = component.Owner().GetScene();
  // Not told by its build index, which a scene that the project does not list shares with the kept objects.
  if (scene && scene == engine::Scenes::All().back()) applicationIsQuitting = true;
  const std::lock_guard guard(_lock);
  _instance = nullptr;
}
