/*
 * Feeds damaged input to the readers of save files, JSON, big numbers, host messages and promotion
 * lists. Each test hands `Feed` a mutator, made from sound samples and fragments to damage them
 * with, and a callback that reads one input, checks what came of it and tells whether it was
 * accepted. `Feed` bounds the memory used, takes an engine error as a refusal and any other
 * standard exception as a failure, and stops at the first input that fails.
 */
#include <sstream>

#include "bridge/adverts/ad_manager.h"
#include "bridge/promotion/xyx_manager.h"
#include "bridge/social/social_manager.h"
#include "bridge/types.h"
#include "engine/base/text.h"
#include "faults/tools/allocation_meter.h"
#include "faults/tools/extent.h"
#include "faults/tools/mutator.h"
#include "framework/core/json/json.h"
#include "game/progression/record/save_format.h"
#include "game/progression/wallet/large_num.h"
#include "services/rating/android_popups.h"
#include "services/types.h"
#include "support/engine_test.h"
#include "support/recording_host.h"

namespace {

using namespace std::string_literals;
using namespace Corvana::Libs::JSON;

/// What a reader may allocate in all: far more than any needs, and far less than a claimed length would ask for.
constexpr std::size_t kBytesAllowed = 4 << 20;
// Added to the fixed allowance: an input of 200 bytes may cost 4,194,304 + 200,000 bytes.
constexpr std::size_t kBytesAllowedPerInputByte = 1000;

// The binary test writes these out as its samples too, so the parser must accept each of them
// undamaged, even the third with its bare words and stray commas.
const std::vector kJsonTexts{
    R"({"data":[{"value":"\"1000\""}],"lifetime":-1,"date":1577836800000})"s,
    R"([1, -2.5e-3, true, null, "é\n\u00e9\ud83d\ude00", {"a": {"b": [[], {}]}, "": false}])"s,
    R"({loose: text, 'n': 007,, "deep": [[[[1]]]]})"s,
};

class MutatedInputFaults : public EngineTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    bridge::Register(setup);
    services::Register(setup);
    setup.host = host;
    // Above every level: each refusal would print a line.
    setup.printedLogLevel = engine::LogLevel{static_cast<int>(engine::LogLevel::Exception) + 1};
  }

  /// `read` tells whether it accepted the input. It may also refuse by throwing an error of the engine, but no other.
  void Feed(Mutator mutator, const std::function<bool(const std::string&)>& read) {
    const int inputs = Extent(3'000, 100'000);
    int accepted = 0;
    for (int n = 0; n < inputs; ++n) {
      const std::string input = mutator.Next();
      // Read after the input is made, so that the mutator's own allocations are not charged to the
      // reader.
      const std::size_t before = BytesAllocated();
      try {
        // Adds one for true. A reader that throws adds nothing, so an engine error counts as a
        // refusal.
        accepted += read(input);
      } catch (const engine::Error&) {
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
      EXPECT_LT(BytesAllocated() - before, kBytesAllowed + kBytesAllowedPerInputByte * input.size());
      // Also catches the expectations that failed inside `read`, and ends the run there, so that
      // the message names the input at fault.
      ASSERT_FALSE(HasFailure()) << "input " << n << ": " << testing::PrintToString(input.substr(0, 1000));
      // What this input logged or sent to the host must not pile up or be taken for the next
      // one's.
      logs.clear();
      host->Take();
    }
    RecordProperty("inputs", inputs);
    RecordProperty("accepted", accepted);
    // Of 3,000 inputs, more than 30 must be accepted and at least one refused; otherwise the
    // damage is too heavy, or does not touch the reader at all.
    EXPECT_GT(accepted, inputs / 100) << "the damage is too heavy to reach deep into the reader";
    EXPECT_LT(accepted, inputs);
  }

  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

// If the meter counted nothing, the memory limit in `Feed` would hold whatever a reader did.
TEST_F(MutatedInputFaults, TheMeterSeesAnAllocation) {
  const std::size_t before = BytesAllocated();
  const std::string big(kBytesAllowed, ' ');
  EXPECT_GE(BytesAllocated() - before, big.size());
}

TEST_F(MutatedInputFaults, ASaveFileIsRefusedOrGivesARecordThatCanBeSavedAgain) {
  const PlayerData late{2, 7, 9, 40, 1, {3, 1, 2}, {{1, 9}, {2, 0}, {12, 4}}, {{0, true}, {2, true}}};
  // Both optional parts present, then each of them absent in turn.
  const std::vector samples{SaveFormat::Encode({"1218", late}), SaveFormat::Encode({std::nullopt, PlayerData{}}),
                            SaveFormat::Encode({"0101", std::nullopt})};
  // The `s` suffix matters here: a plain literal would end at its first zero byte.
  const std::vector records{"\x0a"s, "\x0b"s, "\x09\x01\0\0\0"s, "\x09\x04\0\0\0"s, "\x01\x63\0\0\0\x01\0\0\0"s};
  Feed({samples, records}, [](const std::string& bytes) {
    SaveData save = SaveFormat::Decode(bytes);
    // The record is brought into range before the round trip, so it is the repaired one that must
    // come back equal.
    if (save.playerData) save.playerData->BringIntoRange(/*skinCount=*/3);
    // `Feed` would take an engine error from this second decoding for a refusal of the input;
    // EXPECT_NO_THROW turns it into a failure. The same holds for the other uses of it below.
    EXPECT_NO_THROW(EXPECT_TRUE(SaveFormat::Decode(SaveFormat::Encode(save)) == save));
    return true;
  });
}

TEST_F(MutatedInputFaults, JsonTextIsRefusedOrGivesATreeThatCanBeWritten) {
  Feed({kJsonTexts, {"[", "]", "{", "}", "\"", "\\", "\\u", "\\ud800", ":", ",", "{\"a\":", "1e999", "null"}},
       [](const std::string& text) {
         const JSONNodePtr tree = JSONNode::Parse(text);
         // A null tree is a refusal as well, beside a thrown error.
         if (!tree) return false;
         const std::string written = tree->ToString();
         // Whatever was accepted must be written as text that the parser can read without
         // throwing.
         EXPECT_NO_THROW(JSONNode::Parse(written)) << written;
         return !tree->SaveToBase64().empty();
       });
}

TEST_F(MutatedInputFaults, BinaryJsonIsRefusedOrGivesATreeThatCanBeWritten) {
  const auto bytesOf = [](const JSONNodePtr& tree) {
    std::ostringstream stream;
    tree->SaveToStream(stream);
    return stream.str();
  };
  std::vector<std::string> samples;
  for (const std::string& text : kJsonTexts) samples.push_back(bytesOf(JSONNode::Parse(text)));
  Feed({samples, {"\x01\x01\0\0\0"s, "\x02\x01\0\0\0\x01k"s, "\x03", "\x04", "\x05", "\x06", "\x07", "\x08"}},
       [&](const std::string& bytes) {
         std::istringstream stream(bytes);
         const JSONNodePtr tree = JSONNode::Deserialize(stream);
         // To be accepted, a tree must come out non-empty in both forms, as text and as binary.
         return !tree->ToString().empty() && !bytesOf(tree).empty();
       });
}

TEST_F(MutatedInputFaults, AnyTextGivesABigNumberThatSurvivesBeingSaved) {
  Feed({{"1000", "1,234,567", "1.5k", "20aa", "999.999cc", "1.468006E+07", std::string(42, '9')},
        {"0", "9", ",", ".", "-", "+", " ", "E+", "E+41", "E+2000000000", "k", "cc"}},
       [](const std::string& text) {
         LargeNum number;
         // No text may make this throw; a result of zero is what counts as a refusal below.
         EXPECT_NO_THROW(number.Set(text));
         EXPECT_EQ(number.ToString().find_first_not_of("0123456789"), std::string::npos);
         EXPECT_TRUE(LargeNum(number.ToString()).Equals(number));
         EXPECT_TRUE(LargeNum(number.ToStringN()).Equals(number));
         // The sums are done on copies, so that `number` stays what was read and can be compared
         // with the result.
         EXPECT_TRUE(LargeNum(number).Add(number).Decrease(number).Equals(number));
         // At most seven characters: three digits, a point, one more digit and a two-letter
         // suffix.
         EXPECT_LE(LargeNum(number).Multiply(2.48).ToShortString().size(), "999.9cc"s.size());
         return !number.isZero();
       });
}

TEST_F(MutatedInputFaults, AHostMessageAnswersAtMostOneRequest) {
  using namespace Corvana::Services::MetaGame::Rating;
  host->answers["isAdReady"] = true;
  int answers = 0;
  bool isAdvertOpen = false;
  // Takes any arguments, so that one counter fits callbacks of different signatures.
  const auto count = [&answers](auto...) { ++answers; };
  AndroidRateUsPopUp::onRateUSPopupComplete().Add(count);
  AndroidDialog::onDialogPopupComplete().Add(count);
  AndroidMessage::onMessagePopupComplete().Add(count);
  // Run before each message, so that every kind of request is waiting when it arrives. An advert
  // is opened only if the last one has been answered, and a popup is made only if none of its type
  // is left.
  const auto askEverything = [&] {
    if (!std::exchange(isAdvertOpen, true)) {
      Zeph::ADManager::Instance()->OpenAd("skip_mfzs", [&](bool) { ++answers, isAdvertOpen = false; });
    }
    Zeph::SocialManager::Instance()->Login(1, count);
    Zeph::SocialManager::Instance()->GetUserInfo(1, count);
    if (!engine::FindObjectOfType<AndroidRateUsPopUp>()) AndroidRateUsPopUp::Create();
    if (!engine::FindObjectOfType<AndroidDialog>()) AndroidDialog::Create("", "");
    if (!engine::FindObjectOfType<AndroidMessage>()) AndroidMessage::Create("", "");
  };

  const std::pair<const char*, const char*> addresses[] = {{"ADManager", "VideoCallBack"},
                                                           {"ADManager", "AdClicked"},
                                                           {"SocialManager", "LoginCallBack"},
                                                           {"SocialManager", "GetUserInfoCallBack"},
                                                           {"AndroidRateUsPopUp", "OnRatePopUpCallBack"},
                                                           {"AndroidDialogPopup", "OnDialogPopUpCallBack"},
                                                           {"AndroidMessagePopup", "OnMessagePopUpCallBack"}};
  const std::vector<std::string> texts{"skip_mfzs#true", "skip_mfzs#false", "true", R"({"id":7}#true)", "0", "1", "2"};
  Feed({texts, {"#", "/", " ", "true", "-", "1", "32768"}}, [&](const std::string& text) {
    bool isUnderstood = false;
    // The text serves as a damaged address too.
    std::vector<engine::HostMessage> messages{{text, "VideoCallBack", ""}, {"ADManager", text, ""}};
    for (const auto& [object, method] : addresses) messages.push_back({object, method, text});
    for (const engine::HostMessage& message : messages) {
      askEverything();
      // Reset after asking, so that an answer given during the asking itself is not put down to
      // the message.
      answers = 0;
      host->Send(message);
      RunFrames();
      // A message that raised an exception must not have answered anything; any other may answer
      // once.
      EXPECT_LE(answers, TakeExceptions().empty() ? 1 : 0) << message.method;
      // Only adverts and the rating popup count towards acceptance; answers from elsewhere are
      // still limited above.
      isUnderstood |= answers > 0 && (message.method == "VideoCallBack" || message.object == "AndroidRateUsPopUp");
    }
    return isUnderstood;
  });
}

TEST_F(MutatedInputFaults, APromotionListIsDroppedOrCanBeClickedThrough) {
  const std::string list =
      R"(<?xml version="1.0"?><root><adlist><item icon="a.png" image="" linkUrl="a&amp;b" open="url" param=""/>)"
      R"(<item icon="b.png" image="c" linkUrl="l" open="miniProgram" param="p"/></adlist><extraparam><adShow>)"
      R"(<![CDATA[show]]></adShow><adClick>click</adClick></extraparam><videolist><item icon="v.mp4" image="" )"
      R"(linkUrl="l" open="download" param=""/></videolist></root>)";
  const std::vector<std::string> words{"<a>", "</a>", "<item/>",   "\"", "&#x",
                                       "&e;", "<!--", "<![CDATA[", "x",  R"(<!DOCTYPE root [<!ENTITY e "&e;&e;">]>)"};
  Feed({{list}, words}, [&](const std::string& xml) {
    const auto manager = Zeph::XyxManager::Instance();
    // The manager asks the host for its list, so the damaged text reaches it the way a real one
    // would.
    host->answers["nativeGetConfigString"] = xml;
    EXPECT_NO_THROW(manager->LoadRemoteData());
    for (const char* key : {Zeph::kIconListKey, Zeph::kHotListKey}) {
      // Ends only when no index is left, so it relies on these calls using the list up; an item
      // that stayed enabled after its click would keep the test here for good.
      for (int index; (index = manager->GetEnablePushIndex(key)) >= 0;) {
        EXPECT_NO_THROW(manager->handleClick(manager->GetPushData(index, key)));
      }
    }
    // A dropped list is no error, but it counts as refused, since no icon item is then reported.
    return manager->IsHaveIconPushItem();
  });
}

}  // namespace
