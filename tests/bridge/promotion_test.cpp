/*
 * Follows promoted entries from the host's XML list to what a PushItem shows, caches and reports.
 * Serve puts files on a local server, Offer hands a list to XyxManager, and AddItem then spawns an
 * item that takes a free entry. Loading runs over many frames, so tests poll with RunUntil and
 * look at the frame's scale, the textures, the cache folders and the calls recorded by the host.
 * The list must be offered before items are added.
 */
#include "bridge/promotion/push_item.h"
#include "bridge/promotion/xyx_manager.h"
#include "bridge/test_video.h"
#include "bridge/types.h"
#include "engine/render/texture.h"
#include "engine/storage/file_store.h"
#include "engine/ui/raw_image.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/recording_host.h"

namespace {

using namespace Zeph;
using testing::ElementsAre;

constexpr engine::Color32 kRed{255, 0, 0, 255};

// The icon is the address of the picture or video, and open selects what a click does. Both go in
// unescaped, so they must not contain characters that XML reserves.
std::string Entry(const std::string& icon, const std::string& open = "image") {
  return fmt::format(R"(<item icon="{}" image="" linkUrl="link" open="{}" param="path"/>)", icon, open);
}

// The words in adShow and adClick come back as the first argument of the exposure calls, which is
// how tests tell a display from a click.
std::string List(const std::string& icons, const std::string& videos = "") {
  return fmt::format(
      "<root><adlist>{}</adlist><extraparam><adShow>show</adShow><adClick>click</adClick></extraparam><videolist>{}</"
      "videolist></root>",
      icons, videos);
}

class PromotionTest : public EngineTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    bridge::Register(setup);
    setup.host = host;
  }

  void Serve(const std::string& picture, const std::string& video) {
    for (const auto& [path, bytes] : {std::pair{"/a.png", picture}, {"/b.mp4", video}}) {
      // The handler keeps its own copy of the bytes, since it answers long after the loop's pair
      // is gone.
      server.Get(path, [bytes = bytes](const auto&, httplib::Response& response) {
        response.set_content(bytes, "application/octet-stream");
      });
    }
    server.set_keep_alive_max_count(1);
    server.Start();
  }

  void Offer(const std::string& xml) {
    host->answers["nativeGetConfigString"] = xml;
    XyxManager::Instance()->LoadRemoteData();
  }

  // The frame starts at scale 2, the icon and video are separate images below it, and loopTime is
  // 2 seconds. The key picks the list from which the item takes its entry.
  engine::Ref<PushItem> AddItem(const std::string& key = "adlist") {
    const auto object = Spawn(R"(
rect: {size: 200}
VideoPlayer: {display: Frame/Video}
children:
  Frame: {scale: 2, children: {Icon: {RawImage: }, Video: {RawImage: }}}
PushItem: {mediaPlayer: ., bindObj: Frame, iconRawImage: Frame/Icon, loopTime: 2, pushKey: )" +
                              key + "}");
    RunFrames();
    return object->GetComponent<PushItem>();
  }

  static engine::Transform& Frame(engine::Ref<PushItem> item) { return *item->GetTransform().Find("Frame"); }
  // An item with nothing to show changes the frame's scale from the scene's 2, so finding 2 again
  // means that loading has finished.
  static bool IsShown(engine::Ref<PushItem> item) { return Frame(item).LocalScale() == engine::Vec3(2); }
  static const engine::Bitmap& Picture(engine::Ref<PushItem> item, const char* which) {
    return Frame(item).Find(which)->GetComponent<engine::RawImage>()->GetTexture()->Pixels();
  }

  // Both folders must exist, because iterating over a missing one throws.
  std::vector<std::filesystem::path> CacheFiles() const {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"ImageCache", "VideoCache"}) {
      for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / folder))
        files.push_back(entry.path());
    }
    return files;
  }

  // The video has frames of brightness 50, 130 and 230, a tenth of a second each. Red below 80
  // therefore means the first frame, and above 200, a quarter of a second later, the third. Rows
  // count from the bottom: 28 lies in the bright upper half and 4 in the black lower half. A
  // failed ASSERT leaves just this helper, not the calling test.
  void ExpectPictureAndVideo() {
    const auto icon = AddItem();
    ASSERT_TRUE(RunUntil([&] { return IsShown(icon); }));
    EXPECT_EQ(Picture(icon, "Icon").At(0, 0), kRed);

    const auto video = AddItem("videolist");
    ASSERT_TRUE(RunUntil([&] { return IsShown(video); }));
    EXPECT_LT(Picture(video, "Video").At(8, 28).r, 80);
    Wait(0.25);
    EXPECT_GT(Picture(video, "Video").At(8, 28).r, 200);
    EXPECT_LT(Picture(video, "Video").At(8, 4).r, 20);
  }

  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  LoopbackServer server;
  const std::string png = engine::Bitmap(4, 4, kRed).EncodePng();
  const std::string mp4 = EncodeTestVideo({50, 130, 230});
};

TEST_F(PromotionTest, APictureAndAVideoShowFromTheWebAndThenFromTheCache) {
  Serve(png, mp4);
  const std::string icon = server.Url("/a.png");
  Offer(List(Entry(icon), Entry(server.Url("/b.mp4"))));
  ExpectPictureAndVideo();
  EXPECT_THAT(host->Take(), testing::Contains(R"(exposure("show", ")" + icon + R"("))"));

  // With the server stopped, the second round can be filled only from the cache.
  server.Stop();
  Restart();
  ExpectPictureAndVideo();
}

// The query and the fragment are cut off before the ending is examined, so "mp4" inside them
// proves nothing about the file.
TEST_F(PromotionTest, AVideoIsKnownByItsPathWhateverItsQuery) {
  for (const auto& [url, video] : {std::pair{"http://a.test/b.mp4", true},
                                   {"http://a.test/b.mp4?v=2&size=large", true},
                                   {"http://a.test/b.mp4#t=1", true},
                                   {"http://a.test/b.png?format=mp4", false},
                                   {"http://a.test/b.png#mp4", false}}) {
    EXPECT_EQ(PushItem::IsVideoLink(url), video) << url;
  }
  // The server matches on the path alone, so the same handlers answer addresses with a query.
  Serve(png, mp4);
  Offer(List(Entry(server.Url("/a.png?v=2")), Entry(server.Url("/b.mp4?v=2"))));
  ExpectPictureAndVideo();
}

TEST_F(PromotionTest, DamagedCacheFilesAreFetchedAgain) {
  Serve(png, mp4);
  // Half a picture cannot be decoded whole. The video lacks just its last four bytes and, with its
  // index in front, still opens, so opening it is not enough to find the damage.
  const auto picture = PushItem::SaveImageCache(server.Url("/a.png"), png.substr(0, png.size() / 2));
  const auto video = PushItem::SaveVideoCache(server.Url("/b.mp4"), mp4.substr(0, mp4.size() - 4));
  Offer(List(Entry(server.Url("/a.png")), Entry(server.Url("/b.mp4"))));
  ExpectPictureAndVideo();
  EXPECT_EQ(engine::ReadFile(picture), png);
  EXPECT_EQ(engine::ReadFile(video), mp4);
}

// In turn: a page under a picture's name, a picture under a video's name, a missing file, and a
// local file. The last is a whole picture, so its scheme alone must keep it out.
TEST_F(PromotionTest, WhatIsNotAPictureOrAVideoFromTheWebIsNeitherShownNorCached) {
  Serve("<html>", png);
  engine::FileStore::Replace("secret.png", png);
  for (const std::string& icon : {server.Url("/a.png"), server.Url("/b.mp4"), server.Url("/missing.png"),
                                  "file://" + engine::FileStore::PathOf("secret.png").string()}) {
    // Without this, the message from the previous round would satisfy RunUntil at once.
    logs.clear();
    Offer(List(Entry(icon)));
    const auto item = AddItem();
    EXPECT_TRUE(RunUntil([&] { return Logged("www error  =>   "); })) << icon;
    EXPECT_FALSE(IsShown(item) || item->IsLoaded()) << icon;
    EXPECT_THAT(CacheFiles(), testing::IsEmpty()) << icon;
    // The list has one entry and items do not share entries, so this one must be freed for the
    // next round.
    engine::DestroyImmediate(item);
  }
}

TEST_F(PromotionTest, APictureOrAVideoPastItsLimitIsStoppedThereAndNeitherShownNorCached) {
  // Whole files with more after them, which would show if they were let through.
  const std::string picture = png + std::string(PushItem::kLargestPicture + 1 - png.size(), '\0');
  const std::string video = mp4 + std::string(PushItem::kLargestVideo + 1 - mp4.size(), '\0');
  for (const auto& [path, bytes] : {std::pair{"/a.png", &picture}, {"/b.mp4", &video}}) {
    // The handlers keep pointers to the strings above, which must outlive the last request.
    server.Get(path, [bytes = bytes](const auto&, httplib::Response& response) {
      response.set_content(*bytes, "application/octet-stream");
    });
    // Without a length.
    server.Get(std::string("/streamed") + path, [bytes = bytes](const auto&, httplib::Response& response) {
      // The provider is called again with a growing offset. It writes at most 64 KiB each time,
      // the last piece being what is left, and ends the answer when the offset reaches the size.
      response.set_chunked_content_provider("application/octet-stream", [bytes](std::size_t offset, auto& sink) {
        constexpr std::size_t kChunk = 64 << 10;
        if (offset == bytes->size()) {
          sink.done();
          return true;
        }
        return sink.write(bytes->data() + offset, std::min(kChunk, bytes->size() - offset));
      });
    });
  }
  server.set_keep_alive_max_count(1);
  server.Start();

  for (const char* path : {"/a.png", "/streamed/a.png", "/b.mp4", "/streamed/b.mp4"}) {
    logs.clear();
    Offer(List(Entry(server.Url(path))));
    const auto item = AddItem();
    EXPECT_TRUE(RunUntil([&] { return Logged("www error  =>   Answer too large"); })) << path;
    EXPECT_FALSE(IsShown(item) || item->IsLoaded()) << path;
    EXPECT_THAT(CacheFiles(), testing::IsEmpty()) << path;
    engine::DestroyImmediate(item);
  }
}

TEST_F(PromotionTest, ABrokenListGivesNoEntries) {
  const std::string whole = List(Entry("a"));
  // The cut at 60 characters falls inside the first item. The other two lists are well-formed XML
  // in which a required name is missing.
  for (const std::string& xml : {whole.substr(0, 60), engine::ReplaceAll(whole, "param=", "other="),
                                 engine::ReplaceAll(whole, "videolist", "x")}) {
    logs.clear();
    Offer(xml);
    EXPECT_FALSE(XyxManager::Instance()->IsHaveIconPushItem()) << xml;
    EXPECT_TRUE(Logged("malformed")) << xml;
  }
  Offer(whole);
  EXPECT_TRUE(XyxManager::Instance()->IsHaveIconPushItem());
  EXPECT_FALSE(XyxManager::Instance()->IsHaveHotPushItem());
}

// The first pass shows entries 0, 1 and 2. After that the order is open, so the remaining clicks
// check just that the entry changes, with enough tries for a repeat to show up.
TEST_F(PromotionTest, ClicksGoThroughTheListInOrderAndThenNeverRepeatAnEntry) {
  Offer(List(Entry("a") + Entry("b") + Entry("c")));
  const auto item = AddItem();
  for (int click = 0; click < 30; ++click) {
    const int shown = item->DataIndex();
    if (click < 3) {
      EXPECT_EQ(shown, click);
    }
    item->OnClick();
    EXPECT_NE(item->DataIndex(), shown);
  }
}

// Two entries serve two items, and the third hides its frame. Destroying the first item releases
// entry 0, which the next one takes.
TEST_F(PromotionTest, ItemsNeverShareAnEntryAndOneTooManyIsHidden) {
  Offer(List(Entry("a") + Entry("b")));
  const auto first = AddItem();
  EXPECT_NE(AddItem()->DataIndex(), first->DataIndex());
  EXPECT_FALSE(Frame(AddItem()).Owner().ActiveSelf());
  engine::DestroyImmediate(first);
  EXPECT_EQ(AddItem()->DataIndex(), 0);
}

TEST_F(PromotionTest, AVideoMovesOnByItselfAndAPictureDoesNot) {
  // The files are already cached under these names, so no server is needed.
  PushItem::SaveVideoCache("a.mp4", mp4);
  PushItem::SaveImageCache("b.png", png);
  Offer(List(Entry("a.mp4", "download") + Entry("b.png")));
  // Drops the calls recorded while the list was loaded, leaving the exposures for the final check.
  host->Take();
  const auto item = AddItem();
  // The video gives way at loopTime: still entry 0 after 1.8 seconds, entry 1 after 2.2. Its own
  // length of 0.3 seconds does not matter. The picture then stays well past 2 seconds, and each
  // entry is reported once.
  Wait(1.8);
  EXPECT_EQ(item->DataIndex(), 0);
  Wait(0.4);
  EXPECT_EQ(item->DataIndex(), 1);
  Wait(3);
  EXPECT_EQ(item->DataIndex(), 1);
  EXPECT_THAT(host->Take(), ElementsAre(R"(exposure("show", "a.mp4"))", R"(exposure("show", "b.png"))"));
}

TEST_F(PromotionTest, AClickIsReportedAndPerformsTheEntrysAction) {
  // Pairs each open value with the last call expected. An image has no action of its own, so its
  // last call is the click report itself.
  const std::pair<const char*, const char*> cases[] = {
      {"url", R"(openInnerUrl("link"))"},     {"miniProgram", R"(openMiniProgram("link", "path"))"},
      {"market", R"(openMarket("link"))"},    {"download", R"(downloadApp("link"))"},
      {"image", R"(exposure("click", "a"))"},
  };
  for (const auto& [open, last] : cases) {
    Offer(List(Entry("a", open)));
    host->Take();
    XyxManager::Instance()->handleClick(XyxManager::Instance()->GetPushData(0, "adlist"));
    const auto calls = host->Take();
    EXPECT_EQ(calls.front(), R"(exposure("click", "a"))");
    EXPECT_EQ(calls.back(), last);
  }
}

}  // namespace
