#pragma once

#include <string>
#include <string_view>

/// Texts and integers by key, kept in an SQLite database in the data folder. Reads and writes touch only memory until
/// `Flush`; pausing and quitting flush too. Main thread only.
namespace engine::Preferences {

bool HasKey(std::string_view key);

/// `fallback` when the key is missing or holds the other kind of value.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);

/// Commits every change in one transaction; once it has returned true, killing the process loses nothing. A failure is
/// logged, and the changes are tried again with the next flush.
bool Flush();

/// The flushes asked for while one of these lives become one, at its end: a kill keeps all of their changes or none.
class Transaction {
 public:
  Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
};

}  // namespace engine::Preferences
