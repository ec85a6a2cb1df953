/*
 * Builds a console list of the scene objects that match a typed text, and turns the fields of a
 * component into text for a detail view. Typing stores the query and invalidates the view; a
 * rebuild reads that query, walks the transforms and adds buttons that lead to
 * OnSelectSceneObject.
 */
#include "engine/console/scene_object_views.h"

#include "engine/base/text.h"
#include "engine/scene/behaviour.h"

namespace engine {
namespace {

constexpr int kResultsShown = 100;

}  // namespace

void SceneObjectSearchView::OnSelectSceneObject(Ref<SceneObject> object) {
  Log::Info(object ? object->Path() : "That object has been destroyed");
  Invalidate();
}

void SceneObjectSearchView::RebuildView() {
  Root().Add(ConsoleNode::Kind::Input, "Name or type", _query, [this](const std::string& query) {
    _query = query;
    Invalidate();
  });
  const std::string wanted = ToLower(Trim(_query));
  int found = 0;
  for (const auto& transform : FindObjectsOfType<Transform>(Inactive::Include)) {
    const Ref<SceneObject> object = transform->Owner();
    // The count goes on past the limit, and for matches only, as `||` skips the increment
    // otherwise: 130 matches give 100 buttons and "and 30 more".
    if (!Matches(*object, wanted) || ++found > kResultsShown) continue;
    Root().AddButton((object->ActiveInHierarchy() ? "" : "<alpha=#88>") + object->Path(),
                     [this, object] { OnSelectSceneObject(object); });
  }
  if (found > kResultsShown) Root().AddText(fmt::format("<alpha=#88>and {} more", found - kResultsShown));
}

bool SceneObjectSearchView::Matches(const SceneObject& object, const std::string& wanted) const {
  // An empty `wanted` is found in every name, so a blank query lists everything. `wanted` must
  // come in lower case.
  const auto contains = [&](const std::string& name) { return ToLower(name).find(wanted) != std::string::npos; };
  return contains(object.Name()) ||
         std::any_of(object.Components().begin(), object.Components().end(),
                     [&](const auto& component) { return contains(component->GetType().Name()); });
}

// Asks whether Behaviour is a `type`, not the reverse: Behaviour and its bases are excluded,
// classes derived from it are not.
bool SceneObjectDetailView::IsExcluded(const Type& type) { return TypeOf<Behaviour>().IsA(type); }

SceneObjectDetailView::ClassEntry SceneObjectDetailView::MakeClassEntry(const Type& type, Component& component) {
  ClassEntry entry{&type, {}};
  for (const Field& field : type.Fields()) {
    entry.fields.push_back(
        {field.name, &field.type(), ValueText(field.type(), field.AddressIn(InstanceFor(field, component)))});
  }
  return entry;
}

std::string SceneObjectDetailView::ValueText(const Type& type, const void* value) {
  const Node node = type.Write(value);
  return node.IsText() ? node.AsText() : WriteJson(node);
}

void SceneObjectDetailView::OnShowBaseClassesChanged(bool show) {
  _showBaseClasses = show;
  Invalidate();
}

}  // namespace engine
