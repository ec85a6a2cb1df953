#pragma once

#include "engine/base/ordered_map.h"
#include "framework/core/json/json_based_class.h"

namespace Corvana::Services::DevTools::Language {

/// The texts of one key, by language code.
class WordTranslation final : public Libs::JSON::JSONBasedClass {
 public:
  explicit WordTranslation(const Libs::JSON::JSONObjectPtr& json) { Init(json); }

  using JSONBasedClass::Init;
  void Init(const Libs::JSON::JSONObjectPtr& json) override;

  /// Translations are only ever read: this throws `InvalidOperationError`, as `GetPageIndex` does.
  Libs::JSON::JSONObjectPtr ToJSON() const override;
  std::string ToString() const override;

  /// The text in that language, else the English one, else nothing.
  std::optional<std::string> TryGetTranslation(std::string_view key) const;

 private:
  engine::OrderedMap<std::string, std::string> translations;
};

}  // namespace Corvana::Services::DevTools::Language
