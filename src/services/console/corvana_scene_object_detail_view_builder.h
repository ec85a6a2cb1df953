#pragma once

#include <string>

#include "engine/console/scene_object_views.h"

namespace Corvana::Services::DevTools {

/// Lists a scene object's components, and lets the tester edit their simple fields and call those of their operations
/// that take no arguments.
class CorvanaSceneObjectDetailViewBuilder final : public engine::SceneObjectDetailView {
 public:
  /// Without its scopes: "Weapon", "List<Weapon>". Null is "Void".
  static std::string GetTypeName(const engine::Type* t);

  /// Four categories of the operations that `t` itself declares; nothing for an object that is gone.
  static void DisplayMethods(engine::ConsoleNode& parent, engine::Ref<engine::Object> o, const engine::Type& t);

  /// A button for each of those that `flags`, bits of `IntrospectionExtensions`, choose.
  static void DisplayMethods(engine::ConsoleNode& parent, engine::Ref<engine::Object> o, const engine::Type& t,
                             const std::string& prefix, int flags);

  void AnalyzeSceneObject();

 private:
  static void DisplayField(engine::ConsoleNode& parent, engine::Ref<engine::Component> component,
                           const ClassEntry& owner, const FieldEntry& field);

  void RebuildView() override;

  bool alreadyInit = false;
};

}  // namespace Corvana::Services::DevTools
