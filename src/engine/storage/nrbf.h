#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/errors.h"

/// The part of the published MS-NRBF record format that a tree of plain records needs.
///
/// Reading yields data only: a class name is just text, and the caller decides which ones it accepts.
/// Whatever is malformed or unsupported is a `FormatError`.
namespace engine::nrbf {

struct Member;

/// An instance of a class. The names of the format's standard classes start with "System.".
struct Object {
  std::string className;
  std::vector<Member> members;

  /// The member of that name, or null when there is none or it holds another kind of value.
  template <class T>
  const T* Find(std::string_view name) const;

  /// As `Find`, but a member that is not there is a `FormatError`.
  template <class T>
  const T& Get(std::string_view name) const;
};

/// An array of instances of one standard value class, which are written in line.
struct StructArray {
  std::string elementClass;
  std::vector<Object> elements;
};

/// A missing value. The stream still has to declare what it would have been.
struct Null {
  std::string className;  ///< Empty for a text.
};

using IntArray = std::vector<std::int32_t>;
using Value = std::variant<Null, bool, std::int32_t, std::string, IntArray, Object, StructArray>;

struct Member {
  std::string name;
  Value value;
};

/// One whole stream with `root` as object 1. Classes that are not standard ones belong to `library`.
std::string Write(const Object& root, std::string_view library);

/// The root of a stream. Every length is checked against the bytes that remain, so memory and time are bounded by the
/// input's size. An object that is referred to twice is refused, which rules out cycles.
Object Read(std::string_view bytes);

template <class T>
const T* Object::Find(std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) return std::get_if<T>(&member.value);
  }
  return nullptr;
}

template <class T>
const T& Object::Get(std::string_view name) const {
  if (const T* value = Find<T>(name)) return *value;
  throw FormatError("Member " + std::string(name) + " is missing or of another type");
}

}  // namespace engine::nrbf
