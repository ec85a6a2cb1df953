#pragma once

#include "framework/core/json/json_based_class.h"
#include "framework/data/backoffice/workspace_settings.h"

namespace Corvana::Services::Nimbrel {

/// A member's sign-in to one environment.
class MemberSession final : public Libs::JSON::JSONBasedClass {
 public:
  explicit MemberSession(WorkspaceSettings::ENVIRONMENT environment = WorkspaceSettings::ENVIRONMENT::PRODUCTION)
      : Environment(environment) {
    Init(nullptr);
  }

  using JSONBasedClass::Init;
  void Init(const Libs::JSON::JSONObjectPtr& json) override;
  Libs::JSON::JSONObjectPtr ToJSON() const override;

  bool IsOpen() const { return Token.has_value(); }
  void Open(const Libs::JSON::JSONObjectPtr& json) { Init(json); }
  void Close() { Token.reset(); }

  /// A token is never written anywhere: each run signs in anew.
  void Save() {}

  std::optional<std::string> DeviceId;  ///< This machine's, unless the back office gave another.
  std::optional<std::string> Token;
  WorkspaceSettings::ENVIRONMENT Environment;
};

using MemberSessionPtr = Libs::JSON::JSONPtr<MemberSession>;

}  // namespace Corvana::Services::Nimbrel
