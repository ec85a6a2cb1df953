// The binary form of every kind of node, reading and writing side by side: a type byte, then the payload.
#include <algorithm>
#include <bit>
#include <sstream>

#include "engine/base/crypto.h"
#include "engine/base/errors.h"
#include "engine/storage/file_store.h"
#include "framework/core/json/json.h"
#include "framework/core/json/json_lazy_creator.h"
#include "framework/core/json/nesting_guard.h"

namespace Corvana::Libs::JSON {
namespace {

// `Write` and `Read` move raw bytes, so the byte order in memory is the byte order of the format.
// A big-endian build would produce data that other builds misread.
static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

// A string's length is split into groups of seven bits, lowest first. The eighth bit of each byte,
// 128, says that another group follows.
constexpr unsigned kLengthGroupBits = 7;
constexpr std::uint8_t kMoreLengthGroups = 1 << kLengthGroupBits;
constexpr unsigned kLengthBits = 32;
constexpr std::size_t kReadChunkBytes = 4096;

// Puts out exactly `sizeof(T)` bytes, so the type at the call fixes the width in the data. That is
// why callers name `std::int32_t` or cast to `std::uint8_t`, and a reader must use a type of the
// same width.
template <class T>
void Write(std::ostream& out, T value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

void WriteTag(std::ostream& out, JSONNODE_TYPE tag) { Write(out, static_cast<std::uint8_t>(tag)); }

void WriteString(std::ostream& out, std::string_view text) {
  std::size_t length = text.size();
  // The cast keeps the low eight bits and the mark overrides the top one. A length of 300 gives
  // 172 (44 with the mark), then 300 >> 7 = 2, which ends the loop and is written unmarked.
  for (; length >= kMoreLengthGroups; length >>= kLengthGroupBits) {
    Write(out, static_cast<std::uint8_t>(length | kMoreLengthGroups));
  }
  Write(out, static_cast<std::uint8_t>(length));
  out << text;
}

// A short read throws, so callers never go on with a partly filled value.
void ReadBytes(std::istream& in, char* bytes, std::size_t count) {
  if (!in.read(bytes, static_cast<std::streamsize>(count))) {
    throw engine::FormatError("Error deserializing JSON. The data ends too early");
  }
}

template <class T>
T Read(std::istream& in) {
  T value;
  ReadBytes(in, reinterpret_cast<char*>(&value), sizeof value);
  return value;
}

std::size_t ReadLength(std::istream& in) {
  std::size_t length = 0;
  // The shifts are 0, 7, 14, 21 and 28, so at most five bytes are read. Bytes 172 and 2 give 44 +
  // (2 << 7) = 300. If the fifth byte still carries the mark, the length is rejected.
  for (unsigned shift = 0; shift < kLengthBits; shift += kLengthGroupBits) {
    const auto group = Read<std::uint8_t>(in);
    length |= static_cast<std::size_t>(group % kMoreLengthGroups) << shift;
    if (group < kMoreLengthGroups) return length;
  }
  throw engine::FormatError("Error deserializing JSON. A string's length has too many bytes");
}

/// Grows chunk by chunk, so a length larger than the data claims no memory.
std::string ReadString(std::istream& in) {
  const std::size_t length = ReadLength(in);
  std::string text;
  while (text.size() < length) {
    const std::size_t start = text.size();
    // A length of 10000 grows the text to 4096, 8192 and then 10000 bytes, and each step must be
    // filled from the stream before the next one.
    text.resize(std::min(length, start + kReadChunkBytes));
    ReadBytes(in, text.data() + start, text.size() - start);
  }
  return text;
}

JSONNodePtr ReadContainer(std::istream& in, JSONNodePtr container) {
  const NestingGuard guard;
  // There is no end marker, so the count alone decides how many children are read. Zero or a
  // negative count leaves the container empty.
  for (auto count = Read<std::int32_t>(in); count > 0; --count) {
    // The name must be read before the node, in the order `JSONObject::Serialize` writes them.
    // Array elements carry no name in the data, so reading one there would eat into the element.
    const std::string name = container->IsObject() ? ReadString(in) : std::string();
    container->Add(name, JSONNode::Deserialize(in));
  }
  return container;
}

// Being `[[noreturn]]`, it lets `Deserialize` end without a return value and keeps its last two
// cases from running on.
[[noreturn]] void ThrowUnknownTag(const std::string& tag) {
  throw engine::FormatError("Error deserializing JSON. Unknown tag: " + tag);
}

std::string BytesOf(const JSONNode& node) {
  std::ostringstream out;
  node.SaveToStream(out);
  return std::move(out).str();
}

}  // namespace

void JSONArray::Serialize(std::ostream& aWriter) const {
  const NestingGuard guard;
  WriteTag(aWriter, Tag());
  // The count precedes the elements because `ReadContainer` needs it first, and it must equal the
  // number of nodes written after it.
  Write<std::int32_t>(aWriter, Count());
  for (const JSONNodePtr& element : m_List) element->Serialize(aWriter);
}

void JSONObject::Serialize(std::ostream& aWriter) const {
  const NestingGuard guard;
  WriteTag(aWriter, Tag());
  Write<std::int32_t>(aWriter, Count());
  for (const auto& [name, node] : GetEnumerator()) {
    WriteString(aWriter, name);
    node->Serialize(aWriter);
  }
}

void JSONString::Serialize(std::ostream& aWriter) const {
  WriteTag(aWriter, Tag());
  WriteString(aWriter, m_Data);
}

void JSONNumber::Serialize(std::ostream& aWriter) const {
  WriteTag(aWriter, Tag());
  // `Deserialize` takes this back as a `double`, so the type of `m_Data` is part of the format.
  Write(aWriter, m_Data);
}

void JSONBool::Serialize(std::ostream& aWriter) const {
  WriteTag(aWriter, Tag());
  Write<std::uint8_t>(aWriter, m_Data);
}

void JSONNull::Serialize(std::ostream& aWriter) const { WriteTag(aWriter, Tag()); }

// A placeholder has no value to write, so it goes out as a bare null tag and reads back as no
// node.
void JSONLazyCreator::Serialize(std::ostream& aWriter) const { WriteTag(aWriter, JSONNODE_TYPE::NullValue); }

JSONNodePtr JSONNode::Deserialize(std::istream& aReader) {
  // The raw byte is kept because a value outside the enumeration matches no case, and the final
  // throw reports its number.
  const auto tag = Read<std::uint8_t>(aReader);
  switch (static_cast<JSONNODE_TYPE>(tag)) {
    case JSONNODE_TYPE::Array: return ReadContainer(aReader, JSONArray::Create());
    case JSONNODE_TYPE::Object: return ReadContainer(aReader, JSONObject::Create());
    case JSONNODE_TYPE::String: return ReadString(aReader);
    case JSONNODE_TYPE::Number: return Read<double>(aReader);
    case JSONNODE_TYPE::NullValue: return nullptr;
    // Any byte other than 0 reads as true, although the writer produces only 0 and 1.
    case JSONNODE_TYPE::Boolean: return Read<std::uint8_t>(aReader) != 0;
    case JSONNODE_TYPE::None: ThrowUnknownTag("None");
    case JSONNODE_TYPE::Binary: ThrowUnknownTag("Binary");
  }
  ThrowUnknownTag(std::to_string(tag));
}

void JSONNode::SaveToStream(std::ostream& aData) const {
  Serialize(aData);
  // The writes before this are not checked one by one. A failed stream stays failed, so this
  // single test covers them as well as the flush.
  if (!aData.flush()) throw engine::StorageError("The JSON data could not be written");
}

// The bytes are complete in memory before the file is touched, so an exception while serializing
// leaves the old file in place.
void JSONNode::SaveToFile(const std::string& aFileName) const { engine::ReplaceFile(aFileName, BytesOf(*this)); }

std::string JSONNode::SaveToBase64() const { return engine::ToBase64(BytesOf(*this)); }

// Takes ownership of the stream and destroys it on return. One node is read, and whatever follows
// it in the stream is ignored.
JSONNodePtr JSONNode::LoadFromStream(std::unique_ptr<std::istream> aData) { return Deserialize(*aData); }

JSONNodePtr JSONNode::LoadFromFile(const std::string& aFileName) {
  const std::optional<std::string> bytes = engine::ReadFile(aFileName);
  // Only an absent result is reported as a missing file. Empty contents go on to `Deserialize`,
  // which fails because it finds no tag byte.
  if (!bytes) throw engine::StorageError("There is no file " + aFileName);
  return LoadFromStream(std::make_unique<std::istringstream>(*bytes));
}

JSONNodePtr JSONNode::LoadFromBase64(std::string_view aBase64) {
  return LoadFromStream(std::make_unique<std::istringstream>(engine::FromBase64(aBase64)));
}

}  // namespace Corvana::Libs::JSON
