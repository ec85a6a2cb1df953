#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <thread>

/// The two places where progress is kept.
enum class Store { SaveFile, Preferences };

/// What becomes of a write, a sync, a rename or a folder's sync.
enum class Fate {
  Succeed,
  Fail,  ///< A write stores half of its bytes first, as on a disk that fills up.
  Kill,  ///< Likewise, and then the process dies of SIGKILL.
};

/// Which thread makes a call: the one that made the watch, or another, such as the one that copies the preferences' log
/// back into their file.
enum class Caller { Watcher, Other };

/// While it lives, decides the fate of each write, sync and rename of the files of one data folder, and of each sync of
/// the folder that follows a rename into it, whichever thread makes the call.
///
/// The program defines those functions of the C library itself, so it sees SQLite's calls as well as the engine's, and
/// the code under test is exactly what ships. The judge is asked about one call at a time, so it needs no lock of its
/// own. The threads' calls interleave differently from run to run: a judge that keeps each caller's apart, with a count
/// or a random sequence of its own, decides the game's calls in the same way on every run.
class DiskWatch {
 public:
  using Judge = std::function<Fate(Store, Caller)>;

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
  const std::thread::id _watcher = std::this_thread::get_id();
  /// Whose file each thread renamed into the folder in the last of its calls judged. The folder's sync that the same
  /// thread makes next belongs to that store's write; other syncs of the folder, such as those of the database's own
  /// journal, are left alone.
  std::map<std::thread::id, Store> _renamedInto;
};
