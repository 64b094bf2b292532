#pragma once

#include "runner/session/RunHintListener.h"

#include <span>
#include <vector>

namespace VORN::Tarnox {

/// The listeners of the current run's hints. Owned by `CoreRunnerManager`.
class RunHintsManager {
public:
    /// Replaces the last run's listeners. A hint whose condition nothing watches is dropped.
    void Initialize(std::span<const RunHint> hints);
    void CleanupHints();

    std::vector<Shared<RunHintListener>> HintListeners; ///< In the order of the hints.

private:
    static Shared<RunHintListener> GetListener(const RunHint& hint);
};

} // namespace VORN::Tarnox
