/*
 * Creates the data folder, checks that it can be written, and takes an exclusive lock on a file in
 * it, which lasts as long as the lock object keeps its descriptor open.
 */
#include "engine/storage/data_folder.h"

#include <sys/file.h>

#include "engine/storage/file_store.h"

namespace engine {
namespace {

std::filesystem::path MakeFolder() {
  std::error_code error;
  std::filesystem::create_directories(FileStore::Folder(), error);
  if (error) {
    throw StorageError(
        fmt::format("cannot make the data folder {}: {}", FileStore::Folder().string(), error.message()));
  }
  return FileStore::Folder();
}

}  // namespace

DataFolderLock::DataFolderLock() : _file(MakeFolder() / "lock", O_RDWR | O_CREAT, 0644) {
  const std::filesystem::path& folder = FileStore::Folder();
  if (!_file || access(folder.c_str(), W_OK) != 0) throw LastFileError("write to the data folder", folder);
  // LOCK_NB makes a second copy fail at once with EWOULDBLOCK instead of waiting for the first to
  // exit.
  if (flock(_file.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StorageError(fmt::format("the game is already running on the data folder {}", folder.string()));
  }
}

}  // namespace engine
