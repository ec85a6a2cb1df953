/*
 * Serves reads and writes from one shared PreferenceStore, and holds flushes back while a
 * transaction is open.
 */
#include "engine/storage/preferences.h"

#include "engine/base/global.h"
#include "engine/storage/preference_store.h"

namespace engine::Preferences {
namespace {

struct Transactions {
  int open = 0;
};

PreferenceStore& Store() { return Global<PreferenceStore>(); }

}  // namespace

bool HasKey(std::string_view key) { return Store().Find(key) != nullptr; }

std::string GetString(std::string_view key, std::string_view fallback) {
  // `std::get_if` answers a null pointer with null, so a missing key and an integer both lead to
  // the fallback.
  const std::string* text = std::get_if<std::string>(Store().Find(key));
  return text ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
  const int* number = std::get_if<int>(Store().Find(key));
  return number ? *number : fallback;
}

void SetString(std::string_view key, std::string_view value) { Store().SetText(key, value); }
void SetInt(std::string_view key, int value) { Store().Set(key, value); }
void DeleteKey(std::string_view key) { Store().Set(key, std::nullopt); }
// While a transaction is open this returns false and saves nothing.
bool Flush() { return Global<Transactions>().open == 0 && Store().Flush(); }

Transaction::Transaction() { ++Global<Transactions>().open; }

Transaction::~Transaction() {
  // Lowered first, or Flush would still find this transaction open. With two nested, the inner one
  // leaves 1, so only the outer one's end saves.
  --Global<Transactions>().open;
  Flush();
}

}  // namespace engine::Preferences
