#include "faults/tools/disk_watch.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <utility>

namespace {

namespace fs = std::filesystem;

thread_local DiskWatch* current = nullptr;

Fate FateOf(int descriptor) {
  if (!current) return Fate::Succeed;
  std::error_code notAFile;
  return current->Decide(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), notAFile));
}

int Refuse(Fate fate, int error) {
  if (fate == Fate::Kill) std::raise(SIGKILL);
  errno = error;
  return -1;
}

ssize_t Write(long call, int descriptor, const void* bytes, std::size_t size, off64_t offset) {
  const Fate fate = FateOf(descriptor);
  const ssize_t written = syscall(call, descriptor, bytes, fate == Fate::Succeed ? size : size / 2, offset);
  return fate == Fate::Succeed ? written : Refuse(fate, ENOSPC);
}

int Sync(long call, int descriptor) {
  const Fate fate = FateOf(descriptor);
  return fate == Fate::Succeed ? static_cast<int>(syscall(call, descriptor)) : Refuse(fate, EIO);
}

}  // namespace

DiskWatch::DiskWatch(const fs::path& folder, Judge judge) : _folder(fs::canonical(folder)), _judge(std::move(judge)) {
  current = this;
}

DiskWatch::~DiskWatch() { current = nullptr; }

Fate DiskWatch::Decide(const fs::path& file) {
  if (file == _folder) {
    const std::optional<Store> store = std::exchange(_renamedInto, std::nullopt);
    return store ? _judge(*store) : Fate::Succeed;
  }
  const std::optional<Store> store = StoreOf(file);
  if (!store) return Fate::Succeed;
  _renamedInto.reset();
  return _judge(*store);
}

Fate DiskWatch::DecideRename(const fs::path& file) {
  const Fate fate = Decide(file);
  if (fate == Fate::Succeed) _renamedInto = StoreOf(file);
  return fate;
}

std::optional<Store> DiskWatch::StoreOf(const fs::path& file) const {
  if (file.parent_path() != _folder) return std::nullopt;
  const std::string name = file.filename();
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
  const Fate fate = current ? current->DecideRename(fs::weakly_canonical(to)) : Fate::Succeed;
  return fate == Fate::Succeed ? renameat(AT_FDCWD, from, AT_FDCWD, to) : Refuse(fate, EIO);
}
}
