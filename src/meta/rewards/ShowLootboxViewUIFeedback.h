#pragma once

#include "core/Ref.h"
#include "records/economy/RewardItemData.h"
#include "ui/dialogs/UIEnqueueFeedback.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

class RewardViewSystem;

/// The end screen's step for the pending loot boxes: opens the box screen on the first, which goes through them all,
/// and ends when it closes. With no box pending it ends at once.
class ShowLootboxViewUIFeedback final : public UIEnqueueFeedback {
public:
    ShowLootboxViewUIFeedback();

    void Execute() override;
    void Dismiss() override {}

private:
    Ref<RewardViewSystem> _viewSystem;
};

} // namespace VORN::Tarnox
