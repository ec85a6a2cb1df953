#pragma once

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/errors.h"

namespace engine {

/// An open file of the operating system, closed when this goes. Tests false when the opening failed.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& file, int flags, mode_t mode = 0)
      : _descriptor(open(file.c_str(), flags | O_CLOEXEC, mode)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (*this) close(_descriptor);
  }

  explicit operator bool() const { return _descriptor >= 0; }
  int Get() const { return _descriptor; }

 private:
  int _descriptor;
};

/// The error for the system call that has just failed.
inline StorageError LastFileError(std::string_view action, const std::filesystem::path& file) {
  return StorageError(fmt::format("cannot {} {}: {}", action, file.string(), std::strerror(errno)));
}

}  // namespace engine
