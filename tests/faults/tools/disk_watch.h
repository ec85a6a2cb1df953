#pragma once

#include <filesystem>
#include <functional>
#include <optional>

/// The two places where progress is kept.
enum class Store { SaveFile, Preferences };

/// What becomes of a write, a sync, a rename or a folder's sync.
enum class Fate {
  Succeed,
  Fail,  ///< A write stores half of its bytes first, as on a disk that fills up.
  Kill,  ///< Likewise, and then the process dies of SIGKILL.
};

/// While it lives, decides the fate of each write, sync and rename of the files of one data folder, and of each sync of
/// the folder that follows a rename into it.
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

  /// What should become of a write or a sync of `file`, which may be the folder itself.
  Fate Decide(const std::filesystem::path& file);
  /// What should become of a rename onto `file`.
  Fate DecideRename(const std::filesystem::path& file);

 private:
  std::optional<Store> StoreOf(const std::filesystem::path& file) const;

  std::filesystem::path _folder;
  Judge _judge;
  /// Whose file was renamed into the folder by the last call judged. The folder's sync belongs to that store's write;
  /// other syncs of the folder, such as those of the database's own journal, are left alone.
  std::optional<Store> _renamedInto;
};
