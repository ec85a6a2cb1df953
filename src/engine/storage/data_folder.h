#pragma once

#include "engine/storage/file_descriptor.h"

namespace engine {

/// Makes the data folder, and keeps other copies of the game out of it. The system drops the lock of a killed process.
class DataFolderLock {
 public:
  /// Throws `StorageError`.
  DataFolderLock();

 private:
  FileDescriptor _file;
};

}  // namespace engine
