#pragma once

#include "core/Ref.h"
#include "records/economy/RewardItemData.h"
#include "ui/dialogs/UIEnqueueFeedback.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

class RewardViewSystem;

/// A step of a feedback queue that shows rewards and ends when the last of their screens has closed.
class ShowRewardViewUIFeedback final : public UIEnqueueFeedback {
public:
    explicit ShowRewardViewUIFeedback(RewardList rewards);

    void Execute() override;
    void Dismiss() override;

private:
    RewardList _rewards;
    Ref<RewardViewSystem> _viewSystem;
};

} // namespace VORN::Tarnox
