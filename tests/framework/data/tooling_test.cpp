/*
 * Runs the back-office tools from sign-in to build files: a member logs in, selects an
 * application, and its data and the workspace's team fill the fastlane templates. The fixture
 * makes the data folder the working directory, because the build files are written to relative
 * paths. Requests go to a test server whose recorded calls are then inspected. The remaining tests
 * check that settings, symbols, profiles and sessions keep their JSON form, and that generated
 * files stay private and hold values as plain data.
 */
#include "engine/storage/file_store.h"
#include "framework/data/back_office_test.h"
#include "framework/data/backoffice/applications/application_controller.h"
#include "framework/data/backoffice/applications/application_settings.h"
#include "framework/data/backoffice/tooling/fastlane_file_generator.h"
#include "framework/data/backoffice/tooling/symbols_manager.h"

namespace {

using namespace Corvana::Services::DevTools;
using namespace Corvana::Services::Nimbrel;
using namespace testing;
namespace fs = std::filesystem;

/// Works in the data folder, where the build files then go.
class ToolingTest : public BackOfficeTest {
 protected:
  void SetUp() override {
    BackOfficeTest::SetUp();
    fs::current_path(DataFolder());
    // Values set on the machine that runs the tests would otherwise end up in the workspace or the
    // generated files.
    for (const char* name : {"WORKSPACE", "ANDROID_STORE_PASSWORD", "DEFAULT_KEY_STORE_PASSWORD"}) unsetenv(name);
  }
  void TearDown() override {
    // Goes back before the base class tears down, so the process no longer stands in the data
    // folder by then.
    fs::current_path(_workingFolder);
    BackOfficeTest::TearDown();
  }

 private:
  // Initialised at construction, before SetUp changes the directory, so it holds the folder to
  // return to.
  fs::path _workingFolder = fs::current_path();
};

TEST_F(ToolingTest, AMemberSignsInSelectsAnApplicationGetsItsBuildFilesAndUpdatesIt) {
  WriteAsset("HarbekData/BuildTeamSettings.yaml", R"(
type: BuildTeamSettings
holders: [{Name: Test Team, BuildCompany: test, account: {AppleId: team@example.com, ItcTeamId: "123", TeamId: T1}}])");
  EXPECT_EQ(ErrorOf(MemberController::Login(kMail, "guess")), "Wrong password");
  EXPECT_FALSE(MemberController::IsSessionOpen());
  HarbekLog::Log(Await(MemberController::Login(kMail, kPassword)));
  EXPECT_FALSE(Await(MemberController::Login("other", "member")));
  EXPECT_FALSE(MemberController::IsSessionOpen(WorkspaceSettings::ENVIRONMENT::LOCAL));

  EXPECT_EQ(Await(MemberController::GetProfileAndAddInCache())->Organizations.at(0)->Applications.size(), 2);
  EXPECT_THAT(TakeCalls().at(2).fields,
              IsSupersetOf({Pair("withOrganizations", "true"), Pair("withApplications", "true")}));
  // An application that cannot be selected leaves nothing selected, which the update on the next
  // line reports.
  EXPECT_FALSE(ApplicationController::SelectApplication("old"));
  EXPECT_EQ(ErrorOf(ApplicationController::UpdateApplication(Json("{}"))), "No application is selected");
  EXPECT_EQ(ApplicationController::SelectApplication("tower")->GetAndroidVersionCode(), 1020304);
  // Selecting alone writes no build files; that takes a team named in the workspace, as the second
  // selection below shows.
  EXPECT_FALSE(fs::exists("fastlane"));

  Workspace().BuildTeamName = "Test Team";
  const auto data = ApplicationController::SelectApplication("tower")->ToJSON();
  // The last matcher makes sure that no placeholder is left unfilled in the file.
  EXPECT_THAT(*engine::ReadFile("fastlane/Fastfile"),
              AllOf(HasSubstr(R"(git_branch: "test")"), HasSubstr(R"(key.alias" => "tower")"),
                    HasSubstr(R"(key.password" => "keystore-secret")"),
                    HasSubstr(R"("/android_account_key/private_key.keystore")"), Not(HasSubstr("{{"))));
  EXPECT_THAT(*engine::ReadFile("fastlane/Appfile"),
              EndsWith("(\"com.acme.ios\")\napple_id(\"team@example.com\")\nitc_team_id(\"123\")\nteam_id(\"T1\")\n"));
  // The file contains the keystore password, so no one but its owner may read it.
  EXPECT_EQ(fs::status("fastlane/Fastfile").permissions(), engine::kOwnerOnly);
  EXPECT_TRUE(Logged("Application is: "));

  data->Set("name", "Tower II");
  // The explicit length keeps the null byte in the content; built from the literal alone, the
  // string would end after "a". The check on the uploaded file then shows that all three bytes
  // arrive.
  const Request::FormFile icon(std::string("a\0b", 3), "icon.png");
  EXPECT_EQ(Await(ApplicationController::UpdateApplication(data, icon))->Name, "Tower II");
  EXPECT_EQ(ApplicationController::GetSelectedApplication()->Name, "Tower II");
  // TakeCalls also empties the record. Since it was last called after the profile request, the
  // update is the first call here, and the selections in between made none.
  const Call update = TakeCalls().at(0);
  EXPECT_EQ(update.path, "/acme.tower/app-admin/application/update");
  EXPECT_THAT(update.fields, IsSupersetOf({Pair("name", "Tower II"), Pair("buildNumber", "4")}));
  EXPECT_EQ(update.file.content, icon.Bytes);
  EXPECT_EQ(update.file.content_type, "image/png");
}

TEST_F(ToolingTest, ALoginThatGivesNoTokenIsNoSuccess) {
  // The answer reports success but carries no token, and the login must treat that as an error.
  Answer("/login", Success());
  EXPECT_THAT(ErrorOf(MemberController::Login(kMail, kPassword)), HasSubstr("no token"));
}

TEST_F(ToolingTest, ValuesAreWrittenAsDataAndNeverAsCode) {
  WriteAsset("Templates/Short.txt", R"("{{APP_NAME}}" "{{KEY_STORE_PASSWORD}}")");
  // `$$` and `$&` have a meaning in regex replacement texts, and `#$x` is interpolated in Ruby
  // strings, so the value breaks if it is inserted without care.
  setenv("DEFAULT_KEY_STORE_PASSWORD", "$$ $& #$x", 1);
  Application app(Json("{}"));
  // The name contains a placeholder itself; replacing in several passes would put the password
  // into the name.
  app.Name = "é\"\\\n#{system(1)} {{KEY_STORE_PASSWORD}}";
  FastFile::FastlaneFileGenerator::CreateFastFile(app, "branch", "new/Fastfile", "Templates/Short");
  // Characters that could end the string or start an interpolation or a placeholder become hex
  // escapes: the quote \x22, the backslash \x5C, the newline \x0A, `#` \x23, `{` \x7B and `$`
  // \x24. Letters such as é, `&` and `}` stay as they are.
  EXPECT_EQ(engine::ReadFile("new/Fastfile"),
            R"("é\x22\x5C\x0A\x23\x7Bsystem(1)} \x7B\x7BKEY_STORE_PASSWORD}}" "\x24\x24 \x24& \x23\x24x")");
}

TEST_F(ToolingTest, TheShippedTeamsAreTheDefaultOneAndTheMakers) {
  EXPECT_THAT(BuildTeam::GetDictionary(), ElementsAre(Key("Default Team"), Key("CORVANA")));
  EXPECT_EQ(BuildTeam::Corvana().BuildCompany, "corvana");
  // Team names are matched with their case, so the lower-case spelling finds nothing.
  EXPECT_EQ(BuildTeam::FindBuildTeam("default team"), nullptr);
  EXPECT_FALSE(Workspace().IsOnCorvanaTeam());
  EXPECT_FALSE(BuildTeam::DefaultTeam().LoadApplication());
}

TEST_F(ToolingTest, ApplicationsKeepTheirFormAndAreListedByOrganisation) {
  const char* text =
      R"({"name":"N","slug":"s","OrganizationSlug":"a","versionNumber":"1.2","buildNumber":3,"icon_url":"u",)"
      R"("isArchived":true,"storeConfig":{"iosBundleId":"i","androidBundleId":"d","androidKeystoreName":"k",)"
      R"("androidKeystorePassword":"p"},"modules":{"ads":{"on":true}}})";
  EXPECT_EQ(Application(Json(text)).ToString(), text);
  // "1.2" has only two parts, and the version code is refused with an error instead of being
  // filled up.
  EXPECT_THROW(Application(Json(text)).GetAndroidVersionCode(), engine::FormatError);
  EXPECT_EQ(Application(Json("{}")).VersionNumber, engine::Application::Project().version);

  // "a" gets the applications s and u, "b" gets t, and the last one has no organisation and must
  // not add an empty entry to the list.
  for (const char* app :
       {text, "{slug: t, OrganizationSlug: b}", "{slug: u, OrganizationSlug: a}", "{name: unnamed}"}) {
    ApplicationController::CacheApp(Json(app), /*selected=*/true, /*save=*/false);
  }
  ApplicationSettings::Instance()->Set("list", "[]");
  EXPECT_FALSE(ApplicationController::GetSelectedApplication());
  EXPECT_THAT(ApplicationSettings::Instance()->GetOrganizationsSlug(), ElementsAre("a", "b"));
  EXPECT_EQ(ApplicationSettings::Instance()->GetApplications("a").size(), 2);
}

TEST_F(ToolingTest, TheWorkspaceDrivesTheBuildSymbolsWhichSurviveARoundTrip) {
  EXPECT_EQ(WorkspaceSettings(Json("{environment: LOCAL, localIP: host}")).GetUrl(), "http://host:3000");
  // The lower-case name is not recognised as an environment, so the dependent symbol stays on
  // LOCAL.
  Workspace().Save(Json("{environment: production, customSymbols: {A: true, C: true}}"));
  EXPECT_EQ(SymbolsManager::Get()->GetDependentSymbol("ENVIRONMENT"), "QZ_LOCAL");
  Workspace().Save(Json("{environment: PRODUCTION, customSymbols: {A: true, B: false}}"));
  // The custom symbols are the keys, whatever their value: B is listed although it is false, and C
  // is gone because a save replaces the whole set.
  EXPECT_THAT(Workspace().CustomSymbols, ElementsAre("A", "B"));
  Workspace().Save(Json("{customSymbols: [D]}"));
  EXPECT_THAT(Workspace().CustomSymbols, ElementsAre("D"));
  // A duplicate rejects the whole call; neither E nor F appears in the symbols compared below.
  EXPECT_THROW(SymbolsManager::Get()->AddIndependentSymbols({"E", "F", "E"}), engine::ArgumentError);

  const char* symbols =
      R"({"independentSymbols":{"A":true,"C":false,"B":false},"dependentSymbols":{"ENVIRONMENT":"QZ_PRODUCTION"}})";
  EXPECT_EQ(SymbolsManager::Get()->ToJSON()->ToString(), symbols);
  EXPECT_EQ(SymbolsManager(Json(symbols)).ToJSON()->ToString(), symbols);
  EXPECT_TRUE(SymbolsManager(Json("{independentSymbols: [G]}")).ContainsIndependentSymbol("G"));
}

TEST_F(ToolingTest, ProfilesAndSessionsKeepTheirForm) {
  const char* text = R"({"Organizations":[{"name":"N","slug":"s","icon_url":"u","Applications":[]}]})";
  MemberProfile profile;
  profile.Init(Json(text));
  EXPECT_EQ(profile.ToString(), text);
  const auto bare = Json("{}");
  // Init adds the absent list to the object it was given, so the caller's own JSON changes.
  profile.Init(bare);
  EXPECT_EQ(bare->ToString(), R"({"Organizations":[]})");

  MemberSession session;
  // A new session already has a generated device id but no token.
  EXPECT_THAT(session.ToString(), StartsWith(R"({"deviceId":"ADMIN_)"));
  session.Open(Json("{deviceId: d, token: t}"));
  EXPECT_EQ(session.ToString(), R"({"token":"t","deviceId":"d"})");
  // Closing drops only the token; the device id stays for the next login.
  session.Close();
  EXPECT_EQ(session.ToString(), R"({"deviceId":"d"})");
}

TEST_F(ToolingTest, AFastfileThatOthersCouldReadIsClosedWhenItIsWrittenAgain) {
  // The file exists with ordinary permissions first, so the writer has to tighten them and cannot
  // rely on the mode used when creating a file.
  engine::ReplaceFile(BuildTeam::FastFilePath, "old");
  BuildTeam::DefaultTeam().CreateFastLaneFiles(Application(Json("{}")));
  EXPECT_EQ(fs::status(BuildTeam::FastFilePath).permissions(), engine::kOwnerOnly);
}

}  // namespace
