#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "records/economy/RewardItemData.h"
#include "ui/flying/FlyingSprite.h"

namespace VORN::Tarnox {

/// Which icon a reward flies as, and how many of them an amount gives.
struct FlyingSpriteSetup {
    struct FlyingSpriteAmountMapping {
        int MinAmount = 0;
        int NumSprites = 0;
    };

    int SpritesForAmount(int amount) const;

    Ref<FlyingSprite> Sprite; ///< A template.
    Tarnox::RewardType RewardType{};
    std::string RewardId;
    std::vector<FlyingSpriteAmountMapping> AmountMapping; ///< By rising amount.
};

} // namespace VORN::Tarnox
