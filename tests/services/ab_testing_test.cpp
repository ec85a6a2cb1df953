/*
 * Checks how a player is given a group of an A/B test: by weighted draw, from the stored choice,
 * or by the rules for finished tests and old users. The tests edit the live configuration and ask
 * for the group again, so what one call stores affects the next.
 */
#include "services/ab_testing/ab_testing.h"

#include "framework/data/store/user_data_infos.h"
#include "services/services_test.h"

namespace {

using Corvana::VKT::ABTesting::ABTesting;
using Corvana::VKT::ABTesting::ABTestingConfig;

class ABTestingTest : public ServicesTest {
 protected:
  /// The test "T", with the groups A and B at one to three.
  ABTestingConfig& Configured() {
    // The instance is fetched again because a restart replaces it. Assigning the list also ends
    // the life of any configuration returned earlier.
    tests = ABTesting::Instance();
    tests->ABTestingConfigs = {{.ABTestName = "T", .groups = {{0, 1}, {1, 3}}}};
    return tests->ABTestingConfigs.front();
  }

  engine::Ref<ABTesting> tests;
};

TEST_F(ABTestingTest, FreshPlayersFollowTheWeights) {
  Configured().groups.emplace_back(2, 0);
  std::map<std::string, int> players;
  for (int i = 0; i < 1000; ++i) {
    ++players[tests->GetGroup("T").value()];
    // An unknown group name makes the next call draw anew. A has weight 1 of 4, hence about 250 of
    // 1000; the third group has weight 0 and must not turn up.
    tests->SetMyGroup("T", "no such group");
  }
  EXPECT_NEAR(players["A"], 250, 50);
  EXPECT_EQ(players["A"] + players["B"], 1000);
}

TEST_F(ABTestingTest, AGroupIsReportedOnceAndKeptAcrossRestarts) {
  Analytics::AnalyticsCenter::Init();
  Configured();
  const std::string group = tests->GetGroup("T").value();
  tests->GetGroup("T");
  EXPECT_THAT(Received().Names(), testing::ElementsAre("ab t " + engine::ToLower(group)));

  Restart();
  // The stored group wins even though the configuration now offers neither A nor B.
  Configured().groups = {{2, 1}};
  EXPECT_EQ(tests->GetGroup("T"), group);
  EXPECT_EQ(tests->GetGroup("t"), std::nullopt);
}

TEST_F(ABTestingTest, AFinishedTestFreezesOrMovesItsPlayers) {
  // The assignment yields the stored object, so later edits through this reference reach the live
  // configuration.
  auto& finished = Configured().finishedConfig = {.isABTestFinished = true, .keepTheirGroups = true};
  EXPECT_EQ(tests->GetGroup("T"), std::nullopt);
  tests->SetMyGroup("T", "A");
  EXPECT_EQ(tests->GetGroup("T"), "A");

  finished.keepTheirGroups = false;
  RunFrames();
  EXPECT_TRUE(Logged("You need to select an option when AB Test is finished, for ab test : T"));
  // The index counts from 1: 3 is past the two groups and leaves the stored A alone, while 2 means
  // B.
  finished.indexKeepedGroup = 3;
  EXPECT_EQ(tests->GetGroup("T"), std::nullopt);
  EXPECT_EQ(ABTesting::GetABGroupDataCache("T"), "A");
  finished.indexKeepedGroup = 2;
  EXPECT_EQ(tests->GetGroup("T"), "B");
  EXPECT_EQ(ABTesting::GetABGroupDataCache("T"), "B");
}

TEST_F(ABTestingTest, OldUsersCanBeForcedIntoAGroup) {
  // Creating the user data before a restart makes this an old user. A then has weight 0, so it can
  // come from the forced index alone.
  Corvana::Services::MetaGame::UserDataInfos::UserDataInfos::Instance();
  Restart();
  ABTestingConfig& config = Configured();
  config.groups[0].probability = 0;
  config.forceGroupToOldUser = true;
  EXPECT_EQ(tests->GetGroup("T"), std::nullopt);
  config.indexOldUserGroup = 3;
  EXPECT_THROW(tests->GetGroup("T"), engine::DataError);
  config.indexOldUserGroup = 1;
  EXPECT_EQ(tests->GetGroup("T"), "A");
}

TEST_F(ABTestingTest, WeightsThatCannotBeDrawnFromThrow) {
  Configured().groups = {{0, 0}};
  EXPECT_THROW(tests->GetGroup("T"), engine::DataError);
  // The sum is 1, but a negative weight is refused all the same.
  Configured().groups = {{0, 2}, {1, -1}};
  EXPECT_THROW(tests->GetGroup("T"), std::out_of_range);
}

TEST(ABTestingConfigTest, GroupKeysAreLettersWhileTheyLast) {
  EXPECT_EQ(ABTestingConfig::Group::GetGroupKey(-3), "A");
  EXPECT_EQ(ABTestingConfig::Group::GetGroupKey(25), "Z");
  EXPECT_EQ(ABTestingConfig::Group::GetGroupKey(26), "OTHER");
}

}  // namespace
