/*
 * Measures the speed of reading and writing JSON on one text made of the game's own data files,
 * with nlohmann's parser timed on the same text for comparison.
 */
#include "engine/assets/Assets.h"
#include "platform/Files.h"
#include "json/JsonDict.h"
#include "json/text/JsonParser.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace VORN {
namespace {

/// The shipped game data, as one document.
std::string MakeGameDataText() {
    // Each file becomes one section, keyed by its name without the extension.
    JsonDict sections;
    for (const auto& file : std::filesystem::directory_iterator(Assets::BuiltInFolder() / "vantor" / "gamedata"))
        sections.Add(file.path().stem().string(), JsonParser::DeserializeDom(Platform::ReadFile(file)));
    return sections.Serialize();
}

/// Times reading the text and freeing the tree.
void MeasureReader(benchmark::State& state, auto read) {
    // Built before the loop, so that reading the files is not timed.
    const std::string text = MakeGameDataText();
    for (auto _ : state) {
        auto tree = read(text);
        benchmark::DoNotOptimize(tree);
    }
    // Bytes over all iterations, which the library turns into a rate.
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
    // Parsed once, outside the timing; the loop only serializes.
    const JsonDict tree = JsonDict::Deserialize(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tree.Serialize());
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(JsonWrite);

} // namespace
} // namespace VORN
