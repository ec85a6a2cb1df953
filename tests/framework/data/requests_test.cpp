/*
 * Checks the path of a request from the loader to the server and back: its address and fields, the
 * cache, the pool of unsent requests, the sign-in and the start-up. Most tests set an answer on
 * the local server, make a call, wait for its promise and then compare the calls the server
 * recorded. Cache, pool and player data are saved on the device, so tests restart the client to
 * see what survives. Time moves only when a test advances the clock, which decides when cached
 * answers expire.
 */
#include <future>

#include "engine/storage/preferences.h"
#include "framework/data/back_office_test.h"
#include "framework/data/backoffice/applications/application_settings.h"
#include "framework/data/backoffice/requests/data_loader.h"
#include "framework/data/backoffice/requests/request_handler.h"
#include "framework/data/backoffice/requests/requests_pool.h"
#include "framework/data/backoffice/requests/sdk.h"
#include "framework/data/media/harbek_static_data.h"
#include "framework/data/store/data_save.h"

namespace {

using namespace Corvana::Libs::JSON;
using namespace Corvana::Services::DevTools;
using namespace Corvana::Services::DevTools::Request;
using namespace Corvana::Services::Nimbrel;
using namespace testing;
using Corvana::Services::CustomUserData::DataSave;
using Corvana::Tools::HarbekData::HarbekStaticData;
namespace DataCache = Cache::DataCache;
namespace SDK = Corvana::SDK;

// In seconds, which is what the clock is advanced by; long enough for a cached answer to count as
// expired.
constexpr double kPastTheLifetime = 3 * 3600;

// A minimal object for the loader. Two offers are the same when their ids match, and Update then
// copies only the price, which lets a refresh change an object that a caller already holds. The
// casts need the other object to be an Offer too.
struct Offer : JSONBasedClass {
  using JSONBasedClass::Init;
  void Init(const JSONObjectPtr& json) override {
    id = json["id"].ToInt();
    price = json["price"].ToInt();
  }
  JSONObjectPtr ToJSON() const override { return Json(fmt::format("{{id: {}, price: {}}}", id, price)); }
  bool IsSame(const JSONBasedClass& other) const override { return id == static_cast<const Offer&>(other).id; }
  bool Update(const JSONBasedClass& other) override {
    price = static_cast<const Offer&>(other).price;
    return true;
  }

  int id = 0, price = 0;
};

class RequestsTest : public BackOfficeTest {
 protected:
  /// Makes a call while offline, so that it joins the pool.
  void Pool(const std::string& route, bool adminUse = false) {
    SetOffline(true);
    const auto call = DataLoader::GetOne<JSONObjectClass>(
        {.route = route, .parameters = Json("{score: 7}"), .adminUse = adminUse, .poolRequest = true});
    // Waiting for the rejection before going online again matters: a call still under way could
    // otherwise reach the server instead of joining the pool.
    EXPECT_EQ(ErrorOf(call), kUnresolved);
    SetOffline(false);
  }

  // Counts the saved list, not one held by a pool object, so it shows what a restart would find.
  static int Pooled() { return DataCache::GetJSONArray(RequestsPool::CACHE_KEY)->Count(); }

  const DataLoader::Query offers{.route = "/public/offers", .dataKey = "offers", .cacheKey = "OFFERS"};
};

TEST_F(RequestsTest, AnAnswerReadsWritesAndPrintsWithoutItsSecrets) {
  // The second error has an unknown code and no message. It is printed as the bare number with an
  // empty message, and writing it back adds no message field.
  const char* refusal = R"({"status":0,"errors":[{"code":601,"message":"m"},{"code":12}]})";
  EXPECT_EQ(APIResponse(Json(refusal)).ToJSON()->ToString(), refusal);
  EXPECT_EQ(APIResponse(Json(refusal)).ToString(),
            "Status : ERROR\nErrors : [\tCode : WRONG_TOKEN\n\tMessage : m\n\tCode : 12\n\tMessage : \n]");
  // Each entry of "errors" must be an object, so a plain number is a failed cast and not an error
  // without a code.
  EXPECT_THROW(APIResponse(Json("{errors: [1]}")), engine::InvalidCastError);

  // Status 2 carries data but is no success. Secrets are masked by field name at any depth, here a
  // token at the top and a password inside an array, while other fields print unchanged.
  const LoginResponse login(APIResponse(Json("{status: 2, data: {new_user: true, token: t, apps: [{aPassword: p}]}}")));
  EXPECT_TRUE(login.IsNewUser && !login.MergeFrom && !login.IsSuccess());
  EXPECT_EQ(login.ToString(),
            "Status : 2\nData : "
            R"({"new_user":true,"token":"***","apps":[{"aPassword":"***"}]})"
            "\n");
  EXPECT_FALSE(LoginResponse::InvalidResponse()->IsSuccess());
}

TEST_F(RequestsTest, CallsGoToTheirSlugsWithTheFieldsOfTheirKind) {
  ApplicationSettings::Instance()->Set("a", "{slug: a, OrganizationSlug: o, versionNumber: \"2.0.1\"}");
  ApplicationSettings::Instance()->selectedApplication = "a";
  // The caller's own "device" loses to the client's value, as the fields compared below show.
  Await(RequestHandler::Post("/signed/x", Json("{device: mine}")));
  // Without the application's slug only the organization's is left in the path, and no token is
  // added or needed.
  Await(RequestHandler::PostAsAdmin("/signed/x", {.useAppSlug = false, .noCredentials = true}));
  // A complete address is used as it stands, without any slug.
  Await(RequestHandler::Post(server.Url("/whole")));

  const std::vector<Call> calls = TakeCalls();
  ASSERT_THAT(calls, ElementsAre(Field(&Call::path, "/o.a/signed/x"), Field(&Call::path, "/o/signed/x"),
                                 Field(&Call::path, "/whole")));
  // ElementsAre allows no further fields, so this also proves that no token was sent. The order is
  // the map's, by name.
  EXPECT_THAT(calls[0].fields, ElementsAre(Pair("app_version", "2.0.1"), Pair("device", "android"),
                                           Pair("language", "en"), Pair("timestamp", "1893499200000")));
  EXPECT_THAT(calls[1].fields, ElementsAre(Pair("device", "editor"), Pair("deviceId", StartsWith("ADMIN_"))));
}

TEST_F(RequestsTest, AWrongTokenSignsTheMemberOutButAPlayersDoesNot) {
  SignIn();
  // The path is not an admin one, so Serve skips its token check and this refusal concerns the
  // player's token, not the member's.
  Answer("/play", Refusal(601, "Not your token"));
  EXPECT_EQ(ErrorOf(RequestHandler::Post("/play")), "Not your token");
  EXPECT_TRUE(MemberController::IsSessionOpen());

  // The client still holds its old token; the server's refusal of it is what closes the session.
  RevokeToken();
  EXPECT_EQ(ErrorOf(MemberController::GetProfile()), "Wrong token");
  EXPECT_FALSE(MemberController::IsSessionOpen());

  TakeCalls();
  EXPECT_EQ(CorvanaError::CodeOf(MemberController::GetProfile().GetError()), ERROR_STATUS::NOT_LOGGED_IN);
  // The frames give a request that was wrongly started time to arrive before the list is found
  // empty.
  RunFrames(3);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(RequestsTest, AnExpiredAnswerIsServedWhileItRefreshes) {
  Answer("/offers", Success("{offers: [{id: 1, price: 10}]}"));
  EXPECT_EQ(Await(DataLoader::GetList<Offer>(offers)).at(0)->price, 10);

  Restart();
  Answer("/offers", Success("{offers: [{id: 2, price: 5}, {id: 1, price: 20}]}"));
  // GetValue without waiting shows that the saved copy answers after a restart; the server already
  // has two offers, yet one is returned.
  EXPECT_EQ(DataLoader::GetList<Offer>(offers).GetValue().size(), 1);
  clock->Advance(kPastTheLifetime);
  // Past the lifetime the old answer is still given at once, and this read also starts the
  // refresh.
  const JSONPtr<Offer> held = DataLoader::GetList<Offer>(offers).GetValue().at(0);
  EXPECT_EQ(held->price, 10);

  ASSERT_TRUE(RunUntil([&] { return held->price == 20; }));
  // The offer with id 1 has moved to second place but is the same object, with its price changed
  // from 10 to 20, so holders see the new value.
  EXPECT_EQ(DataLoader::GetList<Offer>(offers).GetValue().at(1).Get(), held.Get());
  // The first load and the refresh; the read within the lifetime sent nothing.
  EXPECT_THAT(TakeCalls(), SizeIs(2));
}

TEST_F(RequestsTest, APlayersRouteIsRefusedUnlessAStaticTextOfItsKindStandsIn) {
  HarbekStaticData::Instance()->Set("list", "[{id: 3}]");
  HarbekStaticData::Instance()->Set("map", "{gold: {id: 4}}");
  const auto read = [](const char* text, const char* cacheKey) {
    return DataLoader::Query{.route = "/offers", .cacheKey = cacheKey, .pathInStreamingAssets = text};
  };
  // The text exists but holds an object where an array is wanted, so it cannot stand in and the
  // player's route is refused. The next line is the reverse case.
  EXPECT_EQ(ErrorOf(DataLoader::GetJSONArray(read("map", "A"))), "OFFLINE SELECTED");
  EXPECT_EQ(ErrorOf(DataLoader::GetMap<Offer>(read("list", "B"))), "SETUP NO INTERNET");

  // The second time there is no text, and the cache answers.
  for (const bool hasText : {true, false}) {
    EXPECT_EQ(Await(DataLoader::GetJSONArray(read(hasText ? "list" : "", "A")))->ToString(), R"([{"id":3}])");
    EXPECT_EQ(Await(DataLoader::GetMap<Offer>(read(hasText ? "map" : "", "B"))).at("gold")->id, 4);
    // A single object may also come from an array, here its one entry with id 3.
    EXPECT_EQ(Await(DataLoader::GetOne<Offer>(read(hasText ? "list" : "", "C")))->id, 3);
  }
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(RequestsTest, TheWantedDataIsTakenFromTheAnswer) {
  SignIn();
  Answer("/shop", Success("{best: {id: 1}}"));
  Answer("/nothing", "{status: 1}");
  EXPECT_EQ(ErrorOf(DataLoader::GetList<Offer>({.route = "/public/shop"})), "dataKey should be defined");
  EXPECT_THAT(ErrorOf(DataLoader::GetList<Offer>({.route = "/public/shop", .dataKey = "best"})),
              HasSubstr("not an array"));
  // A key missing from the answer is not an error: a list comes back empty and an object with its
  // default values. An answer with no data at all gives null, as checked further down.
  EXPECT_TRUE(Await(DataLoader::GetList<Offer>({.route = "/public/shop", .dataKey = "other"})).empty());
  EXPECT_EQ(Await(DataLoader::GetOne<Offer>({.route = "/public/shop", .dataKey = "other"}))->id, 0);
  Answer("/closed", Success("{best: later}"));
  EXPECT_THAT(ErrorOf(DataLoader::GetOne<Offer>({.route = "/public/closed", .dataKey = "best", .cacheKey = "BEST"})),
              HasSubstr("not an object"));
  // Data that could not be converted must not be cached, or later reads would be served the same
  // failure.
  EXPECT_FALSE(DataCache::HasDataKey("BEST"));
  EXPECT_FALSE(Await(DataLoader::GetOne<Offer>({.route = "/public/nothing"})));

  // forceReset is on from the start, yet the second read still gives the cached id 1; the new
  // answer is fetched only once adminUse is set as well.
  DataLoader::Query shop{.route = "/public/shop", .cacheKey = "SHOP", .forceReset = true};
  EXPECT_EQ(Await(DataLoader::GetMap<Offer>(shop)).at("best")->id, 1);
  Answer("/shop", Success("{best: {id: 2}}"));
  EXPECT_EQ(Await(DataLoader::GetMap<Offer>(shop)).at("best")->id, 1);
  shop.adminUse = true;
  EXPECT_EQ(Await(DataLoader::GetMap<Offer>(shop)).at("best")->id, 2);
}

TEST_F(RequestsTest, PooledRequestsSurviveARestartAndGoOutInOrderWithTheCurrentToken) {
  SignIn();
  Pool("/admin/first", /*adminUse=*/true);
  Pool("/public/second");
  Pool("/admin/third", /*adminUse=*/true);
  // The token is left out of the saved text and added when the request is sent, which is why
  // "third" goes out with "token-2" from the second sign-in.
  EXPECT_THAT(engine::Preferences::GetString(RequestsPool::CACHE_KEY),
              AllOf(HasSubstr("third"), Not(HasSubstr("token"))));

  Restart();
  SignIn();
  TakeCalls();
  // This refusal drops the second request without stopping the third.
  Answer("/second", Refusal(702, "Already done"));
  // The flush is left running while a new call arrives. The call has to wait behind the pooled
  // requests, and none may be sent twice.
  const auto overlapping = DataLoader::FlushRequestsPool();
  Await(DataLoader::GetOne<JSONObjectClass>({.route = "/public/fourth", .poolRequest = true}));
  EXPECT_TRUE(overlapping.IsResolved());
  EXPECT_EQ(Pooled(), 0);

  const std::vector<Call> calls = TakeCalls();
  ASSERT_THAT(calls, ElementsAre(Field(&Call::path, "/api/admin/first"), Field(&Call::path, "/api/public/second"),
                                 Field(&Call::path, "/api/admin/third"), Field(&Call::path, "/api/public/fourth")));
  EXPECT_THAT(calls[2].fields, IsSupersetOf({Pair("token", "token-2"), Pair("score", "7")}));
}

TEST_F(RequestsTest, EveryFailureRejectsClearlyAndLosesNothing) {
  Answer("/offers", Success("{offers: [{id: 1}]}"));
  Await(DataLoader::GetList<Offer>(offers));
  // From here each read of the offers serves the expired copy and tries a refresh that fails.
  clock->Advance(kPastTheLifetime);
  Pool("/public/offers");
  SignIn();
  Workspace().RequestTimeout = 1;

  // Runs a cached read with its refresh, a flush and a direct admin call against the same broken
  // answer. Both awaited calls must carry the message, and afterwards the cached offer, the pooled
  // request and the session must still be there.
  const auto expectFailure = [&](const char* message) {
    SCOPED_TRACE(message);
    EXPECT_EQ(DataLoader::GetList<Offer>(offers).GetValue().size(), 1);
    const auto flushed = DataLoader::FlushRequestsPool();
    EXPECT_THAT(ErrorOf(RequestHandler::PostAsAdmin("/admin/offers")), HasSubstr(message));
    EXPECT_THAT(ErrorOf(flushed), HasSubstr(message));
    EXPECT_EQ(Pooled(), 1);
    EXPECT_TRUE(MemberController::IsSessionOpen());
  };

  std::promise<void> release;
  // Holds the server's threads until the promise is fulfilled. The future is shared because the
  // answer is copied for each request and several may wait at once.
  Answer("/offers", [released = release.get_future().share()](httplib::Response&) { released.wait(); });
  expectFailure("Request timeout");
  Answer("/offers", [](httplib::Response& response) { response.status = 502, response.body = "<h1>Bad gateway</h1>"; });
  // Comes after the new answer is set, so later requests no longer block, and frees the threads
  // that still wait.
  release.set_value();
  Workspace().RequestTimeout = 0;
  expectFailure("HTTP error 502");
  Answer("/offers", "<h1>Sign in to this network</h1>");
  expectFailure("not a JSON object");
  // The braces in the style sheet let the lenient parser find an object, so only the missing
  // status shows that this is no answer of the back office.
  Answer("/offers", "<style>h1 {color: red}</style>");
  expectFailure("neither a success nor an error");
  // One closing brace is missing, although the part that arrived already reads as a success.
  Answer("/offers", R"({"status":1,"data":{"offers":[]})");
  expectFailure("cut short");
  Answer("/offers", [](httplib::Response& response) {
    // Announces 100 bytes, sends 12 and breaks off. Those 12 are a complete success by themselves,
    // so the client must compare lengths and not trust the text.
    response.set_content_provider(100, "application/json", [](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write(R"({"status":1})", 12);
      return false;
    });
  });
  expectFailure("partial");
  server.Stop();
  expectFailure("Cannot connect to destination host");

  Restart();
  // Neither the pooled request nor the expired offers may be lost through the failures above or
  // the restart.
  EXPECT_EQ(Pooled(), 1);
  EXPECT_EQ(DataLoader::GetList<Offer>(offers).GetValue().size(), 1);
}

TEST_F(RequestsTest, TheStartUpSendsThePoolFirstAndOutlivesItsFailure) {
  RequestsPool().AddRequest(APIRequest("/score"));
  SetOffline(true);
  // The start-up succeeds even though the flush inside it fails; the failure is only logged.
  EXPECT_TRUE(Await(SDK::Init())->IsSuccess());
  EXPECT_TRUE(Logged("Failed to flush the requests queue"));

  // Here a flush is what begins the start-up, which flushes too.
  Restart();
  const auto flushed = DataLoader::FlushRequestsPool();
  Await(RequestHandler::Post("/play"));
  EXPECT_TRUE(flushed.IsResolved());
  // Two flushes overlap, yet the score is sent once, and before the call that came after it.
  EXPECT_THAT(TakePaths(), ElementsAre("/api/score", "/api/play"));
}

TEST_F(RequestsTest, AFailedStartUpIsTriedAfresh) {
  // The extra closing brace makes the settings unreadable, so the start-up fails while parsing
  // them.
  ApplicationSettings::Instance()->Set("a", "{}}");
  ApplicationSettings::Instance()->selectedApplication = "a";
  EXPECT_THAT(ErrorOf(SDK::Init(false)), StartsWith("JSON Parse"));
  EXPECT_TRUE(SDK::Init(false).IsRejected());
  ApplicationSettings::Instance()->RemoveAllApplications();
  // With the cause removed the start-up runs again instead of returning the earlier rejection, and
  // the Init after it is already resolved.
  EXPECT_TRUE(Await(SDK::InitServices()));
  EXPECT_TRUE(SDK::Init().IsResolved());
}

TEST_F(RequestsTest, SetsAttemptPushesByCountAndByTimeAndNoneLeavesTheDevice) {
  for (int i = 1; i <= 19; ++i) DataSave::Set("gold", i);
  EXPECT_EQ(DataSave::PushCount(), 1);
  // Takes the count out of play, so that from here time alone decides: nothing is pushed at 29
  // seconds, but at 30 the next set is.
  DataSave::SetMaxSetPush(std::numeric_limits<int>::max());
  clock->Advance(29);
  DataSave::Set("gold", 20);
  EXPECT_EQ(DataSave::PushCount(), 1);
  clock->Advance(1);
  DataSave::Set("gold", 21);
  DataSave::Clear("gold");
  EXPECT_EQ(DataSave::PushCount(), 3);

  EXPECT_EQ(ErrorOf(DataSave::Push()), "OFFLINE SELECTED");
  // A call that does go out, to show that the server received it and none of the pushes.
  Await(RequestHandler::Post("/last"));
  EXPECT_THAT(TakePaths(), ElementsAre("/api/last"));
}

TEST_F(RequestsTest, APullAsksForTheListedKeysAndSavesWhatComes) {
  DataSave::Set("gold", 1);
  Answer("/custom_user_data/get", Success(R"({"custom_user_data": {"gold": 9, "name": "a \"b\"", "floors": [1, 2]}})"));
  Await(DataSave::Pull());
  // Only "gold" was stored, so only it is asked for, but all three values of the answer are saved.
  EXPECT_EQ(TakeCalls().at(0).fields["containers_id"], R"(["gold"])");
  EXPECT_EQ(DataCache::GetJSONArray("data_save_key")->Count(), 3);

  Restart();
  // An array in place of the object rejects the pull and leaves the values saved before the
  // restart untouched.
  Answer("/custom_user_data/get", Success(R"({"custom_user_data": [5]})"));
  EXPECT_THAT(ErrorOf(DataSave::Pull()), HasSubstr("not an object"));
  EXPECT_EQ(DataSave::Get<int>("gold"), 9);
  EXPECT_EQ(DataSave::Get<std::string>("name"), "a \"b\"");
  EXPECT_THAT(DataSave::Get<std::vector<int>>("floors"), ElementsAre(1, 2));
}

TEST_F(RequestsTest, AHostileAnswerCannotExhaustTheStackWhenItIsPrinted) {
  Answer("/deep", Success("{a:" + std::string(200'000, '[') + std::string(200'000, ']') + "}"));
  // Reading the nested arrays succeeds; it is printing them that must stop with an exception.
  const APIResponsePtr answer = Await(RequestHandler::Post("/deep"));
  EXPECT_THROW(answer->ToString(), engine::InvalidOperationError);
}

TEST_F(RequestsTest, ASlugCannotChangeTheRestOfTheAddress) {
  ApplicationSettings::Instance()->Set("a", R"({slug: "a?b#", OrganizationSlug: o})");
  ApplicationSettings::Instance()->selectedApplication = "a";
  Await(RequestHandler::Post("/play"));
  // The server sees the decoded path. Had "?" and "#" been sent unescaped, it would have ended at
  // "/o.a".
  EXPECT_THAT(TakePaths(), ElementsAre("/o.a?b#/play"));
}

TEST_F(RequestsTest, APooledRequestIsDroppedOnlyForTheCodesThatCannotPass) {
  // The kept code comes last: its request stays in the pool, so a further round would count two,
  // and the saved text below needs it.
  for (const auto& [code, isDropped] :
       {std::pair{702, true}, {100, true}, {302, true}, {601, true}, {607, true}, {500, false}}) {
    Pool("/public/score");
    Answer("/score", Refusal(code, "refused"));
    // A dropped request lets the flush resolve, so ErrorOf gives "(not rejected)"; a kept one
    // passes the refusal on.
    EXPECT_EQ(ErrorOf(DataLoader::FlushRequestsPool()) == "refused", !isDropped) << code;
    EXPECT_EQ(Pooled(), isDropped ? 0 : 1) << code;
  }
  // Language and device are saved with the request, but the timestamp is not among its saved
  // parameters.
  EXPECT_THAT(engine::Preferences::GetString(RequestsPool::CACHE_KEY),
              StartsWith(R"({"data":[{"route":"/public/score","parameters":{"score":7,"language":"en",)"
                         R"("device":"android"},"useAppSlug":true}],"lifetime":-1,)"));
}

}  // namespace
