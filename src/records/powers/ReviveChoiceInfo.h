#pragma once

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// How the player came back, if at all.
enum class ReviveChoiceType { None, Key, Ad, Ad_With_Bonus, Multiple_Ad_With_Bonus };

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
