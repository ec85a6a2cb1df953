/*
 * Checks the exact byte layout of an encoded save by printing it as text and comparing lines.
 * `SaveFormat::Encode` makes the bytes, and `Dumper` walks them once from front to back, recording
 * classes, object types and references as it goes. Every read advances one shared position, so the
 * order of reads is the grammar itself. Later records depend on earlier ones, since a class
 * described once can be reused by its id. The tests cover a filled record, empty collections, and
 * a save with neither day nor record.
 */
#include "game/progression/record/save_format.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/base/text.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// Prints an MS-NRBF stream, a line for each record. It follows the published grammar and shares nothing with the
/// engine's reader, so that a mistake which the reader and the writer have in common shows.
class Dumper {
 public:
  static std::vector<std::string> Dump(std::string bytes) {
    Dumper dumper(std::move(bytes));
    while (dumper._lines.empty() || dumper._lines.back() != "MessageEnd") dumper.Record();
    EXPECT_EQ(dumper._at, dumper._bytes.size()) << "bytes follow the end";
    // References are checked after the whole stream is read, because a member may point to an
    // object that comes later. An id that no record defined has a blank type here and fails too.
    for (const auto& [id, declared] : dumper._references) {
      EXPECT_EQ(dumper._types[id], declared) << "object " << id << " is not what its member was declared as";
    }
    return dumper._lines;
  }

 private:
  struct Member {
    std::string name;
    std::string type;
  };
  // Kept after its record is printed, because a `ClassWithId` record brings values but no names or
  // types. The name already includes the library, as in "PlayerData@2".
  struct Class {
    std::string name;
    std::vector<Member> members;
  };

  explicit Dumper(std::string bytes) : _bytes(std::move(bytes)) {}

  // `at` throws on a stream that ends too early, and the cast keeps bytes from 128 up from turning
  // negative.
  int Byte() { return static_cast<unsigned char>(_bytes.at(_at++)); }

  int Int32() {
    // The sum is taken in 64 bits because the top byte can exceed an `int`: four bytes of 255 add
    // up to 4294967295, which the final cast turns into -1.
    std::int64_t value = 0;
    for (const std::int64_t weight : {1, 0x100, 0x10000, 0x1000000}) value += Byte() * weight;
    return static_cast<int>(value);
  }

  /// Its length comes first, seven bits to a byte, the lowest first.
  std::string String() {
    int length = 0;
    // `byte` starts at 128 so that the loop runs at least once; a byte below 128 is the last. The
    // bytes 172 and 2 give 44 * 1 + 2 * 128 = 300.
    for (int weight = 1, byte = 128; byte >= 128; weight *= 128) {
      byte = Byte();
      length += byte % 128 * weight;
    }
    std::string text;
    while (length-- > 0) text += static_cast<char>(Byte());
    return text;
  }

  /// Shortens the standard classes' names, but only where they are spelled in full.
  std::string ClassName() {
    std::string name = engine::ReplaceAll(String(), "System.Collections.Generic.", "~");
    // The pattern takes one pair of brackets with it and leaves the outer pair, so a list of
    // integers becomes "~List`1[Int32]". A name that differs in any character stays long and fails
    // the comparison.
    for (const std::string primitive : {"Int32", "Boolean"}) {
      name = engine::ReplaceAll(
          name,
          "[System." + primitive + ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]",
          primitive);
    }
    return name;
  }

  std::string Library() {
    const int id = Int32();
    EXPECT_TRUE(_libraries.contains(id)) << "library " << id << " is used before its record";
    return fmt::format("@{}", id);
  }

  // Any code other than these two makes `at` throw, so an unexpected primitive stops the dump.
  std::string Primitive() { return std::map<int, std::string>{{1, "Boolean"}, {8, "Int32"}}.at(Byte()); }

  /// A BinaryTypeEnumeration value, completed by the additional information that it calls for.
  std::string Type(int binaryType) {
    if (binaryType == 0) return Primitive();
    if (binaryType == 1) return "String";
    if (binaryType == 3) return ClassName();
    if (binaryType == 7) return Primitive() + "[]";
    if (binaryType != 4) throw std::runtime_error("unexpected binary type");
    // The name is read in a statement of its own because it precedes the library id in the stream,
    // and C++ does not fix the order in which the operands of `+` are evaluated.
    const std::string name = ClassName();
    return name + Library();
  }

  void Define(int id, const std::string& type) {
    EXPECT_TRUE(_types.emplace(id, type).second) << id << " is used twice";
  }

  /// Primitives stand in their owner's line; any other value is a record, on a line of its own.
  void Values(const std::vector<Member>& members) {
    // An index rather than a reference: a nested `Record` appends to `_lines`, which may move its
    // elements, and the owner is then no longer the last line.
    const std::size_t owner = _lines.size() - 1;
    for (const auto& [name, type] : members) {
      if (type == "Int32" || type == "Boolean") {
        _lines[owner] += fmt::format(" {}={}", name, type == "Int32" ? Int32() : Byte());
      } else {
        Record("  " + name + ": ", type);
      }
    }
  }

  void ClassWithTypes(const std::string& lead, bool isSystem) {
    const int id = Int32();
    // References into a `std::map` survive insertions, so this one stays valid while `Values`
    // below reads nested classes into the same map.
    Class& described = _classes[id];
    described.name = ClassName();
    described.members.resize(Int32());
    // The stream holds all names, then all type codes, then the details of those codes, so these
    // loops cannot be merged into one.
    for (Member& member : described.members) member.name = String();
    std::vector<int> binaryTypes(described.members.size());
    for (int& binaryType : binaryTypes) binaryType = Byte();
    std::string types;
    for (std::size_t i = 0; i < binaryTypes.size(); ++i) {
      types += (i > 0 ? " " : "") + (described.members[i].type = Type(binaryTypes[i]));
    }
    // The library id follows the member types and is absent for system classes. Reading it earlier
    // would shift everything after it.
    if (!isSystem) described.name += Library();
    Define(id, described.name);
    // The line must exist before `Values` runs, which appends primitive members to the last line.
    _lines.push_back(fmt::format("{}{}ClassWithMembersAndTypes #{} {} ({})", lead, isSystem ? "System" : "", id,
                                 described.name, types));
    Values(described.members);
  }

  // `lead` carries the indent and member name for a nested value. `declared` matters just to a
  // reference, whose target is compared with it later.
  void Record(const std::string& lead = "", const std::string& declared = "") {
    const auto print = [&](const std::string& line) { _lines.push_back(lead + line); };
    const int recordType = Byte();
    // Class records read their own id, and null and end records have none, so these return before
    // the shared id is read.
    if (recordType == 4 || recordType == 5) return ClassWithTypes(lead, recordType == 4);
    if (recordType == 10) return print("ObjectNull");
    if (recordType == 11) return print("MessageEnd");
    const int id = Int32();
    switch (recordType) {
      case 0: {
        // A braced list is evaluated from left to right, unlike function arguments, so the three
        // numbers are read in stream order.
        const int fields[] = {Int32(), Int32(), Int32()};
        return print(fmt::format("Header root={} header={} version={}.{}", id, fields[0], fields[1], fields[2]));
      }
      case 1: {
        const int metadata = Int32();
        // The class must have been described earlier in the stream; otherwise `at` throws.
        Define(id, _classes.at(metadata).name);
        print(fmt::format("ClassWithId #{} like #{}", id, metadata));
        return Values(_classes.at(metadata).members);
      }
      case 6: Define(id, "String"); return print(fmt::format("BinaryObjectString #{} {}", id, String()));
      case 7: {
        EXPECT_EQ(Byte(), 0) << "not a single array";
        EXPECT_EQ(Int32(), 1) << "not of rank 1";
        const int length = Int32();
        const std::string element = Type(Byte());
        Define(id, element + "[]");
        print(fmt::format("BinaryArray #{} {} x {}", id, length, element));
        // Elements are read as if they were members that are all named "item".
        return Values(std::vector<Member>(length, {"item", element}));
      }
      case 9:
        // Negative ids belong to the pairs stored inline in an array, which nothing may refer to.
        EXPECT_GT(id, 0);
        _references.emplace_back(id, declared);
        return print(fmt::format("MemberReference #{}", id));
      // Library ids are kept apart from object ids and so do not pass through `Define`.
      case 12: _libraries.insert(id); return print(fmt::format("BinaryLibrary #{} {}", id, String()));
      case 15: {
        const int length = Int32();
        const std::string element = Primitive();
        Define(id, element + "[]");
        print(fmt::format("ArraySinglePrimitive #{} {} x {}", id, length, element));
        return Values(std::vector<Member>(length, {"item", element}));
      }
      default: throw std::runtime_error(fmt::format("unexpected record type {}", recordType));
    }
  }

  std::string _bytes;
  std::size_t _at = 0;
  std::vector<std::string> _lines;
  std::set<int> _libraries;
  std::map<int, Class> _classes;
  std::map<int, std::string> _types;                     ///< Of each object, by its id.
  std::vector<std::pair<int, std::string>> _references;  ///< With the type that the member declares.
};

constexpr char kHeader[] = "Header root=1 header=-1 version=1.0";
constexpr char kLibrary[] = "BinaryLibrary #2 Ostrel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr char kRoot[] = "ClassWithMembersAndTypes #1 SaveData@2 (String PlayerData@2)";

TEST(SaveFormat, ASaveIsTheFormatsStandardRecordsInTheOrderOfTheirFirstMention) {
  // 70'000 does not fit in two bytes, so the key count also exercises the higher bytes of an
  // integer.
  const PlayerData player{1, 2, 3, 70'000, 5, {1, 4, 2}, {{1, 3}, {2, 0}}, {{0, true}, {6, false}}};
  // Ids follow first mention, not position: the player's collections get 5 to 7 when referred to,
  // before the list's array gets 8. Pairs continue the same count with a minus sign, from -13. The
  // second comparer repeats a known class and so shrinks to "like #9".
  const std::vector<std::string> expected{
      kHeader,
      kLibrary,
      kRoot,
      "  TimeData: BinaryObjectString #3 1218",
      "  playerData: MemberReference #4",
      "ClassWithMembersAndTypes #4 PlayerData@2 "
      "(Int32 Int32 Int32 Int32 Int32 ~List`1[Int32] ~Dictionary`2[Int32,Int32] ~Dictionary`2[Int32,Boolean]) "
      "curSkin=1 curWeapon=2 hightWeapon=3 key=70000 doubleEarningCount=5",
      "  weaponBuyCount: MemberReference #5",
      "  weaponLeveGrid: MemberReference #6",
      "  skinUnLockType: MemberReference #7",
      "SystemClassWithMembersAndTypes #5 ~List`1[Int32] (Int32[] Int32 Int32) _size=3 _version=3",
      "  _items: MemberReference #8",
      "SystemClassWithMembersAndTypes #6 ~Dictionary`2[Int32,Int32] "
      "(Int32 ~GenericEqualityComparer`1[Int32] Int32 ~KeyValuePair`2[Int32,Int32][]) Version=2 HashSize=2",
      "  Comparer: MemberReference #9",
      "  KeyValuePairs: MemberReference #10",
      "SystemClassWithMembersAndTypes #7 ~Dictionary`2[Int32,Boolean] "
      "(Int32 ~GenericEqualityComparer`1[Int32] Int32 ~KeyValuePair`2[Int32,Boolean][]) Version=2 HashSize=2",
      "  Comparer: MemberReference #11",
      "  KeyValuePairs: MemberReference #12",
      "ArraySinglePrimitive #8 3 x Int32 item=1 item=4 item=2",
      "SystemClassWithMembersAndTypes #9 ~GenericEqualityComparer`1[Int32] ()",
      "BinaryArray #10 2 x ~KeyValuePair`2[Int32,Int32]",
      "  item: SystemClassWithMembersAndTypes #-13 ~KeyValuePair`2[Int32,Int32] (Int32 Int32) key=1 value=3",
      "  item: ClassWithId #-14 like #-13 key=2 value=0",
      "ClassWithId #11 like #9",
      "BinaryArray #12 2 x ~KeyValuePair`2[Int32,Boolean]",
      "  item: SystemClassWithMembersAndTypes #-15 ~KeyValuePair`2[Int32,Boolean] (Int32 Boolean) key=0 value=1",
      "  item: ClassWithId #-16 like #-15 key=6 value=0",
      "MessageEnd",
  };
  EXPECT_EQ(Dumper::Dump(SaveFormat::Encode({"1218", player})), expected);
}

TEST(SaveFormat, AnEmptyListKeepsItsArrayAndAnEmptyMapHasNoPairs) {
  // The empty map's type list is one entry shorter: the pairs member is left out altogether, not
  // written as null. Matching a subset leaves the remaining lines to the test above.
  EXPECT_THAT(Dumper::Dump(SaveFormat::Encode({"0101", PlayerData{}})),
              IsSupersetOf({"SystemClassWithMembersAndTypes #5 ~List`1[Int32] (Int32[] Int32 Int32) _size=0 _version=0",
                            "ArraySinglePrimitive #8 0 x Int32",
                            "SystemClassWithMembersAndTypes #6 ~Dictionary`2[Int32,Int32] "
                            "(Int32 ~GenericEqualityComparer`1[Int32] Int32) Version=0 HashSize=0"}));
}

TEST(SaveFormat, AMissingDayAndAMissingRecordAreNullsOfTheirDeclaredTypes) {
  // The root still declares both member types, but no `PlayerData` class is described, since no
  // object of it exists.
  const std::string bytes = SaveFormat::Encode({});
  EXPECT_THAT(Dumper::Dump(bytes), ElementsAre(kHeader, kLibrary, kRoot, "  TimeData: ObjectNull",
                                               "  playerData: ObjectNull", "MessageEnd"));
  // Decoding must give back the missing values as missing, not as a blank day or a default record.
  EXPECT_EQ(SaveFormat::Decode(bytes), SaveData{});
}

}  // namespace
