#include "framework/data/media/harbek_static_data.h"

namespace Corvana::Tools::HarbekData {

using namespace Libs::JSON;

void HarbekStaticData::Describe(engine::TypeBuilder<HarbekStaticData>& type) {
  type.Field("data", &HarbekStaticData::data);
}

std::optional<std::string> HarbekStaticData::Get(std::string_view key, std::optional<std::string> defaultValue) const {
  return !key.empty() && hasKey(key) ? data.at(key) : defaultValue;
}

JSONNodePtr HarbekStaticData::GetJSON(std::string_view key, JSONObjectPtr defaultValue) const {
  const std::optional<std::string> text = Get(key);
  return text ? JSONNode::Parse(*text) : JSONNodePtr(defaultValue);
}

void HarbekStaticData::Set(const std::string& key, std::string value) {
  if (!key.empty()) data[key] = std::move(value);
}

}  // namespace Corvana::Tools::HarbekData
