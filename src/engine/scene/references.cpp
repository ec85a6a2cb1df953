// How handles are read from data files, written out and remapped in copies.

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {
namespace {

constexpr std::string_view kTemplatePrefix = "template:";

/// The object itself or one of its components, whichever is a `type`.
RefBase PartOf(SceneObject& object, const Type& type) {
  // The object is tried before its components, so a handle to the object itself never ends up at a
  // component.
  return type.Accepts(object) ? RefBase(&object) : object.GetComponent(type);
}

// Depth first, a transform before its children. The branch at `searched` is left out whole; null
// leaves out nothing.
template <class Matches>
Transform* FindBelow(Transform& from, const Transform* searched, const Matches& matches) {
  if (&from == searched) return nullptr;
  if (matches(from)) return &from;
  for (Transform* child : from.Children()) {
    if (Transform* found = FindBelow(*child, searched, matches)) return found;
  }
  return nullptr;
}

// Climbs from `from` to the root, searching the tree below each ancestor but skipping the branch
// that the step before has covered. So no transform is tested twice, and a match below a nearer
// ancestor wins over one further up.
template <class Matches>
Transform* FindNearest(Transform& from, const Matches& matches) {
  const Transform* searched = nullptr;
  for (Transform* top = &from; top; searched = top, top = top->Parent()) {
    if (Transform* found = FindBelow(*top, searched, matches)) return found;
  }
  return nullptr;
}

Ref<Transform> Follow(Transform& from, std::string_view path, const Type& type) {
  // A bare "^" names no object: it takes the nearest one that is, or has, what the handle wants.
  if (path == "^") return FindNearest(from, [&](Transform& t) { return static_cast<bool>(PartOf(t.Owner(), type)); });
  if (path.starts_with('/')) return from.Root().Find(path);
  if (!path.starts_with('^')) return from.Find(path);

  // "^Panel/Title" splits at 6 into the name "Panel" and the rest "/Title". Without a slash the
  // split is at the end and the rest is empty.
  const std::size_t slash = std::min(path.find('/'), path.size());
  const std::string_view name = path.substr(1, slash - 1);
  const Transform* nearest = FindNearest(from, [name](Transform& t) { return t.Name() == name; });
  return nearest ? nearest->Find(path.substr(slash)) : nullptr;
}

RefBase ReadResource(const Type& type, const Node& node, std::string_view path) {
  const Ref<Object> resource = Resources::Load(path, type);
  if (resource) return resource;
  // An empty result alone does not tell a missing resource from one of another type, so `Exists`
  // picks the message.
  node.Fail(Resources::Exists(path) ? fmt::format("the resource \"{}\" is no {}", path, type.Name())
                                    : fmt::format("there is no resource \"{}\"", path));
}

}  // namespace

RefBase ReadRef(const Type& target, const Node& node, const ReadContext& context) {
  if (node.IsNull()) return {};
  const bool isAsset = target.IsA(TypeOf<Asset>());
  // An asset may be written out in place as a map instead of being named by a path.
  if (isAsset && node.IsMap()) return RefBase(&Resources::CreateFrom(node, target));

  const std::string_view path = node.AsText();
  // Within an object, a plain path to a non-asset is looked up in the object's tree; the prefix
  // makes it a resource instead.
  if (path.starts_with(kTemplatePrefix)) return ReadResource(target, node, path.substr(kTemplatePrefix.size()));
  if (isAsset || !context.object) return ReadResource(target, node, path);

  const Ref<Transform> found = Follow(context.object->GetTransform(), path, target);
  if (!found) node.Fail(fmt::format("there is no {} at \"{}\"", target.Name(), path));
  // A path leads to a transform, while the handle may want its object or another component there.
  // Hence two failures: nothing at the path, or nothing of that type on what was found.
  const RefBase part = PartOf(found->Owner(), target);
  if (!part) node.Fail(fmt::format("\"{}\" has no {}", found->Path(), target.Name()));
  return part;
}

Node WriteRef(const void* ref) {
  const Object* object = static_cast<const RefBase*>(ref)->GetObject();
  // An empty handle is written as a null node, which `ReadRef` reads back as empty.
  return object ? Node(object->Path()) : Node();
}

void RemapRef(void* ref, const CopyMap& copies) {
  RefBase& handle = *static_cast<RefBase*>(ref);
  if (!handle) return;
  // `CopyOf` gives null for an object outside the copied tree, and the handle then keeps pointing
  // at the original. A noting map gives null each time, so it lists the objects without changing a
  // handle.
  if (const Object* copy = copies.CopyOf(handle.GetObject())) handle = RefBase(copy);
}

}  // namespace engine::detail
