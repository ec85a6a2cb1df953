#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a file; nothing when it does not exist. Throws `StorageError` when it exists and cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

inline constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
inline constexpr auto kReadableByAll =
    kOwnerOnly | std::filesystem::perms::group_read | std::filesystem::perms::others_read;

/// Writes a temporary file, syncs it, renames it over `file` and syncs the folder, making missing folders. Whatever
/// happens, `file` is the old one or the new one, whole. Throws `StorageError`; when only the folder's sync failed,
/// `file` is already the new one, though a power cut could still undo the rename.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                 std::filesystem::perms permissions = kReadableByAll);

/// How many copies of one damaged file are kept beside it: the first ever kept, and the newest after it.
inline constexpr int kMostDamagedCopies = 4;

/// Makes room beside `file` for a copy of it that was found damaged, and gives the copy's path. The first is
/// `.damaged`, and stays: it holds what was lost first. The later ones are `.damaged-2` to `.damaged-4`, oldest first;
/// when all are taken, `.damaged-2` goes and the others move down one name. Each of `companions`, a suffix such as a
/// database's "-wal", names a file that goes and moves with its copy. Throws `StorageError`.
std::filesystem::path MakeRoomForDamagedCopy(const std::filesystem::path& file,
                                             std::initializer_list<std::string_view> companions = {});

/// The files of the application's persistent data folder. A name may start with a slash and have subfolders; one that
/// would leave the folder throws `ArgumentError`.
namespace FileStore {

/// The engine hands over its data folder as it starts, before anything is read or written there.
void SetFolder(std::filesystem::path folder);
const std::filesystem::path& Folder();
std::filesystem::path PathOf(std::string_view name);

bool Exists(std::string_view name);
inline std::optional<std::string> Read(std::string_view name) { return ReadFile(PathOf(name)); }
inline void Replace(std::string_view name, std::string_view bytes) { ReplaceFile(PathOf(name), bytes); }

/// Does nothing when there is no such file. Throws `StorageError`.
void Remove(std::string_view name);

}  // namespace FileStore
}  // namespace engine
