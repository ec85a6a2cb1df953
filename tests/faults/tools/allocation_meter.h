#pragma once

#include <cstddef>

/// The bytes that this thread has asked the heap for so far, through `new` or `malloc`, freed or not.
std::size_t BytesAllocated();

/// How many blocks this thread has asked the heap for so far, in the same way.
std::size_t BlocksAllocated();
