#pragma once

#include "core/Ref.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

enum class MilestoneType { Leaderboard = 2, ScoreMilestone = 3 };

struct LeaderboardMetaPlayer;

/// A goal that the runner can reach during a run.
// TODO(milestones): the other types, and how a goal is shown.
class Milestone {
public:
    Tarnox::MilestoneType MilestoneType = MilestoneType::ScoreMilestone;
    int64_t Target = 0;          ///< In the unit of its type.
    int64_t ConvertedTarget = 0; ///< In points.
    int Priority = 0;
    std::string ChallengeID;
    std::string GroupId;                  ///< Of its display.
    Shared<LeaderboardMetaPlayer> Player; ///< The rival to beat, for a Leaderboard goal.
    std::string TitleTextKey;             ///< Of its display.
};
using Milestones = std::vector<Shared<Milestone>>;

} // namespace VORN::Tarnox
