#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class TextLabel;
}

namespace VORN::Tarnox {

class AdsButtonWidget;
struct AdPlacementData;
struct RewardItemData;

/// Offers bonus coins for a video after a run: as many as were picked up, within limits. Its host grants them.
class DoubleCoinsAdWatchingControl final : public Component {
public:
    /// Fixes the reward. A capped placement hides the button.
    void Initialize(const Shared<AdPlacementData>& placement);
    Shared<RewardItemData> GetNextVideoReward() const;

    Event<Shared<RewardItemData>> OnAdWatchedSuccess;

private:
    VORN_REFLECTED;
    Ref<AdsButtonWidget> _button;
    Ref<TextLabel> _numberOfCoinsButtonText;
    int _minDoubleCoinsValueOffered = 500;
    int _maxDoubleCoinsValueOffered = 3000;
};

} // namespace VORN::Tarnox
