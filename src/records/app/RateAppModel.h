#pragma once

#include "records/profile/ModelBase.h"

#include <string_view>

namespace VORN::Tarnox {

/// The player's answer to the rating prompt, and when to ask again.
class RateAppModel : public ModelBase {
public:
    static constexpr int RunsDelayWhenPostponing = 10;
    static constexpr std::string_view FilePath = "rate_app.json";

    std::string_view Identifier() const override { return "rateApp"; }
    std::string_view FileName() const override { return FilePath; }

    bool ShouldAskForRating(int totalRuns) const {
        return totalRuns >= AskAfterRunNumber && !HasRated && !NeverAskForRating;
    }
    void SetHasRated();
    void SetNeverAskAgain();
    void SetAskAfterRunNumber(int value);

    /// The total of runs from which the prompt may show; "Later" sets it 10 runs on. 0 or less asks at once.
    int AskAfterRunNumber = 10;
    bool HasRated = false;          ///< The player went to the store from the prompt; true stops the prompt for good.
    bool NeverAskForRating = false; ///< The player chose "never"; true stops the prompt for good.
};

} // namespace VORN::Tarnox
