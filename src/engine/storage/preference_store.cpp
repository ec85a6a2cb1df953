#include "engine/storage/preference_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/storage/file_store.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "preferences.db";

/// The file is there, but is not our database or no longer whole.
struct DamagedError : StorageError {
  using StorageError::StorageError;
};

std::filesystem::path SetAside(const std::filesystem::path& file) {
  std::string kept = file.string() + ".damaged";
  for (int n = 2; std::filesystem::exists(kept); ++n) kept = fmt::format("{}.damaged-{}", file.string(), n);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code missing;
    std::filesystem::rename(file.string() + suffix, kept + suffix, missing);
  }
  return kept;
}

}  // namespace

class PreferenceStore::Database {
 public:
  /// Opens the file and reads every entry.
  Database(const std::filesystem::path& file, std::map<std::string, Entry, std::less<>>& entries) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(opened);
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

    const Statement check = Prepare("PRAGMA quick_check(1)");
    if (!Step(check) || TextOf(check, 0) != "ok") throw DamagedError("it fails its integrity check");

    entries.clear();
    for (const Statement all = Prepare("SELECT key, value FROM preferences"); Step(all);) {
      const bool isInteger = sqlite3_column_type(all.get(), 1) == SQLITE_INTEGER;
      entries[TextOf(all, 0)] = isInteger ? Entry(sqlite3_column_int(all.get(), 1)) : Entry(TextOf(all, 1));
    }
    _begin = Prepare("BEGIN");
    _commit = Prepare("COMMIT");
    _write = Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    _delete = Prepare("DELETE FROM preferences WHERE key = ?");
  }

  void Begin() { Run(_begin); }
  void Commit() { Run(_commit); }
  void RollBack() { sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }
  void Checkpoint() { Check(sqlite3_wal_checkpoint(_connection.get(), nullptr)); }

  void Write(const std::string& key, const Entry* entry) {
    const Statement& statement = entry ? _write : _delete;
    Bind(statement, 1, key);
    if (const int* number = std::get_if<int>(entry)) Check(sqlite3_bind_int(statement.get(), 2, *number));
    if (const std::string* text = std::get_if<std::string>(entry)) Bind(statement, 2, *text);
    Run(statement);
  }

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  void Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const char* message = sqlite3_errmsg(_connection.get());
    // Our statements are fixed, so a plain error means that the tables are not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedError(message);
    throw StorageError(fmt::format("{}: {}", FileStore::PathOf(kFileName).string(), message));
  }

  void Execute(const char* sql) { Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  void Bind(const Statement& statement, int index, const std::string& text) {
    Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
  }

  void Run(const Statement& statement) {
    sqlite3_step(statement.get());
    Check(sqlite3_reset(statement.get()));
  }

  static std::string TextOf(const Statement& statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
  }

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection{nullptr, sqlite3_close};
  Statement _begin, _commit, _write, _delete;
};

PreferenceStore::PreferenceStore() {
  const std::filesystem::path file = FileStore::PathOf(kFileName);
  try {
    _database = std::make_unique<Database>(file, _entries);
  } catch (const DamagedError& error) {
    Log::Error(fmt::format("the preferences are damaged ({}): starting afresh, and keeping them as {}", error.what(),
                           SetAside(file).string()));
    _database = std::make_unique<Database>(file, _entries);
  }
}

PreferenceStore::~PreferenceStore() = default;

const PreferenceStore::Entry* PreferenceStore::Find(std::string_view key) const {
  const auto found = _entries.find(key);
  return found == _entries.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, std::optional<Entry> entry) {
  const Entry* old = Find(key);
  if (old ? entry == *old : !entry) return;
  const std::string& name = *_changed.emplace(key).first;
  if (entry) {
    _entries[name] = std::move(*entry);
  } else {
    _entries.erase(name);
  }
}

bool PreferenceStore::Flush() {
  if (_changed.empty()) return true;
  try {
    _database->Begin();
    for (const std::string& key : _changed) _database->Write(key, Find(key));
    _database->Commit();
  } catch (const StorageError& error) {
    _database->RollBack();
    Log::Error(fmt::format("the preferences could not be saved: {}", error.what()));
    return false;
  }
  _changed.clear();
  return true;
}

void PreferenceStore::FlushAndCheckpoint() {
  Flush();
  try {
    _database->Checkpoint();
  } catch (const StorageError& error) {
    Log::Error(fmt::format("the preferences could not be synced: {}", error.what()));
  }
}

}  // namespace engine
