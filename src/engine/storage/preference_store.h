#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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
  /// Reuses the memory of the text that the key holds, so that a steady rewrite of the same keys allocates nothing.
  void SetText(std::string_view key, std::string_view text);

  bool Flush();

  /// Also syncs the database file, so that a power cut loses nothing either.
  void FlushAndCheckpoint();

 private:
  class Database;

  std::unique_ptr<Database> _database;
  /// Also remembers that the key has changed.
  Entry& EntryToChange(std::string_view key);

  std::map<std::string, Entry, std::less<>> _entries;
  /// The keys changed since the last flush are the first `_changedCount`; the others keep their memory for reuse.
  std::vector<std::string> _changed;
  std::size_t _changedCount = 0;
};

}  // namespace engine
