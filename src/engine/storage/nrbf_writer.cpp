/*
 * Turns a tree of objects into a string of binary records. Writer puts out the header and the
 * library, then the root; an object's plain members and texts are written in place, while a nested
 * object or array leaves only a reference and joins a queue. Write works through that queue, which
 * grows as it goes, and then ends the message. The queue and the list of known layouts hold
 * pointers into the tree, so the tree must stay alive and unchanged during the call.
 */
#include <utility>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_records.h"

namespace engine::nrbf {
namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaderId = -1;

bool IsStandard(std::string_view className) { return className.starts_with("System."); }

/// The class under which a member is declared; empty for primitives, texts and integer arrays.
std::string DeclaredClass(const Value& value) {
  if (const auto* object = std::get_if<Object>(&value)) return object->className;
  if (const auto* array = std::get_if<StructArray>(&value)) return array->elementClass + "[]";
  if (const auto* null = std::get_if<Null>(&value)) return null->className;
  return {};
}

// A null goes by the class that it carries; with an empty one it is declared as a string.
BinaryType DeclaredType(const Value& value) {
  if (std::holds_alternative<bool>(value) || std::holds_alternative<std::int32_t>(value)) return BinaryType::Primitive;
  if (std::holds_alternative<IntArray>(value)) return BinaryType::PrimitiveArray;
  const std::string className = DeclaredClass(value);
  if (className.empty()) return BinaryType::String;
  return IsStandard(className) ? BinaryType::SystemClass : BinaryType::Class;
}

/// An empty map has a member fewer than a filled one of the same class.
bool HaveOneLayout(const Object& a, const Object& b) {
  return a.members.size() == b.members.size() && a.className == b.className;
}

/// Writes each object after those that were referred to before it.
class Writer {
 public:
  std::string Write(const Object& root, std::string_view library) {
    Code(RecordType::Header);
    for (const std::int32_t field : {kRootId, kNoHeaderId, kMajorVersion, kMinorVersion}) Int(field);
    Code(RecordType::Library);
    Int(kLibraryId);
    Text(library);
    WriteObject(kRootId, root);
    for (std::size_t next = 0; next < _referred.size(); ++next) {
      // Copied, and found by index, because writing the value may append to `_referred` and move
      // its entries.
      const auto [id, value] = _referred[next];
      if (const auto* object = std::get_if<Object>(value)) {
        WriteObject(id, *object);
      } else if (const auto* integers = std::get_if<IntArray>(value)) {
        WriteIntegers(id, *integers);
      } else {
        WriteStructs(id, std::get<StructArray>(*value));
      }
    }
    Code(RecordType::MessageEnd);
    return std::move(_bytes);
  }

 private:
  void WriteObject(std::int32_t id, const Object& object) {
    WriteClass(id, object);
    for (const Member& member : object.members) WriteValue(member.value);
  }

  void WriteClass(std::int32_t id, const Object& object) {
    // A layout is spelled out once; later objects that share it give only their own id and that of
    // the first.
    for (const auto& [describedId, described] : _described) {
      if (!HaveOneLayout(*described, object)) continue;
      Code(RecordType::ClassWithId);
      Int(id);
      Int(describedId);
      return;
    }
    _described.emplace_back(id, &object);
    const bool standard = IsStandard(object.className);
    Code(standard ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Int(id);
    Text(object.className);
    Count(object.members.size());
    // Names, types and type details are three separate runs, each in member order. WriteObject
    // then writes the values in the same order, as they carry no names.
    for (const Member& member : object.members) Text(member.name);
    for (const Member& member : object.members) Code(DeclaredType(member.value));
    for (const Member& member : object.members) WriteTypeDetails(member.value);
    if (!standard) Int(kLibraryId);
  }

  void WriteTypeDetails(const Value& value) {
    const BinaryType type = DeclaredType(value);
    if (type == BinaryType::Primitive || type == BinaryType::PrimitiveArray) {
      Code(std::holds_alternative<bool>(value) ? PrimitiveType::Boolean : PrimitiveType::Int32);
    } else if (type != BinaryType::String) {
      Text(DeclaredClass(value));
      if (type == BinaryType::Class) Int(kLibraryId);
    }
  }

  void WriteValue(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) {
      Code(*flag);
    } else if (const auto* integer = std::get_if<std::int32_t>(&value)) {
      Int(*integer);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      Code(RecordType::ObjectString);
      Int(++_lastId);
      Text(*text);
    } else if (std::holds_alternative<Null>(value)) {
      Code(RecordType::ObjectNull);
    } else {
      Code(RecordType::MemberReference);
      // The id is given out now, and the loop in Write later writes the value under it.
      Int(++_lastId);
      _referred.emplace_back(_lastId, &value);
    }
  }

  void WriteIntegers(std::int32_t id, const IntArray& integers) {
    Code(RecordType::ArraySinglePrimitive);
    Int(id);
    Count(integers.size());
    Code(PrimitiveType::Int32);
    for (const std::int32_t integer : integers) Int(integer);
  }

  void WriteStructs(std::int32_t id, const StructArray& array) {
    constexpr std::int32_t kRank = 1;
    Code(RecordType::Array);
    Int(id);
    Code(ArrayType::Single);
    Int(kRank);
    Count(array.elements.size());
    Code(BinaryType::SystemClass);
    Text(array.elementClass);
    // The format gives negative ids to objects that nothing refers to.
    for (const Object& element : array.elements) WriteObject(-++_lastId, element);
  }

  template <class T>
  void Code(T code) {
    // Keeps only the lowest byte of a wider number, which Int and Text rely on.
    _bytes.push_back(static_cast<char>(code));
  }

  void Int(std::int32_t value) {
    // Lowest byte first: 258 becomes 02 01 00 00, and -1 becomes four bytes of FF.
    for (int shift = 0; shift < 32; shift += 8) Code(static_cast<std::uint32_t>(value) >> shift);
  }

  void Count(std::size_t count) { Int(static_cast<std::int32_t>(count)); }

  void Text(std::string_view text) {
    // The length counts bytes, not characters. It goes out in groups of seven bits, lowest first,
    // with the high bit set while more follow: 300 becomes AC 02.
    std::size_t length = text.size();
    for (; length > 0x7f; length >>= 7) Code(length | 0x80);
    Code(length);
    _bytes += text;
  }

  std::string _bytes;
  // Starting from the library's id makes 3 the first id given out, clear of the root's 1 and the
  // library's 2.
  std::int32_t _lastId = kLibraryId;
  std::vector<std::pair<std::int32_t, const Value*>> _referred;
  std::vector<std::pair<std::int32_t, const Object*>> _described;  ///< The first object of each class.
};

}  // namespace

std::string Write(const Object& root, std::string_view library) { return Writer().Write(root, library); }

}  // namespace engine::nrbf
