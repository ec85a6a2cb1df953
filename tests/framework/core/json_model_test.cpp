#include <gtest/gtest.h>

#include "engine/base/errors.h"
#include "framework/core/extensions/dictionnary_extensions.h"
#include "framework/core/json/json_extensions.h"

namespace Corvana::Libs::JSON {
namespace {

namespace Json = Tools::Extensions::JSONExtensions;

JSONObjectPtr Object(std::string_view text) { return JSON::Parse(text)->AsObject(); }
JSONArrayPtr Array(std::string_view text) { return JSON::Parse(text)->AsArray(); }

struct Counter final : JSONBasedClass {
  void Init(const JSONObjectPtr& json) override { count = json["n"].ToInt(); }
  JSONObjectPtr ToJSON() const override { return JSONObject::Create()->Accumulate("n", count)->AsObject(); }

  int count = -1;
};

TEST(JsonModel, AddLeavesOutWhatSetKeeps) {
  const auto object = JSONObject::Create();
  object->Add("empty", "");
  object->Add("", 1);
  object->Add("null", MakeNode<JSONNull>());
  object->Add("missing", object["nothing"]);
  object->Set("null", MakeNode<JSONNull>());
  EXPECT_EQ(object->ToString(), "{}");

  object->Set("empty", "");
  object->Set("", 1);
  object->AddStringified("list", Array("[1]"));
  EXPECT_EQ(object->ToString(), R"({"empty":"","":1,"list":"[1]"})");
}

TEST(JsonModel, ANewMemberTakesTheMostRecentlyFreedPosition) {
  const auto object = Object("{a:1,b:2,c:3,d:4}");
  EXPECT_EQ(object->Remove("a"), 1);
  EXPECT_EQ(object->Remove(1), 3);
  EXPECT_EQ(object[1], 4);
  for (const char* name : {"x", "y", "z", "b"}) object->Add(name, 0);
  EXPECT_EQ(object->ToString(), R"({"y":0,"b":0,"x":0,"d":4,"z":0})");
}

TEST(JsonModel, ALargeObjectFindsEveryMember) {
  const auto object = JSONObject::Create();
  for (int i = 0; i < 100; ++i) object->Add(std::to_string(i), i);
  object->Remove("50");
  EXPECT_EQ(object->Count(), 99);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(object[std::to_string(i)].ToInt(), i == 50 ? 0 : i);
}

TEST(JsonModel, AnArrayAppendsOutOfRangeWhereAnObjectGivesNothing) {
  const auto array = Array("[1,2]");
  array->Set(-1, 3);
  array->Set(0, 9);
  array->Set(1, nullptr);
  array[7]->SetAsInt(4);
  EXPECT_EQ(array->ToString(), "[9,2,3,4]");
  EXPECT_EQ(Object("{a:1}")[5].Get(), nullptr);
  EXPECT_THROW(Object("{a:1}")[5]->AsInt(), engine::NullReferenceError);
}

TEST(JsonModel, APlaceholderCreatesItsPathOnTypedAccessOnly) {
  const auto object = JSONObject::Create();
  EXPECT_EQ(object["x"]["y"]->AsString(), "");
  EXPECT_EQ(object["x"].ToLong(), 0);
  object["x"]->SetValue("ignored");
  object[""]["b"]->SetAsInt(5);
  EXPECT_EQ(object->ToString(), "{}");

  object["a"]["b"]->SetAsInt(5);
  object["list"][3]->SetAsBool(true);
  EXPECT_EQ(object["read"]->AsLong(), 0);
  EXPECT_EQ(object->ToString(), R"({"a":{"b":5},"list":[true],"read":0})");
}

TEST(JsonModel, TypedGettersReadThroughTheText) {
  EXPECT_TRUE(JSONNodePtr(0)->AsBool());
  EXPECT_TRUE(JSONNodePtr("yes")->AsBool());
  EXPECT_FALSE(JSONNodePtr("False ")->AsBool());
  EXPECT_FALSE(JSONNodePtr("")->AsBool());
  EXPECT_EQ(JSONNodePtr("-3.9")->AsInt(), -3);
  EXPECT_EQ(JSONNodePtr("-3.9").ToFloat(), -3.9f);
  EXPECT_EQ(JSONNodePtr("1e10")->AsInt(), 2147483647);
  EXPECT_EQ(JSONNodePtr("1e10")->AsLong(), 10'000'000'000);
  EXPECT_EQ(JSONNodePtr("NaN")->AsInt(), 0);
  EXPECT_FALSE(MakeNode<JSONBool>("false")->AsBool());
}

TEST(JsonModel, BooleanNodesEqualOnlyPlainBooleans) {
  const JSONNodePtr flag = true;
  EXPECT_TRUE(flag == true);
  EXPECT_TRUE(flag == flag);
  EXPECT_FALSE(flag == JSONNodePtr(true));
  EXPECT_TRUE(JSONNodePtr(2) == 2.0f);
  EXPECT_FALSE(JSONNodePtr(2) == "2");
  EXPECT_TRUE(Object("{}")["missing"] == MakeNode<JSONNull>());
  EXPECT_FALSE(JSONNodePtr() == JSONNodePtr("text"));

  const auto array = Array("[word]");
  array->Add(flag);
  EXPECT_TRUE(array->Contains("word"));
  EXPECT_FALSE(array->Contains(flag));
  const auto object = JSONObject::Create();
  object->Add("flag", flag);
  object->Remove(flag);
  EXPECT_EQ(object->Count(), 0);
}

TEST(JsonModel, ChangingAContainerFailsItsEnumeration) {
  const auto object = Object("{a:1,b:2}");
  const auto removeWhileWalking = [&] {
    for (const std::string& key : object->Keys()) object->Remove(key);
  };
  EXPECT_THROW(removeWhileWalking(), engine::InvalidOperationError);
}

TEST(JsonModel, FromObjectKnowsOnlySomeTypes) {
  EXPECT_EQ(JSONNode::FromObject(std::int64_t{7}), 7);
  EXPECT_EQ(JSONNode::FromObject("text"), "text");
  EXPECT_TRUE(JSONNode::FromObject(MakeNode<Counter>()).As<JSONObject>());
  EXPECT_FALSE(JSONNode::FromObject(std::int16_t{7}));
  EXPECT_FALSE(JSONNode::FromObject(7u));
  EXPECT_FALSE(JSONNode::FromObject(JSON_TEXTMODE::Indent));
}

TEST(JsonRecords, AConvertedArrayFollowsItsRecords) {
  const auto array = Array("[{n:1},5]");
  const auto records = Json::ConvertIntoList<Counter>(array).value();
  const auto snapshot = Json::ConvertIntoJSONArray(records);
  records[0]->count = 8;
  EXPECT_EQ(array->ToString(), R"([{"n":8},{"n":-1}])");
  EXPECT_EQ(snapshot->ToString(), R"([{"n":1},{"n":-1}])");
  EXPECT_EQ(Json::SetIntoList<Counter>(array), records);
  EXPECT_FALSE(Json::ConvertIntoList<Counter>(nullptr));
}

TEST(JsonRecords, MapsConvertBothWays) {
  namespace Maps = Tools::Extensions::DictionnaryExtensions;
  const auto lists = Json::ConvertIntoListedDictionary<Counter>(Object("{x:[{n:1}],y:[],z:3}"));
  EXPECT_EQ(Maps::ConvertToJSON(lists)->ToString(), R"({"x":[{"n":1}]})");
  const auto records = Json::ConvertIntoDictionary<Counter>(Object("{b:{n:2},a:{n:1}}"));
  EXPECT_EQ(Maps::ConvertToJSON(records)->ToString(), R"({"b":{"n":2},"a":{"n":1}})");
  const engine::OrderedMap<std::string, std::string> texts{{"a", ""}, {"b", "x"}, {"", "y"}};
  EXPECT_EQ(Maps::ConvertToJSON(texts)->ToString(), R"({"b":"x"})");
}

TEST(JsonRecords, MergeIsDeepAndFuseIsShallow) {
  const auto merged = [](bool replace) {
    return Json::Merge(Object("{a:{x:1},b:[1],d:1}"), Object("{a:{y:2},b:[2],c:3,d:2}"), replace)->ToString();
  };
  EXPECT_EQ(merged(true), R"({"a":{"x":1,"y":2},"b":[2],"d":2,"c":3})");
  EXPECT_EQ(merged(false), R"({"a":{"x":1,"y":2},"b":[1,2],"d":1,"c":3})");
  EXPECT_EQ(Json::Merge(Array("[{a:1},2]"), Array("[{b:1},3,4]"))->ToString(), R"([{"a":1,"b":1},3,4])");
  EXPECT_EQ(Json::Fuse({Object("{a:{x:1},b:2}"), Object("{a:{y:3}}")})->ToString(), R"({"a":{"y":3},"b":2})");
}

TEST(JsonRecords, TheSetFamilyKeepsTheNodesOfItsKind) {
  const auto object = Object("{a:{n:1},b:[{n:2},3],c:[4],d:5}");
  const auto members = Json::SetIntoDictionary<JSONObject>(object);
  const auto lists = Json::SetIntoListedDictionary<JSONObject>(object);
  ASSERT_TRUE(members.size() == 1 && lists.size() == 1);
  EXPECT_EQ(members.at("a").Get(), object["a"].Get());
  EXPECT_EQ(Json::SetIntoJSONArray(lists.at("b"))->ToString(), R"([{"n":2}])");
}

TEST(JsonRecords, WhatIsAbsentConvertsToNothingOrToAnEmptyContainer) {
  namespace Maps = Tools::Extensions::DictionnaryExtensions;
  const std::optional<Json::NodeList<Counter>> noList;
  EXPECT_EQ(Json::ConvertIntoJSONArray(noList)->ToString(), "[]");
  EXPECT_FALSE(Json::SetIntoJSONArray(noList));
  EXPECT_EQ(Json::ToJSONSecure(JSONPtr<Counter>())->ToString(), "{}");

  std::optional<engine::OrderedMap<std::string, int>> counts;
  EXPECT_FALSE(Maps::ConvertToJSON(counts));
  counts.emplace()["zero"] = 0;
  EXPECT_EQ(Maps::ConvertToJSON(counts)->ToString(), R"({"zero":0})");
}

TEST(JsonRecords, ARecordIsWrittenAsItsObjectAndHidesItsMembers) {
  const auto record = Json::ConvertInto<Counter>(Object("{n:2}"));
  const auto holder = JSONObject::Create();
  holder->SafeAccumulate("none", nullptr)->SafeAccumulate("record", record);
  EXPECT_EQ(JSONNode::LoadFromBase64(holder->SaveToBase64())->ToString(), R"({"record":{"n":2}})");
  EXPECT_TRUE(record->IsObject() && record->Count() == 0 && !record["n"] && !record.ToBool());
  EXPECT_THROW(record->Children(), engine::InvalidOperationError);
  EXPECT_THROW(record->GetPageIndex("n"), engine::InvalidOperationError);
}

}  // namespace
}  // namespace Corvana::Libs::JSON
