#pragma once

#include "framework/data/backoffice/applications/organization.h"

namespace Corvana::Services::Nimbrel {

/// What a member may handle.
class MemberProfile final : public Libs::JSON::JSONBasedClass {
 public:
  using JSONBasedClass::Init;
  void Init(const Libs::JSON::JSONObjectPtr& json) override;
  Libs::JSON::JSONObjectPtr ToJSON() const override;

  std::vector<OrganizationPtr> Organizations;
};

using MemberProfilePtr = Libs::JSON::JSONPtr<MemberProfile>;

}  // namespace Corvana::Services::Nimbrel
