/*
 * Builds dormant object trees, from data nodes or as copies of existing trees. From data, the
 * objects and their components are made first, then the components' fields are read, then the
 * components are told, so that a field can refer to an object listed later. Step drives these
 * phases in limited pieces, with `_unmade`, `_read` and `_changed` holding its place between
 * calls. Copy clones the shape, redirects references through a CopyMap, and then tells the
 * components. The trees belong to no scene, so their behaviours sleep until something links and
 * refreshes them, as Instantiate does for its copy.
 */
#include "engine/scene/tree_builder.h"

#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Runs `read`, adding the object's path to whatever it throws.
template <class Read>
void ReadFor(const SceneObject& object, const Node& node, Read read) {
  try {
    read();
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}, in \"{}\"", error.what(), object.Path()));
  } catch (const std::exception& error) {
    node.Fail(fmt::format("{}, in \"{}\"", error.what(), object.Path()));
  }
}

/// Minimum X and Y, then maximum X and Y.
Vec4 ReadAnchors(const Node& node) {
  // The pairs are the lower and the upper corner: "fill-top" runs from (0, 1) to (1, 1), the whole
  // width of the top edge.
  static const OrderedMap<std::string_view, Vec4> kNamed = {
      {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},     {"bottom", {0.5, 0, 0.5, 0}},
      {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},   {"top-left", {0, 1, 0, 1}},
      {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
      {"fill", {0, 0, 1, 1}},           {"fill-top", {0, 1, 1, 1}},    {"fill-bottom", {0, 0, 1, 0}},
      {"fill-left", {0, 0, 0, 1}},      {"fill-right", {1, 0, 1, 1}},  {"fill-x", {0, 0.5, 1, 0.5}},
      {"fill-y", {0.5, 0, 0.5, 1}}};
  if (node.IsScalar()) {
    if (!kNamed.contains(node.AsText())) node.Fail(fmt::format("unknown anchor \"{}\"", node.AsText()));
    return kNamed.at(node.AsText());
  }
  // Two numbers are a single point, used for both corners: 0.5 and 1 give (0.5, 1, 0.5, 1), the
  // same as "top".
  if (node.Items().size() != 2) return ReadAs<Vec4>(node);
  const Vec2 point = ReadAs<Vec2>(node);
  return {point, point};
}

void ReadRect(RectTransform& rect, const Node& node) {
  // Without an "anchor" entry, a rect that gives a size sits at its parent's centre, and one that
  // gives none stretches over the parent. Values are gathered first and applied after the loop, so
  // these do not depend on the order of the entries.
  Vec4 anchors = node.Find("size") ? Vec4(0.5f) : Vec4(0, 0, 1, 1);
  Vec2 position(0);
  Vec2 size(0);
  std::optional<Vec4> inset;
  for (const auto& [key, value] : node.Entries()) {
    if (key == "anchor") {
      anchors = ReadAnchors(value);
    } else if (key == "pivot") {
      rect.SetPivot(ReadAs<Vec2>(value));
    } else if (key == "position") {
      position = ReadAs<Vec2>(value);
    } else if (key == "size") {
      size = ReadAs<Vec2>(value);
    } else if (key == "inset") {
      inset = ReadAs<std::optional<Vec4>>(value);
    } else {
      value.Fail(fmt::format("a rect has no \"{}\"", key));
    }
  }
  rect.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  // Insets count inwards from each edge, so the upper pair changes sign: (10, 20, 30, 40) gives
  // offsets (10, 20) and (-30, -40).
  if (inset) rect.SetOffsets({inset->x, inset->y}, {-inset->z, -inset->w});
}

// Casting to a void pointer gives the address of the whole object, not of its `Object` base. The
// type's functions take an untyped pointer and cannot adjust it themselves.
void* InstanceOf(const Object& object) { return const_cast<void*>(dynamic_cast<const void*>(&object)); }

SceneObject& ObjectOf(const Object& object) {
  if (const auto* component = dynamic_cast<const Component*>(&object)) return component->Owner();
  if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object))
    return const_cast<SceneObject&>(*sceneObject);
  throw ArgumentError(fmt::format("\"{}\" is neither a scene object nor a component", object.Path()));
}

/// How many objects a copy of the tree under `object` pairs with their originals: each scene object and component.
std::size_t PairsOf(const SceneObject& object) {
  std::size_t pairs = 1 + object.Components().size();
  for (const Transform* child : object.GetTransform().Children()) pairs += PairsOf(child->Owner());
  return pairs;
}

}  // namespace

TreeBuilder::TreeBuilder(const Node& data, std::string name) : TreeBuilder(data, std::move(name), InSteps{}) {
  try {
    while (!_unmade.empty()) MakeNext();
  } catch (...) {
    DestroyImmediate(_root);
    throw;
  }
}

TreeBuilder::TreeBuilder(const Node& data, std::string name, InSteps) {
  // The null parent marks this entry as the root.
  _unmade.push_back({data, std::move(name), nullptr});
}

TreeBuilder::~TreeBuilder() {
  if (!_finished) DestroyImmediate(_root);
}

void TreeBuilder::MakeNext() {
  // Moved out of the vector, because the children pushed below may reallocate it while `data` is
  // still in use.
  const Unmade next = std::move(_unmade.back());
  _unmade.pop_back();
  const Node& data = next.data;
  const Node* rect = data.Find("rect");
  // Below a rect parent an object gets a rect by default; a "position" entry without a "rect" opts
  // out of that.
  const bool withRect = rect || (next.parent && next.parent->AsRect() && !data.Find("position"));
  SceneObject& object = World::Current().CreateDormant(next.name, withRect, next.parent);
  // Set before anything is read, so that a failure further down finds the tree to destroy.
  if (!next.parent) _root = object;

  ReadFor(object, data, [&] {
    // A rect that comes only from the parent reads an empty node, and so gets the defaults of
    // `ReadRect`.
    if (withRect) ReadRect(*object.GetTransform().AsRect(), rect ? *rect : Node());
    for (const auto& [key, value] : data.Entries()) {
      if (key != "rect" && key != "children") Configure(object, key, value);
    }
  });
  if (const Node* children = data.Find("children")) {
    const auto& entries = children->Entries();
    // The last entry pushed is made next, so going backwards makes the children, and links them as
    // siblings, in the order of the data.
    for (auto child = entries.rbegin(); child != entries.rend(); ++child) {
      _unmade.push_back({child->second, child->first, &object.GetTransform()});
    }
  }
}

void TreeBuilder::Configure(SceneObject& object, const std::string& key, const Node& value) {
  Transform& transform = object.GetTransform();
  if (key == "name") {
    // A child already has its name from its key under "children", so this entry counts for the
    // root alone.
    if (!transform.Parent()) object.SetName(value.AsText());
  } else if (key == "active") {
    // Written directly: a dormant object has no active state to refresh yet.
    object._activeSelf = value.AsBool();
  } else if (key == "tag") {
    object.SetTag(ReadAs<std::string>(value));
    const std::vector<std::string>& tags = Application::Project().tags;
    if (!object.Tag().empty() && std::ranges::find(tags, object.Tag()) == tags.end()) {
      value.Fail(fmt::format("unknown tag \"{}\"", object.Tag()));
    }
  } else if (key == "layer") {
    object.SetLayer(ReadLayer(value));
  } else if (key == "position") {
    transform.SetLocalPosition(ReadAs<Vec3>(value));
  } else if (key == "rotation") {
    transform.SetLocalRotation(ReadAs<Quat>(value));
  } else if (key == "scale") {
    transform.SetLocalScale(ReadAs<Vec3>(value));
  } else {
    // Whatever follows a "#" only keeps keys apart, so "Light" and "Light#2" both look up the type
    // "Light".
    const Type* type = TypeRegistry::Current().Find(std::string_view(key).substr(0, key.find('#')));
    if (!type) value.Fail(fmt::format("unknown type \"{}\"", key));
    if (!type->IsA(TypeOf<Component>())) value.Fail(fmt::format("{} is not a component", key));
    // The component exists from here on, but its fields wait until the whole tree has been made.
    _unread.push_back({&object.Attach(*type), value});
  }
}

void TreeBuilder::ReadFields() {
  // The count is only the size of a batch. With no components it is 0, which `Step` raises to 1,
  // and its single pass then finds the tree whole.
  while (Step(static_cast<int>(_unread.size()))) {
  }
}

bool TreeBuilder::Step(int pieces) {
  const World& world = World::Current();
  const std::size_t madeBefore = world.ObjectsMade();
  // Checked between pieces, so a piece can overshoot. With a budget of 5, two objects made and
  // then one field that loads four template objects come to 7 and end the call.
  const std::size_t budget = std::max(pieces, 1);
  // An object made counts as a piece, whether it is the tree's or a template's that a component's fields load.
  for (std::size_t read = 0; read + world.ObjectsMade() - madeBefore < budget && !_finished;) {
    if (!_unmade.empty()) {
      MakeNext();
    } else if (_read < _unread.size()) {
      ++read;
      Unread& unread = _unread[_read];
      Component& component = *unread.component;
      const Type& type = component.GetType();
      bool whole = true;
      ReadFor(component.Owner(), unread.fields, [&] {
        const ReadContext context{.object = &component.Owner()};
        // Leaves `whole` true, so the component is done in one piece.
        if (!type.ReadsEntryByEntry()) return type.Read(InstanceOf(component), unread.fields, context);
        // An entry at a time: one may load a whole set of templates.
        const std::vector<Node::Entry>& entries = unread.fields.Entries();
        // A component without entries skips the read; its count still goes to 1, which is not
        // below 0, and so it is done.
        if (unread.entries < entries.size()) {
          const auto& [name, value] = entries[unread.entries];
          type.ReadEntry(InstanceOf(component), name, value, context);
        }
        whole = ++unread.entries >= entries.size();
      });
      if (whole) ++_read;
    } else if (_changed < _unread.size()) {
      // Reached only when `_read` is at the end, so no component is told before the fields of all
      // of them are in place.
      ++read;
      const Unread& unread = _unread[_changed++];
      ReadFor(unread.component->Owner(), unread.fields, [&] { unread.component->OnFieldsChanged(); });
    }
    _finished = _unmade.empty() && _changed == _unread.size();
  }
  return !_finished;
}

SceneObject& TreeBuilder::CopyShape(const SceneObject& original, Transform* parent, std::vector<CopyMap::Pair>& pairs) {
  SceneObject& copy = World::Current().CreateDormant(original._name, original._transform->AsRect(), parent);
  copy._tag = original._tag;
  copy._layer = original._layer;
  copy._activeSelf = original._activeSelf;
  copy._components.reserve(original._components.size());
  pairs.emplace_back(&original, &copy);

  for (const auto& component : original._components) {
    const Type& type = component->GetType();
    // `CreateDormant` has already attached a transform, which is paired with the original's
    // instead of attaching a second one.
    Component& twin = component.get() == original._transform ? *copy._transform : copy.Attach(type);
    type.Copy(InstanceOf(twin), InstanceOf(*component));
    pairs.emplace_back(component.get(), &twin);
  }
  // `Copy` leaves transforms out of its own round of calls, so they are told here.
  copy._transform->OnFieldsChanged();
  for (const Transform* child : original._transform->Children()) CopyShape(child->Owner(), copy._transform, pairs);
  return copy;
}

Object& TreeBuilder::Copy(const Object& original) {
  const SceneObject& tree = ObjectOf(original);
  std::vector<CopyMap::Pair> pairs;
  pairs.reserve(PairsOf(tree));
  CopyShape(tree, nullptr, pairs);

  std::vector<Component*> components;
  components.reserve(pairs.size());
  for (const auto& [from, to] : pairs) {
    // `CopyShape` records nothing but scene objects and components, which makes the cast below
    // valid.
    if (&to->GetType() == &TypeOf<SceneObject>()) continue;
    auto* component = static_cast<Component*>(to);
    if (component != &component->GetTransform()) components.push_back(component);
  }
  // Takes the pairs away, so the component list has to be gathered before this.
  const CopyMap copies(std::move(pairs));
  for (Component* component : components) component->GetType().Remap(InstanceOf(*component), copies);
  // A loop of its own, so that a component which looks at another from here finds that one's
  // references redirected too.
  for (Component* component : components) component->OnFieldsChanged();
  return *copies.CopyOf(&original);
}

Object& detail::Instantiate(const Object& original, Ref<Transform> parent, const Vec3* position, const Quat* rotation) {
  Object& copy = TreeBuilder::Copy(original);
  SceneObject& root = ObjectOf(copy);
  root.SetName(root.Name() + "(Clone)");

  World& world = World::Current();
  world.Link(root.GetTransform(), parent.Get(), &world.ActiveScene());
  // The pose is in world space, so it is set after `Link` has settled the parent, and before
  // `Refresh`, so that `OnWake` already sees it.
  if (position) root.GetTransform().SetPosition(*position);
  if (rotation) root.GetTransform().SetRotation(*rotation);
  world.Refresh(root);
  return copy;
}

}  // namespace engine
