#pragma once

#include "services/analytics/AnalyticsHelper.h"

namespace VORN::Tarnox {

/// What the revive screen offered, and what the player made of it.
struct ReviveChoiceInfo {
    ReviveChoiceType Choice = ReviveChoiceType::None;
    bool Revived = false;
    bool KeyReviveOffered = false;
    bool AdReviveOffered = false;
    bool BonusReviveOffered = false;
    std::string BonusReviveId;
    std::vector<std::string> AllBonusItems;
    int ChoiceNumber = 0;
};

} // namespace VORN::Tarnox
