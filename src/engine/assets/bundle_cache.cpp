/*
 * Gives each key a folder of its own with a file for each version, so clearing a key is one
 * recursive removal.
 */
#include "engine/assets/bundle_cache.h"

#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/net/http.h"
#include "engine/storage/file_store.h"

namespace engine::BundleCache {
namespace {

/// The ending keeps the keys "", "." and ".." from naming other folders.
std::filesystem::path FolderOf(std::string_view key) {
  return FileStore::PathOf("bundles/" + PercentEncode(key) + ".versions");
}

}  // namespace

std::filesystem::path PathOf(std::string_view key, int version) { return FolderOf(key) / std::to_string(version); }

void ClearAllVersions(std::string_view key) {
  std::error_code error;
  // A folder that does not exist is no error here, so clearing a key that was never cached
  // succeeds.
  std::filesystem::remove_all(FolderOf(key), error);
  if (error) throw StorageError(fmt::format("cannot clear the cached bundles of \"{}\": {}", key, error.message()));
}

}  // namespace engine::BundleCache
