/*
 * Checks the binary object format from both sides: the writer against a stream spelled out byte by
 * byte, and the reader against its own writer's output, whole, cut short or altered. Whatever the
 * reader cannot accept has to end in a FormatError.
 */
#include "engine/storage/nrbf.h"

#include <gtest/gtest.h>

#include "engine/storage/nrbf_collections.h"

namespace engine::nrbf {
namespace {

using namespace std::string_literals;

const std::string kHeader = "\x00\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"s;

// The text is long enough that its length no longer fits one seven-bit length byte, and the maps
// cover an empty one, integer values and flags under keys with a gap.
Object Sample() {
  return {"Root",
          {{"text", std::string(300, 'x')},
           {"list", FromList({1, -2, 3})},
           {"none", FromMap<std::int32_t>({})},
           {"numbers", FromMap<std::int32_t>({{1, 10}, {2, 20}})},
           {"flags", FromMap<bool>({{0, true}, {7, false}})}}};
}

TEST(Nrbf, AStreamHasTheBytesThatTheFormatPrescribes) {
  const Object root{"A", {{"s", "hi"s}, {"n", 258}, {"v", IntArray{7}}, {"b", Null{"B"}}}};
  // The literals carry the s suffix because a plain one would end at its first zero byte. They are
  // split before A, b and B since a hex escape would swallow these letters as further digits.
  const std::string expected = kHeader + "\x0c\x02\0\0\0\x01L"s +  // Library 2.
                               "\x05\x01\0\0\0\x01"
                               "A\x04\0\0\0"s +  // Object 1, with four members.
                               "\x01s\x01n\x01v\x01"
                               "b"s +                 // Their names,
                               "\x01\x00\x07\x04"s +  // kinds
                               "\x08\x08\x01"
                               "B\x02\0\0\0"s +
                               "\x02\0\0\0"s +                              // and details; the class's library.
                               "\x06\x03\0\0\0\x02hi"s + "\x02\x01\0\0"s +  // "hi" and 258,
                               "\x09\x04\0\0\0"s + "\x0a"s +                // a reference and a null.
                               "\x0f\x04\0\0\0\x01\0\0\0\x08\x07\0\0\0"s + "\x0b"s;
  EXPECT_EQ(Write(root, "L"), expected);
}

TEST(Nrbf, CollectionsAndLongTextsComeBack) {
  const Object root = Read(Write(Sample(), "Library"));
  EXPECT_EQ(root.Get<std::string>("text").size(), 300u);
  EXPECT_EQ(ToList(root.Get<Object>("list")), (IntArray{1, -2, 3}));
  EXPECT_EQ(ToMap<std::int32_t>(root.Get<Object>("numbers")), (std::map<std::int32_t, std::int32_t>{{1, 10}, {2, 20}}));
  EXPECT_EQ(ToMap<bool>(root.Get<Object>("flags")), (std::map<std::int32_t, bool>{{0, true}, {7, false}}));
  EXPECT_TRUE(ToMap<std::int32_t>(root.Get<Object>("none")).empty());
  EXPECT_THROW(ToMap<bool>(root.Get<Object>("numbers")), FormatError);
}

TEST(Nrbf, EveryTruncationIsRefused) {
  const std::string bytes = Write(Sample(), "Library");
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_THROW(Read(bytes.substr(0, size)), FormatError) << size;
}

TEST(Nrbf, ADamagedByteIsReadOrRefusedButNothingWorse) {
  const std::string bytes = Write(Sample(), "Library");
  int refused = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    for (const char damage : {'\x00', '\x01', '\x7f', '\xff'}) {
      std::string damaged = bytes;
      damaged[at] = damage;
      try {
        // The look-up and the conversion stand inside the try as well, because a changed byte may
        // leave a readable stream whose member has another name or kind. An exception other than
        // FormatError fails the test.
        ToList(Read(damaged).Get<Object>("list"));
      } catch (const FormatError&) {
        ++refused;
      }
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(Nrbf, CyclesAndEndlessNestingAreRefused) {
  const std::string node = kHeader + "\x04\x01\0\0\0\x01N\x01\0\0\0\x01n\x03\x01N"s;
  // The same stream ending in a null is read without complaint, so the next refusal is due to the
  // object's reference to itself alone. The nested stream below likewise ends properly, and only
  // its 99 levels are at fault.
  ASSERT_NO_THROW(Read(node + "\x0a\x0b"s));
  EXPECT_THROW(Read(node + "\x09\x01\0\0\0\x0b"s), FormatError);

  std::string nested = node;
  for (char id = 2; id < 100; ++id) nested += "\x01"s + id + "\0\0\0\x01\0\0\0"s;
  EXPECT_THROW(Read(nested + "\x0a\x0b"s), FormatError);
}

}  // namespace
}  // namespace engine::nrbf
