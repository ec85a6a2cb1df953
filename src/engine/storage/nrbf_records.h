#pragma once

#include <cstdint>

/// The format's enumerations, as far as the reader and the writer use them.
namespace engine::nrbf {

enum class RecordType : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  ObjectString = 6,
  Array = 7,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  Library = 12,
  ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4, PrimitiveArray = 7 };

enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8 };

enum class ArrayType : std::uint8_t { Single = 0 };

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

}  // namespace engine::nrbf
