#include "json/text/JsonParser.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VORN {
namespace {

/// About a megabyte in the shape of the game data: tables of records keyed by id, with prices, rewards and dates.
std::string MakeGameDataText() {
    JsonDict tables;
    for (int i = 0; i < 2400; ++i) {
        const std::string id = fmt::format("product_{}_{}", i % 7, i);
        JsonList rewards;
        for (int reward = 0; reward <= i % 4; ++reward) {
            rewards.push_back(JsonDict{{"type", "Currency"}, {"id", "Coins"}, {"value", 250 * (reward + i % 9)}});
        }
        tables.GetOrCreateDict(fmt::format("table{}", i % 12))[id] = JsonDict{
            {"id", id},
            {"nameKey", fmt::format("shop.products.{}.title", id)},
            {"available", i % 3 != 0},
            {"weight", 0.25 * (i % 40) + 0.1},
            {"price", JsonDict{{"currency", "Keys"}, {"amount", 5 + i % 300}}},
            {"rewards", std::move(rewards)},
            {"tags", JsonList{"featured", "weekly"}},
            {"startDate", "2024-01-02T03:04:05Z"},
            {"levelThresholds", JsonList{500, 1500, 3000, 10000, 30000}},
        };
    }
    return tables.Serialize();
}

/// Times reading the text and freeing the tree.
void MeasureReader(benchmark::State& state, auto read) {
    const std::string text = MakeGameDataText();
    for (auto _ : state) {
        auto tree = read(text);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void JsonRead(benchmark::State& state) {
    MeasureReader(state, JsonParser::DeserializeDom);
}
BENCHMARK(JsonRead);

void JsonReadNlohmann(benchmark::State& state) {
    MeasureReader(state, [](const std::string& text) { return nlohmann::json::parse(text); });
}
BENCHMARK(JsonReadNlohmann);

void JsonWrite(benchmark::State& state) {
    const std::string text = MakeGameDataText();
    const JsonDict tree = JsonDict::Deserialize(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tree.Serialize());
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(JsonWrite);

} // namespace
} // namespace VORN
