#pragma once

namespace VORN::Tarnox {

/// Turns the installed game data, which describes all that can happen, into what applies now: live events, promotions
/// and their sales. It changes the records in place. Main thread only.
class DataProcessor {
public:
    /// The start-up pass, which tells nobody.
    static void ProcessPreparedData();
    /// A later pass; ends by raising `GameDataManager::OnGameDataProcessed`.
    static void ProcessData();

    static inline bool ProcessInProgress = false;
};

} // namespace VORN::Tarnox
