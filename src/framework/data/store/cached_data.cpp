/*
 * Reads and writes one cache entry and decides whether it has expired. Init accepts three shapes
 * of data and marks the entry as loaded, which tells the list and record templates to convert the
 * plain elements first. ToJSON and AppendCompactText have to keep the member names that Init
 * reads.
 */
#include "framework/data/store/cached_data.h"

#include "framework/core/json/json_text.h"
#include "framework/data/store/data_cache.h"

namespace Corvana::Services::DevTools::Cache {

using namespace Libs::JSON;

void CachedData::Init(const JSONObjectPtr& json) {
  Data = json->Has("data") ? json["data"] : nullptr;
  _lifetime = json["lifetime"].ToLong();
  _date = json["date"].ToDouble();
  FromCache = true;
  if (!Data || Data->IsArray()) return;

  // Older entries hold a bare object, or their data as a text.
  if (Data->IsObject()) {
    Data = JSONArray::Create()->Accumulate("", Data);
  } else {
    Data = JSONNode::Parse(Data->Value());
  }
}

JSONObjectPtr CachedData::ToJSON() const {
  const JSONObjectPtr json = JSONObject::Create();
  json->Add("data", Data);
  json->Add("lifetime", _lifetime);
  json->Add("date", _date);
  return json;
}

void CachedData::AppendCompactText(std::string& out) const {
  out += '{';
  // An entry without data leaves the member out, and Init reads that back as no data.
  if (Data) {
    out += "\"data\":";
    Data->WriteToStringBuilder(out, 0, 0, JSON_TEXTMODE::Compact);
    out += ',';
  }
  out += "\"lifetime\":";
  JSONText::AppendNumber(out, static_cast<double>(_lifetime));
  out += ",\"date\":";
  JSONText::AppendNumber(out, _date);
  out += '}';
}

bool CachedData::IsValid() const {
  // With a date of 1000 and a lifetime of 500, the entry is valid at 1499 and expired at 1500.
  return Data && (_lifetime < 0 || DataCache::GetTimeStamp() - _date < static_cast<double>(_lifetime));
}

bool CachedData::IsValid(JSONNodePtr& data) const {
  // Overwrites the caller's node on failure too, so that no earlier one is mistaken for a result.
  data = IsValid() ? Data : nullptr;
  return static_cast<bool>(data);
}

}  // namespace Corvana::Services::DevTools::Cache
