#pragma once

#include <cstdint>
#include <map>

#include "engine/storage/nrbf.h"

/// The format's standard records for a growable list and for a map. Reading one of another class is a `FormatError`.
namespace engine::nrbf {

Object FromList(const IntArray& list);
IntArray ToList(const Object& record);

/// `T` is `std::int32_t` or `bool`.
template <class T>
Object FromMap(const std::map<std::int32_t, T>& map);
template <class T>
std::map<std::int32_t, T> ToMap(const Object& record);

}  // namespace engine::nrbf
