/*
 * Collects stats in the order in which they are recorded, stamps each with the current time and
 * maps the whole to the JSON of the results file.
 */
#include "tools/testlab/TestLabScenarioResults.h"

#include "core/DateTime.h"
#include "core/Reflect.h"
#include "tools/testlab/TestLabScenarioDataEntry.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void TestLabScenarioResults::AddStat(std::string key, int64_t value) {
    // The stamp is the time of recording, so for a timed sample it marks the end, not the
    // beginning.
    LoadingStats.push_back({std::move(key), value, DateTime::UtcNow().ToUnixMilliseconds()});
}

void TestLabScenarioResults::SortStats() {
    // Stable, so entries stamped with the same millisecond keep the order in which they were
    // added.
    std::ranges::stable_sort(LoadingStats, {}, &TestLabScenarioDataEntry::Timestamp);
}

VORN_REFLECT(TestLabScenarioResults) {
    FIELD(Name, SerializedAs("name"));
    FIELD(ClientVersion, SerializedAs("clientVersion"));
    FIELD(ClientBranch, SerializedAs("clientBranch"), IgnoreIfDefault());
    FIELD(GameDataVersion, SerializedAs("gameDataVersion"), IgnoreIfDefault());
    FIELD(InnerException, SerializedAs("innerException"), IgnoreIfDefault());
    // The list is called "data" in the JSON, not by its field name.
    FIELD(LoadingStats, SerializedAs("data"));
}

} // namespace VORN::Tarnox
