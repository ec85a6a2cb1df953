/*
 * Puts its own write, pwrite64, fsync, fdatasync and rename in place of the C library's, and lets
 * one live watch choose what becomes of a call. The first four turn their descriptor into a path
 * for Decide, while rename hands its target to DecideRename. A call that may succeed goes on to
 * the kernel, and a refused one ends in Refuse. The global pointer and its mutex tie the calls to
 * the watch's lifetime.
 */
#include "faults/tools/disk_watch.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <utility>

namespace {

namespace fs = std::filesystem;

std::atomic<DiskWatch*> current = nullptr;
/// Held while a call is judged, and while a watch begins or ends. A judge may itself write files, outside the folder.
std::recursive_mutex judging;

template <typename Decision>
Fate Judged(Decision decide) {
  // This first look spares unwatched calls the lock. The second, under the lock, is the one that
  // counts, as the watch may have ended while this thread waited.
  if (!current.load()) return Fate::Succeed;
  const std::scoped_lock lock(judging);
  DiskWatch* watch = current.load();
  return watch ? decide(*watch) : Fate::Succeed;
}

Fate FateOf(int descriptor) {
  if (!current.load()) return Fate::Succeed;
  std::error_code notAFile;
  // A pipe or a socket reads as a name without a folder, and an error leaves the path empty;
  // Decide lets both succeed.
  const fs::path file = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), notAFile);
  return Judged([&](DiskWatch& watch) { return watch.Decide(file); });
}

int Refuse(Fate fate, int error) {
  if (fate == Fate::Kill) std::raise(SIGKILL);
  errno = error;
  return -1;
}

ssize_t Write(long call, int descriptor, const void* bytes, std::size_t size, off64_t offset) {
  const Fate fate = FateOf(descriptor);
  // A refused write of 4096 bytes still stores 2048 before it reports a full disk or the process
  // dies.
  const ssize_t written = syscall(call, descriptor, bytes, fate == Fate::Succeed ? size : size / 2, offset);
  return fate == Fate::Succeed ? written : Refuse(fate, ENOSPC);
}

int Sync(long call, int descriptor) {
  const Fate fate = FateOf(descriptor);
  return fate == Fate::Succeed ? static_cast<int>(syscall(call, descriptor)) : Refuse(fate, EIO);
}

}  // namespace

// Paths read from /proc are already resolved, so the folder has to be canonical to compare equal
// with them.
DiskWatch::DiskWatch(const fs::path& folder, Judge judge) : _folder(fs::canonical(folder)), _judge(std::move(judge)) {
  const std::scoped_lock lock(judging);
  current = this;
}

DiskWatch::~DiskWatch() {
  const std::scoped_lock lock(judging);
  current = nullptr;
}

Fate DiskWatch::Decide(const fs::path& file) {
  const std::thread::id thread = std::this_thread::get_id();
  const Caller caller = thread == _watcher ? Caller::Watcher : Caller::Other;
  if (file == _folder) {
    const auto renamed = _renamedInto.find(thread);
    if (renamed == _renamedInto.end()) return Fate::Succeed;
    const Store store = renamed->second;
    // One rename accounts for one sync of the folder: the next sync, without a new rename,
    // succeeds unasked.
    _renamedInto.erase(renamed);
    return _judge(store, caller);
  }
  const std::optional<Store> store = StoreOf(file);
  if (!store) return Fate::Succeed;
  _renamedInto.erase(thread);
  return _judge(*store, caller);
}

Fate DiskWatch::DecideRename(const fs::path& file) {
  const Fate fate = Decide(file);
  const std::optional<Store> store = StoreOf(file);
  if (fate == Fate::Succeed && store) {
    _renamedInto[std::this_thread::get_id()] = *store;
  } else {
    _renamedInto.erase(std::this_thread::get_id());
  }
  return fate;
}

std::optional<Store> DiskWatch::StoreOf(const fs::path& file) const {
  if (file.parent_path() != _folder) return std::nullopt;
  const std::string name = file.filename();
  // Prefixes also take in the files that SQLite keeps beside a database, such as
  // "preferences.db-wal".
  if (name.starts_with("PXData.QTX")) return Store::SaveFile;
  if (name.starts_with("preferences.db")) return Store::Preferences;
  return std::nullopt;
}

extern "C" {

ssize_t write(int descriptor, const void* bytes, std::size_t size) {
  return Write(SYS_write, descriptor, bytes, size, 0);
}

ssize_t pwrite64(int descriptor, const void* bytes, std::size_t size, off64_t offset) {
  return Write(SYS_pwrite64, descriptor, bytes, size, offset);
}

int fsync(int descriptor) { return Sync(SYS_fsync, descriptor); }

int fdatasync(int descriptor) { return Sync(SYS_fdatasync, descriptor); }

int rename(const char* from, const char* to) noexcept {
  const Fate fate = Judged([&](DiskWatch& watch) { return watch.DecideRename(fs::weakly_canonical(to)); });
  return fate == Fate::Succeed ? renameat(AT_FDCWD, from, AT_FDCWD, to) : Refuse(fate, EIO);
}
}
