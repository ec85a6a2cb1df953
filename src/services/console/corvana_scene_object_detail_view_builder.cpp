/*
 * Builds the console page for one scene object. `RebuildView` calls `AnalyzeSceneObject` to refill
 * `_components` with an entry per component and, within it, an entry per class from the
 * component's own type up its bases. It then turns those entries into rows: `DisplayField` makes
 * an editor or plain text for a field, and `DisplayMethods` makes buttons that invoke operations.
 * Edits flow back through `WriteField`, chosen from `kEditors` by the field's type.
 */
#include "services/console/corvana_scene_object_detail_view_builder.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/text.h"
#include "framework/core/tools/reflection/introspection_extensions.h"

namespace Corvana::Services::DevTools {
namespace {

namespace Introspection = IntrospectionExtensions;
using engine::ConsoleNode;

/// Writes the field unless the text is not a `T` or the component is gone.
template <class T>
void WriteField(engine::Ref<engine::Component> component, const engine::Field& field, const std::string& text) {
  // Stays empty when a number does not parse, which is how a half-typed entry leaves the field as
  // it was.
  std::optional<T> value;
  if constexpr (std::is_same_v<T, std::string>) {
    value = text;
  } else if constexpr (std::is_same_v<T, bool>) {
    // Any text other than exactly "true" means false, so a bool is never refused.
    value = text == "true";
  } else {
    value = engine::ParseNumber<T>(text);
  }
  if (!value || !component) return;
  // Through the declaring class's own description: `SetFieldValue` would miss the fields of a base.
  *static_cast<T*>(field.AddressIn(engine::InstanceFor(field, *component))) = *value;
  // Comes after the write, so that the component reacts to the new value.
  component->OnFieldsChanged();
}

// Ties a field's exact type to the row that shows it and the function that writes it back. The
// instantiations of `WriteField` share one signature, so a plain function pointer can hold any of
// them.
struct Editor {
  const std::type_info& type;
  ConsoleNode::Kind row;
  void (*write)(engine::Ref<engine::Component>, const engine::Field&, const std::string&);
};

// A type needs an entry here to become editable; the others are shown as read-only text.
const Editor kEditors[] = {
    {typeid(std::int32_t), ConsoleNode::Kind::NumberInput, WriteField<std::int32_t>},
    {typeid(std::uint32_t), ConsoleNode::Kind::NumberInput, WriteField<std::uint32_t>},
    {typeid(float), ConsoleNode::Kind::NumberInput, WriteField<float>},
    {typeid(double), ConsoleNode::Kind::NumberInput, WriteField<double>},
    {typeid(bool), ConsoleNode::Kind::Checkbox, WriteField<bool>},
    {typeid(std::string), ConsoleNode::Kind::Input, WriteField<std::string>},
};

}  // namespace

std::string CorvanaSceneObjectDetailViewBuilder::GetTypeName(const engine::Type* t) {
  if (!t) return "Void";
  // Wrappers are peeled by recursion: a list of references to Weapon goes from list to reference
  // to Weapon and gives "List<Weapon>", while an optional float gives the float's name followed by
  // "?".
  if (Introspection::IsList(t)) return "List<" + GetTypeName(t->Element()) + ">";
  if (t->GetKind() == engine::Type::Kind::Ref) return GetTypeName(t->Element());
  if (t->GetKind() == engine::Type::Kind::Optional) return GetTypeName(t->Element()) + "?";
  return t->Name();
}

void CorvanaSceneObjectDetailViewBuilder::DisplayMethods(ConsoleNode& parent, engine::Ref<engine::Object> o,
                                                         const engine::Type& t) {
  using namespace Introspection;
  if (!o) return;
  // The four flag pairs do not overlap, so an operation without parameters lands in exactly one
  // category.
  DisplayMethods(parent.AddCategory("Public Methods"), o, t, "public ", kPublic | kInstance);
  DisplayMethods(parent.AddCategory("Non-Public Methods"), o, t, "", kNonPublic | kInstance);
  DisplayMethods(parent.AddCategory("Public Static Methods"), o, t, "public static ", kPublic | kStatic);
  DisplayMethods(parent.AddCategory("Non-Public Static Methods"), o, t, "static ", kNonPublic | kStatic);
}

void CorvanaSceneObjectDetailViewBuilder::DisplayMethods(ConsoleNode& parent, engine::Ref<engine::Object> o,
                                                         const engine::Type& t, const std::string& prefix, int flags) {
  using namespace Introspection;
  // Sorts the buttons by name and, unlike a map, keeps two operations that share one.
  std::multimap<std::string, const engine::Operation*> byName;
  for (const engine::Operation& method : t.Operations()) {
    const int kind = (method.isPublic ? kPublic : kNonPublic) | (method.isStatic ? kStatic : kInstance);
    // Both bits must be present: a public static operation has kind `kPublic | kStatic` and is
    // left out when `flags` is `kPublic | kInstance`.
    if ((flags & kind) == kind && method.parameters.empty()) byName.emplace(method.name, &method);
  }

  for (const auto& [name, method] : byName) {
    // A null result type is named "Void", so an operation Reset without a result reads "Void
    // Reset()", and the dimmed prefix makes it "public Void Reset()".
    const std::string signature =
        fmt::format("{} {}()", GetTypeName(method->result ? &method->result() : nullptr), name);
    parent.AddButton("<alpha=#66>" + prefix + "<alpha=#FF>" + signature, [o, method = method,
                                                                          label = prefix + signature] {
      // A static operation has no instance to run on, hence the null.
      const engine::Value result = method->Invoke(method->isStatic ? nullptr : engine::InstanceFor(*method, *o), {});
      if (!result) return;
      if (IsList(result.GetType())) return engine::Log::Info("");
      // Indents each further line of the value, so "a\nb" stays grouped under its heading in the
      // log.
      engine::Log::Info("Invoking: " + label + "\n\t" +
                        engine::ReplaceAll(ValueText(*result.GetType(), result.Data()), "\n", "\n\t"));
    });
  }
}

void CorvanaSceneObjectDetailViewBuilder::AnalyzeSceneObject() {
  // Cleared before the check, so that a lost object leaves no stale entries behind.
  _components.clear();
  if (!_object) return;
  for (const auto& component : _object->Components()) {
    ComponentEntry& entry = _components.emplace_back(ComponentEntry{component->GetType().Name(), component.get(), {}});
    // Runs from the most derived class towards the root and stops at the first excluded one.
    // `RebuildView` relies on this order.
    for (const engine::Type* type = &component->GetType(); type && !IsExcluded(*type); type = type->Base()) {
      entry.classes.push_back(MakeClassEntry(*type, *component));
    }
  }
}

void CorvanaSceneObjectDetailViewBuilder::DisplayField(ConsoleNode& parent, engine::Ref<engine::Component> component,
                                                       const ClassEntry& owner, const FieldEntry& field) {
  for (const Editor& editor : kEditors) {
    if (editor.type != field.type->Id()) continue;
    // The callback refers to the field in the class description, not to `field`, which lives in
    // `_components` and is gone after the next analysis.
    parent.Add(editor.row, field.name, field.value,
               std::bind_front(editor.write, component, std::cref(*owner.type->FindField(field.name))));
    return;
  }
  parent.AddText("<alpha=#66>" + GetTypeName(field.type) + "<alpha=#FF> " + field.name + " = " + field.value + "\n\n");
}

void CorvanaSceneObjectDetailViewBuilder::RebuildView() {
  // `std::exchange` returns the old value, so only the first build resets the flag and later ones
  // keep the current choice.
  if (!std::exchange(alreadyInit, true)) _showBaseClasses = false;
  AnalyzeSceneObject();

  Root().AddCategory("Settings").AddCheckbox("Show base classes", _showBaseClasses, [this](bool show) {
    OnShowBaseClassesChanged(show);
  });
  for (const ComponentEntry& entry : _components) {
    ConsoleNode& category = Root().AddCategory(entry.name);
    for (const ClassEntry& owner : entry.classes) {
      const std::string& className = owner.type->Name();
      ConsoleNode& variables = category.AddCategory(className + " Variables");
      variables.AddText(engine::ColorByTag("<size=110%>" + className + "<size=85%>\n", className));
      for (const FieldEntry& field : owner.fields) DisplayField(variables, entry.component, owner, field);
      DisplayMethods(category.AddCategory(className + " Methods"), entry.component, *owner.type);
      // The first entry is the component's own class, so stopping here hides its bases.
      if (!_showBaseClasses) break;
    }
    category.CollapseChildren();
  }
}

}  // namespace Corvana::Services::DevTools
