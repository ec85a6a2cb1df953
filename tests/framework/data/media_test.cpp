/*
 * Checks where pictures, JSON files and bundles are taken from, and how texts are translated for
 * the device's language. The media tests put entries into the static data or serve files from a
 * second local server, then look at the value or the refusal of the promise. The language tests
 * set the device's language, restart, load a table of words and read it directly or through a
 * label in a scene. The table is kept from its first load, so a test has to choose the language
 * and the texts before it loads them.
 */
#include "framework/data/media/media.h"

#include "engine/assets/bundle_cache.h"
#include "engine/storage/file_store.h"
#include "engine/ui/text_mesh.h"
#include "framework/data/back_office_test.h"
#include "framework/data/media/harbek_static_data.h"
#include "framework/data/media/language/language_converter.h"
#include "framework/data/media/language/localized_text_behaviour.h"
#include "framework/data/media/language/localized_translate.h"

namespace {

using namespace Corvana::Services::DevTools;
using namespace Corvana::Services::DevTools::Language;
using namespace testing;
using Corvana::Tools::HarbekData::HarbekStaticData;
using MediaTest = BackOfficeTest;

TEST_F(MediaTest, APictureComesFromTheStaticDataOrIsRefused) {
  const CachedImage image("v=1", engine::Sprite::Create(engine::Texture::Create(3, 2)));
  // The key is the picture's address without its scheme, with ".json" in place of the picture's
  // extension.
  HarbekStaticData::Instance()->Set("medias/media.invalid/a/b.json", image.ToString());
  EXPECT_TRUE(Media::LoadLocalSprite("media.invalid/a/b")->SuffixEquals("v=1"));

  const char* inBucket = "https://storage.invalid/media/a/b.jpg?v=2.0";
  Media::RemoveImage(inBucket);
  // The bucket address leads to the entry stored for media.invalid/a/b: the folder "media" of the
  // storage host stands for the media host, and neither the extension nor the query has to match.
  EXPECT_EQ(Media::GetSprite(inBucket).GetValue()->Size(), engine::Vec2(3, 2));
  // The refusal names the storage host although the media host was asked for, so the address is
  // translated before the download is judged.
  EXPECT_EQ(ErrorOf(Media::GetSprite("https://media.invalid/a/b.png", false, /*isEditorUsing=*/true)),
            "Not allowed to download distant image: https://storage.invalid/media/a/b.png");
  Media::RemoveImage("https://media.invalid/a/b.png");
  EXPECT_TRUE(Media::GetSprite(inBucket).IsRejected());
  EXPECT_EQ(ErrorOf(Media::GetSprite("")), "Missing url");
  EXPECT_EQ(ErrorOf(Media::GetSprite("a/b.png")), "Wrong url : a/b.png");
}

TEST_F(MediaTest, ABrokenPictureAndAProfilePictureThatIsNotStoredAreRefused) {
  // An entry exists here, but its data makes no picture, so the error must speak of the cached
  // image and not of a download.
  HarbekStaticData::Instance()->Set("medias/media.invalid/me.json", "{image64: AAAA}");
  EXPECT_EQ(ErrorOf(Media::DownloadProfilePicture("https://media.invalid/me.png")),
            "The cached image is not a picture");
  EXPECT_EQ(ErrorOf(Media::DownloadProfilePictureFacebook("42")),
            "Not allowed to download distant image: https://graph.invalid/42/picture?type=large");
}

TEST_F(MediaTest, AJSONFileIsDownloadedOnceAndOnlyWhenItIsAnObject) {
  LoopbackServer files;
  files.set_keep_alive_max_count(1);
  files.Get("/a/good.json", [](const httplib::Request&, httplib::Response& response) { response.body = "{n: 1}"; });
  // Valid JSON, yet an array at the top, which is refused because callers receive an object.
  files.Get("/a/list.json", [](const httplib::Request&, httplib::Response& response) { response.body = "[1]"; });
  files.Start();
  EXPECT_EQ(ErrorOf(Media::GetJSONFile(files.Url("/a/list.json"))), "Fail decode text to JSONObject format.");
  EXPECT_EQ(ErrorOf(Media::GetJSONFile(files.Url("/a/none.json"))), "HTTP error 404");
  EXPECT_THAT(ErrorOf(Media::GetJSONFile(files.Url("/a/no-extension"))), StartsWith("Wrong url"));
  EXPECT_EQ(Await(Media::GetJSONFile(files.Url("/a/good.json")))["n"].ToInt(), 1);
  // GetValue without waiting works only on a settled promise, so this second read is answered from
  // what the first one kept.
  EXPECT_EQ(Media::GetJSONFile(files.Url("/a/good.json")).GetValue()["n"].ToInt(), 1);
}

TEST_F(MediaTest, RemovingABundleClearsItsVersionsAndNothingElse) {
  using engine::BundleCache::PathOf;
  EXPECT_THAT(Media::GetAssetBundleInfos("https://h.invalid/skins/red.bundle?x"), Pair("h.invalid/skins", "red"));
  // A negative version is included because removal has to find the files of each version, whatever
  // the sign.
  for (const auto& file : {PathOf("a/b", 1), PathOf("a/b", -2), PathOf("a/c", 1)}) engine::ReplaceFile(file, "");
  // Only "a/b" names a bundle. The others name its parent folder, nothing at all or a folder
  // further up, and would take "a/c" along if they were joined to the cache path and deleted.
  for (const char* key : {"a/b", "a", "", "..", "../.."}) Media::RemoveAssetBundleVersionName(key);
  EXPECT_FALSE(exists(PathOf("a/b", 1)) || exists(PathOf("a/b", -2)));
  EXPECT_TRUE(exists(PathOf("a/c", 1)));
}

class LanguageTest : public FrameworkTest {
 protected:
  // The language is copied here, so a test that changes it must restart before the client sees it.
  void Configure(engine::EngineSetup& setup) override {
    FrameworkTest::Configure(setup);
    setup.device.language = language;
  }

  static void LoadTable(const char* text) {
    HarbekStaticData::Instance()->Set("words", text);
    LocalizedTranslate::Init({}, "words");
  }

  std::string language = "fr";
};

TEST_F(LanguageTest, TheDevicesLanguageGivesALocalCodeAndOneForTheBackOffice) {
  // Hebrew and Croatian are given under other local codes, "iw" and "sh", and Swahili falls back
  // to English. Of these languages the back office is given only French as it is.
  for (const auto& [device, local, back] :
       {std::tuple{"fr", "fr", "fr"}, {"de", "de", "en"}, {"he", "iw", "en"}, {"hr", "sh", "en"}, {"sw", "en", "en"}}) {
    language = device;
    Restart();
    EXPECT_EQ(LanguageConverter::GetSystemLanguageFormated(), local);
    EXPECT_EQ(LanguageConverter::GetSystemLanguageFormatedForBack(), back);
  }
}

TEST_F(LanguageTest, TheTableIsMadeOnceAndKeepsWhatCameBeforeAFault) {
  // An Init without a table returns null and does not count as the one load, since the table
  // loaded below still takes effect.
  EXPECT_EQ(LocalizedTranslate::Init({}), nullptr);
  EXPECT_THROW(LocalizedTranslate::GetLocalized("play"), engine::InvalidOperationError);
  // Nested sections join their names with "_" but drop the outermost, so a, b, c becomes "b_c".
  // The number under "broken" is the fault: "play" before it is kept, while "late" after it is
  // lost and comes back as its own key. "odd" has neither French nor English, so its key is shown
  // too.
  LoadTable("{play: {en: Play, fr: Jouer}, a: {b: {c: {en: Deep}}}, odd: {de: Nur}, broken: 1, late: {en: Late}}");
  LoadTable("{play: {fr: Autre}}");
  EXPECT_TRUE(Logged("broken"));
  for (const auto& [key, text] : {std::pair{"play", "Jouer"}, {"b_c", "Deep"}, {"odd", "odd"}, {"late", "late"}}) {
    EXPECT_EQ(LocalizedTranslate::GetLocalized(key), text);
  }
  // A language missing from the entry falls back to English, not to the device's French.
  EXPECT_EQ(LocalizedTranslate::GetLocalized("play", "de"), "Play");
}

TEST_F(LanguageTest, ALabelShowsItsTranslationWithItsValueAndCase) {
  // Doubled braces print as one, and {0,3} pads the value to three places on the left, so "x"
  // gives "{  x}" before the change to upper case.
  LoadTable(R"({"floor": {"fr": "étage {0} {{{0,3}}}"}, "bad": {"en": "{1}"}})");
  const auto object = Spawn(R"(
TextMesh:
LocalizedTextBehaviour: {LocalizedKey: floor, CaseType: UPPER_CASE, UsesEndedValue: true, DefaultValue: x})");
  // This label has no text component beside it; its exception must not keep the other label from
  // being filled in.
  Make<LocalizedTextBehaviour>();
  RunFrames();
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("LocalizedText need a Text or TextMesh component !")));
  EXPECT_EQ(object->GetComponent<engine::TextMesh>()->Text(), "ÉTAGE X {  X}");

  const auto localized = object->GetComponent<LocalizedTextBehaviour>();
  localized->SetValue(12);
  // The text asks for value 1 while a label supplies only value 0, so formatting throws before the
  // mesh is touched and the former text stays.
  localized->LocalizedKey = "bad";
  EXPECT_THROW(localized->UpdateText(), engine::FormatError);
  EXPECT_EQ(object->GetComponent<engine::TextMesh>()->Text(), "ÉTAGE 12 { 12}");
}

TEST_F(LanguageTest, SectionsNestedBeyondReasonAreLoggedAsAFault) {
  std::string text;
  // Deep enough to exhaust the stack if each level were read by an unlimited recursive call; the
  // reader has to stop and log instead.
  for (int i = 0; i < 200'000; ++i) text += "{a:";
  LoadTable((text + "1" + std::string(200'000, '}')).c_str());
  EXPECT_TRUE(Logged("nested too deeply"));
}

TEST_F(LanguageTest, LetterCaseFollowsTheDevicesLanguage) {
  language = "tr";
  Restart();
  LoadTable("{city: {en: izmir}}");
  const auto object = Spawn("{TextMesh: {}, LocalizedTextBehaviour: {LocalizedKey: city, CaseType: UPPER_CASE}}");
  RunFrames();
  // Turkish turns "i" into a dotted capital, and this holds even though the text itself is the
  // English fallback.
  EXPECT_EQ(object->GetComponent<engine::TextMesh>()->Text(), "İZMİR");
}

}  // namespace
