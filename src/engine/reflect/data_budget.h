#pragma once

#include <cstddef>
#include <string_view>

#include "engine/reflect/node.h"

namespace engine {

/// What a load of data has brought in so far, held to `kMostValues` and `kMostTextBytes`. Everything that expanding,
/// merging and copying data makes is spent from one budget, as if nothing were shared, so that a load is refused at the
/// line that takes it past, before the copies take the memory.
class DataBudget {
 public:
  /// What a budget is held to: what is used, each shared use of data made before counted again, as a build copies it
  /// into objects; or what is made, for work that only resolves data and shares what it has made.
  enum class Holds { Uses, Made };

  explicit DataBudget(Holds holds = Holds::Uses) : _holds(holds) {}

  /// Throws `DataError` at `where` once more than the budget has been spent.
  void Spend(const Node& where, std::size_t values, std::size_t bytes) {
    if (!Take(values, bytes)) Refuse(where);
  }
  /// False once more than the budget has been spent, for the caller to `Refuse`.
  [[nodiscard]] bool Take(std::size_t values, std::size_t bytes) {
    _made.values += values;
    _made.bytes += bytes;
    return Use(values, bytes);
  }
  /// Spends a use of data made before, which is shared.
  void SpendShared(const Node& where, std::size_t values, std::size_t bytes) {
    if (!Use(values, bytes)) Refuse(where);
  }
  /// Names `keys` ("children/Guard") as well as the file and line of `where`.
  [[noreturn]] void Refuse(const Node& where, std::string_view keys = {}) const;

  /// What has been used so far, shared uses included.
  std::size_t Values() const { return _used.values; }
  std::size_t Bytes() const { return _used.bytes; }

 private:
  struct Count {
    std::size_t values = 0;
    std::size_t bytes = 0;
  };

  bool Use(std::size_t values, std::size_t bytes) {
    _used.values += values;
    _used.bytes += bytes;
    const Count& held = _holds == Holds::Uses ? _used : _made;
    return held.values <= kMostValues && held.bytes <= kMostTextBytes;
  }

  Holds _holds;
  Count _made;
  Count _used;
};

/// What a tree stands for, as `DataBudget` counts it. The walk recurses: trees that the loader makes are never nested
/// more than `kDeepestNesting` deep.
struct DataSize {
  std::size_t values = 0;
  std::size_t bytes = 0;
  std::size_t height = 0;  ///< Lists and maps nested in it, itself included.

  static DataSize Of(const Node& node);
};

}  // namespace engine
