/*
 * Opens the object search from the console and, once an object is picked, pushes the detail view
 * for it.
 */
#include "services/console/corvana_search_scene_object_command.h"

#include "engine/base/global.h"

namespace Corvana::Services::DevTools {

void CorvanaSearchSceneObjectViewBuilder::OnSelectSceneObject(engine::Ref<engine::SceneObject> object) {
  if (!object) return SceneObjectSearchView::OnSelectSceneObject(object);
  _crvnDetailViewBuilder.SetSceneObject(object);
  engine::Global<engine::Console>().Push(_crvnDetailViewBuilder);
}

void CorvanaSearchSceneObjectCommand::Execute() {
  // Made on the first run and then reused, since the console is given a reference to it.
  if (!_crvnViewBuilder) _crvnViewBuilder = std::make_unique<CorvanaSearchSceneObjectViewBuilder>();
  closesConsole = false;
  engine::Global<engine::Console>().Push(*_crvnViewBuilder);
}

}  // namespace Corvana::Services::DevTools
