#pragma once

#include "framework/core/json/json_based_class.h"

namespace Corvana::Services::Nimbrel {

/// How an application is named and signed in the stores.
class ApplicationStoreConfig final : public Libs::JSON::JSONBasedClass {
 public:
  static constexpr char kPasswordMember[] = "androidKeystorePassword";

  ApplicationStoreConfig() = default;
  explicit ApplicationStoreConfig(const Libs::JSON::JSONObjectPtr& json) { Init(json); }

  using JSONBasedClass::Init;
  /// An identifier that is missing keeps its value; the keystore's name and password do not.
  void Init(const Libs::JSON::JSONObjectPtr& json) override;
  Libs::JSON::JSONObjectPtr ToJSON() const override;

  /// No setting of the engine follows the back office.
  void UpdateAmbitSetting() {}

  std::optional<std::string> iOSBundleId;
  std::optional<std::string> AndroidBundleId;
  std::optional<std::string> AndroidKeyStoreName;
  std::optional<std::string> AndroidKeyStorePassword;
};

}  // namespace Corvana::Services::Nimbrel
