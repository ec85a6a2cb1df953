#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "faults/tools/disk_watch.h"

/// What a player would hate to lose, as one text for each store.
struct Progress {
  /// As the running game shows it.
  static Progress Live();

  /// As the next start would find it. Throws when a store is damaged. No game may be running.
  static Progress StoredIn(const std::filesystem::path& dataFolder);

  std::string& operator[](Store store) { return store == Store::SaveFile ? record : standing; }
  bool operator==(const Progress&) const = default;

  std::string record;    ///< Keys, weapons, tiles and skins.
  std::string standing;  ///< Building, floor, tutorial step and gold.
};

std::ostream& operator<<(std::ostream& stream, const Progress& progress);
