#pragma once

#include <filesystem>
#include <functional>

/// The two places where progress is kept.
enum class Store { SaveFile, Preferences };

/// What becomes of a write, a sync or a rename.
enum class Fate {
  Succeed,
  Fail,  ///< A write stores half of its bytes first, as on a disk that fills up.
  Kill,  ///< Likewise, and then the process dies of SIGKILL.
};

/// While it lives, decides the fate of each write, sync and rename of the files of one data folder.
///
/// The program defines those functions of the C library itself, so it sees SQLite's calls as well as the engine's, and
/// the code under test is exactly what ships.
class DiskWatch {
 public:
  using Judge = std::function<Fate(Store)>;

  DiskWatch(const std::filesystem::path& folder, Judge judge);
  DiskWatch(const DiskWatch&) = delete;
  DiskWatch& operator=(const DiskWatch&) = delete;
  ~DiskWatch();

  /// What should become of a call on `file`.
  Fate Decide(const std::filesystem::path& file) const;

 private:
  std::filesystem::path _folder;
  Judge _judge;
};
