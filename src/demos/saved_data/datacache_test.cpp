/*
 * Tries out the typed save at start and logs what each step finds; nothing is asserted, so the
 * labels in the log are the result. OnStart sets the test keys and reads them back, starts a push
 * whose follow-up clears the cache and pulls, then clears the cache itself, stores an empty value
 * and queues the sequence that sets values in bulk.
 */
#include "demos/saved_data/datacache_test.h"

#include "demos/saved_data/my_class.h"
#include "engine/base/log.h"
#include "framework/core/runtime/sequence.h"
#include "framework/data/backoffice/requests/api_response.h"
#include "framework/data/store/data_save.h"

namespace {

using Corvana::Services::CustomUserData::DataSave;
using Corvana::Services::DevTools::Request::APIResponsePtr;

constexpr const char* kTestKeys[] = {"key_test", "key_test2", "key_test3"};
constexpr char kLastingKey[] = "SHOULD_BE_HERE";
constexpr char kNullKey[] = "test_null";

template <class T>
void Report(std::string_view label, const T& value) {
  engine::Log::Info(fmt::format("{}{}", label, value));
}

/// "null" for a key without a value.
std::string TextUnder(const std::string& key) { return engine::ToJson(DataSave::Get(key, std::optional<MyClass>())); }

// The pull is returned from the first step so that the second waits for it, and the one Catch at
// the end takes an error from any step.
void PushAndPull() {
  DataSave::Push()
      .Then([](const APIResponsePtr&) {
        DataSave::ClearCache();
        engine::Log::Info("PUSH → ok");
        Report("TEST_KEY EXIST → ", DataSave::Exist(kTestKeys[0]));
        Report("TEST_KEY DATA → ", TextUnder(kTestKeys[0]));
        return DataSave::Pull();
      })
      .Then([](const APIResponsePtr&) {
        engine::Log::Info("PULL → ok");
        Report("POST PULL TEST_KEY EXIST → ", DataSave::Exist(kTestKeys[0]));
        for (const char* key : kTestKeys) Report("POST PULL TEST_KEY DATA → ", TextUnder(key));
      })
      .Catch([](const std::exception_ptr& error) { engine::Log::Error(engine::MessageOf(error)); });
}

/// Reaches the limit of sets, and then that of time.
void TriggerPushes() {
  const auto sequence = Corvana::Services::DevTools::Sequence::Create();
  sequence->AddDelay(DataSave::DEFAULT_MAX_TIME_PUSH)
      .AddAction([] {
        // Counts up to and including the limit, so the set after the loop is one more than
        // DEFAULT_MAX_SET_PUSH.
        for (int count = 1; count <= DataSave::DEFAULT_MAX_SET_PUSH; ++count) DataSave::Set("test_push", count);
        DataSave::Set("test_push_date_time", 1);
      })
      .AddRealTimeDelay(DataSave::DEFAULT_MAX_TIME_PUSH + 1)
      .AddAction([] { DataSave::Set("test_push_date_time", 2); })
      .Run();
}

}  // namespace

void datacacheTest::OnStart() {
  for (const char* key : kTestKeys) DataSave::Set(key, MyClass(true, "Tessssst"));
  for (const char* key : kTestKeys) Report("PRE PULL TEST_KEY DATA → ", TextUnder(key));
  // Looked up before the next line sets it, so a value found here was not stored by this call.
  Report("EXIST FROM CACHE → ", DataSave::Exist(kLastingKey) ? TextUnder(kLastingKey) : " but it's not");
  DataSave::Set(kLastingKey, MyClass(false, "SHOULD BE PRIVATE"));
  PushAndPull();

  DataSave::ClearCache();
  DataSave::Set(kNullKey, std::optional<MyClass>());
  Report("TEST NULL →", DataSave::Exist(kNullKey));
  Report("TEST NULL DATA →", TextUnder(kNullKey));
  TriggerPushes();
}
