#pragma once

#include <string>
#include <vector>

#include "engine/console/console.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Lists the scene objects, active or not, whose name or one of whose component types contains a text.
class SceneObjectSearchView : public ConsoleView {
 public:
  std::string Title() const override { return "Search"; }

 protected:
  /// By itself it only says what became of the object.
  virtual void OnSelectSceneObject(Ref<SceneObject> object);

 private:
  void RebuildView() override;

  bool Matches(const SceneObject& object, const std::string& wanted) const;

  std::string _query;
};

/// What a view of one scene object has to show; a subclass lays it out.
class SceneObjectDetailView : public ConsoleView {
 public:
  std::string Title() const override { return _object ? _object->Path() : "(destroyed)"; }
  void SetSceneObject(Ref<SceneObject> object) { _object = object; }

 protected:
  struct FieldEntry {
    std::string name;
    const Type* type;
    std::string value;
  };

  struct ClassEntry {
    const Type* type;
    std::vector<FieldEntry> fields;
  };

  struct ComponentEntry {
    std::string name;
    Ref<Component> component;
    std::vector<ClassEntry> classes;  ///< From the component's own class up.
  };

  /// The engine's own bases, which say nothing of a particular component.
  static bool IsExcluded(const Type& type);

  /// The fields that `type` itself declares, with their values in `component`.
  static ClassEntry MakeClassEntry(const Type& type, Component& component);

  /// A text as it is, and anything else as JSON.
  static std::string ValueText(const Type& type, const void* value);

  void OnShowBaseClassesChanged(bool show);

  Ref<SceneObject> _object;
  std::vector<ComponentEntry> _components;
  bool _showBaseClasses = true;
};

}  // namespace engine
