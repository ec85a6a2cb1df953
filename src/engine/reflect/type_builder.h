/*
 * Turns C++ types into `Type` descriptions at run time. The first `TypeOf<T>()` constructs a
 * `TypeBuilder<T>`, which works out kind, parent and functions from the type itself and then runs
 * its `Describe`. Member pointers are stored as raw bytes, each beside a lambda that still knows
 * their real type and can undo the packing. References to other types are kept as `TypeOf` getters
 * rather than called, so types may refer to one another in circles.
 */
#pragma once

#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/reflect/codec.h"
#include "engine/reflect/type.h"
#include "engine/reflect/value.h"

namespace engine {

// Declarations are enough here: whether `T*` converts to `B*` can be asked of an incomplete `B`,
// and a class that does derive from it has already seen its definition.
class Asset;
class Behaviour;
class Component;

namespace detail {

/// Defined beside `Behaviour`.
template <class T>
constexpr unsigned OverriddenCallbacks();

// `Member::Pointer` must have room for a `P`, whose size differs between data members, member
// functions and static functions. Bytes beyond it stay zero.
template <class P>
Member::Pointer Pack(P pointer) {
  Member::Pointer bytes{};
  std::memcpy(bytes.data(), &pointer, sizeof pointer);
  return bytes;
}

// `P` must be exactly the type that was packed, because the bytes carry no record of it.
template <class P>
P Unpack(const Member::Pointer& bytes) {
  P pointer;
  std::memcpy(&pointer, bytes.data(), sizeof pointer);
  return pointer;
}

/// Calls a function of type `F`, a member of `T` or a static one, with arguments that the caller has checked.
template <class T, class F, class R, class... Parameters>
struct Caller {
  static Operation Describe(F function) {
    Operation operation;
    operation.isStatic = !std::is_member_function_pointer_v<F>;
    if constexpr (!std::is_void_v<R>) operation.result = &TypeOf<std::remove_cvref_t<R>>;
    // References and const are stripped, so an `int` and a `const std::string&` are listed as
    // `int` and `std::string`, and the caller passes pointers to an `int` and a `std::string`.
    operation.parameters = {&TypeOf<std::remove_cvref_t<Parameters>>...};
    operation.pointer = Pack(function);
    // Captures nothing: `F` is part of the lambda's type and the function itself arrives as bytes.
    // A result is assigned, not constructed, so `result` must point at a living object of that
    // type; for void it is not touched.
    operation.call = [](const Member::Pointer& pointer, void* instance, void* const* arguments, void* result) {
      if constexpr (std::is_void_v<R>) {
        Call(Unpack<F>(pointer), instance, arguments, std::index_sequence_for<Parameters...>{});
      } else {
        *static_cast<std::remove_cvref_t<R>*>(result) =
            Call(Unpack<F>(pointer), instance, arguments, std::index_sequence_for<Parameters...>{});
      }
    };
    return operation;
  }

  template <std::size_t... I>
  static R Call(F function, [[maybe_unused]] void* instance, [[maybe_unused]] void* const* arguments,
                std::index_sequence<I...>) {
    // `instance` must point at a `T`, even when the function belongs to a base of it; the compiler
    // then adjusts the address. A static function ignores it. Arguments are passed as lvalues, so
    // a parameter that is a non-const reference writes into the caller's object.
    if constexpr (std::is_member_function_pointer_v<F>) {
      return (static_cast<T*>(instance)->*function)(*static_cast<std::remove_cvref_t<Parameters>*>(arguments[I])...);
    } else {
      return function(*static_cast<std::remove_cvref_t<Parameters>*>(arguments[I])...);
    }
  }
};

// `T` is given and the rest deduced. `C` may be a base of `T`, which is how `&T::Method` comes out
// for an inherited method.
template <class T, class R, class C, class... Parameters>
Operation DescribeCall(R (C::*function)(Parameters...)) {
  return Caller<T, decltype(function), R, Parameters...>::Describe(function);
}
template <class T, class R, class C, class... Parameters>
Operation DescribeCall(R (C::*function)(Parameters...) const) {
  return Caller<T, decltype(function), R, Parameters...>::Describe(function);
}
template <class T, class R, class... Parameters>
Operation DescribeCall(R (*function)(Parameters...)) {
  return Caller<T, decltype(function), R, Parameters...>::Describe(function);
}

// Used inside `decltype` to learn whose builder a `Describe` takes. It returns a pointer because
// an abstract class cannot be returned by value.
template <class Described>
Described* DescribedBy(void (*)(TypeBuilder<Described>&));

}  // namespace detail

/// The part of `TypeBuilder` that is the same for every type.
class TypeBuilderBase {
 protected:
  TypeBuilderBase(Type& type, const std::type_info& id, Type::Kind kind, TypeGetter element,
                  const Type::Functions& functions, bool isAbstract, unsigned callbacks);

  void AddField(const char* name, TypeGetter type, Member::Pointer pointer,
                void* (*locate)(const Member::Pointer&, void*));
  void AddProperty(const char* name, engine::Operation getter, engine::Operation setter);
  void AddOperation(const char* name, engine::Operation operation);
  void AddEnumerator(const char* name, std::int64_t value);
  void SetBase(Type::Parent base);
  void AddInterface(Type::Parent interface);
  void SetName(const char* name);
  void SetInterface();
  void SetWakeOrder(int order);
  void SetLastMemberPublic(bool isPublic);

 private:
  void Declare(Member& member, const char* name);

  Type& _type;
  Member* _lastMember = nullptr;
};

/// Collects the description of `T`. A class has `static void Describe(engine::TypeBuilder<T>& type)`, and an
/// enumeration a free function of that form beside it:
///
///     void Elevator::Describe(engine::TypeBuilder<Elevator>& type) {
///       type.Field("container", &Elevator::container).Operation("Open", &Elevator::Open);
///     }
///
/// A class that derives from a described class of ours names it with `Base`, or has no `Describe` of its own.
template <class T>
class TypeBuilder : TypeBuilderBase {
 public:
  template <class M, class C>
  TypeBuilder& Field(const char* name, M C::*member) {
    // The stored function gives the address of the field inside a `T`, so reads and writes through
    // it reach the object itself.
    AddField(name, &TypeOf<M>, detail::Pack(member), [](const Member::Pointer& pointer, void* instance) -> void* {
      return &(static_cast<T*>(instance)->*detail::Unpack<M C::*>(pointer));
    });
    return *this;
  }

  /// Takes member functions or static ones, as `Operation` does.
  template <class Getter>
  TypeBuilder& Property(const char* name, Getter getter) {
    // An empty `Operation` stands in for the setter.
    AddProperty(name, detail::DescribeCall<T>(getter), {});
    return *this;
  }
  template <class Getter, class Setter>
  TypeBuilder& Property(const char* name, Getter getter, Setter setter) {
    AddProperty(name, detail::DescribeCall<T>(getter), detail::DescribeCall<T>(setter));
    return *this;
  }

  /// Parameters and the result are values; objects are passed as `Ref`s.
  template <class Function>
  TypeBuilder& Operation(const char* name, Function function) {
    AddOperation(name, detail::DescribeCall<T>(function));
    return *this;
  }

  /// Says of the member just described what its name does not.
  TypeBuilder& Private() { return SetLastMemberPublic(false), *this; }
  TypeBuilder& Public() { return SetLastMemberPublic(true), *this; }

  // `same_as` turns away integers and values of other enumerations. An unsigned 64-bit value too
  // large for `std::int64_t` wraps: the highest one is kept as -1.
  template <std::same_as<T> E>
  TypeBuilder& Value(const char* name, E value) {
    AddEnumerator(name, static_cast<std::int64_t>(value));
    return *this;
  }

  template <class B>
  TypeBuilder& Base() {
    return SetBase(ParentOf<B>()), *this;
  }
  template <class I>
  TypeBuilder& Implements() {
    return AddInterface(ParentOf<I>()), *this;
  }
  TypeBuilder& Interface() { return SetInterface(), *this; }

  /// The name in data files, for when two classes share theirs or the class is a template.
  TypeBuilder& Name(const char* name) { return SetName(name), *this; }

  /// Among components that become active together, lower orders wake first.
  TypeBuilder& WakeOrder(int order) { return SetWakeOrder(order), *this; }

 private:
  friend const Type& TypeOf<T>();

  static constexpr bool kIsObject = std::is_base_of_v<Object, T>;
  static constexpr bool kHasCodec = requires { Codec<T>::kKind; };

  explicit TypeBuilder(Type& type)
      : TypeBuilderBase(type, typeid(T), GetKind(), GetElement(), GetFunctions(), std::is_abstract_v<T>,
                        GetCallbacks()) {
    // Must come before the description, whose own `Base` call then replaces this default.
    DeriveFromNearest<Behaviour, Component, Asset, Object>();
    // Tried in this order. A class with its own `Describe` accepts this builder. One that inherits
    // `Describe` from `Door` does not, as that takes a `TypeBuilder<Door>&`, so `Door` becomes its
    // parent and its members are not listed twice. An enumeration's free function is found through
    // the namespace of `T`.
    if constexpr (requires { T::Describe(*this); }) {
      T::Describe(*this);
    } else if constexpr (requires { detail::DescribedBy(&T::Describe); }) {
      Base<std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>>();
    } else if constexpr (requires { Describe(*this); }) {
      Describe(*this);
    }
  }

  // The first match wins, so the list has to run from the most derived class to the least: with
  // `Object` in front, whatever derives from it would stop there. A type that matches none gets no
  // parent here.
  template <class B, class... Others>
  void DeriveFromNearest() {
    if constexpr (std::is_convertible_v<T*, B*> && !std::is_same_v<T, B>) {
      Base<B>();
    } else if constexpr (sizeof...(Others) > 0) {
      DeriveFromNearest<Others...>();
    }
  }

  template <class B>
  static Type::Parent ParentOf() {
    // The cast goes through `T` because a base may lie at an offset: if `B` starts 16 bytes into
    // `T`, an instance at 0x1000 gives 0x1010. Reading the `void*` as a `B*` directly would miss
    // that.
    return {&TypeOf<B>, [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); }};
  }

  static constexpr Type::Kind GetKind() {
    // An `Object` stays one even if it has a codec; a type with neither is a `Record`.
    if constexpr (kHasCodec && !kIsObject) return Codec<T>::kKind;
    return kIsObject ? Type::Kind::Object : Type::Kind::Record;
  }

  static constexpr TypeGetter GetElement() {
    if constexpr (requires { typename Codec<T>::Element; }) return &TypeOf<typename Codec<T>::Element>;
    return nullptr;
  }

  static constexpr unsigned GetCallbacks() {
    // Instantiated just for behaviours, since the function's definition comes with their header.
    if constexpr (std::is_convertible_v<T*, Behaviour*>) return detail::OverriddenCallbacks<T>();
    return 0;
  }

  // A function that `T` cannot support is left as `Type::Functions` has it by default.
  static Type::Functions GetFunctions() {
    Type::Functions functions;
    if constexpr (std::is_default_constructible_v<T>) {
      // The parentheses matter: they zero plain types, so a new `int` is 0 rather than
      // indeterminate.
      functions.create = []() -> void* { return new T(); };
      functions.destroy = [](void* instance) { std::default_delete<T>()(static_cast<T*>(instance)); };
    }
    // Assigns over an existing object, so `to` must already hold a `T`. Abstract classes are left
    // out, as assigning through one would copy just a part of the object.
    if constexpr (std::is_copy_assignable_v<T> && !std::is_abstract_v<T>) {
      functions.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    if constexpr (kIsObject) functions.toObject = [](void* instance) -> Object* { return static_cast<T*>(instance); };
    if constexpr (std::is_polymorphic_v<T>) {
      functions.accepts = [](const Object& object) {
        // Looks at the object's actual class, so it also finds an interface that does not itself
        // derive from `Object`.
        const T* converted = dynamic_cast<const T*>(&object);
        return converted != nullptr;
      };
    }
    if constexpr (kHasCodec) {
      functions.read = [](void* value, const Node& node, const ReadContext& context) {
        Codec<T>::Read(*static_cast<T*>(value), node, context);
      };
      functions.write = [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); };
      if constexpr (requires { &Codec<T>::Remap; }) {
        functions.remap = [](void* value, const CopyMap& copies) { Codec<T>::Remap(*static_cast<T*>(value), copies); };
      }
    }
    return functions;
  }
};

template <class T>
[[gnu::cold]] const Type& TypeOf() {
  static_assert(sizeof(T) > 0, "include the header of every type that a description refers to");
  static Type type;
  // Runs the builder once, and other threads that arrive meanwhile wait for it. A description must
  // not call `TypeOf` for its own type, as re-entering this initialisation is undefined. `type` is
  // static, so its address can serve as the type's identity.
  [[maybe_unused]] static const bool described = (TypeBuilder<T>(type), true);
  return type;
}

}  // namespace engine
