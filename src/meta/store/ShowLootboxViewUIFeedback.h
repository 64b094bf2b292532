#pragma once

#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

/// The end screen's step for the loot boxes of the run.
// TODO(loot-box-screen): open the next box, and finish when its view closes. Until then the boxes stay in the wallet.
class ShowLootboxViewUIFeedback final : public UIEnqueueFeedback {
public:
    void Execute() override { Terminate(); }
    void Dismiss() override {}
};

} // namespace VORN::Tarnox
