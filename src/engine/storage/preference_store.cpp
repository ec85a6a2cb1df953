#include "engine/storage/preference_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <span>
#include <thread>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/storage/file_store.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "preferences.db";

/// As many pages as the library's own automatic checkpoint waits for.
constexpr int kCheckpointPages = 1000;
/// How long a save waits for a lock that another connection holds, such as the checkpointer's own, before it fails and
/// is left to the next flush. A quit's save is the last, so it must not fail at a passing lock.
constexpr int kLockPatienceMs = 250;

/// The file is there, but is not our database or no longer whole.
struct DamagedError : StorageError {
  using StorageError::StorageError;
};

std::filesystem::path SetAside(const std::filesystem::path& file) {
  const std::filesystem::path kept = MakeRoomForDamagedCopy(file, {"-wal", "-shm"});
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code missing;
    std::filesystem::rename(file.string() + suffix, kept.string() + suffix, missing);
  }
  return kept;
}

/// SQLite takes an empty file for a new database, but ours has its header from the first open on, so an empty file
/// without a log has lost what it held.
bool IsEmptied(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::file_size(file, error) != 0 || error) return false;
  return std::filesystem::file_size(file.string() + "-wal", error) == 0 || error;
}

/// Copies the log back into the database file on a thread of its own. Its two syncs cost a frame or more, and gold is
/// flushed many times a second, so the frame that happened to fill the log would stall. Errors are left to the next
/// turn, and to the checkpoint at pause and quit, which reports them.
class Checkpointer {
 public:
  explicit Checkpointer(std::filesystem::path file) : _file(std::move(file)), _thread([this] { Run(); }) {}

  ~Checkpointer() {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
  }

  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

  void Request() {
    {
      const std::scoped_lock lock(_mutex);
      _requested = true;
    }
    _wake.notify_one();
  }

  /// Until the turn under way, or asked for, has ended. A checkpoint made meanwhile elsewhere would find the log busy,
  /// do nothing and report nothing.
  void Wait() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_requested && !_running; });
  }

 private:
  void Run() {
    sqlite3* connection = nullptr;
    for (std::unique_lock lock(_mutex);;) {
      _wake.wait(lock, [this] { return _requested || _stopping; });
      if (_stopping) break;
      _requested = false;
      _running = true;
      lock.unlock();
      if (!connection) connection = Open();
      if (connection) sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
      _running = false;
      _idle.notify_all();
    }
    sqlite3_close(connection);
  }

  /// A connection learns that the database keeps a log only once it has read it, and checkpoints nothing before.
  sqlite3* Open() const {
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(_file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(connection, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) == SQLITE_OK)
      return connection;
    sqlite3_close(connection);
    return nullptr;
  }

  const std::filesystem::path _file;
  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  bool _requested = false;
  bool _running = false;
  bool _stopping = false;
  std::thread _thread;  ///< Last, so that it starts once the rest is made.
};

}  // namespace

class PreferenceStore::Database {
 public:
  /// Opens the file and reads every entry.
  Database(const std::filesystem::path& file, std::map<std::string, Entry, std::less<>>& entries) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(opened);
    sqlite3_busy_timeout(connection, kLockPatienceMs);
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
    // In place of the library's own checkpoint, which would run inside a commit.
    sqlite3_wal_hook(_connection.get(), &Database::OnCommitted, this);
    _checkpointer.emplace(file);

    _begin = Prepare("BEGIN");
    _commit = Prepare("COMMIT");
    _write = Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    _delete = Prepare("DELETE FROM preferences WHERE key = ?");
  }

  void Begin() { Run(_begin); }
  void Commit() { Run(_commit); }
  void RollBack() { sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }
  void Checkpoint() {
    _checkpointer->Wait();
    // Busy: another process is at it.
    const int result = sqlite3_wal_checkpoint(_connection.get(), nullptr);
    if (result != SQLITE_BUSY) Check(result);
  }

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

  static int OnCommitted(void* database, sqlite3*, const char*, int pages) {
    if (pages >= kCheckpointPages) static_cast<Database*>(database)->_checkpointer->Request();
    return SQLITE_OK;
  }

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection{nullptr, sqlite3_close};
  std::optional<Checkpointer> _checkpointer;  ///< Closes its connection before the one above.
  Statement _begin, _commit, _write, _delete;
};

PreferenceStore::PreferenceStore() {
  const std::filesystem::path file = FileStore::PathOf(kFileName);
  try {
    if (IsEmptied(file)) throw DamagedError("it is empty");
    _database = std::make_unique<Database>(file, _entries);
  } catch (const DamagedError& error) {
    const std::filesystem::path kept = SetAside(file);
    Log::Warning(fmt::format("the preferences are damaged ({}): starting afresh, and keeping them as {}", error.what(),
                             kept.string()));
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
  if (entry) {
    EntryToChange(key) = std::move(*entry);
  } else {
    EntryToChange(key);
    _entries.erase(_entries.find(key));
  }
}

void PreferenceStore::SetText(std::string_view key, std::string_view text) {
  const std::string* old = std::get_if<std::string>(Find(key));
  if (old && *old == text) return;
  Entry& entry = EntryToChange(key);
  if (std::string* kept = std::get_if<std::string>(&entry)) {
    kept->assign(text);
  } else {
    entry = std::string(text);
  }
}

PreferenceStore::Entry& PreferenceStore::EntryToChange(std::string_view key) {
  const auto changed = std::span(_changed).first(_changedCount);
  if (std::ranges::find(changed, key) == changed.end()) {
    if (_changedCount == _changed.size()) _changed.emplace_back();
    _changed[_changedCount++].assign(key);
  }
  const auto found = _entries.find(key);
  return found != _entries.end() ? found->second : _entries[std::string(key)];
}

bool PreferenceStore::Flush() {
  if (_changedCount == 0) return true;
  try {
    _database->Begin();
    for (const std::string& key : std::span(_changed).first(_changedCount)) _database->Write(key, Find(key));
    _database->Commit();
  } catch (const StorageError& error) {
    _database->RollBack();
    Log::Error(fmt::format("the preferences could not be saved: {}", error.what()));
    return false;
  }
  _changedCount = 0;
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
