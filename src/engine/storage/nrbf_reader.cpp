/*
 * Turns a byte stream into a tree of objects in two passes. The first reads record after record up
 * to the end mark and files each in a table under its id, noting the ids of the records that
 * belong inside it. The second starts from the root id in the header and moves each linked record
 * out of the table into its place, so a reference may point to a record that comes later in the
 * stream. Records that the root does not reach are dropped. Malformed input ends either pass with
 * a FormatError.
 */
#include <map>
#include <utility>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_records.h"

namespace engine::nrbf {
namespace {

// This limits the recursion of both passes, as references between records that lie side by side in
// the stream can form a chain deeper than any nesting there.
constexpr int kMaxDepth = 16;
// With kMaxValues this caps the names copied into instances at 16384 times 1024 bytes, which is 16
// MiB.
constexpr std::size_t kMaxNameLength = 1024;
/// Instances share their class's names in the stream but not in memory, so their number needs a bound of its own.
constexpr std::size_t kMaxValues = 16384;

void Require(bool condition, const char* complaint) {
  if (!condition) throw FormatError(complaint);
}

/// The names and declared types of a class's members.
struct Layout {
  std::string className;
  std::vector<std::string> names;
  // Runs parallel to the names, one entry for each.
  std::vector<PrimitiveType> primitives;  ///< `None` where the value is a record.
};

/// A record as it stands in the stream: the records inside it are still ids.
struct Record {
  Value value;
  std::vector<std::pair<std::size_t, std::int32_t>> links;  ///< Member or element index, and the id that belongs there.
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : _rest(bytes) {}

  Object Read() {
    Require(Code<RecordType>() == RecordType::Header, "The stream has no header");
    const std::int32_t rootId = Int();
    Int();
    // The && also fixes the order of reading: major version first, then minor.
    Require(Int() == kMajorVersion && Int() == kMinorVersion, "Unknown format version");
    for (RecordType type = NextRecordType(); type != RecordType::MessageEnd; type = NextRecordType()) {
      ReadRecord(type, 0);
    }
    return ResolveObject(rootId, 0);
  }

 private:
  // Library records may stand before any other record, even a member's, and hold nothing that the
  // tree needs, so they are stepped over here.
  RecordType NextRecordType() {
    auto type = Code<RecordType>();
    for (; type == RecordType::Library; type = Code<RecordType>()) {
      Int();
      Name();
    }
    return type;
  }

  /// Returns the id of the record, or of the record that it refers to.
  std::int32_t ReadRecord(RecordType type, int depth) {
    Require(depth < kMaxDepth, "Records are nested too deeply");
    const std::int32_t id = Int();
    // The target need not have been read yet; Resolve finds out whether it exists.
    if (type == RecordType::MemberReference) return id;
    // The body is read first, so nested records enter the table before the one that holds them.
    Require(_records.emplace(id, ReadBody(type, id, depth)).second, "An object id is used twice");
    return id;
  }

  Record ReadBody(RecordType type, std::int32_t id, int depth) {
    switch (type) {
      case RecordType::ObjectString: return {std::string(Text()), {}};
      case RecordType::ArraySinglePrimitive: return {ReadIntegers(), {}};
      case RecordType::Array: return ReadStructs(depth);
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        // The layout is filed under the id of the first object of its class, and ClassWithId names
        // that id to reuse it.
        const auto [layout, isNew] = _layouts.emplace(id, ReadLayout());
        Require(isNew, "An object id is used twice");
        if (type == RecordType::ClassWithMembersAndTypes) Int();
        return ReadMembers(layout->second, depth);
      }
      case RecordType::ClassWithId: {
        const auto layout = _layouts.find(Int());
        Require(layout != _layouts.end(), "An object's class was never described");
        return ReadMembers(layout->second, depth);
      }
      default: throw FormatError("Unsupported record type");
    }
  }

  Layout ReadLayout() {
    Layout layout{Name(), {}, {}};
    layout.names.resize(Count());
    for (std::string& name : layout.names) name = Name();
    // The type codes of all members come as one block, and the details follow in the same order.
    // Taking the block first leaves the cursor at the first detail.
    for (const char type : Take(layout.names.size())) {
      layout.primitives.push_back(ReadTypeDetails(static_cast<BinaryType>(type)));
    }
    return layout;
  }

  PrimitiveType ReadTypeDetails(BinaryType type) {
    switch (type) {
      case BinaryType::Primitive: {
        const auto primitive = Code<PrimitiveType>();
        Require(primitive == PrimitiveType::Boolean || primitive == PrimitiveType::Int32, "Unsupported primitive");
        return primitive;
      }
      case BinaryType::String: break;
      case BinaryType::PrimitiveArray: Take(1); break;
      case BinaryType::SystemClass: Name(); break;
      case BinaryType::Class:
        Name();
        Int();
        break;
      default: throw FormatError("Unsupported member type");
    }
    // The class names read above are discarded, because the record that fills the member states
    // its own class.
    return PrimitiveType::None;
  }

  Record ReadMembers(const Layout& layout, int depth) {
    // The extra one is for the instance itself: 3 members cost 4, and an instance without members
    // still uses up some of the limit.
    Spend(layout.names.size() + 1);
    Record record;
    Object object{layout.className, {}};
    for (std::size_t i = 0; i < layout.names.size(); ++i) {
      // A new member holds Null, the first alternative of Value. It stays so for a null record,
      // and for a linked one until Resolve fills it in.
      Member& member = object.members.emplace_back();
      member.name = layout.names[i];
      if (layout.primitives[i] == PrimitiveType::Boolean) {
        member.value = Code<std::uint8_t>() != 0;
      } else if (layout.primitives[i] == PrimitiveType::Int32) {
        member.value = Int();
      } else if (const RecordType type = NextRecordType(); type != RecordType::ObjectNull) {
        record.links.emplace_back(i, ReadRecord(type, depth + 1));
      }
    }
    record.value = std::move(object);
    return record;
  }

  IntArray ReadIntegers() {
    // Count checks the length before the vector is sized, so a false length cannot cause a huge
    // allocation.
    IntArray integers(Count());
    Require(Code<PrimitiveType>() == PrimitiveType::Int32, "Unsupported array element");
    for (std::int32_t& integer : integers) integer = Int();
    return integers;
  }

  Record ReadStructs(int depth) {
    Require(Code<ArrayType>() == ArrayType::Single && Int() == 1, "Unsupported array shape");
    const std::size_t length = Count();
    Require(Code<BinaryType>() == BinaryType::SystemClass, "Unsupported array element");
    Record record{StructArray{Name(), std::vector<Object>(length)}, {}};
    for (std::size_t i = 0; i < length; ++i) record.links.emplace_back(i, ReadRecord(NextRecordType(), depth + 1));
    return record;
  }

  /// Takes the record out of the table, so that it can have one owner only.
  Value Resolve(std::int32_t id, int depth) {
    Require(depth < kMaxDepth, "Records are nested too deeply");
    // The record leaves the table before its links are followed. If 1 links to 2 and 2 back to 1,
    // the second search for 1 finds nothing and the stream is refused.
    auto node = _records.extract(id);
    Require(!node.empty(), "A reference leads to a missing or shared object");
    Record& record = node.mapped();
    for (const auto& [index, link] : record.links) {
      if (auto* object = std::get_if<Object>(&record.value)) {
        object->members[index].value = Resolve(link, depth + 1);
      } else {
        // A member may hold any kind of value, but an element has to be a class instance. Only
        // these two kinds of record ever have links, so the get cannot fail.
        std::get<StructArray>(record.value).elements[index] = ResolveObject(link, depth + 1);
      }
    }
    return std::move(record.value);
  }

  Object ResolveObject(std::int32_t id, int depth) {
    Value value = Resolve(id, depth);
    Require(std::holds_alternative<Object>(value), "A class instance was expected");
    return std::get<Object>(std::move(value));
  }

  std::string_view Take(std::size_t count) {
    Require(count <= _rest.size(), "The stream ends too early");
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
  }

  template <class T>
  T Code() {
    return static_cast<T>(Take(1).front());
  }

  // The lowest byte comes first: 2C 01 00 00 is 0x2C + 0x100 = 300.
  std::int32_t Int() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Code<std::uint8_t>()} << shift;
    return static_cast<std::int32_t>(value);
  }

  std::size_t Count() {
    // A negative length becomes a huge one, -1 being 4294967295, and fails the next check.
    // Whatever is counted takes at least one byte each, so the bytes that remain are a valid upper
    // bound.
    const std::size_t count = static_cast<std::uint32_t>(Int());
    Require(count <= _rest.size(), "A length exceeds the stream");
    Spend(count);
    return count;
  }

  void Spend(std::size_t values) {
    _values += values;
    Require(_values <= kMaxValues, "The stream holds too many values");
  }

  // Each byte of the length gives 7 bits, lowest first, and a set top bit means that more follow:
  // AC 02 is 44 + (2 << 7) = 300. Five bytes are the most that is accepted.
  std::string_view Text() {
    constexpr int kMaxLengthBits = 35;
    std::uint64_t length = 0;
    for (int shift = 0; shift < kMaxLengthBits; shift += 7) {
      const auto byte = Code<std::uint8_t>();
      length |= std::uint64_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return Take(length);
    }
    throw FormatError("A text's length is malformed");
  }

  std::string Name() {
    const std::string_view name = Text();
    Require(name.size() <= kMaxNameLength, "A name is too long");
    return std::string(name);
  }

  // A view of the caller's bytes, which must outlive the reader. Texts and names are copied out,
  // so the result does not depend on them.
  std::string_view _rest;
  std::size_t _values = 0;
  // ReadMembers holds a reference to a layout while nested records add new ones. A std::map keeps
  // its elements in place; a container that moves them would break this.
  std::map<std::int32_t, Layout> _layouts;
  std::map<std::int32_t, Record> _records;
};

}  // namespace

Object Read(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace engine::nrbf
