#include "framework/data/backoffice/applications/application_store_config.h"

namespace Corvana::Services::Nimbrel {

using namespace Libs::JSON;

void ApplicationStoreConfig::Init(const JSONObjectPtr& given) {
  const JSONObjectPtr json = given ? given : JSONObject::Create();
  iOSBundleId = json["iosBundleId"].ToText().value_or(iOSBundleId.value_or(""));
  AndroidBundleId = json["androidBundleId"].ToText().value_or(AndroidBundleId.value_or(""));
  AndroidKeyStoreName = json["androidKeystoreName"].ToText().value_or("");
  AndroidKeyStorePassword = json[kPasswordMember].ToText().value_or("");
}

JSONObjectPtr ApplicationStoreConfig::ToJSON() const {
  const JSONObjectPtr json = JSONObject::Create();
  json->Add("iosBundleId", FromObject(iOSBundleId));
  json->Add("androidBundleId", FromObject(AndroidBundleId));
  json->Add("androidKeystoreName", FromObject(AndroidKeyStoreName));
  json->Add(kPasswordMember, FromObject(AndroidKeyStorePassword));
  return json;
}

}  // namespace Corvana::Services::Nimbrel
