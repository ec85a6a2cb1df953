#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>

#include "drive/temporary_folder.h"
#include "engine/base/errors.h"
#include "framework/core/json/json.h"
#include "framework/core/json/json_text.h"

namespace Corvana::Libs::JSON {
namespace {

using namespace std::string_literals;

JSONNodePtr FromBytes(const std::string& bytes) {
  return JSONNode::LoadFromStream(std::make_unique<std::istringstream>(bytes));
}

std::string ToBytes(const JSONNodePtr& node) {
  std::ostringstream out;
  node->SaveToStream(out);
  return out.str();
}

TEST(JsonText, LooseTextsParseAsTheyAlwaysHave) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a":1,"b":"","c":null,"":2})", R"({"a":1})"},
      {R"([1,"",null,true])", R"([1,"",true])"},
      {R"({"a":1)", "{}"},
      {R"({"a":1,)", R"({"a":1})"},
      {R"({"a":[1,2)", "[1]"},
      {R"({"a":1])", R"({"a":1})"},
      {R"({a:tru e,b:FALSE,c:NULL,d:Abc,e:1.5e3,f:"1.5"})", R"({"a":true,"b":false,"d":"Abc","e":1500,"f":"1.5"})"},
      {"{\"a\":\"x\"y,\"b\":\"line\nend\"}", R"({"a":"xy","b":"lineend"})"},
      {"[1:2]", "[2]"},
      {R"("{\"a\":\"x y\"}")", R"({"a":"xy"})"},
      {R"({"a":1} {"b":2})", R"({"b":2})"},
      {R"(["\t\n\"\\\/\u00e9\u0001"])", "[\"\\t\\n\\\"\\\\/é\x01\"]"},
      {R"(["\ud83d\ude00","\ud83d\u0041","\ude00"])", "[\"😀\",\"\uFFFDA\",\"\uFFFD\"]"},
      {"[1]\\", "[1]"},
      {"stray,[1]", "[1]"},
      {"a,b", "(none)"},
      {R"("abc")", "(none)"},
      {"", "(none)"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(JSON::Parse(text).ToText().value_or("(none)"), expected) << text;
}

TEST(JsonText, UnmatchedBracketsQuotesAndBadEscapesAreErrors) {
  for (const char* text : {R"({"a":1}})", R"({"a":"x})", R"(["x\)", R"(["\u12G4"])", R"(["\u+123"])"}) {
    EXPECT_THROW(JSON::Parse(text), engine::FormatError) << text;
  }
  for (const char* text : {"\"", R"(["\u12)"}) EXPECT_THROW(JSON::Parse(text), engine::ArgumentError) << text;
}

TEST(JsonText, NumbersAreWrittenWithFifteenDigits) {
  const std::pair<double, const char*> cases[] = {
      {-0.25, "-0.25"},
      {-0.0, "0"},
      {1577836800000, "1577836800000"},
      {0.1 + 0.2, "0.3"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1e14, "100000000000000"},
      {999999999999999.9, "1E+15"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {NAN, "NaN"},
      {-INFINITY, "-Infinity"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(JSONNodePtr(number)->ToString(), text);
}

TEST(JsonText, OnlyAWholeNumberReads) {
  const std::pair<const char*, double> numbers[] = {
      {" +1,000.5 ", 1000.5}, {".5", 0.5}, {"5.", 5}, {"1E+15", 1e15}, {"1e-999", 0}};
  for (const auto& [text, number] : numbers) EXPECT_EQ(JSONText::ReadNumber(text), number) << text;
  for (const char* text : {"", "-", ".", "1e", "1e999", "0x10", "inf", "--1", ",1", "1.0,0", "1 2"}) {
    EXPECT_FALSE(JSONText::ReadNumber(text)) << text;
  }
}

TEST(JsonText, IndentedTextPutsEachValueOnItsLine) {
  EXPECT_EQ(JSON::Parse("{a:1,b:[true,x],c:{}}")->ToString(2),
            "{\n  \"a\" : 1,\n  \"b\" : [\n    true,\n    \"x\"\n  ],\n  \"c\" : {\n  }\n}");
}

TEST(JsonText, AMillionNestedBracketsNeverExhaustTheStack) {
  constexpr std::size_t kDepth = 1'000'000;
  const JSONNodePtr deep = JSON::Parse(std::string(kDepth, '[') + std::string(kDepth, ']'));
  EXPECT_THROW(deep->ToString(), engine::InvalidOperationError);
  EXPECT_THROW(deep->SaveToBase64(), engine::InvalidOperationError);

  std::string objects;
  std::string binary;
  for (std::size_t i = 0; i < kDepth; ++i) {
    objects += "{a:";
    binary += "\1\1\0\0\0"s;
  }
  EXPECT_EQ(JSON::Parse(objects)->ToString(), "{}");
  EXPECT_THROW(FromBytes(binary), engine::InvalidOperationError);
}

TEST(JsonText, FreeingATreeSparesTheNodesThatOthersHold) {
  const JSONNodePtr inner = JSON::Parse("[[[1]]]")[0];
  EXPECT_EQ(inner->ToString(), "[[1]]");
}

TEST(JsonText, WhateverParsesIsWrittenInAFormThatReadsBackTheSame) {
  constexpr std::string_view kAlphabet = "{{[[}]::,,\"\\ua1.e- \n";
  std::mt19937 random(1);
  int parsed = 0;
  for (int round = 0; round < 20'000; ++round) {
    std::string text(random() % 24, ' ');
    for (char& c : text) c = kAlphabet[random() % kAlphabet.size()];
    JSONNodePtr node;
    try {
      node = JSON::Parse(text);
    } catch (const engine::Error&) {
    }
    if (!node) continue;
    ++parsed;
    ASSERT_EQ(JSON::Parse(node->ToString())->ToString(), node->ToString()) << text;
    ASSERT_EQ(FromBytes(ToBytes(node))->ToString(), node->ToString()) << text;
  }
  EXPECT_GT(parsed, 5000);
}

TEST(JsonBinary, TheLayoutIsFixed) {
  const std::string longText(200, 'x');
  const JSONNodePtr node = JSON::Parse("{k:[true,1," + longText + "]}");
  EXPECT_EQ(ToBytes(node), "\2\1\0\0\0\1k\1\3\0\0\0\6\1\4\0\0\0\0\0\0\xF0\x3F\3\xC8\1"s + longText);
  EXPECT_EQ(JSONNodePtr(true)->SaveToBase64(), "BgE=");
  EXPECT_EQ(JSONNode::LoadFromBase64(node->SaveToBase64())->ToString(), node->ToString());
}

TEST(JsonBinary, CountsAndLengthsBeyondTheDataAreErrors) {
  for (const std::string& bytes : {""s, "\1\xFF\xFF\xFF\x7F\5"s, "\3\xFF\xFF\xFF\xFF\7a"s, "\4\0\0"s}) {
    EXPECT_THROW(FromBytes(bytes), engine::FormatError);
  }
  for (const std::string& bytes : {"\0"s, "\7"s, "\3\xFF\xFF\xFF\xFF\xFF\1"s}) {
    EXPECT_THROW(FromBytes(bytes), engine::FormatError);
  }
}

TEST(JsonBinary, SavingReplacesTheWholeFile) {
  const drive::TemporaryFolder folder;
  const std::string file = folder.Path() / "new" / "tree.bin";
  JSON::Parse("[a,long,first,document]")->SaveToFile(file);
  JSON::Parse("[]")->SaveToFile(file);
  EXPECT_EQ(std::filesystem::file_size(file), 5u);
  EXPECT_EQ(JSONNode::LoadFromFile(file)->ToString(), "[]");
}

}  // namespace
}  // namespace Corvana::Libs::JSON
