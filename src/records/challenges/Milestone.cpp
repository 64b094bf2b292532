/*
 * Derives a milestone's type from its success parameter: the three score parameters give a score
 * milestone and the three coin ones a coins milestone. Other values throw and leave the type as it
 * was.
 */
#include "records/challenges/Milestone.h"

#include <stdexcept>

namespace VORN::Tarnox {

void Milestone::SetTypeFromParameter() {
    switch (SuccessParameter) {
    case ChallengeSuccessParameter::Score:
    case ChallengeSuccessParameter::ScoreOnBoard:
    case ChallengeSuccessParameter::ScoreRunning: MilestoneType = MilestoneType::ScoreMilestone; return;
    case ChallengeSuccessParameter::Coins:
    case ChallengeSuccessParameter::CoinsOnBoard:
    case ChallengeSuccessParameter::CoinsRunning: MilestoneType = MilestoneType::CoinsMilestone; return;
    }
    throw std::out_of_range("No milestone counts this success parameter.");
}

} // namespace VORN::Tarnox
