#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace engine {

/// The state behind `Preferences`: every entry in memory, and the database that flushes write to.
class PreferenceStore {
 public:
  using Entry = std::variant<int, std::string>;

  /// A damaged database is set aside and a fresh one made. Throws `StorageError` when there can be none.
  PreferenceStore();
  ~PreferenceStore();

  const Entry* Find(std::string_view key) const;

  /// Nothing deletes the entry.
  void Set(std::string_view key, std::optional<Entry> entry);

  bool Flush();

  /// Also syncs the database file, so that a power cut loses nothing either.
  void FlushAndCheckpoint();

 private:
  class Database;

  std::unique_ptr<Database> _database;
  std::map<std::string, Entry, std::less<>> _entries;
  std::set<std::string, std::less<>> _changed;
};

}  // namespace engine
