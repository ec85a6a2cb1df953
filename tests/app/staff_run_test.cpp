/*
 * Checks that a staff run uploads the logs of earlier runs, and that a demonstration of saved data
 * reaches its end. The fixture starts a loopback server, writes its address into a settings asset
 * and puts that asset's folder first, so the game's logger sends there. Each StartAndUpload
 * restarts the game and hands over what the service took since the last call.
 */
#include "demos/saved_data/datacache_test.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/file_store.h"
#include "framework/data/store/data_save.h"
#include "framework/data/store/online_logger.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

using Corvana::Services::CustomUserData::DataSave;
using Corvana::Tools::Ambit::OnlineLogger;
using namespace testing;

/// The whole game, with a log service on the loopback address.
class StaffRunTest : public GameTest {
 protected:
  StaffRunTest() {
    // Read by hand, because the server's own reader takes short forms only.
    _server.Post("/api/public/logs/save", [this](const auto&, auto& response, const httplib::ContentReader& read) {
      std::string form;
      // The body arrives in pieces; returning true asks for the next one.
      read([&](const char* bytes, std::size_t count) { return form.append(bytes, count), true; });
      const std::lock_guard lock(_mutex);
      if (!refuses) _accepted += form;
      response.status = refuses ? 503 : 200;
    });
    _server.Start();
    engine::ReplaceFile(_assets.Path() / "HarbekData/OnlineLoggerSettings.yaml",
                        "type: OnlineLoggerSettings\nserviceAddress: " + _server.Url());
  }

  void Configure(engine::EngineSetup& setup) override {
    setup.assetFolders.insert(setup.assetFolders.begin(), _assets.Path());
  }

  /// Starts a staff run, and gives the forms that the service accepted once it has answered that many.
  std::string StartAndUpload(int count) {
    options.staff = true;
    Restart();
    // The handler holds a reference to this call's parameter, so it must be cleared before
    // returning.
    OnlineLogger::Instance().LogsSent.Add([&count](const auto&, bool) { --count; });
    const auto answered = [&] { return std::this_thread::sleep_for(std::chrono::milliseconds(1)), count == 0; };
    EXPECT_TRUE(driver->WaitUntil(answered, 120));
    OnlineLogger::Instance().LogsSent.Clear();
    const std::lock_guard lock(_mutex);
    // Leaves the string empty, so that the next call gives only its own forms.
    return std::exchange(_accepted, {});
  }

  // Written by the test and read on the server's thread.
  std::atomic<bool> refuses = false;

 private:
  drive::TemporaryFolder _assets;
  std::mutex _mutex;
  std::string _accepted;
  // Declared last and so destroyed first, while the mutex and string that its handler uses still
  // exist.
  LoopbackServer _server;
};

TEST_F(StaffRunTest, ItsLogReachesTheServiceAtTheNextStartAndARefusalKeepsIt) {
  engine::Log::Info("on-a-store-install");
  EXPECT_EQ(engine::FindGlobal<OnlineLogger>(), nullptr);
  EXPECT_EQ(StartAndUpload(0), "");
  engine::Log::Info("in-the-first-run");

  refuses = true;
  // A refusal counts as an answer too, but adds nothing to the accepted forms.
  EXPECT_EQ(StartAndUpload(1), "");
  refuses = false;
  // Two logs are due: the one refused before, and that of the run which met the refusal and so
  // mentions 503. The start, %5B, is an encoded opening bracket.
  EXPECT_THAT(StartAndUpload(2), AllOf(StartsWith("logs=%5B"), HasSubstr("in-the-first-run"), HasSubstr("503"),
                                       Not(HasSubstr("on-a-store-install"))));
  EXPECT_THAT(StartAndUpload(1), AllOf(HasSubstr("success"), Not(HasSubstr("in-the-first-run"))));
}

TEST_F(GameTest, TheSaveDemonstrationRunsToItsEnd) {
  const auto demo = engine::SceneObject::Create("Demo");
  demo->AddComponent<datacacheTest>();
  // The default of 0 keeps a key not yet saved from ending the wait.
  ASSERT_TRUE(driver->WaitUntil([] { return DataSave::Get("test_push_date_time", 0) == 2; }, 65));
  EXPECT_EQ(DataSave::Get<int>("test_push"), 10);
  EXPECT_FALSE(DataSave::Exist("key_test"));
}

}  // namespace
