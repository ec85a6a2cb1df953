/*
 * Reads whole files, replaces them in one step, names the slots for damaged copies, and maps names
 * to paths inside one data folder. A replacement is written beside its target and renamed over it,
 * so a reader meets the old bytes or the new ones. The folder is global state: SetFolder has to
 * run before the calls that take a name, because PathOf joins each name to it.
 */
#include "engine/storage/file_store.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <array>
#include <string>
#include <vector>

#include "engine/base/global.h"
#include "engine/storage/file_descriptor.h"

namespace engine {
namespace {

struct DataFolder {
  std::filesystem::path path;
};

// O_EXCL insists on a new file, because the mode has no effect on one that already exists.
// ReplaceFile therefore unlinks a leftover first.
void WriteAndSync(const std::filesystem::path& file, std::string_view bytes, mode_t mode) {
  const FileDescriptor output(file, O_WRONLY | O_CREAT | O_EXCL, mode);
  if (!output) throw LastFileError("create", file);
  // One write may take only a part: when 4096 of 10000 bytes go out, the next round offers the
  // other 5904. An interrupted call removes nothing and is repeated.
  while (!bytes.empty()) {
    const ssize_t written = write(output.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) throw LastFileError("write", file);
    if (written > 0) bytes.remove_prefix(written);
  }
  // The bytes must be on disk before the caller renames the file, or a power cut could leave the
  // final name on incomplete contents.
  if (fsync(output.Get()) != 0) throw LastFileError("sync", file);
}

/// Until its folder is synced, a rename may not outlast a power cut.
void SyncFolderOf(const std::filesystem::path& file) {
  // A bare file name has no parent path, and its folder is then the current one.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const FileDescriptor directory(folder, O_RDONLY | O_DIRECTORY);
  if (!directory) throw LastFileError("open the folder of", file);
  if (fsync(directory.Get()) != 0) throw LastFileError("sync the folder of", file);
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  const FileDescriptor input(file, O_RDONLY);
  if (!input && errno == ENOENT) return std::nullopt;
  if (!input) throw LastFileError("open", file);

  std::string bytes;
  std::array<char, 1 << 16> buffer;
  while (const ssize_t count = read(input.Get(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) throw LastFileError("read", file);
    if (count > 0) bytes.append(buffer.data(), count);
  }
  return bytes;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::filesystem::perms permissions) {
  // This error is dropped because a folder that is still missing makes the creation of the
  // temporary file fail, and that failure is thrown.
  std::error_code reportedByCreate;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), reportedByCreate);

  // One left by a killed run could have wider permissions than this one asks for.
  const std::filesystem::path temporary = file.string() + ".tmp";
  unlink(temporary.c_str());
  try {
    WriteAndSync(temporary, bytes, static_cast<mode_t>(permissions));
    if (rename(temporary.c_str(), file.c_str()) != 0) throw LastFileError("replace", file);
  } catch (const StorageError&) {
    // The exception already holds the text of errno, so this call cannot change what is reported.
    unlink(temporary.c_str());
    throw;
  }
  // This stands outside the try block because the rename has used up the temporary name and
  // nothing is left to clean up.
  SyncFolderOf(file);
}

std::filesystem::path MakeRoomForDamagedCopy(const std::filesystem::path& file,
                                             std::initializer_list<std::string_view> companions) {
  const auto copy = [&](int n) {
    return n == 1 ? file.string() + ".damaged" : fmt::format("{}.damaged-{}", file.string(), n);
  };
  for (int n = 1; n <= kMostDamagedCopies; ++n) {
    // One that cannot be looked at counts as kept.
    std::error_code error;
    if (!std::filesystem::exists(copy(n), error) && !error) return copy(n);
  }

  std::vector<std::string> suffixes{""};
  suffixes.insert(suffixes.end(), companions.begin(), companions.end());
  for (const std::string& suffix : suffixes) {
    const std::string gone = copy(2) + suffix;
    if (unlink(gone.c_str()) != 0 && errno != ENOENT) throw LastFileError("remove", gone);
  }
  // Going upwards keeps each target free: with .damaged-2 gone, 3 becomes 2, then 4 becomes 3, and
  // name 4 is free for the caller. A companion that does not exist is passed over.
  for (int n = 3; n <= kMostDamagedCopies; ++n) {
    for (const std::string& suffix : suffixes) {
      const std::string from = copy(n) + suffix;
      if (rename(from.c_str(), (copy(n - 1) + suffix).c_str()) != 0 && errno != ENOENT) {
        throw LastFileError("rename", from);
      }
    }
  }
  return copy(kMostDamagedCopies);
}

void FileStore::SetFolder(std::filesystem::path folder) { Global<DataFolder>().path = std::move(folder); }

const std::filesystem::path& FileStore::Folder() { return Global<DataFolder>().path; }

std::filesystem::path FileStore::PathOf(std::string_view name) {
  // Dropping the root and folding the dots first makes the check on the first part enough:
  // "/a/../b" becomes "b" and is accepted, while "a/../../b" becomes "../b" and is refused.
  const std::filesystem::path relative = std::filesystem::path(name).relative_path().lexically_normal();
  if (relative.empty() || *relative.begin() == "..") {
    throw ArgumentError(fmt::format("\"{}\" is not a file of the data folder", name));
  }
  return Folder() / relative;
}

bool FileStore::Exists(std::string_view name) { return access(PathOf(name).c_str(), F_OK) == 0; }

void FileStore::Remove(std::string_view name) {
  const std::filesystem::path file = PathOf(name);
  if (unlink(file.c_str()) != 0 && errno != ENOENT) throw LastFileError("remove", file);
}

}  // namespace engine
