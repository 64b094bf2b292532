#pragma once

#include "tools/testlab/TestLabScenarioDataEntry.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VORN::Tarnox {

/// What one run of the test lab found. Its JSON form is the results file.
struct TestLabScenarioResults {
    void AddStat(std::string key, int64_t value);
    void AddEvent(const std::string& key) { AddStat("event_" + key, 0); }
    void AddAnalyticsEvent(const std::string& key) { AddStat("analytics_" + key, 0); }
    /// Earliest first.
    void SortStats();

    std::optional<std::string> Name; ///< Null when no scenario was chosen.
    std::string ClientVersion;
    std::string ClientBranch;
    std::string GameDataVersion;
    std::string InnerException;
    std::vector<TestLabScenarioDataEntry> LoadingStats;
};

} // namespace VORN::Tarnox
