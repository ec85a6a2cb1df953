#pragma once

#include "engine/async/routine.h"

/// Real-time waits for routines, named by their milliseconds. Each use measures its own interval.
namespace Glisk::EnumeratorStaticWaiting {

inline constexpr engine::RealSeconds WaitFor20{0.02f};
inline constexpr engine::RealSeconds WaitFor100{0.1f};
inline constexpr engine::RealSeconds WaitFor300{0.3f};
inline constexpr engine::RealSeconds WaitFor500{0.5f};
inline constexpr engine::RealSeconds WaitFor700{0.7f};
inline constexpr engine::RealSeconds WaitFor1000{1};
inline constexpr engine::RealSeconds WaitFor2000{2};

}  // namespace Glisk::EnumeratorStaticWaiting
