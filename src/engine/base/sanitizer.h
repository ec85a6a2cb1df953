#pragma once

/// Defines OSTREL_ADDRESS_SANITIZER when the address sanitizer is built in. GCC tells it by a macro of its own, Clang
/// only through `__has_feature`.
#if defined(__SANITIZE_ADDRESS__)
#define OSTREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OSTREL_ADDRESS_SANITIZER 1
#endif
#endif
