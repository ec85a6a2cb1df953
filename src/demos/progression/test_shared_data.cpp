/*
 * Tries out a number kept in the engine's preferences under `key`, next to a shared value. A
 * change to the default value is read, added to and written back, and then the labels are
 * refreshed. The shared operation logs what it fetches.
 */
#include "demos/progression/test_shared_data.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"

void TestSharedData::Describe(engine::TypeBuilder<TestSharedData>& type) {
  type.Field("defaultText", &TestSharedData::defaultText)
      .Field("sharedText", &TestSharedData::sharedText)
      .Field("waitingAuthText", &TestSharedData::waitingAuthText)
      .Field("key", &TestSharedData::key)
      .Operation("GetDefaultValue", &TestSharedData::GetDefaultValue)
      .Operation("SetDefaultValue", &TestSharedData::SetDefaultValue)
      .Operation("GetSharedValue", &TestSharedData::GetSharedValue)
      .Operation("SetSharedValue", &TestSharedData::SetSharedValue)
      .Operation("IncrementDefaultValue", &TestSharedData::IncrementDefaultValue)
      .Operation("IncrementSharedValue", &TestSharedData::IncrementSharedValue)
      .Operation("UpdateTexts", &TestSharedData::UpdateTexts);
}

int TestSharedData::GetDefaultValue() const { return engine::Preferences::GetInt(key); }

void TestSharedData::SetDefaultValue(int value) { engine::Preferences::SetInt(key, value); }

// With 5 stored, a step of 3 writes 8, and a negative step lowers the value. Zero returns early,
// without a write or a refresh.
void TestSharedData::IncrementDefaultValue(int step) {
  if (step == 0) return;
  SetDefaultValue(GetDefaultValue() + step);
  UpdateTexts();
}

void TestSharedData::IncrementSharedValue(int step) {
  // Logged ahead of the zero check, so a call with step 0 still leaves a trace.
  engine::Log::Info(fmt::format("SharedData: {}", step));
  if (step == 0) return;
  engine::Log::Info(fmt::format("SharedData: Fetched {}", GetSharedValue()));
  UpdateTexts();
}

void TestSharedData::UpdateTexts() {
  // Both labels get the same fixed notice, whatever the stored values are.
  for (const auto& label : {defaultText, sharedText}) label->SetText("QZ_SHARED_DATA not enabled");
}
