#pragma once

#include "framework/core/json/json_extensions.h"

namespace Corvana::Services::DevTools::Cache {
namespace JSONExtensions = Tools::Extensions::JSONExtensions;

/// One entry of the cache, stored as {"data": [...], "lifetime": ms, "date": ms}.
class CachedData final : public Libs::JSON::JSONBasedClass {
 public:
  CachedData() = default;
  explicit CachedData(const Libs::JSON::JSONObjectPtr& json) { Init(json); }
  CachedData(Libs::JSON::JSONNodePtr data, std::int64_t lifetime, double date)
      : Data(std::move(data)), _lifetime(lifetime), _date(date) {}

  using JSONBasedClass::Init;
  void Init(const Libs::JSON::JSONObjectPtr& json) override;
  Libs::JSON::JSONObjectPtr ToJSON() const override;
  /// The compact text of `ToJSON`, written without building it: an entry is written at each change.
  void AppendCompactText(std::string& out) const;

  /// Starts the entry's life again: `lifetime` milliseconds from `date`.
  void Renew(std::int64_t lifetime, double date) {
    _lifetime = lifetime;
    _date = date;
  }

  /// Whether it has data that has not expired.
  bool IsValid() const;

  /// Also gives the data when it is valid, and no node otherwise.
  bool IsValid(Libs::JSON::JSONNodePtr& data) const;

  /// The entry's own array, expired or not.
  Libs::JSON::JSONArrayPtr GetJSONArray() const { return Data.As<Libs::JSON::JSONArray>(); }

  /// The entry's own records. Those of a loaded entry are made by the first call.
  template <class T>
  std::optional<JSONExtensions::NodeList<T>> ConvertToList() {
    const auto array = GetJSONArray();
    if (!array) return std::nullopt;
    if (std::exchange(FromCache, false)) return JSONExtensions::ConvertIntoList<T>(array);
    return JSONExtensions::SetIntoList<T>(array);
  }

  /// The first element as a record.
  template <class T>
  Libs::JSON::JSONPtr<T> Extract(const std::optional<std::string>& id = std::nullopt) {
    const auto array = GetJSONArray();
    if (!array || array->Count() == 0) return nullptr;
    if (FromCache) array->Set(0, JSONExtensions::ConvertInto<T>(array[0]->AsObject(), id));
    return array[0].template As<T>();
  }

  Libs::JSON::JSONNodePtr Data;
  bool FromCache = false;  ///< The elements are still the plain JSON that was read from the store.

 private:
  std::int64_t _lifetime = 0;  ///< Milliseconds; a negative one never ends.
  double _date = 0;            ///< When it was written, as a `DataCache::GetTimeStamp`.
};

using CachedDataPtr = Libs::JSON::JSONPtr<CachedData>;

}  // namespace Corvana::Services::DevTools::Cache
