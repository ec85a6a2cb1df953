/*
 * Converts integer lists and integer-keyed maps to and from the records that .NET uses for its
 * generic List and Dictionary. Both directions build the full class name with the same helpers,
 * and reading compares it whole before it looks at a field, so a map to bool is never taken for a
 * map to int. Only record trees are handled here; nrbf.h declares the step to and from bytes.
 */
#include "engine/storage/nrbf_collections.h"

#include <fmt/format.h>

#include <type_traits>
#include <utility>

namespace engine::nrbf {
namespace {

template <class T>
std::string Argument() {
  return fmt::format("[System.{}, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]",
                     std::is_same_v<T, bool> ? "Boolean" : "Int32");
}

/// The full name of a standard generic class whose first argument is the 32-bit integer.
template <class... Rest>
std::string Generic(std::string_view name) {
  // The number after the name counts the fixed integer too: a Dictionary to bool has two
  // arguments, Int32 and then Boolean.
  std::string full = "System.Collections.Generic.";
  full.append(name).append("`").append(std::to_string(1 + sizeof...(Rest))).append("[");
  full.append(Argument<std::int32_t>());
  (full.append(",").append(Argument<Rest>()), ...);
  return full.append("]");
}

void RequireClass(const Object& record, const std::string& className) {
  if (record.className != className) throw FormatError("A collection is of an unexpected class");
}

}  // namespace

Object FromList(const IntArray& list) {
  const auto size = static_cast<std::int32_t>(list.size());
  return {Generic<>("List"), {{"_items", list}, {"_size", size}, {"_version", size}}};
}

IntArray ToList(const Object& record) {
  RequireClass(record, Generic<>("List"));
  const auto& items = record.Get<IntArray>("_items");
  const std::int32_t size = record.Get<std::int32_t>("_size");
  // Storage may be larger than the list: 8 items with a size of 3 give the first 3. A size of 9 or
  // -1 would put the end iterator outside the storage.
  if (size < 0 || std::cmp_greater(size, items.size())) throw FormatError("A list is longer than its storage");
  return {items.begin(), items.begin() + size};
}

template <class T>
Object FromMap(const std::map<std::int32_t, T>& map) {
  const auto size = static_cast<std::int32_t>(map.size());
  Object record{
      Generic<T>("Dictionary"),
      {{"Version", size}, {"Comparer", Object{Generic<>("GenericEqualityComparer"), {}}}, {"HashSize", size}}};
  // A map without buckets has no array of pairs.
  if (map.empty()) return record;
  StructArray pairs{Generic<T>("KeyValuePair"), {}};
  pairs.elements.reserve(map.size());
  for (const auto& [key, value] : map) pairs.elements.push_back({pairs.elementClass, {{"key", key}, {"value", value}}});
  record.members.push_back({"KeyValuePairs", std::move(pairs)});
  return record;
}

template <class T>
std::map<std::int32_t, T> ToMap(const Object& record) {
  RequireClass(record, Generic<T>("Dictionary"));
  std::map<std::int32_t, T> map;
  // This has to come before the pairs are asked for, since Get throws on a missing member and
  // FromMap writes none for an empty map. Otherwise the array's own length decides how many pairs
  // are read.
  if (record.Get<std::int32_t>("HashSize") == 0) return map;
  for (const Object& pair : record.Get<StructArray>("KeyValuePairs").elements) {
    // When a key occurs twice, the later pair wins.
    map[pair.Get<std::int32_t>("key")] = pair.Get<T>("value");
  }
  return map;
}

// The template bodies are visible in this file only, so another value type needs its own lines
// here before other files can link to it.
template Object FromMap(const std::map<std::int32_t, std::int32_t>&);
template Object FromMap(const std::map<std::int32_t, bool>&);
template std::map<std::int32_t, std::int32_t> ToMap(const Object&);
template std::map<std::int32_t, bool> ToMap(const Object&);

}  // namespace engine::nrbf
