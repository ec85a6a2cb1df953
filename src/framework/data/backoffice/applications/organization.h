#pragma once

#include "framework/data/backoffice/applications/application.h"

namespace Corvana::Services::Nimbrel {

/// The owner of some applications on the back office.
class Organization final : public Libs::JSON::JSONBasedClass {
 public:
  using JSONBasedClass::Init;
  void Init(const Libs::JSON::JSONObjectPtr& json) override;
  Libs::JSON::JSONObjectPtr ToJSON() const override;
  std::optional<std::string> GetPageIndex(std::string_view) const override { return Slug; }

  std::optional<std::string> Name;
  std::optional<std::string> Slug;
  std::optional<std::string> IconURL;
  std::vector<ApplicationPtr> Applications;
};

using OrganizationPtr = Libs::JSON::JSONPtr<Organization>;

}  // namespace Corvana::Services::Nimbrel
