/*
 * Follows analytics events from the game-level helpers through AnalyticsCenter to recording
 * providers, and compares the names, parameters and calls that arrive. AnalyticsCenter queues
 * events until Init, normalises names and keys, adds standard entries and hands the result to the
 * configured providers. Counters for occurrences, attempts and sessions outlast a relaunch, so
 * several tests launch more than once and expect the numbers to go on.
 */
#include "engine/runtime/application.h"
#include "framework/data/store/data_cache.h"
#include "services/analytics/analytics_provider_config.h"
#include "services/analytics/common_events.h"
#include "services/analytics/hyper_casual_game_events.h"
#include "services/analytics/shop_events.h"
#include "services/services_test.h"

namespace {

using namespace Analytics;
using namespace HyperCasualGameEvents;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

struct GameplayOnlyProvider final : RecordingProvider {
  std::string Name() const override { return "Amplitude"; }
};

// Differs from the configured name "Facebook" in case alone, which is enough to be initialised but
// not to receive events.
struct MisspeltProvider final : RecordingProvider {
  std::string Name() const override { return "facebook"; }
};

// Absent from the default configuration, so it stays untouched until a test configures it or uses
// it directly. The using-declaration lets a test call the flush itself.
struct InHouseProvider final : RecordingProvider {
  std::string Name() const override { return "Corvalytics"; }
  using RecordingProvider::FlushInitCallBacks;
};

class AnalyticsTest : public ServicesTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    ServicesTest::Configure(setup);
    setup.types.Add<GameplayOnlyProvider, MisspeltProvider, InHouseProvider>();
    // Read at each start of the engine, so a test that changes the field must relaunch for it to
    // count.
    setup.device.network = network;
  }

  void Relaunch() {
    Restart();
    AnalyticsCenter::Init();
  }

  // If no such event has arrived, the index is out of range and `at` throws, which fails the test.
  static std::string Last(const char* event) {
    return Received().Named(event).at(Received().Named(event).size() - 1).ParametersText();
  }

  engine::Network network = engine::Network::LocalArea;
};

TEST_F(AnalyticsTest, StoredSettingsAreCompletedToOneTemplateOfEachClassInOrder) {
  EXPECT_THAT(AnalyticsCenter::GetGamePlayProviders(), ElementsAre("Amplitude", "Facebook", "GameAnalytics"));
  EXPECT_THAT(AnalyticsCenter::GetUAProviders(), IsEmpty());

  WriteAsset("Analytics/AnalyticsConfig.yaml", R"(
type: AnalyticsProviderConfig
configurations:
  - {type: FacebookAnalyticsConfig, useForGamePlay: false, useForUA: true}
  - {type: FacebookAnalyticsConfig, name: Second}
  - {type: AdjustAnalyticsConfig, useForUA: true})");
  Restart();
  EXPECT_EQ(AnalyticsProviderConfig::Instance()->configurations.size(), 8u);
  // Adjust comes before Facebook although the file lists them the other way round: the order is
  // not that of the stored settings.
  EXPECT_THAT(AnalyticsCenter::GetUAProviders(), ElementsAre("Adjust", "Facebook"));
  // The argument is a provider to leave out. Facebook is missing too, because the stored settings
  // turn it off for game play.
  EXPECT_THAT(AnalyticsCenter::GetGamePlayProviders("Amplitude"), ElementsAre("GameAnalytics"));
}

TEST_F(AnalyticsTest, AProviderIsInitialisedWhateverItsCaseButReachedOnlyByItsExactName) {
  AnalyticsCenter::Init();
  // The second call must change nothing: consent and initialisation are each recorded once below,
  // consent first.
  AnalyticsCenter::Init();
  AnalyticsCenter::SendGamePlayEvent("e", 1);
  EXPECT_THAT(Recording::Of("facebook").calls, ElementsAre("consent true", "init Facebook"));
  EXPECT_THAT(Recording::Of("facebook").events, IsEmpty());
  EXPECT_THAT(Recording::Of("Corvalytics").calls, IsEmpty());
  EXPECT_THAT(Received().Names(), ElementsAre("e"));
}

TEST_F(AnalyticsTest, NamesAndKeysAreNormalisedAndReservedKeysMovedAside) {
  AnalyticsCenter::Init();
  AnalyticsCenter::CurrentContext().lastOpenedMenuName = "HOME";
  // Names and keys are lowercased and underscores become spaces, so "Max_Score" arrives as "max
  // score", while "custom_x" stays as it is. The empty note is dropped. "menu" and "Occurence"
  // belong to the standard entries, whatever their case, so the caller's values move to custom
  // keys.
  AnalyticsCenter::SendGamePlayEvent(
      "Level_Up", 2,
      {{"Max_Score", 3}, {"custom_x", 1}, {"note", {}}, {"skin name", "a"}, {"menu", "mine"}, {"Occurence", 9}});
  EXPECT_EQ(Last("level up"),
            "custom_menu='mine', custom_occurence=9, custom_x=1, max score=3, menu='HOME', occurence=1, skin name='a'");
  EXPECT_TRUE(
      Logged(R"(The key "menu" of the event "Level_Up" uses a forbidden value and will be renamed "custom_menu")"));
}

TEST_F(AnalyticsTest, AnEventThatReachesNobodyIsCountedAllTheSame) {
  AnalyticsCenter::Init();
  AnalyticsCenter::SendUAEvent("e", 1);
  EXPECT_TRUE(Logged("No providers defined, not sending anything!"));
  EXPECT_TRUE(Logged("Event e couldn't be sent because no provider was given."));
  Relaunch();
  AnalyticsCenter::SendGamePlayEvent("e", 1);
  // The first send found no provider and used another channel, yet it counts, and the count
  // survives the relaunch.
  EXPECT_EQ(Last("e"), "occurence=2");
}

TEST_F(AnalyticsTest, EventsWaitForTheHubAndForEachProviderAndKeepTheirOrder) {
  Received().ready = false;
  AnalyticsCenter::SendGamePlayEvent("a", 1);
  Wait(0.3);
  AnalyticsCenter::Init();
  // Event "a" was held by the hub until Init. From here each provider has its own queue: Amplitude
  // is ready and gets both, while the other keeps them until it is ready.
  AnalyticsCenter::SendGamePlayEvent("b", 1);
  Wait(0.3);
  EXPECT_THAT(Recording::Of("Amplitude").Names(), ElementsAre("a", "b"));
  EXPECT_THAT(Received().events, IsEmpty());

  Received().ready = true;
  AnalyticsCenter::SendGamePlayEvent("c", 1);
  Wait(0.1);
  EXPECT_THAT(Received().Names(), ElementsAre("a", "b", "c"));
}

TEST_F(AnalyticsTest, AProviderThatThrowsIsLoggedAndDisturbsNobody) {
  AnalyticsCenter::Init();
  Recording::Of("Amplitude").throws = true;
  AnalyticsCenter::SendGamePlayEvent("a", 1);
  EXPECT_THAT(TakeExceptions(), ElementsAre("Amplitude: out of order"));
  Recording::Of("Amplitude").throws = false;
  AnalyticsCenter::SendGamePlayEvent("b", 1);
  // The event that failed is not sent again; the provider simply goes on with the next.
  EXPECT_THAT(Recording::Of("Amplitude").Names(), ElementsAre("b"));
  EXPECT_THAT(Received().Names(), ElementsAre("a", "b"));
}

TEST_F(AnalyticsTest, OnlyTheInHouseServiceGetsGeneratedIds) {
  WriteAsset("Analytics/AnalyticsConfig.yaml",
             "{type: AnalyticsProviderConfig, configurations: [{type: FirebaseAnalyticsConfig, name: Corvalytics, "
             "useForGamePlay: true}]}");
  Relaunch();
  AnalyticsCenter::SendGamePlayEvent("e", 1, {{"id", 7}});
  // The generated id takes the key "id" for this provider, which pushes the caller's 7 to
  // "custom_id". The other providers get the 7 under its own key.
  EXPECT_THAT(Recording::Of("Corvalytics").events.at(0).ParametersText(),
              MatchesRegex("custom_id=7, id='1893499200_[0-9a-f]{32}', occurence=1"));
  EXPECT_EQ(Last("e"), "id=7, occurence=1");

  AnalyticsCenter::SendTransaction("gems", "EUR", 1, 0.99, "", "", "");
  EXPECT_EQ(Recording::Of("Amplitude").calls.back(), "buy gems #");
  EXPECT_THAT(Received().calls.back(), HasSubstr("#1893499200_"));
  // For a transaction, this provider shares the id generated for Corvalytics, whereas Amplitude's
  // call ends at the bare "#".
  EXPECT_EQ(Received().calls.back(), Recording::Of("Corvalytics").calls.back());
}

TEST_F(AnalyticsTest, UserPropertiesKeepTheirTypesAndGoOnlyWhereTheyAreSent) {
  AnalyticsCenter::Init();
  // Init has already recorded its own calls, which would spoil the exact comparison below.
  Received().calls.clear();
  for (const auto& value : std::initializer_list<AnalyticsCenter::PropertyValue>{1, 1.5f, true, "t"}) {
    AnalyticsCenter::SetUserProperty("My_Key", value, {"GameAnalytics"});
  }
  AnalyticsCenter::SetUserProperty("nowhere", 1);
  EXPECT_TRUE(AnalyticsCenter::SaveUserProperties({"GameAnalytics"}).IsResolved());
  // The key keeps its capitals and underscore, unlike the keys of events.
  EXPECT_THAT(Received().calls,
              ElementsAre("int My_Key 1", "float My_Key 1.5", "bool My_Key true", "text My_Key t", "save"));
}

TEST_F(AnalyticsTest, AnInitCallbackRunsWithEachFlushOrAtOnceWhenReady) {
  InHouseProvider provider;
  int runs = 0;
  Recording::Of("Corvalytics").ready = false;
  provider.RegisterInitializationCallBack([&] { runs += 1; });
  EXPECT_EQ(runs, 0);
  Recording::Of("Corvalytics").ready = true;
  provider.RegisterInitializationCallBack([&] { runs += 10; });
  provider.FlushInitCallBacks();
  provider.FlushInitCallBacks();
  // A callback registered before the provider is ready runs at each flush, 1 + 1; one registered
  // afterwards runs at once and is not kept, 10. Together that is 12.
  EXPECT_EQ(runs, 12);
}

TEST_F(AnalyticsTest, AttemptsAndRetriesAreCountedAcrossLaunches) {
  AnalyticsCenter::Init();
  StartGame("Classic", 1);
  // Opening brackets are trimmed from both ends of the death item, so "((laser)(" arrives as
  // "laser)". The caller's score of 99 gives way to the standard -1.
  EndGameFailed("((laser)(", 40, {{"score", 99}});
  EXPECT_THAT(Received().Names(), ElementsAre("start game", "end game", "game score", "game attempt", "game time"));
  EXPECT_THAT(Recording::Of("Amplitude").Names(), ElementsAre("start game", "end game"));
  EXPECT_EQ(
      Last("end game"),
      "completion=40, death item='laser)', level=1, mode='Classic', occurence=1, score=-1, status='FAIL', time=0");

  Relaunch();
  StartGame("Classic", 1, "Ninja");
  Wait(2);
  EndGameSuccess(5);
  EXPECT_THAT(Received().Names(), ElementsAre("play skin", "start game", "end game", "game score", "game attempt",
                                              "game reached", "game time"));
  // The failure before the relaunch was attempt 1, so this success is attempt 2. Clearing the
  // level for the first time also adds "game reached".
  EXPECT_EQ(Received().Named("game attempt").at(0).value, 2);
  EXPECT_NEAR(Received().Named("game time").at(0).value, 2, 0.01);

  Relaunch();
  StartGame("Classic", 1);
  EndGameSuccess(5);
  // Level 1 is already cleared, so playing it again counts as a retry. The success before it had
  // set the attempts back to 0, and retries are stored under mode and level joined, "Classic1".
  EXPECT_EQ(Last("start game"), "attempt=0, level=1, mode='Classic', occurence=3, retry=1, skin name='NONE'");
  EXPECT_THAT(Received().Names(), ElementsAre("start game", "end game", "game score", "game retry", "game time"));
  EXPECT_EQ(Corvana::Services::DevTools::Cache::DataCache::GetJSONObject(CACHE_KEY)->ToString(),
            R"({"numberOfRetries":{"Classic1":1},"lastStageCleared":{"Classic":1},"numberOfAttempt":{"Classic":0}})");
}

TEST_F(AnalyticsTest, AnEndWithoutAStartIsReportedAndCountsNothing) {
  AnalyticsCenter::Init();
  EndGameSuccess(0);
  EXPECT_THAT(Received().Names(), ElementsAre("end game", "game score"));
}

TEST_F(AnalyticsTest, TheFirstMenuCountsTheLaunchAndEachLaterOneClosesTheLast) {
  AnalyticsCenter::Init();
  CommonEvents::OpenMenu("HOME");
  Wait(1);
  CommonEvents::OpenMenu("GAME");
  EXPECT_THAT(Received().Names(), ElementsAre("reachability", "session count", "open menu", "close menu", "open menu"));
  // The closing event goes out before the current menu changes, so its context still says HOME.
  EXPECT_THAT(Last("close menu"), HasSubstr("menu='HOME', name='HOME'"));
  EXPECT_NEAR(Received().Named("close menu").at(0).value, 1, 0.01);

  // The session count goes on to 2 even with this cache emptied, so it must be kept elsewhere.
  Corvana::Services::DevTools::Cache::DataCache::RemoveAll();
  Relaunch();
  CommonEvents::OpenMenu("HOME");
  EXPECT_EQ(Received().Named("session count").at(0).value, 2);
}

TEST_F(AnalyticsTest, EachLaunchReportsItsKindOfNetwork) {
  for (const auto& [kind, status] : {std::pair{engine::Network::None, "'NotReachable'"},
                                     {engine::Network::Carrier, "'ReachableViaCarrierDataNetwork'"},
                                     {engine::Network::LocalArea, "'ReachableViaLocalAreaNetwork'"}}) {
    network = kind;
    Relaunch();
    CommonEvents::OpenMenu("HOME");
    EXPECT_THAT(Last("reachability"), HasSubstr(status));
  }
}

TEST_F(AnalyticsTest, AMapThatIsSentAgainCarriesTheFirstEventsStandardEntriesAsCustomOnes) {
  AnalyticsCenter::Init();
  ParameterMap parameters;
  // Sending writes the standard entries into the caller's map. The second send finds "occurence"
  // there, takes it for the caller's own and renames it, so a map should be built anew for each
  // event.
  for (int time = 0; time < 2; ++time) AnalyticsCenter::SendGamePlayEvent("again", 1, parameters);
  EXPECT_EQ(Last("again"), "custom_occurence=1, occurence=2");
}

TEST_F(AnalyticsTest, ShopEventsCarryTheirArguments) {
  AnalyticsCenter::Init();
  ShopEvents::ResourcesSpent("gold", 2.5f, "weapon", "w1");
  ShopEvents::FailBuy("w1", "poor");
  ShopEvents::UnlockSkin("Ninja");
  EXPECT_EQ(Last("resources spent"), "amount=2.5, itemid='w1', itemtype='weapon', name='gold', occurence=1");
  EXPECT_EQ(Last("error buy"), "item='w1', occurence=1, reason='poor'");
  EXPECT_EQ(Last("unlock"), "name='Ninja', occurence=1, type='skin'");
}

}  // namespace
