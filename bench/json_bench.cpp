// The framework's JSON model against nlohmann-json on one document of 1 MB. Ours should never be the slower.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/core/json/json.h"

namespace {

using Corvana::Libs::JSON::JSONNode;

/// Shaped like a saved run log: records of texts, integers, fractions and flags.
std::string Document() {
  constexpr std::size_t kBytes = 1 << 20;
  std::string text = "[";
  // The size is tested before each record, so the text ends at or just past 1 MiB, by less than
  // one record.
  for (int i = 0; text.size() < kBytes; ++i) {
    // In the raw string the backslashes reach the text as JSON escapes, which the parser has to
    // decode; doubled braces are how fmt writes single ones.
    text += fmt::format(R"({{"id":{},"log":"Guard {} saw \"the agent\"\n","date":{},"position":[{},{:.2f},-3],)"
                        R"("keep":{},"device":{{"name":"Desktop","env":"prod"}}}},)",
                        i, i % 97, 1577836800000 + i, i / 7.0, i * 0.37, i % 2 == 0);
  }
  // Each record leaves a comma behind it, so the last comma becomes the closing bracket.
  text.back() = ']';
  return text;
}

template <class Work>
void Measure(benchmark::State& state, std::size_t bytes, Work work) {
  // The result is a temporary that dies within its iteration, so the time to release it is counted
  // as well.
  for (auto _ : state) benchmark::DoNotOptimize(work());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void JsonParse(benchmark::State& state) {
  const std::string text = Document();
  Measure(state, text.size(), [&] { return JSONNode::Parse(text); });
}

void JsonParseYardstick(benchmark::State& state) {
  const std::string text = Document();
  Measure(state, text.size(), [&] { return nlohmann::json::parse(text); });
}

void JsonWrite(benchmark::State& state) {
  const auto tree = JSONNode::Parse(Document());
  // Throughput is counted over the text written, whose length may differ from that of the document
  // parsed.
  Measure(state, tree->ToString().size(), [&] { return tree->ToString(); });
}

void JsonWriteYardstick(benchmark::State& state) {
  const auto tree = nlohmann::json::parse(Document());
  Measure(state, tree.dump().size(), [&] { return tree.dump(); });
}

BENCHMARK(JsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonParseYardstick)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonWriteYardstick)->Unit(benchmark::kMillisecond);

}  // namespace
