#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/ref.h"
#include "engine/reflect/node.h"

namespace engine {

class CopyMap;
class SceneObject;
class Type;
class Value;

/// The one description of `T`, made on first use. Defined in "engine/reflect/type_builder.h".
template <class T>
const Type& TypeOf();

template <class T>
class TypeBuilder;

/// Types name each other through these, so that one may refer to itself.
using TypeGetter = const Type& (*)();

/// What reading a value needs to know beyond its node.
struct ReadContext {
  SceneObject* object = nullptr;  ///< Object paths start here. Null outside scenes and templates.
  bool lenient = false;           ///< Unknown fields are skipped, as saved data needs, instead of being errors.
};

/// What fields, properties and operations have in common.
struct Member {
  /// The bytes of a pointer to a member or to a function.
  using Pointer = std::array<char, 2 * sizeof(void*)>;

  std::string name;
  const Type* owner = nullptr;  ///< The type that declares it; every `instance` below points to one of these.
  bool isPublic = true;         ///< False when the name starts with an underscore, unless the description says so.
  bool isStatic = false;
};

/// A data member: loaded from data files, copied with templates and driven by animation clips.
struct Field : Member {
  TypeGetter type = nullptr;
  Pointer pointer{};
  void* (*locate)(const Pointer&, void* instance) = nullptr;

  void* AddressIn(void* instance) const { return locate(pointer, instance); }
};

/// Something that controls, animation events, the console and the driver can call.
struct Operation : Member {
  TypeGetter result = nullptr;  ///< Null when it returns nothing.
  std::vector<TypeGetter> parameters;
  Pointer pointer{};
  void (*call)(const Pointer&, void* instance, void* const* arguments, void* result) = nullptr;

  /// Throws `ArgumentError` unless the arguments have exactly the parameters' types.
  Value Invoke(void* instance, std::span<const Value> arguments) const;

  /// The arguments of a call, from a list in a data file or a command.
  std::vector<Value> ReadArguments(std::span<const Node> nodes, const ReadContext& context) const;
};

/// A getter, with a setter unless it is read-only. Data files do not set properties.
struct Property : Member {
  TypeGetter type = nullptr;
  Operation getter;
  Operation setter;

  bool CanWrite() const { return setter.call != nullptr; }
  Value Get(void* instance) const;
  void Set(void* instance, const Value& value) const;
};

/// The run-time description of a type: how to make, copy, read and write one, and its members.
class Type {
 public:
  enum class Kind {
    Bool,
    Integer,
    Real,
    Text,
    Enum,
    List,
    Map,
    Optional,
    Ref,
    Custom,  ///< Reads and writes itself: vectors, colours, bound events, and classes with `Read` and `Write`.
    Record,  ///< A plain class or an interface, known by its described members.
    Object,  ///< Derives from `Object`.
  };

  struct Parent {
    TypeGetter type = nullptr;
    void* (*convert)(void* instance) = nullptr;
  };

  struct Enumerator {
    std::string name;
    std::int64_t value;
  };

  /// The operations that differ from type to type. One that the type lacks is null.
  struct Functions {
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;
    void (*read)(void*, const Node&, const ReadContext&) = nullptr;
    Node (*write)(const void*) = nullptr;
    void (*remap)(void*, const CopyMap&) = nullptr;
    Object* (*toObject)(void*) = nullptr;
    bool (*accepts)(const Object&) = nullptr;
  };

  /// The name in data files: the class's own, without its scopes, unless the description gives another.
  const std::string& Name() const { return _name; }

  /// With its scopes, joined by dots. A list is "List<" and its element's full name and ">".
  const std::string& FullName() const { return _fullName; }
  const std::type_info& Id() const { return *_id; }
  Kind GetKind() const { return _kind; }
  bool IsAbstract() const { return _isAbstract; }
  bool IsInterface() const { return _isInterface; }

  /// What a list or an optional holds, a map maps to or a handle points to; otherwise null.
  const Type* Element() const { return _element ? &_element() : nullptr; }
  const Type* Base() const { return _base.type ? &_base.type() : nullptr; }
  std::span<const Parent> Interfaces() const { return _interfaces; }

  /// True for the type itself, its bases and the interfaces of any of them.
  bool IsA(const Type& other) const;

  /// An instance of this type as a pointer to `other`; null unless `IsA(other)`.
  void* CastTo(void* instance, const Type& other) const;

  /// Whether a handle to this type may point to `object`.
  bool Accepts(const Object& object) const { return _functions.accepts && _functions.accepts(object); }

  /// The members that this type itself declares, in the order of its description.
  std::span<const Field> Fields() const { return _fields; }
  std::span<const Property> Properties() const { return _properties; }
  std::span<const Operation> Operations() const { return _operations; }
  std::span<const Enumerator> Enumerators() const { return _enumerators; }

  /// These search the bases too, nearest first, and give null when there is none.
  const Field* FindField(std::string_view name) const;
  const Property* FindProperty(std::string_view name) const;
  /// The overload with that many parameters.
  const Operation* FindOperation(std::string_view name, std::size_t parameterCount) const;

  /// Components wake in rising order of this number; 0 unless described.
  int WakeOrder() const { return _wakeOrder; }

  /// The `Behaviour` callbacks that the class overrides, as `Callback` bits.
  unsigned Callbacks() const { return _callbacks; }

  bool CanCreate() const { return _functions.create != nullptr; }

  /// A new instance, owned by the caller. Throws `InvalidOperationError` without a default constructor.
  void* Create() const;
  std::unique_ptr<Object> CreateObject() const;

  /// A new instance, as its base or interface `T`, which needs a virtual destructor.
  template <class T>
  std::unique_ptr<T> CreateAs() const {
    return std::unique_ptr<T>(static_cast<T*>(CreateAndCast(TypeOf<T>())));
  }

  void Delete(void* instance) const { _functions.destroy(instance); }

  /// Assigns a value; of an `Object`, the described fields.
  void Copy(void* to, const void* from) const;
  void Read(void* instance, const Node& node, const ReadContext& context = {}) const;
  /// Whether `Read` of a map reads each of its entries alone, with `ReadEntry`, so that a caller may read them apart.
  bool ReadsEntryByEntry() const { return !_functions.read; }
  /// Reads one entry of a map for an instance of a type that reads entry by entry.
  void ReadEntry(void* instance, std::string_view name, const Node& value, const ReadContext& context = {}) const;

  /// Enumerations are written as numbers, handles as paths, and records as their public fields.
  Node Write(const void* instance) const;

  /// Points handles into a copied tree at their copies.
  void Remap(void* instance, const CopyMap& copies) const;

 private:
  friend class TypeBuilderBase;

  template <class M, class Matches>
  const M* FindMember(std::vector<M> Type::*members, Matches matches) const;
  void* CreateAndCast(const Type& other) const;
  void ReadFields(void* instance, const Node& node, const ReadContext& context) const;
  void WriteFields(const void* instance, Node& node) const;

  const std::type_info* _id = nullptr;
  std::string _name;
  std::string _fullName;
  Kind _kind = Kind::Record;
  bool _isAbstract = false;
  bool _isInterface = false;
  int _wakeOrder = 0;
  unsigned _callbacks = 0;
  TypeGetter _element = nullptr;
  Parent _base;
  std::vector<Parent> _interfaces;
  std::vector<Field> _fields;
  std::vector<Property> _properties;
  std::vector<Operation> _operations;
  std::vector<Enumerator> _enumerators;
  Functions _functions;
};

/// The `instance` through which a member of `object`'s type, or of one of its bases, is reached.
void* InstanceFor(const Member& member, Object& object);

}  // namespace engine
