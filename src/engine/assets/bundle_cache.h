#pragma once

#include <filesystem>
#include <string_view>

/// Where downloaded bundles are kept in the data folder: one file for each version of a key.
namespace engine::BundleCache {

/// The file of a version, which may not exist. Any key is safe: none leads out of the cache.
std::filesystem::path PathOf(std::string_view key, int version);

/// Throws `StorageError`.
void ClearAllVersions(std::string_view key);

}  // namespace engine::BundleCache
