#pragma once

#include "engine/base/errors.h"

namespace Corvana::Libs::JSON {

/// Counts one level of a recursive walk over a tree, so that a hostile document or a node that holds itself ends in
/// an exception before it ends the call stack.
class NestingGuard {
 public:
  static constexpr int kMaxDepth = 2000;

  NestingGuard() {
    if (_depth == kMaxDepth) throw engine::InvalidOperationError("The JSON tree is nested too deeply");
    ++_depth;
  }
  ~NestingGuard() { --_depth; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  static inline thread_local int _depth = 0;
};

}  // namespace Corvana::Libs::JSON
