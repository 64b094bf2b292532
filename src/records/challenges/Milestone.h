#pragma once

#include "core/Ref.h"
#include "records/challenges/ChallengeSetEntry.h"
#include "records/challenges/MilestoneDisplayData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VORN::Tarnox {

enum class MilestoneType { None = 0, TopRun = 1, Leaderboard = 2, ScoreMilestone = 3, CoinsMilestone = 4 };

struct MetaPlayer;

/// A goal that the runner can reach during a run: a rival's score, or a challenge's next tier.
class Milestone {
public:
    /// Score or coins, as what counts; throws for anything else.
    void SetTypeFromParameter();

    Shared<MetaPlayer> Player; ///< The rival to beat; null for a challenge's goal.
    int Priority = 0;          ///< Breaks ties of the order: 1 for an elite part's unlocking.
    int64_t Target = 0;        ///< In the unit of `SuccessParameter`.
    int64_t Base = 0;          ///< Progress before this run; counts only for `Sum`.
    /// Points for one unit of `Target`: 1, or for `Coins` the points that a coin gives at the player's multiplier. Set
    /// when the run orders its milestones.
    float ConvertionRate = 1;
    /// `Target` times `ConvertionRate` in single precision, truncated: the points' scale on which milestones order.
    int64_t ConvertedTarget = 0;
    bool ShowScore = true; ///< The ticker shows what is left.
    Shared<MilestoneDisplayData> DisplayData;
    Tarnox::MilestoneType MilestoneType = MilestoneType::None;
    std::string ChallengeID; ///< Empty but for a challenge's goal.
    ChallengeSuccessParameter SuccessParameter = ChallengeSuccessParameter::Score;
    ChallengeSuccessBehaviour SuccessBehaviour = ChallengeSuccessBehaviour::SingleRun;
};
using Milestones = std::vector<Shared<Milestone>>;

} // namespace VORN::Tarnox
