#pragma once

#include "runner/flow/screens/EndRunCoinDoubler.h"

namespace VORN::Tarnox {

class DoubleCoinsAdWatchingControl;
class EndRunSequence;
struct RewardItemData;

/// What the end screen offers beside the coins: a bonus for a video, once a run, and after that the coin doubler.
class EndRunCoinWidget final : public Component {
public:
    static bool OwnsCoinDoubler();

    void SequenceStarted();
    void SequenceEnded();
    void ShowBonusCoins();
    void ShowCoinDoubler();

private:
    VORN_REFLECTED;
    void HandleAdWatched(const Shared<RewardItemData>& reward);

    Ref<EndRunSequence> _endRunSequence;
    Ref<DoubleCoinsAdWatchingControl> _doubleCoinsAdControl;
    Ref<EndRunCoinDoubler> _coinDoubler;
};

} // namespace VORN::Tarnox
