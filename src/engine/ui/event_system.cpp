/*
 * Keeps the last enabled instance in one global slot and answers hit tests from the graphics that
 * the canvas system collects. The tests are static and read no instance, so they work while the
 * slot is empty.
 */
#include "engine/ui/event_system.h"

#include "engine/base/global.h"
#include "engine/ui/system/canvas_system.h"

namespace engine {
namespace {

struct EventSystemState {
  Ref<EventSystem> current;
};

}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
  type.Field("dragThreshold", &EventSystem::_dragThreshold).Field("onControlClick", &EventSystem::OnControlClick);
}

Ref<EventSystem> EventSystem::Current() { return Global<EventSystemState>().current; }

std::vector<Ref<SceneObject>> EventSystem::HitAll(Vec2 point) {
  std::vector<Ref<SceneObject>> hits;
  const std::span<const ShownGraphic> shown = Global<CanvasSystem>().CollectGraphics();
  // Later entries lie on top, so the walk runs backwards to give the topmost first.
  for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
    if (entry->Takes(point)) hits.push_back(entry->graphic->Owner());
  }
  return hits;
}

Ref<SceneObject> EventSystem::Hit(Vec2 point) { return TopmostAt(Global<CanvasSystem>().CollectGraphics(), point); }

void EventSystem::OnEnable() { Global<EventSystemState>().current = this; }

void EventSystem::OnDisable() {
  // If B was enabled after A, disabling A must leave B in the slot.
  if (Current() == this) Global<EventSystemState>().current = {};
}

}  // namespace engine
