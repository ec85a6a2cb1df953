/*
 * Reads the player's A/B test groups from the shared `ABTesting` instance and shows them in two
 * scenes that load each other. Both scenes build their text with the same helper, so a group that
 * lasts reads the same in each. The labels are filled once, in `OnStart`.
 */
#include "demos/demo_script_ab_testing.h"

#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "services/ab_testing/ab_testing.h"

namespace {

using Corvana::VKT::ABTesting::ABTesting;

// A player without a group yields an empty string, which callers can print or compare without a
// check.
std::string GroupOf(const std::string& test) { return ABTesting::Instance()->GetGroup(test).value_or(""); }

// With "inter10" for the first test and no group for the second, this gives TestAds : 'inter10'
// and, on the next line, TestIap : ''. The quotes keep an empty group visible.
std::string GroupsText() {
  const std::string ads = GroupOf("TestAds");
  return "TestAds : '" + ads + "'\nTestIap : '" + GroupOf("TestIap") + "'";
}

}  // namespace

void DemoScriptABTesting::Describe(engine::TypeBuilder<DemoScriptABTesting>& type) {
  type.Field("text", &DemoScriptABTesting::text)
      .Field("abAdsText", &DemoScriptABTesting::abAdsText)
      .Field("abTestingInput", &DemoScriptABTesting::abTestingInput)
      .Field("groupInput", &DemoScriptABTesting::groupInput)
      .Operation("SetGroup", &DemoScriptABTesting::SetGroup)
      .Operation("NextScene", &DemoScriptABTesting::NextScene);
}

// Both names are taken from the input fields as typed. The log shows the resulting group, or
// "null" when none comes back; the labels keep their old text until `OnStart` runs again.
void DemoScriptABTesting::SetGroup() {
  const auto group = ABTesting::Instance()->SetMyGroup(abTestingInput->Text(), groupInput->Text());
  engine::Log::Error(group ? group->groupName : "null");
}

void DemoScriptABTesting::NextScene() { engine::Scenes::Load("ABTestingPersistentDemoScene"); }

void DemoScriptABTesting::OnStart() {
  text->SetText(GroupsText());
  const std::string group = GroupOf("TestAds");
  // Only these three names select the first text. The name is inserted twice, so "inter20" gives
  // "[inter20] User is in inter20 group, ...". An empty or different name takes the other branch.
  if (group == "inter10" || group == "inter20" || group == "inter30") {
    abAdsText->SetText(fmt::format("[{0}] User is in {0} group, had some awesome code here", group));
  } else {
    abAdsText->SetText("User do not have a group, had some awesome code here");
  }
}

void DemoScriptPersistentABTesting::Describe(engine::TypeBuilder<DemoScriptPersistentABTesting>& type) {
  type.Field("txt", &DemoScriptPersistentABTesting::txt)
      .Operation("NextScene", &DemoScriptPersistentABTesting::NextScene);
}

void DemoScriptPersistentABTesting::NextScene() { engine::Scenes::Load("ABTestingDemoScene"); }

void DemoScriptPersistentABTesting::OnStart() { txt->SetText(GroupsText()); }
